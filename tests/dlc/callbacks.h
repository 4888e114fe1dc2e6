// What the DLC callback tests share: an adapter joined through the join
// native with a recording callback object (so the library's own federate
// ambassador receives the callbacks), one known Car, callbacks queued in the
// stand-in and delivered through the native tick.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "callback_lines.h"
#include "fixture.h"

// One callback as the stand-in delivers it.
using Delivery = std::function<void(rti1516::FederateAmbassador&)>;

class DlcCallbackTest : public DlcTest {
protected:
    void SetUp() override {
        DlcTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
        recorder = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Test"), kt::str("fom.xml"));
        ASSERT_NE(kt::callObject(kelvoran, "joinFederationExecution",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B", kt::str("tester"),
                                 kt::str("Test"), recorder),
                  nullptr);
        EXPECT_NO_JAVA_EXCEPTION();
        car = standin1516::knownInstance(standin1516::objectClassHandle(2), L"car-1");
    }

    // Calls the native tick once, as the Java federate's main loop does.
    void tick() { kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0); }

    // Queues the callbacks and delivers them all in one tick.
    void deliver(std::initializer_list<Delivery> callbacks) {
        for (const Delivery& callback : callbacks) standin1516::queueCallback(callback);
        tick();
    }
    void deliver(const Delivery& callback) { deliver({callback}); }

    // What the recording Java object saw since the last call.
    std::vector<std::string> received() { return kt::drain(recorder); }

    jobject recorder = nullptr;
    rti1516::ObjectInstanceHandle car;  // known as HLAobjectRoot.Car
};

// Data as the recording object renders a byte[].
inline std::string hex(const rti1516::VariableLengthData& data) { return kt::rendered(standin1516::bytes(data)); }

// A handle's encoding as Java receives it.
template <class Handle>
std::string hexOf(const Handle& handle) {
    return hex(handle.encode());
}

// The callback diagnostic line of a lookup site, with its line end.
inline std::string callbackLine(int number, const std::string& text) {
    return "Internal Exception in FederateAmbassador callback. (" + std::to_string(number) + ") : \"" + text +
           "\"\n";
}
