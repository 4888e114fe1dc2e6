// Conversions into the RTI's sets and times: attribute names to an attribute
// handle set, names and values to a value-pair set, Java time bytes to an
// RTI::FedTime. They run inside a native's guard. Whatever the RTI's
// factories and lookups throw passes to the native's clauses, and a failed
// copy stops the native (JavaExceptionPending) before any RTI service. What
// they make belongs to the caller through a unique_ptr, so it is freed on
// every way out of the native.
#pragma once

#include <memory>
#include <string>

#include <jni.h>

#include <RTI.hh>

#include "kelvoran/arrays.h"
#include "kelvoran/java_exceptions.h"
#include "kelvoran/value_copies.h"
#include "wrappers.h"

// Calls visit(index, name) for each of the `count` elements of the Java
// String[] parameter `parameter` (not null, its length read by the caller),
// in order, with the element's modified UTF-8 bytes, zero-terminated, valid
// only during the visit. The parameters of this interface are declared
// String[], whose elements the VM keeps strings, so no element's type is
// checked. A null element raises RTIinternalError "Failed to allocate array:
// element <i> of <parameter> is null" and stops the native.
template <class Visit>
void forEachName(JNIEnv* env, jobjectArray names, jsize count, const char* parameter, Visit&& visit) {
    forEachElement<jstring>(env, names, count, parameter, [&](jsize i, jstring element) {
        StringUtfCopy name;
        name.copy(env, element);
        visit(i, name.c_str());
    });
}

// The length of the Java array parameter `parameter`; a null array raises
// NullPointerException naming it and stops the native.
inline jsize requireArrayLength(JNIEnv* env, jobjectArray array, const char* parameter) {
    requireNonNull(env, array, parameter);
    return env->GetArrayLength(array);
}

// The Java String[] parameter `parameter` as a set from the attribute handle
// set factory, holding lookup(name) for each name in order (the natives look
// names up with getAttributeHandle on the object class).
template <class Lookup>
std::unique_ptr<RTI::AttributeHandleSet> toAttributeHandleSet(JNIEnv* env, jobjectArray names,
                                                              const char* parameter, Lookup&& lookup) {
    const jsize count = requireArrayLength(env, names, parameter);
    std::unique_ptr<RTI::AttributeHandleSet> set(RTI::AttributeHandleSetFactory::create(static_cast<RTI::ULong>(count)));
    if (!set) throw RTI::RTIinternalError("The RTI's attribute handle set factory gave no set");
    forEachName(env, names, count, parameter, [&](jsize, const char* name) { set->add(lookup(name)); });
    return set;
}

namespace detail {

inline RTI::AttributeHandleValuePairSet* createPairSet(RTI::AttributeHandleValuePairSet*, RTI::ULong count) {
    return RTI::AttributeSetFactory::create(count);
}
inline RTI::ParameterHandleValuePairSet* createPairSet(RTI::ParameterHandleValuePairSet*, RTI::ULong count) {
    return RTI::ParameterSetFactory::create(count);
}

// Names and values to a value-pair set of type Set (see below).
template <class Set, class Lookup>
std::unique_ptr<Set> toValuePairSet(JNIEnv* env, jobjectArray names, const char* parameter, ValueCopies& values,
                                    Lookup&& lookup) {
    const jsize count = values.count();
    std::unique_ptr<Set> set(createPairSet(static_cast<Set*>(nullptr), static_cast<RTI::ULong>(count)));
    if (!set) throw RTI::RTIinternalError("The RTI's value-pair set factory gave no set");
    forEachName(env, names, count, parameter, [&](jsize i, const char* name) {
        const RTI::Handle handle = lookup(name);
        const ValueCopies::Bytes value = values.copy(i);
        set->add(handle, reinterpret_cast<const char*>(value.data), static_cast<RTI::ULong>(value.length));
    });
    return set;
}

}  // namespace detail

// The names of the Java String[] parameter `parameter` (not null) paired by
// index with the values that `values` holds for them (made for that many
// names), as a set from the attribute set factory: lookup(name) and the
// value's bytes, all of them, zero bytes included. Each value is copied into
// `values`, which keeps it until the holder goes, after the RTI service. The natives look
// names up with getAttributeHandle on the instance's class.
template <class Lookup>
std::unique_ptr<RTI::AttributeHandleValuePairSet> toAttributeHandleValuePairSet(JNIEnv* env, jobjectArray names,
                                                                                const char* parameter,
                                                                                ValueCopies& values,
                                                                                Lookup&& lookup) {
    return detail::toValuePairSet<RTI::AttributeHandleValuePairSet>(env, names, parameter, values, lookup);
}

// The same from the parameter set factory (lookup: getParameterHandle on the
// interaction class).
template <class Lookup>
std::unique_ptr<RTI::ParameterHandleValuePairSet> toParameterHandleValuePairSet(JNIEnv* env, jobjectArray names,
                                                                                const char* parameter,
                                                                                ValueCopies& values,
                                                                                Lookup&& lookup) {
    return detail::toValuePairSet<RTI::ParameterHandleValuePairSet>(env, names, parameter, values, lookup);
}

// The Java time bytes as a new RTI::FedTime, decoded by RTI::FedTimeFactory
// from their zero-terminated copy (JavaByteArrayWrapper); null for a null
// array, which selects a service's form without time. Bytes the factory
// cannot read (it gives no time) raise RTI::InvalidFederationTime, which the
// native's clauses report.
std::unique_ptr<RTI::FedTime> toFedTime(JNIEnv* env, jbyteArray time, const char* parameter);
