// The stand-in's RTI ambassador: a thin layer that checks what only this
// interface asks, converts its types to the model's terms, runs the model's
// service in a ServiceCall, and converts the answer back. The services
// that both IEEE 1516 interfaces have to the letter come from the shared
// base (standin/ieee1516_common); this class holds the rest. This interface
// has no connection services: an ambassador counts as connected from its
// creation, and its federate ambassador comes with the join.
#pragma once

#include "Generation.h"

#include <RTI/RTIambassador.h>

#include <ieee1516/Services.h>
#include <model/Services.h>

namespace standin1516
{
namespace detail STANDIN_HIDDEN
{
using standin::model::Needs;
using standin::model::ServiceCall;
using standin::model::bare;

class Ambassador final : public standin::ieee1516::Services<Generation>
{
public:
    Ambassador() : Services(Connection::FromEnrollment) {}
    ~Ambassador() override = default;

    // Overloads of which the shared base has the others.
    using Services::registerFederationSynchronizationPoint;

    // Federation management
    void createFederationExecution(std::wstring const& federationExecutionName,
                                   std::wstring const& fullPathNameToTheFDDfile,
                                   std::wstring const& logicalTimeImplementationName) override;
    void destroyFederationExecution(std::wstring const& federationExecutionName) override;
    rti1516::FederateHandle joinFederationExecution(std::wstring const& federateType,
                                                    std::wstring const& federationExecutionName,
                                                    rti1516::FederateAmbassador& federateAmbassador) override;
    void resignFederationExecution(rti1516::ResignAction resignAction) override;
    void registerFederationSynchronizationPoint(std::wstring const& label,
                                                rti1516::VariableLengthData const& theUserSuppliedTag,
                                                rti1516::FederateHandleSet const& synchronizationSet) override;
    void synchronizationPointAchieved(std::wstring const& label) override;

    // Declaration management
    void subscribeObjectClassAttributes(rti1516::ObjectClassHandle theClass,
                                        rti1516::AttributeHandleSet const& theAttributes, bool active) override;

    // Object management

    // Ownership management

    // Support services

    // Callback delivery
    bool evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                double approximateMaximumTimeInSeconds) override;

    // Handles from their encoding
    rti1516::FederateHandle decodeFederateHandle(rti1516::VariableLengthData const& encodedValue) const override;
    rti1516::ObjectClassHandle decodeObjectClassHandle(rti1516::VariableLengthData const& encodedValue) const override;
    rti1516::InteractionClassHandle decodeInteractionClassHandle(
        rti1516::VariableLengthData const& encodedValue) const override;
    rti1516::ObjectInstanceHandle decodeObjectInstanceHandle(
        rti1516::VariableLengthData const& encodedValue) const override;
};

}
}
