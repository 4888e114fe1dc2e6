// A federate made through an adapter's natives, for the programs that drive
// the DLC and HLA 1.3 libraries from C++ (the soak run, the benchmark).
#pragma once

#include <jni.h>

// A new object of the adapter class `adapterClass`, initialised, connected
// and joined to `federation` as `federateType` with `callbacks` as its
// callback object: initInstance, connect() and joinFederationExecution of
// the signature `joinSignature` (which returns the federate handle, a byte[]
// or an int). Exits the process with a message when a step fails.
jobject joinedAdapter(JNIEnv* env, const char* adapterClass, const char* joinSignature, const char* federateType,
                      const char* federation, jobject callbacks);

// The signatures of joinFederationExecution: the DLC adapter's returns the
// federate handle as byte[], the HLA 1.3 adapter's as int.
constexpr const char* kJoinReturningBytes = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B";
constexpr const char* kJoinReturningInt = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I";
