/*
 * Copies Java strings and byte arrays into the RTI's wide strings and variable-length data. Each
 * wrapper sets valid only after a complete copy; otherwise a Java exception is pending and the
 * caller returns. Java memory is always released, with JNI_ABORT for arrays since nothing is
 * written back, also when the conversion throws.
 */
#include "wrappers.h"

#include <cstring>
#include <memory>

#include "conversions.h"
#include "java_exceptions.h"

bool copyJavaString(JNIEnv* env, jstring string, std::wstring& text) {
    const char* utf = env->GetStringUTFChars(string, nullptr);
    // JavaStringWrapper calls this only with a non-null string, so a null here means the VM could
    // not supply the characters.
    if (utf == nullptr) {
        throwInternalJavaException("Failed to allocate string");
        return false;
    }
    try {
        toWString(utf, std::strlen(utf), text);
    } catch (...) {
        // The characters are released before rethrowing, so a failing toWString does not leave
        // them held.
        env->ReleaseStringUTFChars(string, utf);
        throw;
    }
    env->ReleaseStringUTFChars(string, utf);
    return true;
}

JavaStringWrapper::JavaStringWrapper(JNIEnv* env, jstring string) {
    if (string == nullptr) {
        throwNullArgument(env, "string argument");
        return;
    }
    valid = copyJavaString(env, string, text_);
}

JavaByteArrayWrapper::JavaByteArrayWrapper(JNIEnv* env, jbyteArray array, bool zeroByte) {
    if (array == nullptr) {
        throwNullArgument(env, "byte array argument");
        return;
    }
    const auto javaLength = static_cast<std::size_t>(env->GetArrayLength(array));
    jbyte* elements = env->GetByteArrayElements(array, nullptr);
    if (elements == nullptr) {
        throwInternalJavaException("Failed to allocate byte array");
        return;
    }
    // The bytes go straight into the RTI's form; only a tag, which needs its
    // zero byte after them, passes through a buffer of its own (on the stack
    // when it is short).
    try {
        if (!zeroByte) {
            data_.setData(elements, javaLength);
        } else {
            constexpr std::size_t kOnStack = 256;
            jbyte onStack[kOnStack];
            std::unique_ptr<jbyte[]> onHeap;
            jbyte* buffer = onStack;
            // The +1 is the trailing zero: a 255-byte tag fills the 256-byte stack buffer exactly,
            // while a 256-byte tag goes to the heap.
            if (javaLength + 1 > kOnStack) {
                onHeap.reset(new jbyte[javaLength + 1]);
                buffer = onHeap.get();
            }
            if (javaLength > 0) std::memcpy(buffer, elements, javaLength);
            buffer[javaLength] = 0;
            data_.setData(buffer, javaLength + 1);
        }
    } catch (...) {
        env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
        throw;
    }
    env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
    valid = true;
}
