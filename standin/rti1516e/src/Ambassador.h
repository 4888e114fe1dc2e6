// The stand-in's RTI ambassador: a thin layer that checks what only this
// interface asks, converts its types to the model's terms, runs the model's
// service in a ServiceCall, and converts the answer back. The services
// that both IEEE 1516 interfaces have to the letter come from the shared
// base (standin/ieee1516_common); this class holds the rest.
#pragma once

#include "Codec.h"
#include "Generation.h"

#include <RTI/RTIambassador.h>

#include <ieee1516/Services.h>
#include <model/Services.h>

namespace standin1516e
{
namespace detail STANDIN_HIDDEN
{
using standin::model::Needs;
using standin::model::ServiceCall;
using standin::model::bare;

class Ambassador final : public standin::ieee1516::Services<Generation>
{
public:
    Ambassador() = default;
    ~Ambassador() override = default;

    // Overloads of which the shared base has the others.
    using Services::registerFederationSynchronizationPoint;
    using Services::requestAttributeValueUpdate;

    // Federation management
    void connect(rti1516e::FederateAmbassador& federateAmbassador, rti1516e::CallbackModel theCallbackModel,
                 std::wstring const& localSettingsDesignator) override;
    void disconnect() override;
    // Of the three create services, only createFederationExecutionWithMIM names a MIM module. The
    // other two take either one FOM module or a list of modules, and all three take the logical
    // time implementation name last.
    void createFederationExecution(std::wstring const& federationExecutionName, std::wstring const& fomModule,
                                   std::wstring const& logicalTimeImplementationName) override;
    void createFederationExecution(std::wstring const& federationExecutionName,
                                   std::vector<std::wstring> const& fomModules,
                                   std::wstring const& logicalTimeImplementationName) override;
    void createFederationExecutionWithMIM(std::wstring const& federationExecutionName,
                                          std::vector<std::wstring> const& fomModules,
                                          std::wstring const& mimModule,
                                          std::wstring const& logicalTimeImplementationName) override;
    void destroyFederationExecution(std::wstring const& federationExecutionName) override;
    // This form takes no federate name, while the next form adds one; both return the handle of
    // the joined federate.
    rti1516e::FederateHandle joinFederationExecution(std::wstring const& federateType,
                                                     std::wstring const& federationExecutionName,
                                                     std::vector<std::wstring> const& additionalFomModules) override;
    rti1516e::FederateHandle joinFederationExecution(std::wstring const& federateName,
                                                     std::wstring const& federateType,
                                                     std::wstring const& federationExecutionName,
                                                     std::vector<std::wstring> const& additionalFomModules) override;
    // The ResignAction tells the RTI what to do with the instances and attributes this federate
    // owns when it resigns.
    void resignFederationExecution(rti1516e::ResignAction resignAction) override;
    // This overload adds a synchronization set. Without the using-declaration above, declaring it
    // would hide the base's other overloads of the same name.
    void registerFederationSynchronizationPoint(std::wstring const& label,
                                                rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                rti1516e::FederateHandleSet const& synchronizationSet) override;
    // Passing false for successfully reports that this federate reached the point but failed to
    // synchronize at it.
    void synchronizationPointAchieved(std::wstring const& label, bool successfully) override;
    void abortFederationSave() override;
    void queryFederationSaveStatus() override;
    void abortFederationRestore() override;
    void queryFederationRestoreStatus() override;

    // Declaration management
    void subscribeObjectClassAttributes(rti1516e::ObjectClassHandle theClass,
                                        rti1516e::AttributeHandleSet const& attributeList, bool active,
                                        std::wstring const& updateRateDesignator) override;

    // Object management
    void releaseObjectInstanceName(std::wstring const& theObjectInstanceName) override;
    // This overload asks for the attributes of every instance of a class rather than of one
    // instance. The using-declaration above keeps the base's overloads visible alongside it.
    void requestAttributeValueUpdate(rti1516e::ObjectClassHandle theClass,
                                     rti1516e::AttributeHandleSet const& theAttributes,
                                     rti1516e::VariableLengthData const& theUserSuppliedTag) override;

