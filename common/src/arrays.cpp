#include "kelvoran/arrays.h"

void nullElement(JNIEnv* env, const char* parameter, jsize index) {
    const char* what = env->ExceptionCheck() ? "could not be fetched" : "is null";
    throwInternalJavaException("Failed to allocate array: element " + std::to_string(index) + " of " + parameter +
                               " " + what);
    throw JavaExceptionPending{};
}

std::vector<std::wstring> toWStringVector(JNIEnv* env, jobjectArray strings, const char* parameter) {
    std::vector<std::wstring> result;
    forEachString(env, strings, parameter, [&](jsize, const std::wstring& text) { result.push_back(text); });
    return result;
}
