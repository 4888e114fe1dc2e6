// The classes that the conversions check arrays and their elements against
// and make arrays of: java.lang.String and byte[], and the arrays of each;
// and java.lang.StackOverflowError, which the callback frame looks for.
// All belong to the boot class loader and are never unloaded, so each is
// found once and then held by a global reference for the life of the
// library, instead of a class lookup by name on every native call and every
// callback.
#pragma once

#include <jni.h>

enum class KnownClass { String, ByteArray, StringArray, ByteArrayArray, StackOverflowError };

// The class, as a global reference that the caller must not delete. Null,
// with the VM's error pending, when it cannot be found (the first call only).
jclass knownClass(JNIEnv* env, KnownClass which);
