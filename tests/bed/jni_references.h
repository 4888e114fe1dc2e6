// Counting the JNI references that the VM holds, through JVMTI, for the soak
// run and its test. Global references are heap roots; local references are
// roots of the thread that holds them, reported with its stack, so the
// counter asks for both kinds of root.
#pragma once

#include <set>
#include <string>

#include <jni.h>
#include <jvmti.h>

struct JniReferenceCount {
    long global = 0;
    long local = 0;
};

class JniReferenceCounter {
public:
    // Takes a JVMTI environment of `vm` that may walk the heap; ready() tells
    // whether the VM gave one.
    explicit JniReferenceCounter(JavaVM* vm);
    bool ready() const { return jvmti_ != nullptr; }

    // The references held now by every thread of the VM. May be called from
    // inside a native method, so that it sees what the native holds.
    // `ofClass` (when not null) counts only references to its instances: the
    // VM's own threads (the compiler's, say) hold global references of their
    // own, which come and go at any time.
    JniReferenceCount count(jclass ofClass = nullptr) const;

    // The JNI global references held now to Java strings whose text (as
    // modified UTF-8) is one of `texts`: what a count of references that
    // other work in the process makes and lets go at any time cannot move.
    // Made on the thread of `env`.
    long globalsToStrings(JNIEnv* env, const std::set<std::string>& texts) const;

private:
    jvmtiEnv* jvmti_ = nullptr;
};
