// The Java strings of the attribute and parameter names that one federate
// ambassador's callbacks deliver in their name arrays. Each name is still
// looked up through the RTI on every callback; only the Java String made
// for a name's text is kept and handed out again when the RTI gives the same
// text again. A String cannot be told from an equal one made anew (it is
// immutable, and only its identity differs), and making it is most of what a
// name costs a callback.
//
// Bounded: once kMost texts are held, the strings of further texts are made
// anew for each use. Each kept string is held by a global reference until
// the holder goes. `Text` is the generation's name type as a key
// (std::wstring, or std::string for the HLA 1.3 RTI's narrow text).
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include <jni.h>

#include "kelvoran/jni_env.h"

template <class Text>
class NameStrings {
public:
    static constexpr std::size_t kMost = 1024;

    NameStrings() = default;
    NameStrings(const NameStrings&) = delete;
    NameStrings& operator=(const NameStrings&) = delete;
    ~NameStrings() {
        if (strings_.empty()) return;
        JNIEnv* env = getThisTreadsEnv();
        if (env == nullptr) return;
        for (const auto& kept : strings_) env->DeleteGlobalRef(kept.second);
    }

    // The Java string of `text`, which make(env) makes when none is kept:
    // the kept one (a global reference the caller must not delete), or the
    // new one (a local reference), kept from now on while there is room.
    // Null with a Java exception pending when it cannot be made. Callbacks of
    // one ambassador may run on several threads; the lock is held only
    // around the holder's own table, never while the string is made.
    template <class Make>
    jstring string(JNIEnv* env, const Text& text, Make&& make) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto found = strings_.find(text);
            if (found != strings_.end()) return found->second;
        }
        jstring made = make(env);
        if (made == nullptr) return nullptr;
        std::lock_guard<std::mutex> lock(mutex_);
        if (strings_.size() >= kMost || strings_.count(text) != 0) return made;
        auto kept = static_cast<jstring>(env->NewGlobalRef(made));
        if (kept == nullptr) return env->ExceptionCheck() ? nullptr : made;
        strings_.emplace(text, kept);
        return made;
    }

private:
    std::mutex mutex_;
    std::unordered_map<Text, jstring> strings_;
};
