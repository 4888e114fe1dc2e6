// The federation model's refusals of what a strict RTI refuses, in its own
// terms and once for every stand-in: each row a federate's steps and the
// refusal they meet, by the exception's simple name and a fragment of its
// text. Each library's tests show the refusals reaching Java with that
// library's exception classes.
#include "federate_steps.h"

#include <model/Control.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace steps;

// One case of the table: a label, the calls made on a fresh federate, and the refusal expected of
// them, or none.
struct Row
{
    const char* what;
    std::function<void(Federate&)> steps;
    const char* exception;  // nullptr: accepted
    // Text that must occur somewhere in the refusal's message. It is matched with find, so any
    // substring counts, and it is read only when the row expects a refusal.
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
             // The kSpeed update follows a publish of kName alone, so the updated attribute is one
             // the federate never published.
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
             // No tick comes between the reserve and the registration, so the reservation's
             // callback has not been delivered when the name is used.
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
        // Each row starts from an empty model and a new Federate, so joins, publications and
        // reservations from an earlier row cannot change its outcome.
        model::reset();
        Federate federate;
        try
        {
            row.steps(federate);
            EXPECT_EQ(row.exception, nullptr) << "accepted";
        }
        catch (model::Refused const& refused)
        {
            // ASSERT_NE returns from the whole test body when it fails, so an unexpected refusal
            // stops the later rows and skips the final reset.
            ASSERT_NE(row.exception, nullptr) << "refused with " << refused.exception;
            EXPECT_EQ(refused.exception, row.exception);
            // The message copies each wide character into a char, so it reads correctly only for
            // text within the narrow range.
            EXPECT_NE(refused.text.find(row.fragment), std::wstring::npos)
                << std::string(refused.text.begin(), refused.text.end());
        }
    }
    // Leaves the model empty for whatever test runs next in the process.
    model::reset();
}
}
