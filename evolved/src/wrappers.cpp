#include "wrappers.h"

#include <cstring>

#include "conversions.h"
#include "java_exceptions.h"

JavaStringWrapper::JavaStringWrapper(JNIEnv* env, jstring string) {
    if (string == nullptr) {
        throwNullArgument(env, "string argument");
        return;
    }
    const char* utf = env->GetStringUTFChars(string, nullptr);
    if (utf == nullptr) {
        throwInternalJavaException("Failed to allocate string");
        return;
    }
    const std::size_t size = std::strlen(utf) + 1;
    try {
        chars.reset(new char[size]);
    } catch (...) {
        env->ReleaseStringUTFChars(string, utf);
        throw;
    }
    std::memcpy(chars.get(), utf, size);
    env->ReleaseStringUTFChars(string, utf);
    valid = true;
}

std::wstring JavaStringWrapper::c_str() const { return toWString(chars.get()); }

JavaByteArrayWrapper::JavaByteArrayWrapper(JNIEnv* env, jbyteArray array, jint extra) {
    if (array == nullptr) {
        throwNullArgument(env, "byte array argument");
        return;
    }
    const jint javaLength = env->GetArrayLength(array);
    length = javaLength + extra;
    std::unique_ptr<jbyte[]> copy(new jbyte[length > 0 ? length : 1]());  // zero-filled: the tag's last byte
    jbyte* elements = env->GetByteArrayElements(array, nullptr);
    if (elements == nullptr) {
        throwInternalJavaException("Failed to allocate byte array");
        return;
    }
    bytes = std::move(copy);
    if (javaLength > 0) std::memcpy(bytes.get(), elements, static_cast<std::size_t>(javaLength));
    env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
    valid = true;
}

rti1516e::VariableLengthData JavaByteArrayWrapper::c_data() const {
    return rti1516e::VariableLengthData(bytes.get(), static_cast<std::size_t>(length));
}
