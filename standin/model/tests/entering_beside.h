// Two calls of one RTI ambassador on two threads, driven into each other: a
// call entering while another is inside (the stand-in's whileInside hook
// runs on the first call's thread once it is inside, and makes the second on
// a thread of its own). Shared by the stand-ins' tests of the record that
// the model keeps of such calls (leftovers()).
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace beside
{
// `whileInside` is the stand-in's hook setter; the calls may throw (the
// record comes before any refusal), which counts for nothing here.
using WhileInside = void (*)(const std::string& service, std::function<void()> hook);

// Makes `inside`, a call of the RTI service `service`, on a thread of its
// own and, while it is inside the ambassador, `entering` on another thread,
// which the first waits for. False when the calls have not both returned
// within ten seconds (their threads are left behind).
inline bool enterBeside(WhileInside whileInside, std::string const& service, std::function<void()> inside,
                        std::function<void()> entering)
{
    auto attempt = [](std::function<void()> const& call) {
        try
        {
            call();
        }
        catch (...)
        {
        }
    };
    auto both = std::make_shared<std::promise<void>>();
    std::future<void> done = both->get_future();
    std::thread([=] {
        whileInside(service, [=] {
            auto entered = std::make_shared<std::promise<void>>();
            std::future<void> returned = entered->get_future();
            std::thread([=] {
                attempt(entering);
                entered->set_value();
            }).detach();
            returned.wait_for(std::chrono::seconds(10));
        });
        attempt(inside);
        both->set_value();
    }).detach();
    return done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// The record of a call that entered while another ran on another thread, as
// leftovers() reports the first of them.
inline std::string recorded(std::string const& entering, std::string const& inside)
{
    return "1 call(s) on two threads that the RTI cannot take, the first: " + entering +
           " entered an RTI ambassador on one thread while " + inside + " ran on another";
}

// A 1516 ambassador's call of `service` for enterBeside: evokeMultipleCallbacks,
// createFederationExecution (of "Other"), resignFederationExecution (with
// `noAction`, the generation's NO_ACTION), getObjectClassName (of the
// handle of "Car") or getObjectClassHandle (of "Car").
template <class Rti, class ResignAction>
std::function<void()> callOf(std::unique_ptr<Rti> const& rti, std::string const& service, ResignAction noAction)
{
    if (service == "evokeMultipleCallbacks")
        return [&rti] { rti->evokeMultipleCallbacks(0.0, 0.0); };
    if (service == "createFederationExecution")
        return [&rti] { rti->createFederationExecution(L"Other", L"fed.xml"); };
    if (service == "resignFederationExecution")
        return [&rti, noAction] { rti->resignFederationExecution(noAction); };
    if (service == "getObjectClassName")
    {
        const auto car = rti->getObjectClassHandle(L"Car");
        return [&rti, car] { rti->getObjectClassName(car); };
    }
    return [&rti] { rti->getObjectClassHandle(L"Car"); };
}
}
