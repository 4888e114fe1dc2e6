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


// The frame of the services that return a handle (join, a life-cycle call,
// has its own: federation.cpp): body(rti) returns the handle the RTI gave,
// which goes to Java encoded (see encodeResult). A native that fails before
// the RTI gave it a handle returns null with its Java exception pending and
// writes nothing: it is not in a callback and has no handle to encode.
template <class Clauses, class Handle, class Body>
jbyteArray handleNative(JNIEnv* env, jobject self, Body&& body) noexcept {
    return serviceNative<Clauses>(env, self, jbyteArray{}, [&](rti1516::RTIambassador& rti) {
        const Handle handle = body(rti);
        return encodeResult(handle);
    });
}
