// This interface as the code that the two IEEE 1516 stand-ins share
// (standin/ieee1516_common) sees it: its types, and the conversions between
// them and the model's terms.
#pragma once

#include "Convert.h"
#include "Render.h"
#include "Time.h"

#include <RTI/FederateAmbassador.h>
#include <RTI/RTIambassador.h>

#include <ieee1516/Callbacks.h>

#include <string>
#include <vector>

namespace standin1516
{
namespace detail STANDIN_HIDDEN
{
// The arguments of a call as the call log shows them.
template <class... Args>
std::vector<std::wstring> rendered(Args const&... args)
{
    // Renders each argument left to right, because a braced list fixes the order, giving one
    // string per argument; with no arguments the vector is empty.
    return std::vector<std::wstring>{render(args)...};
}

// The value of a time of the stand-in; InvalidLogicalTime for another.
double timeValue(rti1516::LogicalTime const& time);

// Gathers this interface's types, constants and conversions as static members, so the shared
// Callbacks template can be instantiated for rti1516. It holds no state, and Callbacks below is
// that instantiation.
struct Generation
{
    // Compile-time flag that the shared template can read; false for this interface.
    static constexpr bool evolved = false;

    using RTIambassador = rti1516::RTIambassador;
    using FederateAmbassador = rti1516::FederateAmbassador;
    using Time = Float64Time;
    using LogicalTime = rti1516::LogicalTime;
    using VariableLengthData = rti1516::VariableLengthData;
    using FederateHandle = rti1516::FederateHandle;
    using ObjectClassHandle = rti1516::ObjectClassHandle;
    using InteractionClassHandle = rti1516::InteractionClassHandle;
    using ObjectInstanceHandle = rti1516::ObjectInstanceHandle;
    using AttributeHandle = rti1516::AttributeHandle;
    using ParameterHandle = rti1516::ParameterHandle;
    using MessageRetractionHandle = rti1516::MessageRetractionHandle;
    using AttributeHandleSet = rti1516::AttributeHandleSet;
    using AttributeHandleValueMap = rti1516::AttributeHandleValueMap;
    using ParameterHandleValueMap = rti1516::ParameterHandleValueMap;
    using FederateHandleSaveStatusPairVector = rti1516::FederateHandleSaveStatusPairVector;
    using RestoreStatusVector = rti1516::FederateHandleRestoreStatusPairVector;
    using SupplementalReflectInfo = standin::ieee1516::NoInfo;
    using SupplementalReceiveInfo = standin::ieee1516::NoInfo;
    using SupplementalRemoveInfo = standin::ieee1516::NoInfo;

    // Fixed enumerators of this interface that the shared code uses wherever it needs a transport
    // or order value.
    static constexpr rti1516::TransportationType reliable = rti1516::RELIABLE;
    static constexpr rti1516::OrderType timestamp = rti1516::TIMESTAMP;
    static constexpr rti1516::OrderType receive = rti1516::RECEIVE;

    // Forwards to the free function so the shared template can reach it as Generation::rendered.
    template <class... Args>
    static std::vector<std::wstring> rendered(Args const&... args)
    {
        return detail::rendered(args...);
    }
    static VariableLengthData dataOf(Bytes const& bytes) { return detail::dataOf(bytes); }
    static double timeValue(LogicalTime const& time) { return detail::timeValue(time); }
    // The shared conversions are templates on the target enumeration; these wrappers fix the
    // rti1516 enumeration types.
    static auto orderTypeOf(standin::model::Order order)
    {
        return standin::ieee1516::orderTypeOf<rti1516::OrderType>(order);
    }
    static auto saveStatusOf(standin::model::SaveStatus status)
    {
        return standin::ieee1516::saveStatusOf<rti1516::SaveStatus>(status);
    }
    static auto restoreStatusOf(standin::model::RestoreStatus status)
    {
        return standin::ieee1516::restoreStatusOf<rti1516::RestoreStatus>(status);
    }
    // Every model save reason other than FederateReportedFailure becomes RTI_UNABLE_TO_SAVE, and a
    // restore reason likewise becomes RTI_UNABLE_TO_RESTORE.
    static auto saveFailureOf(standin::model::SaveFailure reason) { return detail::saveFailureOf(reason); }
    static auto restoreFailureOf(standin::model::RestoreFailure reason) { return detail::restoreFailureOf(reason); }
    // Sync failures use the shared template, fixed to SynchronizationFailureReason.
    static auto synchronizationFailureOf(standin::model::SynchronizationFailure reason)
    {
        return standin::ieee1516::synchronizationFailureOf<rti1516::SynchronizationFailureReason>(reason);
    }
};

using Callbacks = standin::ieee1516::Callbacks<Generation>;
}
}
