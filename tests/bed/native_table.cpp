#include "native_table.h"

#include <string>

#include "jvm.h"

jvalue objectArg(jobject object) {
    jvalue v;
    v.l = object;
    return v;
}
jvalue doubleArg(double value) {
    jvalue v;
    v.d = value;
    return v;
}
jvalue intArg(int value) {
    jvalue v;
    v.i = value;
    return v;
}
jvalue booleanArg(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    return v;
}
std::vector<bool> referenceParameters(const char* signature) {
    std::vector<bool> refs;
    const char* p = signature + 1;  // past '('
    while (*p != ')') {
        bool isRef = false;
        while (*p == '[') {
            isRef = true;
            ++p;
        }
        if (*p == 'L') {
            isRef = true;
            while (*p != ';') ++p;
        }
        ++p;
        refs.push_back(isRef);
    }
    return refs;
}

void callNative(jobject adapter, const NativeSpec& native, const std::vector<jvalue>& arguments) {
    JNIEnv* env = kt::env();
    jclass cls = env->GetObjectClass(adapter);
    jmethodID method = env->GetMethodID(cls, native.name, native.signature);
    env->DeleteLocalRef(cls);
    if (method == nullptr) return;  // NoSuchMethodError is pending
    const char result = *(std::string(native.signature).rfind(')') + native.signature + 1);
    const jvalue* args = arguments.data();
    switch (result) {
        case 'V':
            env->CallVoidMethodA(adapter, method, args);
            break;
        case 'Z':
            env->CallBooleanMethodA(adapter, method, args);
            break;
        default:
            env->DeleteLocalRef(env->CallObjectMethodA(adapter, method, args));
            break;
    }
    env->ExceptionCheck();  // the caller looks at the exception, if any
}
