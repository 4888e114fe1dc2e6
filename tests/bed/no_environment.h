// Two ways a host leaves the library's callbacks without a JNI environment,
// for the tests of their diagnostic line:
// - a copy of the library that the host opens itself with dlopen (not through
//   the VM) and whose exported natives it calls: a copy of the library's file
//   at another path, opened beside the one the VM loaded. It has globals of
//   its own and its JNI_OnLoad never ran, so it knows no Java VM.
// - a VM destroyed while the RTI still holds the federate ambassador: the
//   library knows the VM, but the VM attaches no thread any more.
#pragma once

#include <functional>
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

// In a process of its own (a death test that runs the program afresh):
// runs `callback`, which hands the library's federate ambassador one
// callback, while the VM lives (it writes nothing), then destroys the test
// VM, checks that it is gone for the library too (the thread detached, no
// thread can attach), and runs `callback` again. Passes when that returned
// having written exactly the diagnostic line without a JNI environment,
// `head` (the line's form up to its number) with `number`, or with any
// number when that is 0 (a callback whose number is its source line).
void expectLineAfterTheVmIsDestroyed(const std::function<void()>& callback, const std::string& head, int number);

}  // namespace kt