    // Ownership management
    void attributeOwnershipReleaseDenied(rti1516e::ObjectInstanceHandle theObject,
                                         rti1516e::AttributeHandleSet const& theAttributes) override;
    void cancelAttributeOwnershipAcquisition(rti1516e::ObjectInstanceHandle theObject,
                                             rti1516e::AttributeHandleSet const& theAttributes) override;

    // Time management
    void enableTimeRegulation(rti1516e::LogicalTimeInterval const& theLookahead) override;
    void disableTimeRegulation() override;
    void enableTimeConstrained() override;
    void disableTimeConstrained() override;
    void timeAdvanceRequest(rti1516e::LogicalTime const& theTime) override;
    // The Available variants differ from timeAdvanceRequest and nextMessageRequest because they
    // let messages with a time stamp equal to the granted time still arrive after the grant.
    void timeAdvanceRequestAvailable(rti1516e::LogicalTime const& theTime) override;
    void nextMessageRequest(rti1516e::LogicalTime const& theTime) override;
    void nextMessageRequestAvailable(rti1516e::LogicalTime const& theTime) override;
    void flushQueueRequest(rti1516e::LogicalTime const& theTime) override;
    void enableAsynchronousDelivery() override;
    void disableAsynchronousDelivery() override;
    // The result is true only when a GALT is defined, and only then does theTime hold it; the
    // caller passes an object of the federation's time type to be filled.
    bool queryGALT(rti1516e::LogicalTime& theTime) override;
    // The time is written into the caller's LogicalTime instead of being returned, so that object
    // must be of the implementation the federation uses.
    void queryLogicalTime(rti1516e::LogicalTime& theTime) override;
    void modifyLookahead(rti1516e::LogicalTimeInterval const& theLookahead) override;
    // Like queryLogicalTime, this writes into the caller's object, which must be an interval of
    // the federation's time implementation.
    void queryLookahead(rti1516e::LogicalTimeInterval& interval) override;
    void changeAttributeOrderType(rti1516e::ObjectInstanceHandle theObject,
                                  rti1516e::AttributeHandleSet const& theAttributes,
                                  rti1516e::OrderType theType) override;
    void changeInteractionOrderType(rti1516e::InteractionClassHandle theClass, rti1516e::OrderType theType) override;

    // Support services
    std::wstring getFederateName(rti1516e::FederateHandle theHandle) override;
    // Under the rti1516e interface, the result tells whether callbacks are still pending once the
    // call returns.
    bool evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                double approximateMaximumTimeInSeconds) override;
    // Always returns std::unique_ptr, even before C++17, because this declaration does not go
    // through STANDIN1516E_OWNER as the factory does.
    std::unique_ptr<rti1516e::LogicalTimeFactory> getTimeFactory() const override;
    // Each decode function turns an encoding produced by the matching handle type back into a
    // handle; being const, it leaves the ambassador unchanged.
    rti1516e::FederateHandle decodeFederateHandle(rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::ObjectClassHandle decodeObjectClassHandle(rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::InteractionClassHandle decodeInteractionClassHandle(
        rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::ObjectInstanceHandle decodeObjectInstanceHandle(
        rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::AttributeHandle decodeAttributeHandle(rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::ParameterHandle decodeParameterHandle(rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::MessageRetractionHandle decodeMessageRetractionHandle(
        rti1516e::VariableLengthData const& encodedValue) const override;
};

// The value of an interval of the stand-in; InvalidLookahead for another.
double lookaheadValue(rti1516e::LogicalTimeInterval const& lookahead);

// A handle that a service returns, with the unencodable bit when the tests
// asked for it.
template <class Handle>
Handle answer(ServiceCall& call, Handle const& handle)
{
    // The handle makes a round trip through its raw id: idOf strips it to that id, call.answer may
    // set the extra bit, and handleOf rebuilds the same handle type from the result. Handle must
    // be given explicitly to handleOf, because a template argument cannot be deduced from a return
    // type alone.
    return handleOf<Handle>(call.answer(idOf(handle)));
}
}
}
