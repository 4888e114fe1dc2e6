// The frame of a service native: the guard of its clause list around the
// record's RTI ambassador. Each library names its own record once
// (`serviceNative<Clauses>` in its core.h) and its natives use that.
#pragma once

#include <jni.h>

#include "kelvoran/ambassador_pair.h"
#include "kelvoran/clauses.h"
#include "kelvoran/state_records.h"

// Inside the guard of `Clauses`, fetch the state record of type `Record` and
// its RTI ambassador, then run body(rti) and return its result, with the
// record's pair in use throughout. On any failure a Java exception is pending
// and `failure` is returned.
template <class Record, class Clauses, class Result, class Body>
Result serviceNativeOn(JNIEnv* env, jobject self, Result failure, Body&& body) noexcept {
    return guard<Clauses>(failure, [&]() -> Result {
        const BasicPairInUse<Record> pair(requireObjectState<Record>(env, self));
        return body(requireRtiAmbassador(pair));
    });
}

template <class Record, class Clauses, class Body>
void serviceNativeOn(JNIEnv* env, jobject self, Body&& body) noexcept {
    guard<Clauses>([&] {
        const BasicPairInUse<Record> pair(requireObjectState<Record>(env, self));
        body(requireRtiAmbassador(pair));
    });
}
