#include "kelvoran/java_values.h"

#include <cstring>
#include <initializer_list>
#include <limits>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/jni_env.h"
#include "kelvoran/known_classes.h"
#include "kelvoran/text.h"

namespace {

// Whether the routines below may make a Java object: not while a Java
// exception is pending (an earlier conversion failed; JNI allows no call
// then), and not for more elements than a Java array or string can hold,
// which would otherwise be cut down silently. False leaves an exception pending.
bool canMake(JNIEnv* env, std::size_t count) {
    if (env->ExceptionCheck()) return false;
    if (count > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) {
        throwOutOfMemory(env, "data too large for a Java array or string");
        return false;
    }
    return true;
}

// Makes each of `arrays` a String[] of `count` null elements, in order, with
// the String class held by the library; stops at the first that cannot be made.
bool makeStringArrays(JNIEnv* env, int count, std::initializer_list<jobjectArray*> arrays) {
    if (env->ExceptionCheck()) return false;
    jclass stringClass = knownClass(env, KnownClass::String);
    if (stringClass == nullptr) return false;
    for (jobjectArray* array : arrays) {
        *array = env->NewObjectArray(count, stringClass, nullptr);
        if (*array == nullptr) return false;
    }
    return true;
}

}  // namespace

jstring getString(const char* bytes, unsigned long count) { return getString(getThisTreadsEnv(), bytes, count); }

jstring getString(JNIEnv* env, const char* bytes, unsigned long count) {
    if (!canMake(env, count)) return nullptr;
    return newBytewiseString(env, bytes, static_cast<jsize>(count));
}

jstring getString(const std::string& bytes) { return getString(bytes.data(), bytes.size()); }

jstring getString(const char* bytes) { return getString(bytes, std::strlen(bytes)); }

jstring newJavaString(const std::string& bytes) {
    const std::string text(bytes.c_str());
    JNIEnv* env = getThisTreadsEnv();
    if (!canMake(env, text.size())) return nullptr;
    if (isModifiedUtf8(text)) return env->NewStringUTF(text.c_str());
    return getString(text);
}

jobjectArray getStringArray(int count) { return getStringArray(getThisTreadsEnv(), count); }

jobjectArray getStringArray(JNIEnv* env, int count) {
    jobjectArray array = nullptr;
    makeStringArrays(env, count, {&array});
    return array;
}

bool getStringArrays(JNIEnv* env, int count, jobjectArray& first, jobjectArray& second) {
    return makeStringArrays(env, count, {&first, &second});
}

jbyteArray newByteArray(JNIEnv* env, const void* data, std::size_t size) {
    if (!canMake(env, size)) return nullptr;
    const auto length = static_cast<jsize>(size);
    jbyteArray array = env->NewByteArray(length);
    if (array == nullptr) return nullptr;  // OutOfMemoryError is pending; nothing to copy into
    if (length > 0) env->SetByteArrayRegion(array, 0, length, static_cast<const jbyte*>(data));
    return array;
}
