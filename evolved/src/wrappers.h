// Copies of Java strings and byte arrays for the duration of a native call.
//
// Each wrapper copies the Java data into memory of its own and gives the Java
// data back to the VM inside its constructor, so nothing stays pinned while the
// RTI is called. A wrapper that cannot copy has raised RTIinternalError in Java
// and says so through `valid`; it never throws into the native.
#pragma once

#include <memory>
#include <string>

#include <jni.h>

#include <RTI/RTI1516.h>

class JavaStringWrapper {
public:
    JavaStringWrapper(JNIEnv* env, jstring string);
    JavaStringWrapper(const JavaStringWrapper&) = delete;
    JavaStringWrapper& operator=(const JavaStringWrapper&) = delete;

    // One wide character per byte of the modified UTF-8 copy, sign-extended.
    std::wstring c_str() const;

    bool valid = false;
    std::unique_ptr<char[]> chars;  // the bytes with their terminating zero; null when not valid
};

class JavaByteArrayWrapper {
public:
    JavaByteArrayWrapper(JNIEnv* env, jbyteArray array) : JavaByteArrayWrapper(env, array, 0) {}
    JavaByteArrayWrapper(const JavaByteArrayWrapper&) = delete;
    JavaByteArrayWrapper& operator=(const JavaByteArrayWrapper&) = delete;

    rti1516e::VariableLengthData c_data() const;

    bool valid = false;
    std::unique_ptr<jbyte[]> bytes;  // null when not valid
    jint length = 0;

protected:
    // `extra` zero bytes are appended to the copy and counted in `length`.
    JavaByteArrayWrapper(JNIEnv* env, jbyteArray array, jint extra);
};

// A user-supplied tag: the copy gets one trailing zero byte, which the RTI
// receives as part of the tag.
class JavaTagWrapper : public JavaByteArrayWrapper {
public:
    JavaTagWrapper(JNIEnv* env, jbyteArray array) : JavaByteArrayWrapper(env, array, 1) {}
};
