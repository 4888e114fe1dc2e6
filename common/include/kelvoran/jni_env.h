// The library's one global, the Java VM, and the per-thread JNI environment.
#pragma once

#include <jni.h>

// The virtual machine that loaded the library; set once by JNI_OnLoad.
extern JavaVM* jvm;

// The JNI environment of the calling thread. A thread the VM does not know
// yet is attached as a normal (non-daemon) thread and stays attached.
JNIEnv* getThisTreadsEnv();

// Opens a local frame for the lifetime of the object and pops it on every
// exit, so references made inside a callback never pile up in a long tick.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    bool pushed() const { return pushed_; }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};
