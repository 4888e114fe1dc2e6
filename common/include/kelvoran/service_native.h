// The frame of a service native: the guard of its clause list around the
// record's RTI ambassador.
//
// The record type comes from the clause list's generation: each library
// names its record once, beside the record,
//
//   template <>
//   struct LibraryRecord<SomeRti> {
//       using type = ObjectState;
//   };
//
// and its natives call serviceNative<Clauses>(env, self, [failure,] body).
#pragma once

#include <jni.h>

#include "kelvoran/ambassadors.h"
#include "kelvoran/clauses.h"
#include "kelvoran/state_records.h"

// LibraryRecord<Generation>::type is the state record of the library built
// on `Generation`.
template <class Generation>
struct LibraryRecord;

// The generation of a clause list.
template <class Clauses>
struct ClauseGeneration;
template <class Generation, class... Clauses>
struct ClauseGeneration<clause::List<Generation, Clauses...>> {
    using type = Generation;
};

// The record of the library whose natives use the clause list `Clauses`.
template <class Clauses>
using RecordOfClauses = typename LibraryRecord<typename ClauseGeneration<Clauses>::type>::type;

// What a service native holds while it calls its RTI ambassador:
// lockRtiCalls(record), found through the record's type; nothing for a
// library whose RTI ambassador takes concurrent calls.
struct NoRtiCallLock {};
template <class Record>
NoRtiCallLock lockRtiCalls(Record&) {
    return NoRtiCallLock{};
}

// Inside the guard of `Clauses`, fetch the state record and hold its
// ambassadors, take its lockRtiCalls, then run body(record, rti) and return
// its result, holding both throughout. On any failure a Java exception is
// pending and `failure` is returned.
template <class Clauses, class Result, class Body>
Result recordNative(JNIEnv* env, jobject self, Result failure, Body&& body) noexcept {
    using Record = RecordOfClauses<Clauses>;
    return guard<Clauses>(failure, [&]() -> Result {
        Record& state = requireObjectState<Record>(env, self);
        const typename Record::Held held = requireAmbassadors(state);
        const auto serialised = lockRtiCalls(state);
        (void)serialised;
        return body(state, held->rti());
    });
}

// recordNative for a body that needs only the RTI ambassador: body(rti).
template <class Clauses, class Result, class Body>
Result serviceNative(JNIEnv* env, jobject self, Result failure, Body&& body) noexcept {
    using Record = RecordOfClauses<Clauses>;
    return recordNative<Clauses>(env, self, failure,
                                 [&](Record&, typename Record::Rti& rti) -> Result { return body(rti); });
}

template <class Clauses, class Body>
void serviceNative(JNIEnv* env, jobject self, Body&& body) noexcept {
    using Record = RecordOfClauses<Clauses>;
    guard<Clauses>([&] {
        Record& state = requireObjectState<Record>(env, self);
        const typename Record::Held held = requireAmbassadors(state);
        const auto serialised = lockRtiCalls(state);
        (void)serialised;
        body(held->rti());
    });
}

// A service native that only calls the RTI service `service`, which takes no
// arguments, inside the frame of `Clauses`.
template <class Clauses, void (RecordOfClauses<Clauses>::Rti::*service)()>
void callService(JNIEnv* env, jobject self) noexcept {
    serviceNative<Clauses>(env, self, [](typename RecordOfClauses<Clauses>::Rti& rti) { (rti.*service)(); });
}
