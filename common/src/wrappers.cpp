/*
 * Copies Java strings and byte arrays into native buffers, on the stack when short and on the heap
 * when long. StringUnits fetches a string's UTF-16 units and counts their modified UTF-8 length.
 * StringUtfCopy and copyJavaString use that count to size their output, and ByteRegionCopy can
 * append zero bytes after an array's contents.
 */
#include "kelvoran/wrappers.h"

#include "kelvoran/text.h"

StringUnits::StringUnits(JNIEnv* env, jstring string) {
    const jsize length = env->GetStringLength(string);
    if (static_cast<std::size_t>(length) > kOnStack) {
        onHeap_.reset(new jchar[static_cast<std::size_t>(length)]);
        units_ = onHeap_.get();
    }
    env->GetStringRegion(string, 0, length, units_);
    size_ = static_cast<std::size_t>(length);
}

std::size_t StringUnits::utfLength() const {
    std::size_t length = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        const unsigned c = units_[i];
        length += c != 0 && c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    return length;
}

void StringUtfCopy::copy(JNIEnv* env, jstring string) {
    const StringUnits units(env, string);
    const std::size_t length = units.utfLength();
    char* chars = onStack_;
    // One more byte for the terminating zero.
    if (length + 1 > kOnStack) {
        onHeap_.reset(new char[length + 1]);
        chars = onHeap_.get();
    }
    if (length == units.size()) {
        // Every unit is one 7-bit byte: the byte is the unit itself.
        for (std::size_t i = 0; i < length; ++i) chars[i] = static_cast<char>(units.data()[i]);
    } else {
        char* next = chars;
        units.forEachUtfByte([&](char byte) { *next++ = byte; });
    }
    chars[length] = 0;
    chars_ = chars;
    size_ = length;
}

void ByteRegionCopy::copy(JNIEnv* env, jbyteArray array, std::size_t zeros) {
    const jsize length = env->GetArrayLength(array);
    const std::size_t size = static_cast<std::size_t>(length) + zeros;
    if (size > kOnStack) {
        onHeap_.reset(new jbyte[size]);
        bytes_ = onHeap_.get();
    }
    env->GetByteArrayRegion(array, 0, length, bytes_);
    // The appended zeros lie past the array's own length and are counted in size_.
    if (zeros > 0) std::memset(bytes_ + length, 0, zeros);
    size_ = size;
}

void copyJavaString(JNIEnv* env, jstring string, std::wstring& text) {
    const StringUnits units(env, string);
    const std::size_t length = units.utfLength();
    text.resize(length);
    wchar_t* out = &text[0];
    if (length == units.size()) {
        // Every unit is one 7-bit byte, which widens to itself.
        for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<wchar_t>(units.data()[i]);
        return;
    }
    // Each modified UTF-8 byte widens to its own wide character, which fills exactly the length
    // reserved above.
    units.forEachUtfByte([&](char byte) { *out++ = widenByte(byte); });
}

JavaStringWrapper::JavaStringWrapper(JNIEnv* env, jstring string) {
    // A null string raises NullPointerException and returns before valid is set.
    if (string == nullptr) {
        throwNullArgument(env, "string argument");
        return;
    }
    copyJavaString(env, string, text_);
    valid = true;
}
