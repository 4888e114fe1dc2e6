/*
 * Turns native-table rows into JNI calls on an adapter object. The jvalue helpers pack a row's
 * arguments, and callNative looks up the native by name and signature and calls it by its result
 * letter, leaving any Java exception pending for the caller. The signature and reflection helpers
 * describe parameters for the sweeps. statePtrField and adapterHolding write raw values into
 * `_statePtr`, which foreignStatePtrs uses to build adapters whose pointer initInstance did not
 * make.
 */
#include "native_table.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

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
// Each parameter gives one entry: any leading '[' or an 'L' makes it a reference, an 'L' type is
// skipped up to its ';', and a primitive takes one character. For example,
// "(I[JLjava/lang/String;)V" gives {false, true, true}.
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
    // This is the character just after ')'. In "(I)V", ')' is at index 2, so the result letter is
    // the 'V' at index 3.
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
            // Any other result letter is called as an object result, and its local reference is
            // dropped at once.
            env->DeleteLocalRef(env->CallObjectMethodA(adapter, method, args));
            break;
    }
    env->ExceptionCheck();  // the caller looks at the exception, if any
}

jfieldID statePtrField() {
    JNIEnv* env = kt::env();
    jclass cls = env->FindClass(kt::kAdapter.adapterClass);
    // The field ID stays usable after the class's local reference is deleted, because a field ID
    // lasts as long as its class stays loaded.
    jfieldID field = env->GetFieldID(cls, "_statePtr", "J");
    env->DeleteLocalRef(cls);
    return field;
}

jobject adapterHolding(jlong value) {
    jobject adapter = kt::newKelvoran();
    kt::env()->SetLongField(adapter, statePtrField(), value);
    return adapter;
}

std::vector<ForeignStatePtr> foreignStatePtrs(const char* shadowingClass) {
    // Zeroed memory the size of a record or more: read as a record, it would
    // look like one that connect has not filled yet.
    static std::uint64_t zeroes[64] = {};
    // Every lambda receives the bound adapter, but only "inside a record" reads it: it points 8
    // bytes past the start of that adapter's own record.
    return {
        {"a subclass's own field", [shadowingClass](jobject) { return kt::newObject(shadowingClass); }},
        {"zeroed memory",
         [](jobject) { return adapterHolding(static_cast<jlong>(reinterpret_cast<intptr_t>(zeroes))); }},
        {"inside a record",
         [](jobject bound) { return adapterHolding(kt::env()->GetLongField(bound, statePtrField()) + 8); }},
        {"-1", [](jobject) { return adapterHolding(-1); }},
    };
}

std::string parameterTypes(const char* signature) {
    std::string types;
    // Keeps one letter per parameter, so "(I[BLjava/lang/String;)V" gives "I[L".
    for (const std::string& type : kt::signatureParameters(signature)) types.push_back(type[0]);
    return types;
}

std::vector<std::string> javaParameterNames(const NativeSpec& native) {
    JNIEnv* env = kt::env();
    jclass cls = env->FindClass(kt::kAdapter.adapterClass);
    jobject method = env->ToReflectedMethod(cls, env->GetMethodID(cls, native.name, native.signature), JNI_FALSE);
    auto parameters =
        static_cast<jobjectArray>(kt::callObject(method, "getParameters", "()[Ljava/lang/reflect/Parameter;"));
    std::vector<std::string> names;
    for (jsize i = 0; i < env->GetArrayLength(parameters); ++i) {
        jobject parameter = env->GetObjectArrayElement(parameters, i);
        // Without stored names, reflection makes up names such as arg0, so the names below would
        // not match the source.
        EXPECT_TRUE(kt::callBoolean(parameter, "isNamePresent", "()Z")) << "the jar lacks parameter names";
        auto name = static_cast<jstring>(kt::callObject(parameter, "getName", "()Ljava/lang/String;"));
        names.push_back(kt::render(name));
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(parameter);
    }
    env->DeleteLocalRef(parameters);
    env->DeleteLocalRef(method);
    env->DeleteLocalRef(cls);
    return names;
}
