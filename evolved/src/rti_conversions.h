// Conversions that go through the RTI: attribute and parameter names to
// handles, and Java time bytes to the RTI's logical times. They run inside a
// native's guard; the RTI's exceptions pass to the native's clauses, and a
// null or mistyped argument stops the native (JavaExceptionPending) with its
// Java exception pending.
#pragma once

#include <memory>

#include <jni.h>

#include <RTI/RTI1516.h>

#include "kelvoran/arrays.h"
#include "wrappers.h"

// The Java parameter `attributeNames`: attribute names of `objectClass` to the
// set of their handles (each once).
rti1516e::AttributeHandleSet toAttributeHandleSet(JNIEnv* env, rti1516e::RTIambassador& rti,
                                                  rti1516e::ObjectClassHandle objectClass, jobjectArray attributeNames);

// A logical time (or interval) decoded through a time factory obtained anew
// for this call. Both are released together when the native leaves.
struct DecodedTime {
    std::unique_ptr<rti1516e::LogicalTimeFactory> factory;
    std::unique_ptr<rti1516e::LogicalTime> time;
};
struct DecodedInterval {
    std::unique_ptr<rti1516e::LogicalTimeFactory> factory;
    std::unique_ptr<rti1516e::LogicalTimeInterval> interval;
};

DecodedTime toLogicalTime(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray bytes);
DecodedInterval toLogicalTimeInterval(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray bytes);
