// The life-cycle natives: connect and tick (initInstance: object_state.cpp).

#include <string>
#include <vector>

#include "core.h"

namespace {

// connect lists no RTI exception: what the factory raises reaches Java
// through the guard's own reports.
using ConnectClauses = ClauseList<>;

using TickClauses = ClauseList<Same<rti1516::FederateNotExecutionMember>, Same<rti1516::RTIinternalError>>;

}  // namespace

// Creates a new RTI ambassador through a factory made for this call and
// stores it in the record. The federate ambassador comes later, from
// joinFederationExecution. While a federate is joined through the record's
// RTI ambassador, a new one would strand it: connect raises
// FederateAlreadyExecutionMember and changes nothing. An RTI ambassador that
// no federate is joined through is replaced and destroyed, with the federate
// ambassador of an earlier join and its callback object's global reference.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self) {
    guard<ConnectClauses>([&] {
        connectRtiAmbassador(requireObjectState<ObjectState>(env, self), [] {
            rti1516::RTIambassadorFactory factory;
            std::vector<std::wstring> arguments;
            return factory.createRTIambassador(arguments).release();
        });
    });
}

// Evokes callbacks until the RTI reports that none are pending, reading the
// record's RTI ambassador anew for each call. A Java exception raised by a
// callback does not end the loop; it reaches the caller when tick returns.
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        bool more = false;
        do {
            // No JNI here but raising the missing ambassador's error, which
            // replaces a Java exception that a callback may have left pending.
            more = requireRtiAmbassador(pair).evokeMultipleCallbacks(minimum, maximum);
        } while (more);
    });
}
