// The life-cycle natives: connect and tick (initInstance: object_state.cpp).

#include <memory>

#include "core.h"

namespace {

// What the ambassador's constructor raises: its RTIinternalError as it is,
// anything else as RTIinternalError naming it (see ClauseList).
using ConnectClauses = ClauseList<Same<RTI::RTIinternalError>>;

using TickClauses = ClauseList<Internal<RTI::SpecifiedSaveLabelDoesNotExist>,
                               Internal<RTI::ConcurrentAccessAttempted>,
                               Same<RTI::RTIinternalError>>;

// The interface lets an RTI ambassador's destructor throw: an ambassador
// dropped on the way out has nothing left to report to.
struct DeleteAmbassador {
    void operator()(RTI::RTIambassador* rti) const noexcept {
        try {
            delete rti;
        } catch (...) {
        }
    }
};

}  // namespace

// Constructs a new RTI ambassador and stores it in the record. The federate
// ambassador comes later, from joinFederationExecution. While a federate is
// joined through the record's RTI ambassador, a new one would strand it:
// connect raises FederateAlreadyExecutionMember and changes nothing. An RTI
// ambassador that no federate is joined through is replaced and destroyed,
// with the federate ambassador of an earlier join and its callback object's
// global reference.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self) {
    guard<ConnectClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);

        // One connect at a time per record, from the check to the replacement.
        std::lock_guard<std::mutex> lock(state.connection);
        if (state.joined) {
            throwJavaException("FederateAlreadyExecutionMember",
                               "The adapter's federate is joined: resign it before connect");
            return;
        }
        std::unique_ptr<RTI::RTIambassador, DeleteAmbassador> rti(new RTI::RTIambassador());
        replaceAmbassadors(state, rti.get());
        rti.release();
    });
}

// Ticks the RTI until it reports that no callbacks are pending, reading the
// record's RTI ambassador anew for each call; the callbacks reach Java on
// this thread. A Java exception raised by a callback does not end the loop;
// it reaches the caller when tick returns. A caught exception ends it.
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        RTI::Boolean pending = RTI::RTI_FALSE;
        do {
            // No JNI here but raising the missing ambassador's error, which
            // replaces a Java exception that a callback may have left pending.
            pending = requireRtiAmbassador(pair).tick(minimum, maximum);
        } while (pending != RTI::RTI_FALSE);
    });
}
