// Ticks nested in callbacks, on an RTI that evokes from inside its own
// callbacks as a real DLC RTI may (the stand-in after acceptNestedEvokes),
// and callbacks that cannot enter Java for want of stack (bed/nested_ticks.h).

#include "fixture.h"
#include "nested_ticks.h"

namespace {

class NestedTicks : public DlcTest {
protected:
    void SetUp() override {
        DlcTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
        callbacks = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Nested"), kt::str("fom.xml"));
        ASSERT_NE(kt::callObject(kelvoran, "joinFederationExecution",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B", kt::str("nester"),
                                 kt::str("Nested"), callbacks),
                  nullptr);
        EXPECT_NO_JAVA_EXCEPTION();
        standin1516::acceptNestedEvokes(true);
    }

    const kt::NestingLibrary library{
        "Lkrelvo/orvane/impl/hlaDlcCpp/Kelvoran;",
        [] { standin1516::queueCallback([](rti1516::FederateAmbassador& f) { f.federationSaved(); }); },
        [] { return standin1516::pendingCallbacks(); }};
    jobject callbacks = nullptr;
};

TEST_F(NestedTicks, TicksNestNoDeeperThanTheBoundAndEveryCallbackArrives) {
    for (const bool catching : {true, false}) {
        SCOPED_TRACE(catching ? "the callbacks catch the refusal" : "the refusal leaves the callbacks");
        kt::expectBoundedNesting(library, kelvoran, callbacks, catching, 200);
    }
}

TEST_F(NestedTicks, ACallbackThatCannotEnterJavaWritesItsLine) {
    kt::expectNoSilentLossNearTheStackEnd(library, kelvoran, callbacks,
                                          "Internal Exception in FederateAmbassador callback. (", 50);
}

}  // namespace
