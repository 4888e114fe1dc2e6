/*
 * Raises a NoSuchMethodError when a callback object lacks a method the binding needs. The message
 * names the object's class, the JNI name and signature, and the method written as a Java
 * declaration. javaDeclaration walks the signature one type at a time through javaType, which
 * moves a shared cursor forward. className asks Class.getName() through JNI and swallows any
 * failure, so the message can still be built.
 */
#include "kelvoran/callback_binding.h"

#include <string>

#include "kelvoran/library.h"

namespace {

// The Java spelling of the one type that starts at `at` in a JNI signature;
// moves `at` past it. java.lang types go by their simple names.
std::string javaType(const char*& at) {
    std::string dimensions;
    // Each leading '[' adds one "[]" after the element type, so "[[I" reads as int[][].
    while (*at == '[') {
        dimensions += "[]";
        ++at;
    }
    std::string type;
    switch (*at) {
        case 'Z': type = "boolean"; break;
        case 'B': type = "byte"; break;
        case 'C': type = "char"; break;
        case 'S': type = "short"; break;
        case 'I': type = "int"; break;
        case 'J': type = "long"; break;
        case 'F': type = "float"; break;
        case 'D': type = "double"; break;
        case 'V': type = "void"; break;
        case 'L': {
            const char* end = at + 1;
            while (*end != '\0' && *end != ';') ++end;
            type.assign(at + 1, end);
            for (char& c : type) {
                if (c == '/') c = '.';
            }
            // Only types directly in java.lang are shortened: java.lang.String becomes String,
            // while java.lang.reflect.Method stays whole.
            if (type.compare(0, 10, "java.lang.") == 0 && type.find('.', 10) == std::string::npos) {
                type.erase(0, 10);
            }
            // When a class name is cut off without ';', `at` backs up one, so the step below lands
            // on the terminator rather than past it.
            at = *end == ';' ? end : end - 1;
            break;
        }
        default: return "?";
    }
    if (*at != '\0') ++at;
    return type + dimensions;
}

// "void name(String, byte[])" from the method's name and JNI signature.
std::string javaDeclaration(const char* name, const char* signature) {
    // For "([[IJ)Z" and name m, the loop yields "int[][]" and then "long", the cursor skips ')',
    // and the result is "boolean m(int[][], long)".
    const char* at = signature;
    if (*at == '(') ++at;
    std::string parameters;
    while (*at != '\0' && *at != ')') {
        if (!parameters.empty()) parameters += ", ";
        parameters += javaType(at);
    }
    if (*at == ')') ++at;
    return javaType(at) + " " + name + "(" + parameters + ")";
}

// The binary name of the class of `target` (Class.getName()), or "" when
// the VM cannot tell it; no Java exception is left pending.
std::string className(JNIEnv* env, jobject target) {
    std::string text;
    jclass cls = env->GetObjectClass(target);
    jclass classClass = cls == nullptr ? nullptr : env->GetObjectClass(cls);
    jmethodID getName =
        classClass == nullptr ? nullptr : env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    auto name = getName == nullptr ? nullptr : static_cast<jstring>(env->CallObjectMethod(cls, getName));
    if (name != nullptr && !env->ExceptionCheck()) {
        const char* chars = env->GetStringUTFChars(name, nullptr);
        if (chars != nullptr) {
            text = chars;
            env->ReleaseStringUTFChars(name, chars);
        }
    }
    // Clears whatever the lookups raised, so the caller may go on making JNI calls.
    env->ExceptionClear();
    if (name != nullptr) env->DeleteLocalRef(name);
    if (classClass != nullptr) env->DeleteLocalRef(classClass);
    if (cls != nullptr) env->DeleteLocalRef(cls);
    return text;
}

}  // namespace

void throwMissingCallback(JNIEnv* env, jobject target, const char* name, const char* signature) {
    // The pending exception is saved and cleared first, because most JNI calls are not allowed
    // while one is pending; it is restored if the new error cannot be raised.
    jthrowable original = env->ExceptionOccurred();
    env->ExceptionClear();
    try {
        const std::string message = "The callback object's class " + className(env, target) +
                                    " lacks the callback method " + name + signature + " (in Java: " +
                                    javaDeclaration(name, signature) + "). Extend " + kLibrary.callbacksClass +
                                    ", which has every callback method, and override the ones you need";
        jclass error = env->FindClass("java/lang/NoSuchMethodError");
        // ThrowNew returns zero once the error is pending, and only then is the saved exception
        // dropped.
        if (error != nullptr && env->ThrowNew(error, message.c_str()) == 0) {
            env->DeleteLocalRef(error);
            if (original != nullptr) env->DeleteLocalRef(original);
            return;
        }
        if (error != nullptr) env->DeleteLocalRef(error);
    } catch (const std::bad_alloc&) {
    }
    // The message could not be raised: the VM's own error stands.
    if (env->ExceptionCheck()) {
        if (original != nullptr) env->DeleteLocalRef(original);
        return;
    }
    // When nothing is pending, the saved exception is put back so the caller still sees a failure.
    if (original != nullptr) {
        env->Throw(original);
        env->DeleteLocalRef(original);
    }
}
