// Conversions that go through the RTI: attribute names to handles, and Java
// time bytes to the RTI's logical times. They run inside a native's guard;
// the RTI's exceptions pass to the native's clauses, and a null or mistyped
// argument stops the native (JavaExceptionPending) with its Java exception
// pending.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

#include "logical_time.h"

// The Java names array `parameter` (String[] or Object[] of strings):
// attribute names of `objectClass` to the set of their handles (a name given
// twice is one entry). A null array raises NullPointerException naming the
// parameter; a null element RTIinternalError "Failed to allocate array: ...".
rti1516::AttributeHandleSet toAttributeHandleSet(JNIEnv* env, rti1516::RTIambassador& rti,
                                                 const rti1516::ObjectClassHandle& objectClass, jobjectArray names,
                                                 const char* parameter);

// The Java time bytes of parameter `parameter` (not null: NullPointerException
// naming it) as a new logical time of the default type, decoded from them.
LogicalTimeHolder toLogicalTime(JNIEnv* env, jbyteArray bytes, const char* parameter);
