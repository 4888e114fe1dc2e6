/*
 * Starts a JVM inside the test process and loads the adapter library into it, optionally keeping
 * everything the VM prints. captureVmOutput appends each message to a mutex-guarded string and
 * still writes it to its stream. takeCapturedVmOutput hands that string over and empties it.
 * startJvm must run first, and only the startJvm caller's thread gets an env. loadAdapterLibrary
 * then needs that env, and any failure in either ends the process.
 */
#include "vm_start.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Guards vmOutput, since the VM may print from any of its threads while a test takes the text.
std::mutex vmOutputMutex;
std::string vmOutput;

// Formats into a fixed buffer, so each message is kept and written up to 4095 characters.
jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
    char buffer[4096];
    va_list copy;
    // The list is formatted through a copy, leaving the VM's own args untouched.
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    {
        std::lock_guard<std::mutex> lock(vmOutputMutex);
        vmOutput.append(buffer);
    }
    // Writes to the stream the VM named, so the output still appears where it would have without
    // the hook.
    std::fputs(buffer, stream);  // still visible in the log
    return n;
}

}  // namespace

JavaVMOption capturedVmOutput() {
    // JNI's "vfprintf" option carries the hook in extraInfo; the const_cast is needed because
    // optionString is a non-const char*.
    return {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)};
}

std::string takeCapturedVmOutput() {
    std::lock_guard<std::mutex> lock(vmOutputMutex);
    std::string out;
    // Swapping under the lock reads and clears in one step, so text printed between a read and a
    // clear cannot be lost.
    out.swap(vmOutput);
    return out;
}

JNIEnv* startJvm(const std::string& classPath, std::vector<JavaVMOption> extraOptions) {
    // Kept alive until JNI_CreateJavaVM returns, since the first option points into its buffer.
    const std::string classPathOption = "-Djava.class.path=" + classPath;
    std::vector<JavaVMOption> options{{const_cast<char*>(classPathOption.c_str()), nullptr}};
    options.insert(options.end(), extraOptions.begin(), extraOptions.end());
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // With JNI_FALSE an unknown option makes creation fail, which ends the process below rather
    // than being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // The env returned belongs to the calling thread only.
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "cannot start the JVM\n");
        std::exit(1);
    }
    return env;
}

void loadAdapterLibrary(JNIEnv* env, const char* path) {
    jclass loader = env->FindClass("kelvoran/test/NativeLoader");
    // load stays null when the class is not found, and the pending exception is then reported
    // below.
    jmethodID load = loader != nullptr ? env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V") : nullptr;
    if (load != nullptr) {
        jstring javaPath = env->NewStringUTF(path);
        env->CallStaticVoidMethod(loader, load, javaPath);
        env->DeleteLocalRef(javaPath);
    }
    // ExceptionDescribe prints the pending Java exception, if any, before the process exits.
    if (load == nullptr || env->ExceptionCheck()) {
        env->ExceptionDescribe();
        std::fprintf(stderr, "cannot load %s\n", path);
        std::exit(1);
    }
    // Reached only on success, since each failure exits first.
    env->DeleteLocalRef(loader);
}
