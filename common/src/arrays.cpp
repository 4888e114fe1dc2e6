#include "kelvoran/arrays.h"

void nullElement(JNIEnv* env, const char* parameter, jsize index) {
    const char* what = env->ExceptionCheck() ? "could not be fetched" : "is null";
    throwInternalJavaException("Failed to allocate array: element " + std::to_string(index) + " of " + parameter +
                               " " + what);
    throw JavaExceptionPending{};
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
