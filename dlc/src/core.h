// What every native of the library builds on: the state record, conversions,
// wrappers, handle codec, name and time conversions, exception translation
// and the native frames. Natives include this header only.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

#include "clauses.h"
#include "conversions.h"
#include "handle_codec.h"
#include "kelvoran/arrays.h"
#include "kelvoran/java_exceptions.h"
#include "kelvoran/jni_env.h"
#include "kelvoran/service_native.h"
#include "kelvoran/state_records.h"
#include "object_state.h"
#include "rti_conversions.h"
#include "wrappers.h"

// Defines the exported native `name` of the Java class
// krelvo.orvane.impl.hlaDlcCpp.Kelvoran.
#define KELVORAN_NATIVE(ResultType, name) \
    extern "C" JNIEXPORT ResultType JNICALL Java_krelvo_orvane_impl_hlaDlcCpp_Kelvoran_##name


// Where a handle-returning native's failures start to take the common exit.
class CommonExit {
public:
    // From here on, a failure writes the invalid-handle line.
    void open() { open_ = true; }
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

// The frame of the four natives that return a handle: body(rti, exit)
// returns the handle the RTI gave, which goes to Java encoded (see
// encodeResult). Once the body has opened the common exit, any failure
// (a caught RTI exception, or a copy the body makes after opening it) also
// writes the invalid-handle line of the handle's type; the result is null
// and the Java exception pending either way.
template <class Clauses, class Handle, class Body>
jbyteArray handleNative(JNIEnv* env, jobject self, Body&& body) noexcept {
    CommonExit exit;
    bool returned = false;
    jbyteArray result = serviceNative<Clauses>(env, self, jbyteArray{}, [&](rti1516::RTIambassador& rti) {
        const Handle handle = body(rti, exit);
        returned = true;
        return encodeResult(handle);
    });
    if (exit.isOpen() && !returned) reportNoHandle(Handle());
    return result;
}
