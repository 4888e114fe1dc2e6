// Ticks nested in callbacks, on an RTI that evokes from inside its own
// callbacks as a real DLC RTI may (the stand-in after acceptNestedEvokes; an
// HLA Evolved RTI refuses that), and callbacks that cannot enter Java for
// want of stack (bed/nested_ticks.h).

#include "fixture.h"
#include "nested_ticks.h"

namespace {

class NestedTicks : public AdapterTest {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
        standin1516e::acceptNestedEvokes(true);
    }

    const kt::NestingLibrary library{
        "Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;",
        [] { standin1516e::queueCallback([](rti1516e::FederateAmbassador& f) { f.federationSaved(); }); },
        [] { return standin1516e::pendingCallbacks(); }};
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
