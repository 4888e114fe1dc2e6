// Copies of Java strings, byte arrays and int arrays in the forms the HLA 1.3
// interface takes: zero-terminated narrow text, and zero-terminated bytes for
// tags and times. Each copy takes the Java data into memory of its own in one
// region copy, which never fails (see kelvoran/wrappers.h). A null argument
// has raised NullPointerException and leaves the copy not `valid`; the native
// only returns.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include <jni.h>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/wrappers.h"

// A Java string as its modified UTF-8 bytes, unchanged and zero-terminated:
// the RTI receives them without any widening or decoding. A null string
// raises NullPointerException naming the Java parameter.
class NarrowStringWrapper {
public:
    NarrowStringWrapper(JNIEnv* env, jstring string, const char* parameter) {
        if (string == nullptr) {
            throwNullArgument(env, parameter);
            return;
        }
        text_.copy(env, string);
        valid = true;
    }
    NarrowStringWrapper(const NarrowStringWrapper&) = delete;
    NarrowStringWrapper& operator=(const NarrowStringWrapper&) = delete;

    // The copy; empty when not valid.
    const char* c_str() const { return text_.c_str(); }

    bool valid = false;

private:
    StringUtfCopy text_;
};

// A Java byte array (a tag or an encoded time) as the zero-terminated text
// the RTI reads: n + 1 bytes for an array of n, holding the array's bytes up
// to its first zero byte and zeros from there on, so the text ends at the
// array's first zero byte, or at byte n when there is none; nothing beyond
// the array is ever read. A null array raises NullPointerException naming the
// Java parameter.
class JavaByteArrayWrapper {
public:
    JavaByteArrayWrapper(JNIEnv* env, jbyteArray array, const char* parameter) {
        if (array == nullptr) {
            throwNullArgument(env, parameter);
            return;
        }
        bytes_.copy(env, array, 1);
        // Everything after the first zero byte becomes zero too.
        char* text = reinterpret_cast<char*>(bytes_.data());
        const std::size_t end = std::strlen(text);
        std::memset(text + end, 0, bytes_.size() - end);
        valid = true;
    }
    JavaByteArrayWrapper(const JavaByteArrayWrapper&) = delete;
    JavaByteArrayWrapper& operator=(const JavaByteArrayWrapper&) = delete;

    // The zero-terminated copy; the empty text when not valid.
    const char* c_data() const { return valid ? reinterpret_cast<const char*>(bytes_.data()) : ""; }

    bool valid = false;

private:
    ByteRegionCopy bytes_;
};

// A Java int array (federate handles) copied in one region copy. A null
// array raises NullPointerException naming the Java parameter.
class JavaIntArrayWrapper {
public:
    JavaIntArrayWrapper(JNIEnv* env, jintArray array, const char* parameter) {
        if (array == nullptr) {
            throwNullArgument(env, parameter);
            return;
        }
        const jsize length = env->GetArrayLength(array);
        ints_.resize(static_cast<std::size_t>(length));
        env->GetIntArrayRegion(array, 0, length, ints_.data());
        valid = true;
    }
    JavaIntArrayWrapper(const JavaIntArrayWrapper&) = delete;
    JavaIntArrayWrapper& operator=(const JavaIntArrayWrapper&) = delete;

    const jint* c_data() const { return ints_.data(); }
    std::size_t size() const { return ints_.size(); }

    bool valid = false;

private:
    std::vector<jint> ints_;
};
