// Calls of Java callback methods checked against the method's JNI signature
// when the library is compiled: the number of arguments and the kind of each
// (a reference, or the primitive type of its letter) must be those the
// signature names, so a call that leaves out an argument (a null tag, say)
// cannot compile, where at run time it would hand Java whatever the stack
// held.
//
//   callJava<kSignature>(target, env, methodId, args...)
//
// `kSignature` is a constexpr char array with linkage holding the signature
// the method was bound with.
#pragma once

#include <cstddef>
#include <type_traits>

#include <jni.h>

#include "kelvoran/callback_binding.h"

namespace java_call_detail {

// The index just past the parameter type that starts at `i`.
constexpr std::size_t skipType(const char* signature, std::size_t i) {
    while (signature[i] == '[') ++i;
    if (signature[i] == 'L') {
        while (signature[i] != ';' && signature[i] != '\0') ++i;
    }
    return signature[i] == '\0' ? i : i + 1;
}

// The number of parameters of "(...)R".
constexpr std::size_t parameterCount(const char* signature) {
    std::size_t count = 0;
    std::size_t i = 1;
    while (signature[i] != ')' && signature[i] != '\0') {
        i = skipType(signature, i);
        ++count;
    }
    return count;
}

// The kind of parameter `index`: 'L' for any reference (object or array),
// else its primitive letter.
constexpr char parameterKind(const char* signature, std::size_t index) {
    std::size_t i = 1;
    for (std::size_t n = 0; n < index; ++n) i = skipType(signature, i);
    return signature[i] == '[' ? 'L' : signature[i];
}

// The kind of a C++ argument; 0 for a type that has none.
template <class T, class = void>
struct Kind : std::integral_constant<char, 0> {};
template <> struct Kind<jboolean> : std::integral_constant<char, 'Z'> {};
template <> struct Kind<jbyte> : std::integral_constant<char, 'B'> {};
template <> struct Kind<jchar> : std::integral_constant<char, 'C'> {};
template <> struct Kind<jshort> : std::integral_constant<char, 'S'> {};
template <> struct Kind<jint> : std::integral_constant<char, 'I'> {};
template <> struct Kind<jlong> : std::integral_constant<char, 'J'> {};
template <> struct Kind<jfloat> : std::integral_constant<char, 'F'> {};
template <> struct Kind<jdouble> : std::integral_constant<char, 'D'> {};
template <> struct Kind<std::nullptr_t> : std::integral_constant<char, 'L'> {};
template <class T>
struct Kind<T*, typename std::enable_if<std::is_convertible<T*, jobject>::value>::type>
    : std::integral_constant<char, 'L'> {};

// Whether each argument from `index` on is of its parameter's kind.
template <const char* Signature>
constexpr bool kindsMatch(std::size_t) {
    return true;
}
template <const char* Signature, class First, class... Rest>
constexpr bool kindsMatch(std::size_t index) {
    return Kind<First>::value == parameterKind(Signature, index) && kindsMatch<Signature, Rest...>(index + 1);
}

}  // namespace java_call_detail

template <const char* Signature, class... Args>
void callJava(const CallbackTarget& target, JNIEnv* env, jmethodID method, Args... args) {
    static_assert(java_call_detail::parameterCount(Signature) == sizeof...(Args),
                  "the call passes another number of arguments than the Java method's signature names");
    static_assert(java_call_detail::kindsMatch<Signature, Args...>(0),
                  "an argument's type is not the kind of its parameter in the Java method's signature");
    target.callVoid(env, method, args...);
}
