// Starting an in-process JVM and loading the adapter library into it, for the
// tests, the soak run and the benchmark.
#pragma once

#include <string>
#include <vector>

#include <jni.h>

// Starts the JVM with the class path and the extra options (an option's
// extraInfo may be set, as for "vfprintf"); exits the process on failure.
JNIEnv* startJvm(const std::string& classPath, std::vector<JavaVMOption> extraOptions = {});

// Loads the library the way Java does: System.load from a class of the
// adapter's class loader, so the JVM binds the natives of Kelvoran to it.
void loadAdapterLibrary(JNIEnv* env, const char* path);
