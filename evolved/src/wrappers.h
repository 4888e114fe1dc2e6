// Copies of Java strings and byte arrays for the duration of a native call.
//
// Each wrapper copies the Java data into memory of its own and gives the Java
// data back to the VM inside its constructor, so nothing stays pinned while the
// RTI is called. A wrapper that cannot copy has raised RTIinternalError in Java
// and says so through `valid`; it never throws into the native.
#pragma once

#include <string>

#include <jni.h>

#include <RTI/RTI1516.h>

// Copies a Java string (not null) into `text`, one wide character per byte of
// its modified UTF-8 bytes, sign-extended; the string's bytes go back to the
// VM at once. `text` keeps its storage, so a loop that copies many strings
// into one buffer allocates only when a string is longer than any before it.
// False, with RTIinternalError "Failed to allocate string" pending, when the
// VM does not deliver the bytes.
bool copyJavaString(JNIEnv* env, jstring string, std::wstring& text);

class JavaStringWrapper {
public:
    JavaStringWrapper(JNIEnv* env, jstring string);
    JavaStringWrapper(const JavaStringWrapper&) = delete;
    JavaStringWrapper& operator=(const JavaStringWrapper&) = delete;

    // The copy (see copyJavaString). Empty when not valid.
    const std::wstring& c_str() const { return text_; }

    bool valid = false;

private:
    std::wstring text_;
};

class JavaByteArrayWrapper {
public:
    JavaByteArrayWrapper(JNIEnv* env, jbyteArray array) : JavaByteArrayWrapper(env, array, false) {}
    JavaByteArrayWrapper(const JavaByteArrayWrapper&) = delete;
    JavaByteArrayWrapper& operator=(const JavaByteArrayWrapper&) = delete;

    // The copy, in the form the RTI takes. Empty when not valid.
    const rti1516e::VariableLengthData& c_data() const { return data_; }

    bool valid = false;

protected:
    // With `zeroByte`, one zero byte is appended to the copy.
    JavaByteArrayWrapper(JNIEnv* env, jbyteArray array, bool zeroByte);

private:
    rti1516e::VariableLengthData data_;
};

// A user-supplied tag: the copy gets one trailing zero byte, which the RTI
// receives as part of the tag.
class JavaTagWrapper : public JavaByteArrayWrapper {
public:
    JavaTagWrapper(JNIEnv* env, jbyteArray array) : JavaByteArrayWrapper(env, array, true) {}
};
