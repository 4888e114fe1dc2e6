// What every native of the library builds on: the state record, handles,
// wrappers, conversions, exception translation and the native frame.
// Natives include this header only.
#pragma once

#include <jni.h>

#include <RTI.hh>

#include "clauses.h"
#include "conversions.h"
#include "handles.h"
#include "kelvoran/arrays.h"
#include "kelvoran/java_exceptions.h"
#include "kelvoran/jni_env.h"
#include "kelvoran/state_records.h"
#include "object_state.h"
#include "rti_conversions.h"
#include "wrappers.h"

// Defines the exported native `name` of the Java class
// krelvo.orvane.impl.hlaNgCpp.Kelvoran.
#define KELVORAN_NATIVE(ResultType, name) \
    extern "C" JNIEXPORT ResultType JNICALL Java_krelvo_orvane_impl_hlaNgCpp_Kelvoran_##name

// The native frame: inside the guard of `Clauses`, fetch the state record and
// its RTI ambassador, then run body(rti) and return its result, with the
// record's ambassadors in use throughout. On any failure a Java exception is
// pending and `failure` is returned (kNoHandle for the natives that return a
// handle, null, false).
template <class Clauses, class Result, class Body>
Result serviceNative(JNIEnv* env, jobject self, Result failure, Body&& body) noexcept {
    return guard<Clauses>(failure, [&]() -> Result {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        return body(requireRtiAmbassador(pair));
    });
}

template <class Clauses, class Body>
void serviceNative(JNIEnv* env, jobject self, Body&& body) noexcept {
    guard<Clauses>([&] {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        body(requireRtiAmbassador(pair));
    });
}
