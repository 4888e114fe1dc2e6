// Copies of Java strings and byte arrays for the duration of a native call.
//
// Each copy takes the Java data into memory of its own and gives the Java
// data back to the VM before it returns, so nothing stays pinned while the
// RTI is called. A copy that cannot be made has raised RTIinternalError in
// Java and says so (false, or a wrapper's `valid`); it never throws into the
// native for that. The wrappers are templated on the byte buffer that the
// RTI takes (`Data`, with setData(const void*, size)); the routines under
// them take any destination.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include <jni.h>

#include "kelvoran/java_exceptions.h"

// Calls use(chars) with the zero-terminated modified UTF-8 bytes of `string`
// (not null), which go back to the VM when use returns or throws. False, with
// RTIinternalError "Failed to allocate string" pending, when the VM does not
// deliver them.
template <class Use>
bool withStringUtfChars(JNIEnv* env, jstring string, Use&& use) {
    const char* utf = env->GetStringUTFChars(string, nullptr);
    if (utf == nullptr) {
        throwInternalJavaException("Failed to allocate string");
        return false;
    }
    struct Release {
        JNIEnv* env;
        jstring string;
        const char* utf;
        ~Release() { env->ReleaseStringUTFChars(string, utf); }
    } release{env, string, utf};
    use(static_cast<const char*>(utf));
    return true;
}

// Calls use(bytes, count) with the elements of `array` (not null), which go
// back to the VM unchanged (JNI_ABORT) when use returns or throws. False, with
// RTIinternalError "Failed to allocate byte array" pending, when the VM does
// not deliver them.
template <class Use>
bool withByteArrayElements(JNIEnv* env, jbyteArray array, Use&& use) {
    const auto count = static_cast<std::size_t>(env->GetArrayLength(array));
    jbyte* elements = env->GetByteArrayElements(array, nullptr);
    if (elements == nullptr) {
        throwInternalJavaException("Failed to allocate byte array");
        return false;
    }
    struct Release {
        JNIEnv* env;
        jbyteArray array;
        jbyte* elements;
        ~Release() { env->ReleaseByteArrayElements(array, elements, JNI_ABORT); }
    } release{env, array, elements};
    use(static_cast<const jbyte*>(elements), count);
    return true;
}

// Copies a Java string (not null) into `text`, one wide character per byte of
// its modified UTF-8 bytes, sign-extended; the string's bytes go back to the
// VM at once. `text` keeps its storage, so a loop that copies many strings
// into one buffer allocates only when a string is longer than any before it.
// False, with RTIinternalError "Failed to allocate string" pending, when the
// VM does not deliver the bytes.
bool copyJavaString(JNIEnv* env, jstring string, std::wstring& text);

// A Java string as a wide string (see copyJavaString). A null string raises
// NullPointerException.
class JavaStringWrapper {
public:
    JavaStringWrapper(JNIEnv* env, jstring string);
    JavaStringWrapper(const JavaStringWrapper&) = delete;
    JavaStringWrapper& operator=(const JavaStringWrapper&) = delete;

    // The copy. Empty when not valid.
    const std::wstring& c_str() const { return text_; }

    bool valid = false;

private:
    std::wstring text_;
};

// Calls use(bytes, count + 1) with the `count` bytes at `bytes` followed by
// one zero byte, in a buffer of its own (on the stack when it is short).
template <class Use>
void withZeroByteAppended(const jbyte* bytes, std::size_t count, Use&& use) {
    constexpr std::size_t kOnStack = 256;
    jbyte onStack[kOnStack];
    std::unique_ptr<jbyte[]> onHeap;
    jbyte* buffer = onStack;
    if (count + 1 > kOnStack) {
        onHeap.reset(new jbyte[count + 1]);
        buffer = onHeap.get();
    }
    if (count > 0) std::memcpy(buffer, bytes, count);
    buffer[count] = 0;
    use(static_cast<const jbyte*>(buffer), count + 1);
}

// A Java byte array as the RTI's byte buffer (each library names it
// JavaByteArrayWrapper). A null array raises NullPointerException.
template <class Data>
class ByteArrayCopy {
public:
    ByteArrayCopy(JNIEnv* env, jbyteArray array) : ByteArrayCopy(env, array, false) {}
    ByteArrayCopy(const ByteArrayCopy&) = delete;
    ByteArrayCopy& operator=(const ByteArrayCopy&) = delete;

    // The copy, in the form the RTI takes. Empty when not valid.
    const Data& c_data() const { return data_; }

    bool valid = false;

protected:
    // With `zeroByte`, one zero byte is appended to the copy.
    ByteArrayCopy(JNIEnv* env, jbyteArray array, bool zeroByte) {
        if (array == nullptr) {
            throwNullArgument(env, "byte array argument");
            return;
        }
        // The bytes go straight into the RTI's form; only a tag, which needs
        // its zero byte after them, passes through a buffer of its own.
        valid = withByteArrayElements(env, array, [&](const jbyte* bytes, std::size_t count) {
            if (!zeroByte) {
                data_.setData(bytes, count);
                return;
            }
            withZeroByteAppended(bytes, count,
                                 [&](const jbyte* tagged, std::size_t size) { data_.setData(tagged, size); });
        });
    }

private:
    Data data_;
};

// A user-supplied tag (each library names it JavaTagWrapper): the copy gets
// one trailing zero byte, which the RTI receives as part of the tag.
template <class Data>
class TagCopy : public ByteArrayCopy<Data> {
public:
    TagCopy(JNIEnv* env, jbyteArray array) : ByteArrayCopy<Data>(env, array, true) {}
};
