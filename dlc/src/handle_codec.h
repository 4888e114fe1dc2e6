// Handles cross to Java as byte arrays holding the RTI's own encoding of the
// handle, and come back through the RTI ambassador's decode services. The
// invalid handle crosses as null, with the diagnostic line "Internal
// Exception in FederateAmbassador callback. Failed to encode <Word>, invalid
// handle", in callbacks and natives alike. Attribute and parameter handles
// never cross.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

// For callbacks: null for an invalid handle (with its line), and null with a
// diagnostic line when the handle cannot be encoded.
jbyteArray encode(JNIEnv* env, const rti1516::FederateHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516::ObjectClassHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516::ObjectInstanceHandle& handle);
jbyteArray encode(JNIEnv* env, const rti1516::InteractionClassHandle& handle);

// For natives returning a handle the RTI just gave them: as encode(), but a
// handle that cannot be encoded also raises RTIinternalError "CouldNotEncode: "
// and stops the native (JavaExceptionPending), since the caller must learn
// that the service succeeded.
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

// The common exit of the four natives that return a handle (see
// handleNative in core.h): the invalid-handle line of the handle's type, for
// a native whose RTI service did not give it a handle.
void reportNoHandle(const rti1516::FederateHandle&);
void reportNoHandle(const rti1516::ObjectClassHandle&);
void reportNoHandle(const rti1516::ObjectInstanceHandle&);
void reportNoHandle(const rti1516::InteractionClassHandle&);
