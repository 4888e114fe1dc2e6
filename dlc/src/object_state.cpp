/*
 * Exports the Java adapter's initInstance native, which makes the ObjectState record behind the
 * calling object.
 */
#include "object_state.h"

#include "kelvoran/state_records.h"

extern "C" JNIEXPORT void JNICALL Java_krelvo_orvane_impl_hlaDlcCpp_Kelvoran_initInstance(JNIEnv* env,
                                                                                        jobject object) {
    initInstance<ObjectState>(env, object);
}
