// The tag and the optional time that updates, interactions and deletions end with.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

#include "kelvoran/java_exceptions.h"
#include "rti_conversions.h"
#include "wrappers.h"

// Copies the tag (with its added zero byte) and calls send(tag) when `time`
// is null, send(tag, decodedTime) otherwise: the caller's service overload
// without or with a time. A tag or time that cannot be copied stops the
// native before the service; the time and its factory live until send returns.
template <class Send>
void withTagAndTime(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray tag, jbyteArray time, Send&& send) {
    JavaTagWrapper userTag(env, tag);
    if (!userTag.valid) throw JavaExceptionPending{};
    if (time == nullptr) {
        send(userTag.c_data());
        return;
    }
    const DecodedTime decoded = toLogicalTime(env, rti, time);
    send(userTag.c_data(), *decoded.time);
}
