// The frame every callback from the RTI into Java runs in, and the steps
// that the callbacks of every generation share inside it.
//
// `Generation` gives the RTI's exception base class and the library's own
// callback diagnostic line:
//   using Exception = ...;
//   static void callbackDiagnostic(int line, const Exception&);
//   static void callbackDiagnostic(int line, const char* text);
//   static CallbackFrameLines callbackFrameLines();  (only for the
//                                        deliverCallback without a line)
// Each library writes that line in its own words; the numbers in it are the
// ones the library passes.
#pragma once

#include <cstddef>
#include <exception>
#include <limits>
#include <string>

#include <jni.h>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/java_values.h"
#include "kelvoran/jni_env.h"
#include "kelvoran/text.h"

// The numbers the callback diagnostic line carries when a callback's body
// throws: an RTI exception, another standard exception, anything else.
struct CallbackFrameLines {
    int rtiException;
    int stdException;
    int other;
};

// Runs body(env) with the calling thread's JNI environment inside one local
// frame, popped on every exit. A Java exception of an earlier callback of the
// same tick is kept aside, so this callback may use JNI, and raised again
// unless a newer one replaced it. Nothing escapes to the RTI: whatever body
// throws is reported with the generation's callback diagnostic line carrying
// the matching number of `lines`, and a failure of the report itself is dropped.
template <class Generation, class Body>
void deliverCallback(const CallbackFrameLines& lines, Body&& body) noexcept {
    JNIEnv* env = getThisTreadsEnv();
    if (env == nullptr) return;
    jthrowable earlier = env->ExceptionOccurred();
    if (earlier != nullptr) env->ExceptionClear();
    {
        LocalFrame frame(env, 16);
        if (frame.pushed()) {
            try {
                try {
                    body(env);
                } catch (const typename Generation::Exception& e) {
                    Generation::callbackDiagnostic(lines.rtiException, e);
                } catch (const std::exception& e) {
                    Generation::callbackDiagnostic(lines.stdException, e.what());
                } catch (...) {
                    Generation::callbackDiagnostic(lines.other, "unknown exception");
                }
            } catch (...) {
                // No memory left even for the diagnostic line.
            }
        }
    }
    // Checked once on every exit, so that whoever makes the next JNI call
    // after the callback finds the Java call's outcome already checked.
    const bool newer = env->ExceptionCheck();
    if (earlier != nullptr) {
        if (!newer) env->Throw(earlier);
        env->DeleteLocalRef(earlier);
    }
}

// The same, with one number for whatever body throws: the line of the callback
// in the library's sources.
template <class Generation, class Body>
void deliverCallback(int line, Body&& body) noexcept {
    deliverCallback<Generation>(CallbackFrameLines{line, line, line}, body);
}

// The same, with the generation's fixed numbers.
template <class Generation, class Body>
void deliverCallback(Body&& body) noexcept {
    deliverCallback<Generation>(Generation::callbackFrameLines(), body);
}

// Runs one name lookup through the RTI ambassador inside a callback. On an RTI
// exception writes the callback diagnostic line with `line` and returns false:
// the callback then ends without calling Java.
template <class Generation, class Lookup>
bool callbackLookup(int line, Lookup&& run) {
    try {
        run();
        return true;
    } catch (const typename Generation::Exception& e) {
        Generation::callbackDiagnostic(line, e);
        return false;
    }
}

namespace callback_detail {

// A Java string of one character per byte, for the loops below: they check
// once, before the first string, that no Java exception is pending, and stop
// at the first string that cannot be made, so no check per string is needed
// (the size check is the only one left, and makes no JNI call).
inline jstring bytewise(JNIEnv* env, const char* bytes, std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) {
        throwOutOfMemory(env, "data too large for a Java array or string");
        return nullptr;
    }
    return newBytewiseString(env, bytes, static_cast<jsize>(count));
}

}  // namespace callback_detail

// Fills `names` and `values` from a handle-value map in the map's order:
// values[i] holds the bytes of entry i, one character per byte, and names[i]
// the name that nameOf(handle, name) gives for its handle. For each entry the
// value string is made first, then the name looked up. False when a lookup
// failed (nameOf has written its line) or a string could not be made; the
// arrays are then left as far as they were filled. Each element's local
// reference is given back once it is in its array.
template <class Map, class NameOf>
bool fillNamesAndValues(JNIEnv* env, const Map& map, jobjectArray names, jobjectArray values, NameOf&& nameOf) {
    if (env->ExceptionCheck()) return false;
    jsize i = 0;
    std::string nameBytes;  // every name passes through this one buffer
    for (const auto& entry : map) {
        jstring value =
            callback_detail::bytewise(env, static_cast<const char*>(entry.second.data()), entry.second.size());
        nameBytes.clear();
        if (!nameOf(entry.first, nameBytes)) {
            if (value != nullptr) env->DeleteLocalRef(value);
            return false;
        }
        if (value == nullptr) return false;
        jstring name = callback_detail::bytewise(env, nameBytes.data(), nameBytes.size());
        if (name == nullptr) {
            env->DeleteLocalRef(value);
            return false;
        }
        env->SetObjectArrayElement(values, i, value);
        env->SetObjectArrayElement(names, i, name);
        env->DeleteLocalRef(value);
        env->DeleteLocalRef(name);
        ++i;
    }
    return true;
}

// Fills `names` from a set of handles in the set's order, names[i] being the
// name that nameOf(handle, name) gives. False as fillNamesAndValues.
template <class Set, class NameOf>
bool fillNames(JNIEnv* env, const Set& set, jobjectArray names, NameOf&& nameOf) {
    if (env->ExceptionCheck()) return false;
    jsize i = 0;
    std::string nameBytes;
    for (const auto& handle : set) {
        nameBytes.clear();
        if (!nameOf(handle, nameBytes)) return false;
        jstring name = callback_detail::bytewise(env, nameBytes.data(), nameBytes.size());
        if (name == nullptr) return false;
        env->SetObjectArrayElement(names, i++, name);
        env->DeleteLocalRef(name);
    }
    return true;
}
