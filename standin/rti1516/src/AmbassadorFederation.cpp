// Federation management: federation executions, joining, synchronization
// points, save and restore.
#include "Ambassador.h"

#include "Generation.h"
#include "Time.h"

namespace standin1516
{
namespace detail
{
using namespace rti1516;
namespace model = standin::model;

void Ambassador::createFederationExecution(std::wstring const& federationExecutionName,
                                           std::wstring const& fullPathNameToTheFDDfile,
                                           std::wstring const& logicalTimeImplementationName)
{
    if (bare())
        return;
    ServiceCall call(*this, "createFederationExecution", Needs::Nothing,
                     rendered(federationExecutionName, fullPathNameToTheFDDfile, logicalTimeImplementationName));
    model::createFederationExecution(call, federationExecutionName, {fullPathNameToTheFDDfile}, L"",
                                     logicalTimeImplementationName, TimeImplementationName, model::ModuleForm::Dlc);
}

void Ambassador::destroyFederationExecution(std::wstring const& federationExecutionName)
{
    if (bare())
        return;
    ServiceCall call(*this, "destroyFederationExecution", Needs::Nothing, rendered(federationExecutionName));
    model::destroyFederationExecution(call, federationExecutionName);
}

// The federate ambassador becomes the one the callbacks go to once the join
// succeeds; a refused join leaves the earlier one in place, and the RTI holds
// the refused one until the next join is tried (model::joinTried).
FederateHandle Ambassador::joinFederationExecution(std::wstring const& federateType,
                                                   std::wstring const& federationExecutionName,
                                                   FederateAmbassador& federateAmbassador)
{
    if (bare())
    {
        ServiceCall call(*this, "joinFederationExecution", Needs::Nothing, {});
        model::attach(call, std::make_shared<Callbacks>(federateAmbassador));
        return handleOf<FederateHandle>(1);
    }
    auto listener = std::make_shared<Callbacks>(federateAmbassador);
    model::joinTried(*this);
    try
    {
        ServiceCall call(*this, "joinFederationExecution", Needs::Nothing,
                         rendered(federateType, federationExecutionName, federateAmbassador));
        Id federate = model::joinFederationExecution(call, L"", federateType, federationExecutionName);
        model::attach(call, listener);
        return handleOf<FederateHandle>(federate);
    }
    catch (...)
    {
        model::joinRefused(*this, listener);
        throw;
    }
}

void Ambassador::resignFederationExecution(ResignAction resignAction)
{
    if (bare())
        return;
    ServiceCall call(*this, "resignFederationExecution", Needs::Membership, rendered(resignAction));
    model::resignFederationExecution(call, resignActionOf(resignAction));
    // The resigned federate's callbacks go with it: no evoke delivers them
    // now, and none may reach the federate ambassador of a later join.
    call.record->queue.clear();
}

// Invalid handles in the set name no joined federate: the registration fails.
void Ambassador::registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag,
                                                        FederateHandleSet const& synchronizationSet)
{
    if (bare())
        return;
    ServiceCall call(*this, "registerFederationSynchronizationPoint", Needs::Membership,
                     rendered(label, theUserSuppliedTag, synchronizationSet));
    model::registerFederationSynchronizationPoint(call, label, bytesOf(theUserSuppliedTag),
                                                  idsOf(synchronizationSet));
}

void Ambassador::synchronizationPointAchieved(std::wstring const& label)
{
    if (bare())
        return;
    ServiceCall call(*this, "synchronizationPointAchieved", Needs::Membership, rendered(label));
    model::synchronizationPointAchieved(call, label, true);
}

}
}
