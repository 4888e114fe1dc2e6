// The stand-in's RTI ambassador as a thin layer on the shared federation
// model: conversions between this interface's types (C strings, plain
// number handles, the sets, FedTime) and the model's neutral terms, the way
// the call log shows arguments, and the model's callbacks delivered to a
// federate ambassador of this interface. This interface has no connection
// services: an ambassador counts as connected from its creation, and its
// federate ambassador comes with the join.
#pragma once

#include "Detail.h"

#include <RTI.hh>

#include <model/Format.h>
#include <model/Listener.h>
#include <model/Services.h>

#include <memory>
#include <string>
#include <vector>

// What RTI::RTIambassador keeps behind its private pointer: its client of
// the model.
class STANDIN_HIDDEN RTIambPrivateRefs final : public standin::model::Client
{
public:
    explicit RTIambPrivateRefs(RTI::RTIambassador& ambassador)
        : Client(Connection::FromEnrollment, CallsFromCallbacks::Refused, Threads::One), ambassador(ambassador)
    {
    }

    RTI::RTIambassador& ambassador;
};

namespace standin13
{
namespace layer STANDIN_HIDDEN
{
using standin::model::Bytes;
using standin::model::Id;
using standin::model::IdSet;
using standin::model::Values;

// Narrow text of this interface and the model's wide strings, byte for
// byte: each byte becomes the wide character of its value and back (wide
// characters beyond 0xff, which this layer never makes, become '?').
std::wstring widen(const std::string& text);
std::string narrow(const std::wstring& text);

// A C string argument as the model's name; a null pointer as empty.
std::wstring textOf(const char* text);
// A tag: its bytes up to the terminating zero; a null pointer as none.
Bytes tagOf(const char* tag);
// Tag bytes as the text a callback passes (stops at a zero byte, if any).
std::string tagText(const Bytes& tag);

// Handles are the model's numbers as 32-bit unsigned values: -1 (none)
// becomes 0xffffffff, and every ULong is a number of its own.
inline Id idOf(RTI::ULong handle)
{
    return static_cast<Id>(handle);
}
inline RTI::ULong handleOf(Id id)
{
    return static_cast<RTI::ULong>(static_cast<unsigned long long>(id) & 0xffffffffu);
}

IdSet idsOf(const RTI::AttributeHandleSet& set);
IdSet idsOf(const RTI::FederateHandleSet& set);
// Value-pair sets as the model's values; of two pairs with one handle the
// later wins.
Values valuesOf(const RTI::AttributeHandleValuePairSet& set);
Values valuesOf(const RTI::ParameterHandleValuePairSet& set);

// The value of a time of the stand-in's time library; another kind of time,
// or no time library loaded, is InvalidFederationTime.
double timeOf(const RTI::FedTime& time);
// A time of that value from the time library; null when none is loaded.
std::unique_ptr<RTI::FedTime> makeTime(double value);

// Enumerations are read through their bytes: a caller may hand over a
// number outside the enumeration's range, whose load as the enumeration
// type would be undefined.
int numberOf(const RTI::ResignAction& action);
int numberOf(const RTI::Boolean& flag);

standin::model::ResignAction resignActionOf(const RTI::ResignAction& action);

// The handle that a service returns, or the next one the tests scripted for
// it in its place (answerHandles).
Id answered(const char* service, Id handle);

// The control of answerHandles.
void scriptHandleAnswers(const std::string& service, const std::vector<RTI::ULong>& answers);
void clearHandleAnswers();

// Text that a lookup returns: a new copy (new char[]) that the caller owns
// and frees with delete[]; counted by liveTexts while it is not freed.
char* handedOutText(const std::string& text);

// How the call log shows arguments (see the control header).
std::string render(const char* text);
std::string render(RTI::ULong handle);
std::string render(const RTI::Boolean& flag);
std::string render(const RTI::ResignAction& action);
std::string render(double value);
std::string render(const RTI::FedTime& time);
std::string render(const RTI::AttributeHandleSet& set);
std::string render(const RTI::FederateHandleSet& set);
std::string render(const RTI::AttributeHandleValuePairSet& set);
std::string render(const RTI::ParameterHandleValuePairSet& set);
std::string render(RTI::FederateAmbassador* federateAmbassador);

template <class... Args>
std::vector<std::wstring> rendered(const Args&... args)
{
    return std::vector<std::wstring>{widen(render(args))...};
}

// The model's callbacks to one federate ambassador, in this interface's
// overloads. What its callbacks do not carry (the producer, the failed
// federates of a synchronization, reasons of failures) is left out; the
// callbacks this interface lacks (name reservation, status responses) are
// dropped.
class Callbacks final : public standin::model::Listener
{
public:
    explicit Callbacks(RTI::FederateAmbassador& federateAmbassador) : federateAmbassador(federateAmbassador) {}

    RTI::FederateAmbassador& federateAmbassador;

    using Delivery = standin::model::Delivery;

    void synchronizationPointRegistrationSucceeded(std::wstring const& label) override;
    void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                standin::model::SynchronizationFailure reason) override;
    void announceSynchronizationPoint(std::wstring const& label, Bytes const& tag) override;
    void federationSynchronized(std::wstring const& label, IdSet const& failedFederates) override;
    void initiateFederateSave(std::wstring const& label) override;
    void initiateFederateSave(std::wstring const& label, double time) override;
    void federationSaved() override;
    void federationNotSaved(standin::model::SaveFailure reason) override;
    void federationSaveStatusResponse(std::vector<standin::model::FederateSaveStatus> const& statuses) override;
    void requestFederationRestoreSucceeded(std::wstring const& label) override;
    void requestFederationRestoreFailed(std::wstring const& label) override;
    void federationRestoreBegun() override;
    void initiateFederateRestore(std::wstring const& label, std::wstring const& federateName, Id federate) override;
    void federationRestored() override;
    void federationNotRestored(standin::model::RestoreFailure reason) override;
    void federationRestoreStatusResponse(std::vector<standin::model::FederateRestoreStatus> const& statuses) override;

    void objectInstanceNameReservationSucceeded(std::wstring const& name) override;
    void objectInstanceNameReservationFailed(std::wstring const& name) override;
    void discoverObjectInstance(Id instance, Id objectClass, std::wstring const& name, Id producer) override;
    void reflectAttributeValues(Id instance, Values const& values, Bytes const& tag, Delivery const& delivery) override;
    void receiveInteraction(Id interactionClass, Values const& values, Bytes const& tag,
                            Delivery const& delivery) override;
    void removeObjectInstance(Id instance, Bytes const& tag, Delivery const& delivery) override;
    void provideAttributeValueUpdate(Id instance, IdSet const& attributes, Bytes const& tag) override;

    void requestAttributeOwnershipRelease(Id instance, IdSet const& attributes, Bytes const& tag) override;
    void attributeOwnershipAcquisitionNotification(Id instance, IdSet const& attributes, Bytes const& tag) override;
    void attributeOwnershipUnavailable(Id instance, IdSet const& attributes) override;
    void confirmAttributeOwnershipAcquisitionCancellation(Id instance, IdSet const& attributes) override;
    void informAttributeOwnership(Id instance, Id attribute, Id owner) override;
    void attributeIsNotOwned(Id instance, Id attribute) override;

    void timeRegulationEnabled(double time) override;
    void timeConstrainedEnabled(double time) override;
    void timeAdvanceGrant(double time) override;

    void touch() override;
};
}
}
