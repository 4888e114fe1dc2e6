// The adapter library loaded once more, as a host that opens it itself with
// dlopen (not through the VM) and calls its exported natives has it: a copy
// of the library's file at another path, opened beside the one the VM loaded.
// The copy has globals of its own and its JNI_OnLoad never ran, so it knows
// no Java VM: a callback it delivers finds no JNI environment on any thread.
#pragma once

#include <string>
#include <utility>

#include <jni.h>

#include <gtest/gtest.h>

#include "jvm.h"

namespace kt {

// The copy's exported function <kAdapter.nativePrefix><name>; the copy is made
// and opened on the first call, once per process. Null, with the reason
// written, when the copy cannot be made or has no such function.
void* copiedNativeSymbol(const char* name);

// Calls the copy's native `name` on `self` with the test thread's
// environment, as a host that binds the natives itself would. Fails the
// test and returns Result{} when the copy has no such native.
template <class Result, class... Args>
Result callCopiedNative(const char* name, jobject self, Args... args) {
    using Native = Result(JNICALL*)(JNIEnv*, jobject, Args...);
    auto native = reinterpret_cast<Native>(copiedNativeSymbol(name));
    if (native == nullptr) {
        ADD_FAILURE() << "the copy of " << kAdapter.library << " has no native " << name;
        return Result();
    }
    return native(env(), self, std::move(args)...);
}

}  // namespace kt
