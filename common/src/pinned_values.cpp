#include "kelvoran/pinned_values.h"

#include <string>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/arrays.h"

// The frame holds the local references of the first elements until the end,
// and a few more made and deleted on the way (names, class lookups, handle
// copies).
static jint frameCapacity(jsize count) {
    constexpr jint kMore = 16;
    return (count < PinnedValues::kLocalValues ? count : PinnedValues::kLocalValues) + kMore;
}

PinnedValues::PinnedValues(JNIEnv* env, jobjectArray values, jsize count)
    : env_(env), values_(values), frame_(env, frameCapacity(count)), byteArrayType_(env, "[B", "byte[]", "values") {
    if (!frame_.pushed()) {
        // The caller must learn that nothing was sent, also if the VM refused
        // the frame without raising anything.
        if (!env->ExceptionCheck()) throwOutOfMemory(env, "the VM refuses a local frame for the values");
        throw JavaExceptionPending{};
    }
    const jsize available = env->GetArrayLength(values);
    if (available < count) {
        throwInternalJavaException("values has " + std::to_string(available) + " elements for " +
                                   std::to_string(count) + " names");
        throw JavaExceptionPending{};
    }
    // Reserved now, so that keeping a fetched element never allocates; the
    // usual few values need no allocation at all.
    if (count > kInline) more_.reserve(static_cast<std::size_t>(count - kInline));
}

PinnedValues::~PinnedValues() {
    auto release = [this](const Pinned& value) {
        env_->ReleaseByteArrayElements(value.array, value.elements, JNI_ABORT);
        if (value.global) env_->DeleteGlobalRef(value.array);
    };
    for (jsize i = 0; i < count_ && i < kInline; ++i) release(inline_[i]);
    for (const Pinned& value : more_) release(value);
}

void PinnedValues::keep(const Pinned& value) {
    if (count_ < kInline) {
        inline_[count_] = value;
    } else {
        more_.push_back(value);
    }
    ++count_;
}

PinnedValues::Bytes PinnedValues::pin(jsize index) {
    auto array = static_cast<jbyteArray>(env_->GetObjectArrayElement(values_, index));
    if (array == nullptr) nullElement(env_, "values", index);
    if (!byteArrayType_.fits(array, index)) {
        env_->DeleteLocalRef(array);
        throw JavaExceptionPending{};
    }
    const bool global = count_ >= kLocalValues;
    if (global) {
        auto held = static_cast<jbyteArray>(env_->NewGlobalRef(array));
        env_->DeleteLocalRef(array);
        if (held == nullptr) {
            throwOutOfMemory(env_, "no global reference left to hold a value");
            throw JavaExceptionPending{};
        }
        array = held;
    }
    const jsize length = env_->GetArrayLength(array);
    jbyte* elements = env_->GetByteArrayElements(array, nullptr);
    if (elements == nullptr) {
        if (global) {
            env_->DeleteGlobalRef(array);
        } else {
            env_->DeleteLocalRef(array);
        }
        // Like every failed copy, this replaces an error that the VM raised.
        throwInternalJavaException("Failed to allocate array: the bytes of element " + std::to_string(index) +
                                   " of values could not be fetched");
        throw JavaExceptionPending{};
    }
    keep(Pinned{array, elements, global});
    return Bytes{elements, length};
}
