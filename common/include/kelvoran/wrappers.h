// Copies of Java strings and byte arrays for the duration of a native call.
//
// Each copy takes the Java data into memory of its own with one region copy
// (GetStringRegion, GetByteArrayRegion), so nothing of Java's is fetched,
// pinned or given back; a string's modified UTF-8 bytes are made from its
// units here. Each region copy asks for exactly the string's or the array's
// length, read just before from the same object (a Java string or array
// never changes its length), and the VM raises an error from a region copy
// only for bounds outside it: so a copy never fails, and no exception check
// follows it. The wrappers are templated on the byte buffer that the RTI
// takes (`Data`, with setDataPointer(void*, size)).
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include <jni.h>

#include "kelvoran/java_exceptions.h"

// The UTF-16 units of a Java string (not null), copied in one GetStringRegion
// into a buffer of the copy's own (on the stack when the string is short).
class StringUnits {
public:
    StringUnits(JNIEnv* env, jstring string);
    StringUnits(const StringUnits&) = delete;
    StringUnits& operator=(const StringUnits&) = delete;

    const jchar* data() const { return units_; }
    std::size_t size() const { return size_; }

    // The number of bytes of the units in modified UTF-8, and the bytes
    // themselves, each handed to put(byte): one byte for U+0001 to U+007F,
    // two for U+0000 and up to U+07FF, three for the rest, each unit on its
    // own (a surrogate pair gives six bytes), exactly as GetStringUTFChars
    // gives them.
    std::size_t utfLength() const;
    template <class Put>
    void forEachUtfByte(Put&& put) const {
        for (std::size_t i = 0; i < size_; ++i) {
            const unsigned c = units_[i];
            if (c != 0 && c < 0x80) {
                put(static_cast<char>(c));
            } else if (c < 0x800) {
                put(static_cast<char>(0xC0 | (c >> 6)));
                put(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                put(static_cast<char>(0xE0 | (c >> 12)));
                put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                put(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
    }

private:
    static constexpr std::size_t kOnStack = 128;
    jchar onStack_[kOnStack];
    std::unique_ptr<jchar[]> onHeap_;
    jchar* units_ = onStack_;
    std::size_t size_ = 0;
};

// The modified UTF-8 bytes of a Java string, zero-terminated, in a buffer of
// the copy's own (on the stack when the string is short).
class StringUtfCopy {
public:
    StringUtfCopy() = default;
    StringUtfCopy(const StringUtfCopy&) = delete;
    StringUtfCopy& operator=(const StringUtfCopy&) = delete;

    // Copies `string` (not null).
    void copy(JNIEnv* env, jstring string);

    // The bytes, zero-terminated; the empty text before a copy.
    const char* c_str() const { return chars_; }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t kOnStack = 256;
    char onStack_[kOnStack];
    std::unique_ptr<char[]> onHeap_;
    const char* chars_ = "";
    std::size_t size_ = 0;
};

// The elements of a Java byte array followed by `zeros` zero bytes, copied
// in one GetByteArrayRegion into a buffer of the copy's own (on the stack
// when the array is short).
class ByteRegionCopy {
public:
    ByteRegionCopy() = default;
    ByteRegionCopy(const ByteRegionCopy&) = delete;
    ByteRegionCopy& operator=(const ByteRegionCopy&) = delete;

    // Copies `array` (not null).
    void copy(JNIEnv* env, jbyteArray array, std::size_t zeros = 0);

    // The array's bytes and the zeros after them; empty before a copy.
    jbyte* data() { return bytes_; }
    const jbyte* data() const { return bytes_; }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t kOnStack = 256;
    jbyte onStack_[kOnStack];
    std::unique_ptr<jbyte[]> onHeap_;
    jbyte* bytes_ = onStack_;
    std::size_t size_ = 0;
};

// Copies a Java string (not null) into `text`, one wide character per byte of
// its modified UTF-8 bytes (see StringUnits), sign-extended. `text` keeps its
// storage, so a loop that copies many strings into one buffer allocates only
// when a string is longer than any before it.
void copyJavaString(JNIEnv* env, jstring string, std::wstring& text);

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

// A Java byte array as the RTI's byte buffer (each library names it
// JavaByteArrayWrapper): the buffer refers to the wrapper's own copy of the
// bytes (setDataPointer), which lives as long as the wrapper. A null array
// raises NullPointerException.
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
        bytes_.copy(env, array, zeroByte ? 1 : 0);
        data_.setDataPointer(bytes_.data(), bytes_.size());
        valid = true;
    }

private:
    ByteRegionCopy bytes_;  // before data_, which refers to it
    Data data_;
};

// A user-supplied tag (each library names it JavaTagWrapper): the copy gets
// one trailing zero byte, which the RTI receives as part of the tag.
template <class Data>
class TagCopy : public ByteArrayCopy<Data> {
public:
    TagCopy(JNIEnv* env, jbyteArray array) : ByteArrayCopy<Data>(env, array, true) {}
};
