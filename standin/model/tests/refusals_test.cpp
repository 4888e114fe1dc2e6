// The federation model's refusals of what a strict RTI refuses, in its own
// terms and once for every stand-in: each row a federate's steps and the
// refusal they meet, by the exception's simple name and a fragment of its
// text. Each library's tests show the refusals reaching Java with that
// library's exception classes.
#include <model/Control.h>
#include <model/ServiceCall.h>
#include <model/Services.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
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

void refuse(std::string const& exception, std::wstring const& text)
{
    throw Refused{exception, text};
}
}
}

namespace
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

// One RTI ambassador, connected from its enrollment on.
class Ambassador : public model::Client
{
public:
    Ambassador() : Client(Connection::FromEnrollment) {}
    ~Ambassador() = default;
};

// A module file that can be opened.
std::wstring existingModule()
{
    static const std::string path = ::testing::TempDir() + "model_refusals.fed";
    std::ofstream(path) << "(FED)\n";
    return std::wstring(path.begin(), path.end());
}

// The steps of one federate, each through a service call as a layer makes it.
struct Federate
{
    Ambassador ambassador;
    Id instance = -1;

    void create(std::vector<std::wstring> const& modules, std::wstring const& mim = L"")
    {
        ServiceCall call(ambassador, "createFederationExecution", Needs::Nothing, {});
        model::createFederationExecution(call, L"Strict", modules, mim, L"", L"", model::ModuleForm::Hla13);
    }
    void join()
    {
        create({existingModule()});
        ServiceCall call(ambassador, "joinFederationExecution", Needs::Nothing, {});
        model::joinFederationExecution(call, L"strict", L"type", L"Strict");
    }
    void publish(model::IdSet const& attributes)
    {
        ServiceCall call(ambassador, "publishObjectClassAttributes", Needs::Membership, {});
        model::publishObjectClassAttributes(call, kCar, attributes);
    }
    void unpublish(model::IdSet const& attributes)
    {
        ServiceCall call(ambassador, "unpublishObjectClassAttributes", Needs::Membership, {});
        model::unpublishObjectClassAttributes(call, kCar, attributes);
    }
    void registerInstance()
    {
        ServiceCall call(ambassador, "registerObjectInstance", Needs::Membership, {});
        instance = model::registerObjectInstance(call, kCar);
    }
    void registerInstance(std::wstring const& name)
    {
        ServiceCall call(ambassador, "registerObjectInstance", Needs::Membership, {});
        instance = model::registerObjectInstance(call, kCar, name);
    }
    void reserve(std::wstring const& name)
    {
        ServiceCall call(ambassador, "reserveObjectInstanceName", Needs::Membership, {});
        model::reserveObjectInstanceName(call, name);
    }
    void update(Id attribute)
    {
        ServiceCall call(ambassador, "updateAttributeValues", Needs::Membership, {});
        model::updateAttributeValues(call, instance, {{attribute, {1}}}, {});
    }
};

struct Row
{
    const char* what;
    std::function<void(Federate&)> steps;
    const char* exception;  // nullptr: accepted
    const wchar_t* fragment;
};

TEST(ModelRefusals, WhatAStrictRtiRefuses)
{
    const std::vector<Row> rows = {
        {"an update of an attribute the federate does not publish",
         [](Federate& f) {
             f.join();
             f.publish({kName});
             f.registerInstance();
             f.update(kSpeed);
         },
         "AttributeNotOwned", L"attribute"},
        {"an update of a published attribute",
         [](Federate& f) {
             f.join();
             f.publish({kName});
             f.registerInstance();
             f.update(kName);
         },
         nullptr, nullptr},
        {"an update after the attribute was unpublished",
         [](Federate& f) {
             f.join();
             f.publish({kName});
             f.registerInstance();
             f.unpublish({kName});
             f.update(kName);
         },
         "AttributeNotOwned", L"attribute"},
        {"a registration under a name never reserved",
         [](Federate& f) {
             f.join();
             f.publish({kName});
             f.registerInstance(L"Herbie");
         },
         "ObjectInstanceNameNotReserved", L"Herbie"},
        {"a registration under a name whose reservation's callback is not delivered",
         [](Federate& f) {
             f.join();
             f.publish({kName});
             f.reserve(L"Herbie");
             f.registerInstance(L"Herbie");
         },
         "ObjectInstanceNameNotReserved", L"Herbie"},
        {"a FOM module that cannot be opened",
         [](Federate& f) { f.create({existingModule(), L"missing.fed"}); }, "CouldNotOpenFDD", L"missing.fed"},
        {"a FOM module without a name", [](Federate& f) { f.create({L""}); }, "CouldNotOpenFDD", L"cannot open"},
        {"a MIM that cannot be opened", [](Federate& f) { f.create({existingModule()}, L"missing-mim.xml"); },
         "CouldNotOpenMIM", L"missing-mim.xml"},
        {"modules that open", [](Federate& f) { f.create({existingModule()}); }, nullptr, nullptr},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        model::reset();
        Federate federate;
        try
        {
            row.steps(federate);
            EXPECT_EQ(row.exception, nullptr) << "accepted";
        }
        catch (model::Refused const& refused)
        {
            ASSERT_NE(row.exception, nullptr) << "refused with " << refused.exception;
            EXPECT_EQ(refused.exception, row.exception);
            EXPECT_NE(refused.text.find(row.fragment), std::wstring::npos)
                << std::string(refused.text.begin(), refused.text.end());
        }
    }
    model::reset();
}
}
