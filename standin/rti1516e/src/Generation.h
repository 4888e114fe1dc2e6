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

namespace standin1516e
{
namespace detail STANDIN_HIDDEN
{
// The arguments of a call as the call log shows them.
template <class... Args>
std::vector<std::wstring> rendered(Args const&... args)
{
    // The pack expansion renders each argument in order, so the vector has one entry per argument,
    // in argument order. A call with no arguments gives an empty vector.
    return std::vector<std::wstring>{render(args)...};
}

// The value of a time of the stand-in; InvalidLogicalTime for another.
double timeValue(rti1516e::LogicalTime const& time);

// Bundles this interface's types, constants and conversions into one set of names, which is the
// parameter that Callbacks is built from.
struct Generation
{
    static constexpr bool evolved = true;

    using RTIambassador = rti1516e::RTIambassador;
    using FederateAmbassador = rti1516e::FederateAmbassador;
    using Time = Time64;
    using LogicalTime = rti1516e::LogicalTime;
    using VariableLengthData = rti1516e::VariableLengthData;
    using FederateHandle = rti1516e::FederateHandle;
    using ObjectClassHandle = rti1516e::ObjectClassHandle;
    using InteractionClassHandle = rti1516e::InteractionClassHandle;
    using ObjectInstanceHandle = rti1516e::ObjectInstanceHandle;
    using AttributeHandle = rti1516e::AttributeHandle;
    using ParameterHandle = rti1516e::ParameterHandle;
    using MessageRetractionHandle = rti1516e::MessageRetractionHandle;
    using AttributeHandleSet = rti1516e::AttributeHandleSet;
    using AttributeHandleValueMap = rti1516e::AttributeHandleValueMap;
    using ParameterHandleValueMap = rti1516e::ParameterHandleValueMap;
    using FederateHandleSaveStatusPairVector = rti1516e::FederateHandleSaveStatusPairVector;
    using RestoreStatusVector = rti1516e::FederateRestoreStatusVector;
    using SupplementalReflectInfo = rti1516e::SupplementalReflectInfo;
    using SupplementalReceiveInfo = rti1516e::SupplementalReceiveInfo;
    using SupplementalRemoveInfo = rti1516e::SupplementalRemoveInfo;

    // Transport and order values in this interface's enumerations, so code written against
    // Generation names them without naming rti1516e.
    static constexpr rti1516e::TransportationType reliable = rti1516e::RELIABLE;
    static constexpr rti1516e::OrderType timestamp = rti1516e::TIMESTAMP;
    static constexpr rti1516e::OrderType receive = rti1516e::RECEIVE;

    // These static members forward to free functions in detail, so they can be reached through
    // Generation the same way as its types.
    template <class... Args>
    static std::vector<std::wstring> rendered(Args const&... args)
    {
        return detail::rendered(args...);
    }
    static VariableLengthData dataOf(Bytes const& bytes) { return detail::dataOf(bytes); }
    static double timeValue(LogicalTime const& time) { return detail::timeValue(time); }
    // The order, save-status and restore-status conversions use the shared ieee1516 templates,
    // instantiated with this interface's enumerations.
    static auto orderTypeOf(standin::model::Order order)
    {
        return standin::ieee1516::orderTypeOf<rti1516e::OrderType>(order);
    }
    static auto saveStatusOf(standin::model::SaveStatus status)
    {
        return standin::ieee1516::saveStatusOf<rti1516e::SaveStatus>(status);
    }
    static auto restoreStatusOf(standin::model::RestoreStatus status)
    {
        return standin::ieee1516::restoreStatusOf<rti1516e::RestoreStatus>(status);
    }
    // The save and restore failure reasons instead use this library's own mappings in Convert.cpp,
    // where only Aborted becomes the abort reason.
    static auto saveFailureOf(standin::model::SaveFailure reason) { return detail::saveFailureOf(reason); }
    static auto restoreFailureOf(standin::model::RestoreFailure reason) { return detail::restoreFailureOf(reason); }
    // The synchronization failure reason goes back to the shared template, with this interface's
    // SynchronizationPointFailureReason.
    static auto synchronizationFailureOf(standin::model::SynchronizationFailure reason)
    {
        return standin::ieee1516::synchronizationFailureOf<rti1516e::SynchronizationPointFailureReason>(reason);
    }
};

using Callbacks = standin::ieee1516::Callbacks<Generation>;
}
}
