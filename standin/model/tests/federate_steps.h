// The model's own tests drive it as a layer does: each step of a federate is
// a service call through a ServiceCall on an RTI ambassador of its own, and
// a refusal arrives as a neutral exception (Refused), which stands for the
// layer's exception of that simple name.
#pragma once

#include <model/Listener.h>
#include <model/ServiceCall.h>
#include <model/Services.h>

#include <memory>
#include <string>
#include <vector>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// What a layer does with a refusal: here, a neutral exception.
struct Refused
{
    std::string exception;
    std::wstring text;
};
}
}

namespace steps STANDIN_HIDDEN
{
namespace model = standin::model;
using model::Id;
using model::Needs;
using model::ServiceCall;

// The built-in FOM dictionary: HLAobjectRoot.Car (class 2) with Name (2) and
// Speed (3).
constexpr Id kCar = 2;
constexpr Id kName = 2;
constexpr Id kSpeed = 3;

// The name of the federation execution that the steps create and join.
extern const wchar_t* const kFederation;

// A module file that can be opened.
std::wstring existingModule();

// The names of the callbacks a federate received, in their order (the time
// callbacks only; the others are not asked for here).
class Recording : public model::Listener
{
public:
    std::vector<std::string> received;

    void synchronizationPointRegistrationSucceeded(std::wstring const&) override {}
    void synchronizationPointRegistrationFailed(std::wstring const&, model::SynchronizationFailure) override {}
    void announceSynchronizationPoint(std::wstring const&, model::Bytes const&) override {}
    void federationSynchronized(std::wstring const&, model::IdSet const&) override {}
    void initiateFederateSave(std::wstring const&) override {}
    void initiateFederateSave(std::wstring const&, double) override {}
    void federationSaved() override {}
    void federationNotSaved(model::SaveFailure) override {}
    void federationSaveStatusResponse(std::vector<model::FederateSaveStatus> const&) override {}
    void requestFederationRestoreSucceeded(std::wstring const&) override {}
    void requestFederationRestoreFailed(std::wstring const&) override {}
    void federationRestoreBegun() override {}
    void initiateFederateRestore(std::wstring const&, std::wstring const&, Id) override {}
    void federationRestored() override {}
    void federationNotRestored(model::RestoreFailure) override {}
    void federationRestoreStatusResponse(std::vector<model::FederateRestoreStatus> const&) override {}
    void objectInstanceNameReservationSucceeded(std::wstring const&) override {}
    void objectInstanceNameReservationFailed(std::wstring const&) override {}
    void discoverObjectInstance(Id, Id, std::wstring const&, Id) override {}
    void reflectAttributeValues(Id, model::Values const&, model::Bytes const&, model::Delivery const&) override {}
    void receiveInteraction(Id, model::Values const&, model::Bytes const&, model::Delivery const&) override {}
    void removeObjectInstance(Id, model::Bytes const&, model::Delivery const&) override {}
    void provideAttributeValueUpdate(Id, model::IdSet const&, model::Bytes const&) override {}
    void requestAttributeOwnershipRelease(Id, model::IdSet const&, model::Bytes const&) override {}
    void attributeOwnershipAcquisitionNotification(Id, model::IdSet const&, model::Bytes const&) override {}
    void attributeOwnershipUnavailable(Id, model::IdSet const&) override {}
    void confirmAttributeOwnershipAcquisitionCancellation(Id, model::IdSet const&) override {}
    void informAttributeOwnership(Id, Id, Id) override {}
    void attributeIsNotOwned(Id, Id) override {}
    void timeRegulationEnabled(double) override { received.push_back("timeRegulationEnabled"); }
    void timeConstrainedEnabled(double) override { received.push_back("timeConstrainedEnabled"); }
    void timeAdvanceGrant(double) override { received.push_back("timeAdvanceGrant"); }
};

// One RTI ambassador, connected from its enrollment on.
class Ambassador : public model::Client
{
public:
    Ambassador() : Client(Connection::FromEnrollment) {}
    ~Ambassador() = default;
};

// The steps of one federate, each through a service call as a layer makes it.
struct Federate
{
    Ambassador ambassador;
    std::shared_ptr<Recording> callbacks = std::make_shared<Recording>();
    Id instance = -1;

    void create(std::vector<std::wstring> const& modules, std::wstring const& mim = L"");
    // Creates the federation execution, then joins it.
    void join();
    // Joins the federation execution that another federate created, with
    // `callbacks` as its listener.
    void joinCreated();
    void resign();
    void publish(model::IdSet const& attributes);
    void unpublish(model::IdSet const& attributes);
    void registerInstance();
    void registerInstance(std::wstring const& name);
    void reserve(std::wstring const& name);
    void update(Id attribute);
    void enableTimeRegulation(double lookahead);
    void timeAdvanceRequest(double time);
    // Evokes the callbacks queued for it; answers their names.
    std::vector<std::string> tick();
};
}
