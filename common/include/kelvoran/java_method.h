// A Java callback method bound and called through one object whose type
// carries its signature:
//
//   struct Methods : JavaMethods {
//       JavaMethod<void(jstring, jbyteArray)> announce{*this, "announce"};
//   };
//   methods.announce.call(env, target, label, tag);
//
// The JNI signature is made from the parameter types, and a call whose
// arguments are not exactly those types (a null pointer for a reference
// aside) does not compile, so a binding and a call cannot drift apart.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>

#include <jni.h>

#include "kelvoran/callback_binding.h"

// A Java String[] parameter; the argument is a jobjectArray.
struct StringArray;

// How many calls of Java callback methods the calling thread has made: the
// callback frame tells from it whether a callback reached its Java call.
inline unsigned long& javaCallbackCalls() {
    static thread_local unsigned long calls = 0;
    return calls;
}

// The JNI spelling of each parameter type, and the C++ argument it takes.
template <class T>
struct JavaType;
template <>
struct JavaType<jint> {
    using Argument = jint;
    static const char* spelling() { return "I"; }
};
template <>
struct JavaType<jboolean> {
    using Argument = jboolean;
    static const char* spelling() { return "Z"; }
};
template <>
struct JavaType<jstring> {
    using Argument = jstring;
    static const char* spelling() { return "Ljava/lang/String;"; }
};
template <>
struct JavaType<jbyteArray> {
    using Argument = jbyteArray;
    static const char* spelling() { return "[B"; }
};
template <>
struct JavaType<StringArray> {
    using Argument = jobjectArray;
    static const char* spelling() { return "[Ljava/lang/String;"; }
};

// The callback methods of one federate ambassador, in the order they are
// declared (each JavaMethod enrols itself); bound together.
class JavaMethods {
public:
    class Entry {
    public:
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    protected:
        Entry(JavaMethods& methods, const char* name, const char* (*signature)()) : name_(name), signature_(signature) {
            *methods.last_ = this;
            methods.last_ = &next_;
        }
        jmethodID id_ = nullptr;

    private:
        friend class JavaMethods;
        const char* name_;
        const char* (*signature_)();
        Entry* next_ = nullptr;
    };

    JavaMethods() = default;
    JavaMethods(const JavaMethods&) = delete;
    JavaMethods& operator=(const JavaMethods&) = delete;

    // Whether the class of `target` (not null) has every method. When one
    // is missing a NoSuchMethodError naming it is pending (see
    // throwMissingCallback), and the caller must build nothing.
    bool canBind(JNIEnv* env, jobject target) const {
        jclass cls = env->GetObjectClass(target);
        if (cls == nullptr) return false;
        bool complete = true;
        for (const Entry* entry = first_; entry != nullptr; entry = entry->next_) {
            if (env->GetMethodID(cls, entry->name_, entry->signature_()) == nullptr) {
                complete = false;
                throwMissingCallback(env, target, entry->name_, entry->signature_());
                break;
            }
        }
        env->DeleteLocalRef(cls);
        return complete;
    }

    // Binds every method of `target`, whose class canBind has accepted.
    void bind(JNIEnv* env, jobject target) {
        jclass cls = env->GetObjectClass(target);
        for (Entry* entry = first_; entry != nullptr; entry = entry->next_) {
            entry->id_ = env->GetMethodID(cls, entry->name_, entry->signature_());
        }
        env->DeleteLocalRef(cls);
    }

private:
    Entry* first_ = nullptr;
    Entry** last_ = &first_;
};

namespace java_method_detail {

template <class Given, class Parameter>
struct Passes
    : std::integral_constant<bool, std::is_same<Given, typename JavaType<Parameter>::Argument>::value ||
                                       (std::is_pointer<typename JavaType<Parameter>::Argument>::value &&
                                        std::is_same<Given, std::nullptr_t>::value)> {};

constexpr bool all(std::initializer_list<bool> values) {
    for (bool value : values) {
        if (!value) return false;
    }
    return true;
}

}  // namespace java_method_detail

template <class Signature>
class JavaMethod;

template <class... Parameters>
class JavaMethod<void(Parameters...)> : public JavaMethods::Entry {
public:
    JavaMethod(JavaMethods& methods, const char* name) : Entry(methods, name, &signature) {}

    // "(...)V" from the parameter types.
    static const char* signature() {
        static const std::string text = [] {
            std::string made = "(";
            for (const char* spelling : {"", JavaType<Parameters>::spelling()...}) made += spelling;
            return made + ")V";
        }();
        return text.c_str();
    }

    // Calls the method on the callback object, unless a Java exception is
    // pending: inside the callback frame that can only come from a conversion
    // of this callback that failed, JNI allows no call then, and Java must
    // not receive the callback with an argument missing.
    template <class... Given>
    void call(JNIEnv* env, const CallbackTarget& target, Given... given) const {
        static_assert(sizeof...(Given) == sizeof...(Parameters),
                      "the call passes another number of arguments than the Java method takes");
        static_assert(java_method_detail::all({true, java_method_detail::Passes<Given, Parameters>::value...}),
                      "an argument's type is not its parameter's");
        if (env->ExceptionCheck()) return;
        ++javaCallbackCalls();
        env->CallVoidMethod(target.get(), id_, static_cast<typename JavaType<Parameters>::Argument>(given)...);
    }
};
