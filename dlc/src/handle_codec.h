// Handles cross to Java as byte arrays holding the RTI's own encoding of the
// handle, and come back through the RTI ambassador's decode services. The
// invalid handle crosses as null; in a callback it also gets the diagnostic
// line "Internal Exception in FederateAmbassador callback. Failed to encode
// <Word>, invalid handle". Natives write no such line. Attribute and
// parameter handles never cross.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

// For callbacks: null for an invalid handle (with its line), and null with a
// diagnostic line when the handle cannot be encoded.
jbyteArray encode(JNIEnv* env, const rti1516::FederateHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516::ObjectClassHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516::ObjectInstanceHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516::InteractionClassHandle& handle);

// For natives returning a handle the RTI just gave them: null for an invalid
// handle; a handle that cannot be encoded raises RTIinternalError
// "CouldNotEncode: " and stops the native (JavaExceptionPending), since the
// caller must learn that the service succeeded. No diagnostic line: a native
// is not in a callback, and the Java exception reports the failure.
jbyteArray encodeResult(const rti1516::FederateHandle& handle);
jbyteArray encodeResult(const rti1516::ObjectClassHandle& handle);
jbyteArray encodeResult(const rti1516::ObjectInstanceHandle& handle);
jbyteArray encodeResult(const rti1516::InteractionClassHandle& handle);

// Decode Java handle bytes through the RTI; every RTI exception passes to the
// caller. The natives check for null first and name their parameter.
rti1516::FederateHandle decodeFederateHandle(JNIEnv* env, rti1516::RTIambassador* rti, jbyteArray bytes);
rti1516::ObjectClassHandle decodeObjectClassHandle(JNIEnv* env, rti1516::RTIambassador* rti, jbyteArray bytes);
rti1516::InteractionClassHandle decodeInteractionClassHandle(JNIEnv* env, rti1516::RTIambassador* rti,
                                                             jbyteArray bytes);
rti1516::ObjectInstanceHandle decodeObjectInstanceHandle(JNIEnv* env, rti1516::RTIambassador* rti, jbyteArray bytes);
