// Handles cross to Java as byte arrays holding the RTI's own encoding of the
// handle, and come back through the RTI ambassador's decode services. The
// invalid handle crosses as null. Attribute and parameter handles never cross.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

// For callbacks: null for an invalid handle, and null with a diagnostic line
// when the handle cannot be encoded.
jbyteArray encode(JNIEnv* env, const rti1516e::ObjectInstanceHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516e::FederateHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516e::InteractionClassHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516e::ObjectClassHandle& handle);

// For natives returning a handle the RTI just gave them: as encode(), but a
// handle that cannot be encoded also raises RTIinternalError "CouldNotEncode: "
// and stops the native (JavaExceptionPending), since the caller must learn
// that the service succeeded.
jbyteArray encodeResult(rti1516e::ObjectInstanceHandle handle);
jbyteArray encodeResult(rti1516e::FederateHandle handle);
jbyteArray encodeResult(rti1516e::InteractionClassHandle handle);
jbyteArray encodeResult(rti1516e::ObjectClassHandle handle);

// Decode Java handle bytes through the RTI; every RTI exception passes to the
// caller. Null bytes raise NullPointerException and stop the native with
// JavaExceptionPending, without calling the RTI.
rti1516e::ObjectInstanceHandle decodeObjectInstanceHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes);
rti1516e::ObjectClassHandle decodeObjectClassHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes);
rti1516e::InteractionClassHandle decodeInteractionClassHandle(JNIEnv* env, rti1516e::RTIambassador* rti,
                                                              jbyteArray bytes);
rti1516e::FederateHandle decodeFederateHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes);
