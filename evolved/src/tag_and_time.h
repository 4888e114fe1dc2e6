// The tag and the optional time that updates, interactions and deletions end with.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

#include "kelvoran/value_frames.h"
#include "rti_conversions.h"
#include "wrappers.h"

// The shared withTagAndTime on this generation's tag copy and time decoding:
// send(tag) when `time` is null, send(tag, time) otherwise.
template <class Send>
void withTagAndTime(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray tag, jbyteArray time, Send&& send) {
    withTagAndTime<JavaTagWrapper>(
        env, tag, time, [&](jbyteArray bytes) { return toLogicalTime(env, rti, bytes); }, send);
}
