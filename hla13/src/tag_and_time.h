// The tag and the optional time that updates, interactions and deletions end with.
#pragma once

#include <memory>

#include <jni.h>

#include <RTI.hh>

#include "kelvoran/value_frames.h"
#include "rti_conversions.h"
#include "wrappers.h"

namespace detail {

// The tag argument, named "tag" when it is null.
class TagArgument : public JavaByteArrayWrapper {
public:
    TagArgument(JNIEnv* env, jbyteArray tag) : JavaByteArrayWrapper(env, tag, "tag") {}
};

// A decoded time in the form the shared withTagAndTime takes.
struct DecodedFedTime {
    std::unique_ptr<RTI::FedTime> time;
};

}  // namespace detail

// The shared withTagAndTime on this generation's tag copy and time decoding:
// send(tag) when `time` is null, send(tag, time) otherwise.
template <class Send>
void withTagAndTime(JNIEnv* env, jbyteArray tag, jbyteArray time, Send&& send) {
    withTagAndTime<detail::TagArgument>(
        env, tag, time, [env](jbyteArray bytes) { return detail::DecodedFedTime{toFedTime(env, bytes, "time")}; },
        send);
}
