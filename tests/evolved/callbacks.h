// What the callback tests share: an adapter that is connected and joined and
// knows one Car, callbacks delivered through the stand-in's queue and the
// native tick, and the renderings the recording Java object uses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "callback_lines.h"
#include "federates.h"
#include "fixture.h"

// One callback as the stand-in delivers it.
using Delivery = std::function<void(rti1516e::FederateAmbassador&)>;

class CallbackTest : public AdapterTest {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        connect();
        self = standin1516e::joinDirectly(L"Test", L"tester");
        car = standin1516e::knownInstance(standin1516e::objectClassHandle(2), L"car-1");
    }

    // Calls the native tick once, as the Java federate's main loop does.
    void tick() { kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0); }

    // Queues the callbacks and delivers them all in one tick.
    void deliver(std::initializer_list<Delivery> callbacks) {
        for (const Delivery& callback : callbacks) standin1516e::queueCallback(callback);
        tick();
    }
    void deliver(const Delivery& callback) { deliver({callback}); }

    // The number that the diagnostic line of a failed name lookup in
    // `callback` carries, from a failure of its first name.
    int nameLookupNumber(const Delivery& callback) {
        standin1516e::throwOn("getAttributeName", "AttributeNotDefined", L"first");
        testing::internal::CaptureStderr();
        deliver(callback);
        return lookupDiagnosticNumber(testing::internal::GetCapturedStderr(), "first");
    }

    // What the recording Java object saw since the last call.
    std::vector<std::string> received() { return kt::drain(recorder); }

    rti1516e::FederateHandle self;
    rti1516e::ObjectInstanceHandle car;  // known as HLAobjectRoot.Car
};

// Data as the recording object renders a byte[].
inline std::string hex(const rti1516e::VariableLengthData& data) { return kt::rendered(standin1516e::bytes(data)); }

// A handle's encoding as Java receives it.
template <class Handle>
std::string hexOf(const Handle& handle) {
    return hex(handle.encode());
}
