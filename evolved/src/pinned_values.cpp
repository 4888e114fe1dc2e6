#include "pinned_values.h"

#include <limits>
#include <string>

#include "java_exceptions.h"

// The frame holds each element's local reference until the end, and a few
// more made and deleted on the way (names, class lookups, handle copies).
static jint frameCapacity(jsize count) {
    constexpr jint kMore = 16;
    return count <= std::numeric_limits<jint>::max() - kMore ? count + kMore : std::numeric_limits<jint>::max();
}

PinnedValues::PinnedValues(JNIEnv* env, jobjectArray values, jsize count)
    : env_(env), values_(values), frame_(env, frameCapacity(count)), byteArrayType_(env, "[B", "byte[]", "values") {
    if (!frame_.pushed()) {
        // The VM refuses a frame above its limit of local references without
        // raising anything; the caller must still learn that nothing was sent.
        if (!env->ExceptionCheck()) {
            throwOutOfMemory(env, "too many values for one call: the VM refuses local references for them all");
        }
        throw JavaExceptionPending{};
    }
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
