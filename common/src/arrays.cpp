/*
 * Helpers for natives that read Java arrays: they report a null or unfetchable element as an
 * RTIinternalError and unwind, lend each thread one reusable wide-string buffer, reserve local
 * references before holding elements, and collect a String[] into a vector.
 */
#include "kelvoran/arrays.h"

void nullElement(JNIEnv* env, const char* parameter, jsize index) {
    // A pending exception means the fetch itself failed, which the message tells apart from a
    // plain null.
    const char* what = env->ExceptionCheck() ? "could not be fetched" : "is null";
    throwInternalJavaException("Failed to allocate array: element " + std::to_string(index) + " of " + parameter +
                               " " + what);
    throw JavaExceptionPending{};
}

namespace {

struct ThreadNameBuffer {
    std::wstring text;
    bool inUse = false;
};
thread_local ThreadNameBuffer threadNameBuffer;

// The most storage (in wide characters) that the thread's buffer keeps between uses.
constexpr std::size_t kKeptNameCapacity = 1024;

}  // namespace

NameBuffer::NameBuffer() : text_(&own_) {
    ThreadNameBuffer& buffer = threadNameBuffer;
    // A nested NameBuffer on this thread keeps to own_, so the outer one's text is not
    // overwritten.
    if (buffer.inUse) return;
    buffer.inUse = true;
    text_ = &buffer.text;
    threadInUse_ = &buffer.inUse;
}

NameBuffer::~NameBuffer() {
    if (threadInUse_ == nullptr) return;
    if (text_->capacity() > kKeptNameCapacity) std::wstring().swap(*text_);
    *threadInUse_ = false;
}

bool holdElements(JNIEnv* env, jsize count) {
    if (count == 0 || count > kHeldElements) return false;
    if (env->EnsureLocalCapacity(2 * kHeldElements + 16) != 0) throw JavaExceptionPending{};
    return true;
}

std::vector<std::wstring> toWStringVector(JNIEnv* env, jobjectArray strings, const char* parameter) {
    std::vector<std::wstring> result;
    forEachString(env, strings, parameter, [&](jsize, const std::wstring& text) { result.push_back(text); });
    return result;
}
