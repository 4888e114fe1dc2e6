// Ticks nested in callbacks, on an RTI that evokes from inside its own
// callbacks as a real DLC RTI may (the stand-in after acceptNestedEvokes),
// and callbacks that cannot enter Java for want of stack (bed/nested_ticks.h).

#include "callbacks.h"
#include "nested_ticks.h"

namespace {

class NestedTicks : public DlcCallbackTest {
protected:
    void SetUp() override {
        DlcCallbackTest::SetUp();
        if (HasFatalFailure()) return;
        standin1516::acceptNestedEvokes(true);
    }

    const kt::NestingLibrary library{
        "Lkrelvo/orvane/impl/hlaDlcCpp/Kelvoran;",
        [] { standin1516::queueCallback([](rti1516::FederateAmbassador& f) { f.federationSaved(); }); },
        [] { return standin1516::pendingCallbacks(); }};
};

TEST_F(NestedTicks, TicksNestNoDeeperThanTheBoundAndEveryCallbackArrives) {
    for (const bool catching : {true, false}) {
        SCOPED_TRACE(catching ? "the callbacks catch the refusal" : "the refusal leaves the callbacks");
        kt::expectBoundedNesting(library, kelvoran, recorder, catching, 200);
    }
}

TEST_F(NestedTicks, ACallbackThatCannotEnterJavaWritesItsLine) {
    kt::expectNoSilentLossNearTheStackEnd(library, kelvoran, recorder,
                                          "Internal Exception in FederateAmbassador callback. (", 50);
}

}  // namespace
