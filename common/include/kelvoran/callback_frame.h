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
#include <cstring>
#include <exception>
#include <limits>
#include <string>

#include <jni.h>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/java_method.h"
#include "kelvoran/java_values.h"
#include "kelvoran/jni_env.h"
#include "kelvoran/known_classes.h"
#include "kelvoran/name_strings.h"
#include "kelvoran/text.h"

// The numbers the callback diagnostic line carries when a callback's body
// throws: an RTI exception, another standard exception, anything else.
struct CallbackFrameLines {
    int rtiException;
    int stdException;
    int other;
};

// The local references a callback may hold at once: its own objects (the
// arrays, handles, tag and time it hands to Java) and one batch of strings
// (see ReferenceBatches). Its frame is pushed with room for both.
constexpr jint kCallbackOwnReferences = 16;
constexpr jint kBatchReferences = 64;
constexpr jint kCallbackFrameCapacity = kCallbackOwnReferences + kBatchReferences;

namespace callback_detail {

// The line of a callback that did not reach Java, or may not have: the
// generation's callback diagnostic line with `line`.
template <class Generation>
void reportNotInJava(int line, const char* why) noexcept {
    try {
        Generation::callbackDiagnostic(line, why);
    } catch (...) {
        // No memory left even for the diagnostic line.
    }
}

// After a callback's body returned with a Java exception pending that came
// on its way into Java: the line, since nothing else tells that this
// callback was lost. A body that made its Java call and finds a
// StackOverflowError after it writes the line too: the VM raises one also
// before the method runs, when the thread's stack is nearly used up, and
// the two cannot be told apart. The exception stays pending either way.
template <class Generation>
void reportUnreached(JNIEnv* env, int line, bool called) noexcept {
    if (!env->ExceptionCheck()) return;
    if (!called) {
        reportNotInJava<Generation>(line, "the callback did not reach Java: a Java exception was raised on its way in");
        return;
    }
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    // Found before the body ran (deliverCallback).
    jclass overflow = knownClass(env, KnownClass::StackOverflowError);
    if (env->IsInstanceOf(thrown, overflow)) {
        reportNotInJava<Generation>(
            line, "the callback may not have reached Java: java.lang.StackOverflowError on the call of its method");
    }
    env->Throw(thrown);
    env->DeleteLocalRef(thrown);
}

}  // namespace callback_detail

