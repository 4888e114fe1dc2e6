/*
 * Implements the model's test steps. refuse throws Refused, so a refusal surfaces as a catchable
 * exception. Each Federate step opens a ServiceCall on its own ambassador, naming the service and
 * what it needs, and then calls the model service with kCar or federation Strict. join first
 * creates Strict from a temporary module file. tick evokes and hands back the callback names
 * recorded since the last tick.
 */
#include "federate_steps.h"

#include <gtest/gtest.h>

#include <fstream>

namespace standin
{
namespace model STANDIN_HIDDEN
{
void refuse(std::string const& exception, std::wstring const& text)
{
    // Throwing ends the service at the refusal, so no model code after refuse runs.
    throw Refused{exception, text};
}
}
}

namespace steps STANDIN_HIDDEN
{
const wchar_t* const kFederation = L"Strict";

std::wstring existingModule()
{
    // The path is computed once. The file is written again on every call, so it exists whenever a
    // step asks for it.
    static const std::string path = ::testing::TempDir() + "model_steps.fed";
    std::ofstream(path) << "(FED)\n";
    return std::wstring(path.begin(), path.end());
}

void Federate::create(std::vector<std::wstring> const& modules, std::wstring const& mim)
{
    // Creating, joining and evoking need nothing, since the federate is not yet a member. Every
    // other step needs membership.
    ServiceCall call(ambassador, "createFederationExecution", Needs::Nothing, {});
    model::createFederationExecution(call, kFederation, modules, mim, L"", L"", model::ModuleForm::Hla13);
}

void Federate::join()
{
    create({existingModule()});
    joinCreated();
}

void Federate::joinCreated()
{
    ServiceCall call(ambassador, "joinFederationExecution", Needs::Nothing, {});
    model::joinFederationExecution(call, L"", L"type", kFederation);
    // The listener is attached after the join, so time callbacks reach callbacks->received.
    model::attach(call, callbacks);
}

void Federate::resign()
{
    ServiceCall call(ambassador, "resignFederationExecution", Needs::Membership, {});
    model::resignFederationExecution(call, model::ResignAction::NoAction);
}

void Federate::publish(model::IdSet const& attributes)
{
    ServiceCall call(ambassador, "publishObjectClassAttributes", Needs::Membership, {});
    model::publishObjectClassAttributes(call, kCar, attributes);
}

void Federate::unpublish(model::IdSet const& attributes)
{
    ServiceCall call(ambassador, "unpublishObjectClassAttributes", Needs::Membership, {});
    model::unpublishObjectClassAttributes(call, kCar, attributes);
}

void Federate::registerInstance()
{
    ServiceCall call(ambassador, "registerObjectInstance", Needs::Membership, {});
    instance = model::registerObjectInstance(call, kCar);
}

void Federate::registerInstance(std::wstring const& name)
{
    ServiceCall call(ambassador, "registerObjectInstance", Needs::Membership, {});
    instance = model::registerObjectInstance(call, kCar, name);
}

void Federate::reserve(std::wstring const& name)
{
    ServiceCall call(ambassador, "reserveObjectInstanceName", Needs::Membership, {});
    model::reserveObjectInstanceName(call, name);
}

void Federate::update(Id attribute)
{
    ServiceCall call(ambassador, "updateAttributeValues", Needs::Membership, {});
    model::updateAttributeValues(call, instance, {{attribute, {1}}}, {});
}

void Federate::enableTimeRegulation(double lookahead)
{
    ServiceCall call(ambassador, "enableTimeRegulation", Needs::Membership, {});
    model::enableTimeRegulation(call, lookahead);
}

void Federate::timeAdvanceRequest(double time)
{
    ServiceCall call(ambassador, "timeAdvanceRequest", Needs::Membership, {});
    model::timeAdvanceRequest(call, time);
}

std::vector<std::string> Federate::tick()
{
    {
        // The call is made in its own scope, so it ends before the recorded names are taken.
        ServiceCall call(ambassador, "evokeMultipleCallbacks", Needs::Nothing, {});
        model::evokeCallbacks(call);
    }
    std::vector<std::string> received;
    // Swapping empties received, so each tick returns only the names recorded since the previous
    // one.
    received.swap(callbacks->received);
    return received;
}
}
