#include "kelvoran/wrappers.h"

#include "kelvoran/text.h"

bool copyJavaString(JNIEnv* env, jstring string, std::wstring& text) {
    return withStringUtfChars(env, string, [&](const char* utf) { toWString(utf, std::strlen(utf), text); });
}

JavaStringWrapper::JavaStringWrapper(JNIEnv* env, jstring string) {
    if (string == nullptr) {
        throwNullArgument(env, "string argument");
        return;
    }
    valid = copyJavaString(env, string, text_);
}
