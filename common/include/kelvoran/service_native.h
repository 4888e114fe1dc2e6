// The frame of a service native: the guard of its clause list around the
// record's RTI ambassador, and the record's ServiceHold around the call: the
// DLC and HLA Evolved records' service gate, shared (kelvoran/service_gate.h:
// services run beside each other and beside a tick, never beside another
// thread's life-cycle call); the HLA 1.3 record's lock on RTI calls, which
// serialises every call. A life-cycle native of a DLC or HLA Evolved record
// takes the record's turn and its gate alone instead (lifeCycleNative).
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

// Fetches the state record and holds its ambassadors, takes its
// ServiceHold (Record::ServiceHold, made from the record), then runs
// body(record, rti) and returns its result, holding both throughout.
template <class Record, class Body>
auto withRtiCalls(JNIEnv* env, jobject self, Body&& body)
    -> decltype(body(std::declval<Record&>(), std::declval<typename Record::Rti&>())) {
    Record& state = requireObjectState<Record>(env, self);
    const typename Record::Held held = requireAmbassadors(state);
    const typename Record::ServiceHold serialised(state);
    (void)serialised;
    return body(state, held->rti());
}

// The frame of a life-cycle native (create, destroy, join, resign) of a
// record that takes turns: inside the guard of `Clauses`, fetches the
// record, takes its LifeCycleTurn for `call` (kelvoran/ambassadors.h), then
// holds its ambassadors and returns body(record, rti); on any failure a Java
// exception is pending and `failure` is returned.
template <class Clauses, class Result, class Body>
Result lifeCycleNative(JNIEnv* env, jobject self, const char* call, Result failure, Body&& body) noexcept {
    using Record = RecordOfClauses<Clauses>;
    return guard<Clauses>(failure, [&]() -> Result {
        Record& state = requireObjectState<Record>(env, self);
        const LifeCycleTurn turn(state, call);
        const typename Record::Held held = requireAmbassadors(state);
        return body(state, held->rti());
    });
}

template <class Clauses, class Body>
void lifeCycleNative(JNIEnv* env, jobject self, const char* call, Body&& body) noexcept {
    using Record = RecordOfClauses<Clauses>;
    guard<Clauses>([&] {
        Record& state = requireObjectState<Record>(env, self);
        const LifeCycleTurn turn(state, call);
        const typename Record::Held held = requireAmbassadors(state);
        body(state, held->rti());
    });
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