// Runs body(env) with the calling thread's JNI environment inside one local
// frame, popped on every exit. A Java exception of an earlier callback of the
// same tick is kept aside, so this callback may use JNI, and raised again
// unless a newer one replaced it. Nothing escapes to the RTI: whatever body
// throws is reported with the generation's callback diagnostic line carrying
// the matching number of `lines`, and a failure of the report itself is dropped.
// No callback is lost without a line: one that cannot enter Java (no JNI
// environment, no local frame, a Java exception raised on its way in, such as
// a StackOverflowError) writes the callback diagnostic line with the number
// `lines.other`, and what the VM raised reaches the caller of tick.
template <class Generation, class Body>
void deliverCallback(const CallbackFrameLines& lines, Body&& body) noexcept {
    JNIEnv* env = getThisTreadsEnv();
    if (env == nullptr) {
        callback_detail::reportNotInJava<Generation>(lines.other,
                                                     "the callback did not reach Java: the thread has no JNI environment");
        return;
    }
    jthrowable earlier = env->ExceptionOccurred();
    if (earlier != nullptr) env->ExceptionClear();
    const unsigned long calls = javaCallbackCalls();
    bool returned = false;
    {
        LocalFrame frame(env, kCallbackFrameCapacity);
        if (frame.pushed() && knownClass(env, KnownClass::StackOverflowError) != nullptr) {
            try {
                try {
                    body(env);
                    returned = true;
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
        } else {
            returned = true;  // the VM's error is pending
        }
    }
    if (returned) callback_detail::reportUnreached<Generation>(env, lines.other, javaCallbackCalls() != calls);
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

// A name as the key of the ambassador's NameStrings.
inline const std::wstring& keyOf(const std::wstring& name) { return name; }
inline std::string keyOf(const char* name) { return name; }

// The Java string of a name, kept in `kept` (see NameStrings).
template <class Key, class Name>
jstring keptName(JNIEnv* env, NameStrings<Key>& kept, const Name& name) {
    return kept.string(env, keyOf(name), [&](JNIEnv* e) { return newNameString(e, name); });
}

}  // namespace callback_detail

// Room for the local references of a loop that makes strings, in batches of
// at most kBatchReferences: the first batch lives in the callback's own
// frame, which has room for it, and each later batch in a local frame of its
// own, popped when the next one begins or this object goes. So the strings
// need no DeleteLocalRef each, and any number of them holds a bounded number
// of references.
class ReferenceBatches {
public:
    explicit ReferenceBatches(JNIEnv* env) : env_(env) {}
    ~ReferenceBatches() {
        if (framed_) env_->PopLocalFrame(nullptr);
    }
    ReferenceBatches(const ReferenceBatches&) = delete;
    ReferenceBatches& operator=(const ReferenceBatches&) = delete;

    // Room for `count` more references (at most kBatchReferences); false,
    // with the VM's error pending, when the frame of a new batch cannot be
    // pushed.
    bool reserve(jint count) {
        if (used_ + count <= kBatchReferences) {
            used_ += count;
            return true;
        }
        if (framed_) env_->PopLocalFrame(nullptr);
        framed_ = env_->PushLocalFrame(kBatchReferences) == 0;
        used_ = count;
        return framed_;
    }

private:
    JNIEnv* env_;
    bool framed_ = false;
    jint used_ = 0;
};

// Fills `names` and `values` from a handle-value map in the map's order:
// values[i] holds the bytes of entry i, one character per byte, and names[i]
// the name that nameOf(handle, name) looks up into a `Name` (see
// newNameString), its Java string taken from or kept in `kept`. For each
// entry the value string is made first, then the name looked up. False when
// a lookup failed (nameOf has written its line) or a string could not be
// made; the arrays are then left as far as they were filled. The strings'
// local references go in batches (ReferenceBatches).
template <class Name, class Map, class Key, class NameOf>
bool fillNamesAndValues(JNIEnv* env, const Map& map, jobjectArray names, jobjectArray values, NameStrings<Key>& kept,
                        NameOf&& nameOf) {
    if (env->ExceptionCheck()) return false;
    ReferenceBatches batches(env);
    jsize i = 0;
    Name name{};  // every name passes through this one variable
    for (const auto& entry : map) {
        if (!batches.reserve(2)) return false;
        jstring value =
            bytewiseString(env, static_cast<const char*>(entry.second.data()), entry.second.size());
        if (!nameOf(entry.first, name)) return false;
        if (value == nullptr) return false;
        jstring javaName = callback_detail::keptName(env, kept, name);
        if (javaName == nullptr) return false;
        env->SetObjectArrayElement(values, i, value);
        env->SetObjectArrayElement(names, i, javaName);
        ++i;
    }
    return true;
}

// Fills `names` from a set of handles in the set's order, names[i] being the
// name that nameOf(handle, name) looks up into a `Name`, its Java string
// taken from or kept in `kept`. False as fillNamesAndValues.
template <class Name, class Set, class Key, class NameOf>
bool fillNames(JNIEnv* env, const Set& set, jobjectArray names, NameStrings<Key>& kept, NameOf&& nameOf) {
    if (env->ExceptionCheck()) return false;
    ReferenceBatches batches(env);
    jsize i = 0;
    Name name{};
    for (const auto& handle : set) {
        if (!batches.reserve(1)) return false;
        if (!nameOf(handle, name)) return false;
        jstring javaName = callback_detail::keptName(env, kept, name);
        if (javaName == nullptr) return false;
        env->SetObjectArrayElement(names, i++, javaName);
    }
    return true;
}
