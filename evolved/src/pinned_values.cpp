#include "pinned_values.h"

#include <string>

#include "java_exceptions.h"

// The frame holds each element's local reference until the end, and a few
// more made and deleted on the way (names, class lookups, handle copies).
PinnedValues::PinnedValues(JNIEnv* env, jobjectArray values, jsize count)
    : env_(env), values_(values), frame_(env, count + 16), byteArrayType_(env, "[B", "byte[]", "values") {
    if (!frame_.pushed()) throw JavaExceptionPending{};  // OutOfMemoryError is pending
    const jsize available = env->GetArrayLength(values);
    if (available < count) {
        throwInternalJavaException("values has " + std::to_string(available) + " elements for " +
                                   std::to_string(count) + " names");
        throw JavaExceptionPending{};
    }
    // Reserved now, so that keeping a fetched element never allocates.
    pinned_.reserve(static_cast<std::size_t>(count));
}

PinnedValues::~PinnedValues() {
    for (const Pinned& value : pinned_) env_->ReleaseByteArrayElements(value.array, value.elements, JNI_ABORT);
}

PinnedValues::Bytes PinnedValues::pin(jsize index) {
    auto array = static_cast<jbyteArray>(env_->GetObjectArrayElement(values_, index));
    if (array == nullptr) {
        if (!env_->ExceptionCheck()) throwInternalJavaException("Failed to allocate array");
        throw JavaExceptionPending{};
    }
    if (!byteArrayType_.fits(array, index)) {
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
