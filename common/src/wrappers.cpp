#include "kelvoran/wrappers.h"


#include "kelvoran/text.h"

StringUtfCopy::StringUtfCopy(JNIEnv* env, jstring string) {
    const jsize length = env->GetStringLength(string);
    // Modified UTF-8 takes at most three bytes for each UTF-16 unit, and never
    // a zero byte: a short string goes into a zeroed buffer that is large
    // enough whatever it holds, and ends at the first zero byte. Only a long
    // one costs a call for its exact length, and a buffer of that size.
    char* chars = onStack_;
    std::size_t capacity = 3 * static_cast<std::size_t>(length) + 1;
    const bool exact = capacity > kOnStack;
    if (exact) {
        capacity = static_cast<std::size_t>(env->GetStringUTFLength(string)) + 1;
        onHeap_.reset(new char[capacity]);
        chars = onHeap_.get();
    } else {
        std::memset(chars, 0, capacity);
    }
    env->GetStringUTFRegion(string, 0, length, chars);
    if (env->ExceptionCheck()) {
        // Like every failed copy, this replaces an error that the VM raised.
        throwInternalJavaException("Failed to allocate string");
        return;
    }
    chars[capacity - 1] = 0;
    chars_ = chars;
    size_ = exact ? capacity - 1 : std::strlen(chars);
    valid = true;
}

ByteRegionCopy::ByteRegionCopy(JNIEnv* env, jbyteArray array, std::size_t zeros) {
    const jsize length = env->GetArrayLength(array);
    const std::size_t size = static_cast<std::size_t>(length) + zeros;
    if (size > kOnStack) {
        onHeap_.reset(new jbyte[size]);
        bytes_ = onHeap_.get();
    }
    env->GetByteArrayRegion(array, 0, length, bytes_);
    if (env->ExceptionCheck()) {
        throwInternalJavaException("Failed to allocate byte array");
        return;
    }
    if (zeros > 0) std::memset(bytes_ + length, 0, zeros);
    size_ = size;
    valid = true;
}

bool copyJavaString(JNIEnv* env, jstring string, std::wstring& text) {
    StringUtfCopy copy(env, string);
    if (!copy.valid) return false;
    toWString(copy.c_str(), copy.size(), text);
    return true;
}

JavaStringWrapper::JavaStringWrapper(JNIEnv* env, jstring string) {
    if (string == nullptr) {
        throwNullArgument(env, "string argument");
        return;
    }
    valid = copyJavaString(env, string, text_);
}
