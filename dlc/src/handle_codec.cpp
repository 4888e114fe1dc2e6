/*
 * Gives each of the four handle types a callback encode, a result encode and a decode, each a thin
 * call into the shared codec templates. The templates receive DlcRti as the RTI's view, plus a
 * fixed word for the handle type that is picked by overload on the handle's static type. The
 * callback and result forms differ only in the template they call, and results pass
 * EncodeLines::None. Decoding hands the template a lambda that calls the matching decode service
 * of the given RTI ambassador.
 */
#include "handle_codec.h"

#include "generation.h"
#include "kelvoran/handle_codec.h"
#include "kelvoran/jni_env.h"

namespace {

// The word of each handle type in the diagnostic lines.
const char* word(const rti1516::FederateHandle&) { return "FederateHandle"; }
const char* word(const rti1516::ObjectClassHandle&) { return "ObjectClassHandle"; }
const char* word(const rti1516::ObjectInstanceHandle&) { return "ObjectInstanceHandle"; }
const char* word(const rti1516::InteractionClassHandle&) { return "InteractionClassHandle"; }

using Data = rti1516::VariableLengthData;

}  // namespace

jbyteArray encode(JNIEnv* env, const rti1516::FederateHandle& handle) {
    return codec::encode<DlcRti>(env, handle, word(handle));
}
jbyteArray encode(JNIEnv* env, const rti1516::ObjectClassHandle& handle) {
    return codec::encode<DlcRti>(env, handle, word(handle));
}
jbyteArray encode(JNIEnv* env, const rti1516::ObjectInstanceHandle& handle) {
    return codec::encode<DlcRti>(env, handle, word(handle));
}
jbyteArray encode(JNIEnv* env, const rti1516::InteractionClassHandle& handle) {
    return codec::encode<DlcRti>(env, handle, word(handle));
}

// EncodeLines::None keeps a native's encoding failure off the diagnostic stream.
jbyteArray encodeResult(const rti1516::FederateHandle& handle) {
    return codec::encodeResult<DlcRti>(handle, word(handle), codec::EncodeLines::None);
}
jbyteArray encodeResult(const rti1516::ObjectClassHandle& handle) {
    return codec::encodeResult<DlcRti>(handle, word(handle), codec::EncodeLines::None);
}
jbyteArray encodeResult(const rti1516::ObjectInstanceHandle& handle) {
    return codec::encodeResult<DlcRti>(handle, word(handle), codec::EncodeLines::None);
}
jbyteArray encodeResult(const rti1516::InteractionClassHandle& handle) {
    return codec::encodeResult<DlcRti>(handle, word(handle), codec::EncodeLines::None);
}

// The RTI pointer is captured by value. The lambda receives a VariableLengthData, and the RTI's
// own decode service decides whether those bytes form a handle.
rti1516::FederateHandle decodeFederateHandle(JNIEnv* env, rti1516::RTIambassador* rti, jbyteArray bytes) {
    return codec::decode<Data>(env, bytes, [rti](const Data& data) { return rti->decodeFederateHandle(data); });
}
rti1516::ObjectClassHandle decodeObjectClassHandle(JNIEnv* env, rti1516::RTIambassador* rti, jbyteArray bytes) {
    return codec::decode<Data>(env, bytes, [rti](const Data& data) { return rti->decodeObjectClassHandle(data); });
}
rti1516::InteractionClassHandle decodeInteractionClassHandle(JNIEnv* env, rti1516::RTIambassador* rti,
                                                             jbyteArray bytes) {
    return codec::decode<Data>(env, bytes,
                               [rti](const Data& data) { return rti->decodeInteractionClassHandle(data); });
}
rti1516::ObjectInstanceHandle decodeObjectInstanceHandle(JNIEnv* env, rti1516::RTIambassador* rti, jbyteArray bytes) {
    return codec::decode<Data>(env, bytes, [rti](const Data& data) { return rti->decodeObjectInstanceHandle(data); });
}
