#include "conversions.h"

#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>

#include "java_exceptions.h"
#include "jni_env.h"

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
// one lookup of the String class; stops at the first that cannot be made.
bool makeStringArrays(int count, std::initializer_list<jobjectArray*> arrays) {
    JNIEnv* env = getThisTreadsEnv();
    if (env->ExceptionCheck()) return false;
    jclass stringClass = env->FindClass("java/lang/String");
    if (stringClass == nullptr) return false;
    bool made = true;
    for (jobjectArray* array : arrays) {
        *array = env->NewObjectArray(count, stringClass, nullptr);
        if (*array == nullptr) {
            made = false;
            break;
        }
    }
    env->DeleteLocalRef(stringClass);
    return made;
}

}  // namespace

std::wstring toWString(const char* bytes) {
    std::wstring text;
    toWString(bytes, std::strlen(bytes), text);
    return text;
}

void toWString(const char* bytes, std::size_t count, std::wstring& text) {
    text.resize(count);
    for (std::size_t i = 0; i < count; ++i) text[i] = static_cast<wchar_t>(static_cast<signed char>(bytes[i]));
}

std::string toString(const std::wstring& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (wchar_t c : text) bytes.push_back(static_cast<char>(c & 0xFF));
    return bytes;
}

jstring getString(const char* bytes, unsigned long count) { return getString(getThisTreadsEnv(), bytes, count); }

jstring getString(JNIEnv* env, const char* bytes, unsigned long count) {
    if (!canMake(env, count)) return nullptr;
    // Names and most values are short: their characters are built on the stack.
    constexpr unsigned long kOnStack = 256;
    jchar onStack[kOnStack];
    std::unique_ptr<jchar[]> onHeap;
    jchar* chars = onStack;
    if (count > kOnStack) {
        onHeap.reset(new jchar[count]);
        chars = onHeap.get();
    }
    for (unsigned long i = 0; i < count; ++i) {
        chars[i] = static_cast<jchar>(static_cast<jshort>(static_cast<signed char>(bytes[i])));
    }
    return env->NewString(chars, static_cast<jsize>(count));
}

jstring getString(const std::string& bytes) { return getString(bytes.data(), bytes.size()); }

jstring getString(const char* bytes) { return getString(bytes, std::strlen(bytes)); }

bool isModifiedUtf8(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.c_str());
    auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    while (*p != 0) {
        if (*p < 0x80) {
            p += 1;
        } else if ((*p & 0xE0) == 0xC0) {
            if (!continuation(p[1])) return false;
            p += 2;
        } else if ((*p & 0xF0) == 0xE0) {
            if (!continuation(p[1]) || !continuation(p[2])) return false;
            p += 3;
        } else {
            return false;
        }
    }
    return true;
}

jstring newJavaString(const std::string& bytes) {
    const std::string text(bytes.c_str());
    JNIEnv* env = getThisTreadsEnv();
    if (!canMake(env, text.size())) return nullptr;
    if (isModifiedUtf8(text)) return env->NewStringUTF(text.c_str());
    return getString(text);
}

jobjectArray getStringArray(int count) {
    jobjectArray array = nullptr;
    makeStringArrays(count, {&array});
    return array;
}

bool getStringArrays(int count, jobjectArray& first, jobjectArray& second) {
    return makeStringArrays(count, {&first, &second});
}

jbyteArray getByteArray(const rti1516e::VariableLengthData& data) {
    JNIEnv* env = getThisTreadsEnv();
    if (!canMake(env, data.size())) return nullptr;
    const auto size = static_cast<jsize>(data.size());
    jbyteArray array = env->NewByteArray(size);
    if (array == nullptr) return nullptr;  // OutOfMemoryError is pending; nothing to copy into
    if (size > 0) env->SetByteArrayRegion(array, 0, size, static_cast<const jbyte*>(data.data()));
    return array;
}

jbyteArray getLogicalTime(const rti1516e::LogicalTime& time) { return getByteArray(time.encode()); }
