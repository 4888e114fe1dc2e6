// The frame of a service native: the guard of its clause list around the
// record's RTI ambassador. A native whose RTI call must not run beside
// another thread's evoke takes the record's turn around that call
// (takeTurn, kelvoran/ambassadors.h); the HLA 1.3 record serialises every
// call instead (lockRtiCalls).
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

#include <utility>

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

// Fetches the state record and holds its ambassadors, takes its
// lockRtiCalls, then runs body(record, rti) and returns its result, holding
// both throughout.
template <class Record, class Body>
auto withRtiCalls(JNIEnv* env, jobject self, Body&& body)
    -> decltype(body(std::declval<Record&>(), std::declval<typename Record::Rti&>())) {
    Record& state = requireObjectState<Record>(env, self);
    const typename Record::Held held = requireAmbassadors(state);
    const auto serialised = lockRtiCalls(state);
    (void)serialised;
    return body(state, held->rti());
}

// withRtiCalls inside the guard of `Clauses`: on any failure a Java exception
// is pending and `failure` is returned.
template <class Clauses, class Result, class Body>
Result recordNative(JNIEnv* env, jobject self, Result failure, Body&& body) noexcept {
    using Record = RecordOfClauses<Clauses>;
    return guard<Clauses>(failure, [&]() -> Result { return withRtiCalls<Record>(env, self, body); });
}

template <class Clauses, class Body>
void recordNative(JNIEnv* env, jobject self, Body&& body) noexcept {
    using Record = RecordOfClauses<Clauses>;
    guard<Clauses>([&] { withRtiCalls<Record>(env, self, body); });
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
    guard<Clauses>(
        [&] { withRtiCalls<Record>(env, self, [&](Record&, typename Record::Rti& rti) { body(rti); }); });
}

// A service native that only calls the RTI service `service`, which takes no
// arguments, inside the frame of `Clauses`.
template <class Clauses, void (RecordOfClauses<Clauses>::Rti::*service)()>
void callService(JNIEnv* env, jobject self) noexcept {
    serviceNative<Clauses>(env, self, [](typename RecordOfClauses<Clauses>::Rti& rti) { (rti.*service)(); });
}
