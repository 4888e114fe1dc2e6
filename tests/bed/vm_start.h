// Starting an in-process JVM and loading the adapter library into it, for the
// tests, the soak run and the benchmark.
#pragma once

#include <string>
#include <vector>

#include <jni.h>

// Starts the JVM with the class path and the extra options (an option's
// extraInfo may be set, as for "vfprintf"); exits the process on failure.
JNIEnv* startJvm(const std::string& classPath, std::vector<JavaVMOption> extraOptions = {});

// The option that sends everything the VM prints through a hook that keeps
// it (for -Xcheck:jni warnings) and still writes it to its stream.
JavaVMOption capturedVmOutput();
// What the VM printed since the last call, taken out of the keeping.
std::string takeCapturedVmOutput();

// Loads the library the way Java does: System.load from a class of the
// adapter's class loader, so the JVM binds the natives of Kelvoran to it.
void loadAdapterLibrary(JNIEnv* env, const char* path);
