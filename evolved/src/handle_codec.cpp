/*
 * Binds the shared codec templates to the HLA Evolved handle types. Each encode and encodeResult
 * overload hands its handle and the handle type's name to codec::encode or codec::encodeResult
 * under EvolvedRti. EvolvedRti's kInvalidHandleLine and text() decide how an invalid handle and a
 * failed encode are reported. Each decoder passes the Java bytes to codec::decode as
 * VariableLengthData, with a lambda that calls the matching decode service of the given RTI
 * ambassador.
 */
#include "handle_codec.h"

#include "generation.h"
#include "kelvoran/handle_codec.h"

// The string names the handle type for the diagnostic line written when encoding fails. The other
// three overloads differ only in handle type and name.
jbyteArray encode(JNIEnv* env, const rti1516e::ObjectInstanceHandle& handle) {
    return codec::encode<EvolvedRti>(env, handle, "ObjectInstanceHandle");
}
jbyteArray encode(JNIEnv* env, const rti1516e::FederateHandle& handle) {
    return codec::encode<EvolvedRti>(env, handle, "FederateHandle");
}
jbyteArray encode(JNIEnv* env, const rti1516e::InteractionClassHandle& handle) {
    return codec::encode<EvolvedRti>(env, handle, "InteractionClassHandle");
}
jbyteArray encode(JNIEnv* env, const rti1516e::ObjectClassHandle& handle) {
    return codec::encode<EvolvedRti>(env, handle, "ObjectClassHandle");
}

// Takes the handle by value because it comes straight from an RTI service's return. The type name
// labels the failure that is raised when the handle cannot be encoded.
jbyteArray encodeResult(rti1516e::ObjectInstanceHandle handle) {
    return codec::encodeResult<EvolvedRti>(handle, "ObjectInstanceHandle");
}
jbyteArray encodeResult(rti1516e::FederateHandle handle) {
    return codec::encodeResult<EvolvedRti>(handle, "FederateHandle");
}
jbyteArray encodeResult(rti1516e::InteractionClassHandle handle) {
    return codec::encodeResult<EvolvedRti>(handle, "InteractionClassHandle");
}
jbyteArray encodeResult(rti1516e::ObjectClassHandle handle) {
    return codec::encodeResult<EvolvedRti>(handle, "ObjectClassHandle");
}

using Data = rti1516e::VariableLengthData;

// The lambda copies the ambassador pointer and runs only once codec::decode has wrapped non-null
// bytes. Any RTI exception, such as CouldNotDecode, goes on to the native's catch clauses.
rti1516e::ObjectInstanceHandle decodeObjectInstanceHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes) {
    return codec::decode<Data>(env, bytes, [rti](const Data& data) { return rti->decodeObjectInstanceHandle(data); });
}

rti1516e::ObjectClassHandle decodeObjectClassHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes) {
    return codec::decode<Data>(env, bytes, [rti](const Data& data) { return rti->decodeObjectClassHandle(data); });
}

rti1516e::InteractionClassHandle decodeInteractionClassHandle(JNIEnv* env, rti1516e::RTIambassador* rti,
                                                              jbyteArray bytes) {
    return codec::decode<Data>(env, bytes,
                               [rti](const Data& data) { return rti->decodeInteractionClassHandle(data); });
}

rti1516e::FederateHandle decodeFederateHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes) {
    return codec::decode<Data>(env, bytes, [rti](const Data& data) { return rti->decodeFederateHandle(data); });
}
