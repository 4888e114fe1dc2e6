#include "pinned_values.h"

#include <string>

#include "java_exceptions.h"

PinnedValues::PinnedValues(JNIEnv* env, jobjectArray values, jsize count) : env_(env), values_(values) {
    const jsize available = env->GetArrayLength(values);
    if (available < count) {
        throwInternalJavaException("values has " + std::to_string(available) + " elements for " +
                                   std::to_string(count) + " names");
        throw JavaExceptionPending{};
    }
    // Reserved now, so that keeping a fetched element never allocates.
    pinned_.reserve(static_cast<std::size_t>(count));
    // Each held element keeps its local reference until the end; a few more
    // are made and deleted on the way (names, class lookups).
    if (env->EnsureLocalCapacity(count + 16) != 0) throw JavaExceptionPending{};
}

PinnedValues::~PinnedValues() {
    for (const Pinned& value : pinned_) {
        env_->ReleaseByteArrayElements(value.array, value.elements, JNI_ABORT);
        env_->DeleteLocalRef(value.array);
    }
}

PinnedValues::Bytes PinnedValues::pin(jsize index) {
    auto array = static_cast<jbyteArray>(env_->GetObjectArrayElement(values_, index));
    if (array == nullptr) {
        if (!env_->ExceptionCheck()) throwInternalJavaException("Failed to allocate array");
        throw JavaExceptionPending{};
    }
    if (!checkElementType(env_, array, "[B", "byte[]", "values", index)) {
        env_->DeleteLocalRef(array);
        throw JavaExceptionPending{};
    }
    const jsize length = env_->GetArrayLength(array);
    jbyte* elements = env_->GetByteArrayElements(array, nullptr);
    if (elements == nullptr) {
        env_->DeleteLocalRef(array);
        if (!env_->ExceptionCheck()) throwInternalJavaException("Failed to allocate array");
        throw JavaExceptionPending{};
    }
    pinned_.push_back(Pinned{array, elements});
    return Bytes{elements, length};
}
