/*
 * Raises the adapter's NotConnected and AlreadyConnected errors from its ObjectState record, and
 * holds the native that gives each Java adapter object that record.
 */
#include "object_state.h"

#include <string>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/library.h"
#include "kelvoran/state_records.h"

void throwNotConnected(const ObjectState::Held& held) {
    // A null `held` means there is no RTI ambassador at all, so the general NotConnected is
    // raised. Otherwise the ambassador exists but is not connected, which the message below says.
    if (!held) {
        throwNotConnected();
        return;
    }
    throwJavaException(kLibrary.notConnectedException,
                       "The adapter is not connected: it has been disconnected, or its last connect did not succeed");
}

bool refuseReplacing(const ObjectState& state, const char* action) {
    const ObjectState::Held held = state.current();
    // With no ambassador, or one that is not engaged, nothing stays connected through the record,
    // so replacing it is allowed and no exception is raised.
    if (!held || !held->engaged()) return false;
    throwJavaException("AlreadyConnected", std::string("The adapter is connected: disconnect it before ") + action);
    return true;
}

extern "C" JNIEXPORT void JNICALL Java_krelvo_orvane_impl_hla1516eCpp_Kelvoran_initInstance(JNIEnv* env,
                                                                                          jobject object) {
    initInstance<ObjectState>(env, object);
}
