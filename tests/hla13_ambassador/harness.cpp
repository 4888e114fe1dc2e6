/*
 * Starts one in-process JVM on the first env() call, with JNI checking, serial GC and a vfprintf
 * hook that copies every VM print into vmOutput, then stores the VM pointer in the library's
 * shared jvm variable. Every other helper goes through that one environment. newObject makes
 * globally held instances. drain and throwFrom drive the Java recording objects. takeException
 * turns the pending Java exception into a class name and a message and clears it. captureVmOutput
 * and takeVmOutput share vmOutput under outputMutex, and CerrCapture points std::cerr at a string
 * stream for as long as it lives.
 */
#include "harness.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <mutex>

#include <gtest/gtest.h>

#include "kelvoran/jni_env.h"
#include "kelvoran/library.h"
#include "vm_start.h"

// The shared layer's texts; the federate ambassador uses none of them, the
// layer's other parts that come with it name the library.
const LibraryTexts kLibrary = {
    "Kelvoran",
    /*emptyLineAfterFieldLine=*/false,
    /*reportMissingExceptionClass=*/false,
    "RTIinternalError",
    "The adapter is not connected: connect has not been called",
    "The adapter has no native state: initInstance has not been called",
    "The adapter has no native state: _statePtr holds a value that initInstance did not make",
};

namespace h {
namespace {

// Null until the first env() call and reused after it, so every helper must run on the thread that
// made that first call.
JNIEnv* mainEnv = nullptr;
std::mutex outputMutex;
std::string vmOutput;

// Formats into a fixed 4096-byte buffer, so longer VM text is cut short, while the returned n is
// the full length vsnprintf would have written. The text is also written to the VM's own stream,
// so it still shows in the test log.
jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
    char buffer[4096];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    {
        // The VM may call this hook on one of its own threads while the test thread is taking the
        // text, so both sides lock.
        std::lock_guard<std::mutex> lock(outputMutex);
        vmOutput.append(buffer);
    }
    std::fputs(buffer, stream);
    return n;
}

// A null jstring gives the four letters "null", so a null exception message or array element still
// compares as a plain string.
std::string javaString(jstring text) {
    if (text == nullptr) return "null";
    const char* chars = env()->GetStringUTFChars(text, nullptr);
    std::string result(chars);
    env()->ReleaseStringUTFChars(text, chars);
    return result;
}

}  // namespace

// The vfprintf option has no value; its extraInfo carries the hook function's address, which the
// VM calls in place of its own printing.
JNIEnv* env() {
    if (mainEnv == nullptr) {
        std::vector<JavaVMOption> options = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                             {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                             {const_cast<char*>("vfprintf"),
                                              reinterpret_cast<void*>(&captureVmOutput)}};
        mainEnv = startJvm(KELVORAN_JAVA_JAR, options);
        // What JNI_OnLoad does when Java loads the library.
        mainEnv->GetJavaVM(&jvm);
    }
    return mainEnv;
}

// Swapping with an empty string leaves the buffer empty, so two calls in a row return the new text
// and then "".
std::string takeVmOutput() {
    std::lock_guard<std::mutex> lock(outputMutex);
    std::string output;
    output.swap(vmOutput);
    return output;
}

// The test thread stays in native code for the whole run, so local references would pile up; only
// the global reference is kept. On failure the Java exception is printed and cleared, the test
// gets a non-fatal failure, and the result is nullptr.
jobject newObject(const char* className) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    if (cls == nullptr) {
        e->ExceptionDescribe();
        ADD_FAILURE() << "class not found: " << className;
        return nullptr;
    }
    jobject object = e->NewObject(cls, e->GetMethodID(cls, "<init>", "()V"));
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        ADD_FAILURE() << "cannot make " << className;
        return nullptr;
    }
    jobject global = e->NewGlobalRef(object);
    e->DeleteLocalRef(object);
    e->DeleteLocalRef(cls);
    return global;
}

// Converts each element while the loop runs and frees its local reference at once, so a long drain
// does not fill the local frame.
std::vector<std::string> drain(jobject recorder) {
    JNIEnv* e = env();
    jclass cls = e->GetObjectClass(recorder);
    jmethodID method = e->GetMethodID(cls, "drain", "()[Ljava/lang/String;");
    auto lines = static_cast<jobjectArray>(e->CallObjectMethod(recorder, method));
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        ADD_FAILURE() << "drain failed";
        return {};
    }
    std::vector<std::string> result;
    const jsize n = e->GetArrayLength(lines);
    for (jsize i = 0; i < n; ++i) {
        auto line = static_cast<jstring>(e->GetObjectArrayElement(lines, i));
        result.push_back(javaString(line));
        e->DeleteLocalRef(line);
    }
    e->DeleteLocalRef(lines);
    e->DeleteLocalRef(cls);
    return result;
}

// An exception raised by throwFrom itself is not cleared; it stays pending for the next
// takeException.
void throwFrom(jobject recorder, const char* method, const char* message) {
    JNIEnv* e = env();
    jclass cls = e->GetObjectClass(recorder);
    jmethodID id = e->GetMethodID(cls, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring name = e->NewStringUTF(method);
    jstring text = e->NewStringUTF(message);
    e->CallVoidMethod(recorder, id, name, text);
    if (e->ExceptionCheck()) ADD_FAILURE() << "throwFrom failed";
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
}

// Example: a pending IllegalStateException("x") gives {"java.lang.IllegalStateException", "x"},
// because Class.getName returns the dotted name.
std::optional<Thrown> takeException() {
    JNIEnv* e = env();
    jthrowable thrown = e->ExceptionOccurred();
    if (thrown == nullptr) return std::nullopt;
    // Must come before the getName and getMessage calls, because JNI allows almost no calls while
    // an exception is pending.
    e->ExceptionClear();
    jclass cls = e->GetObjectClass(thrown);
    jclass classClass = e->FindClass("java/lang/Class");
    auto name = static_cast<jstring>(
        e->CallObjectMethod(cls, e->GetMethodID(classClass, "getName", "()Ljava/lang/String;")));
    // A failure of getName or getMessage is dropped, so a lookup that fails shows up as "null" and
    // is not reported as an exception.
    if (e->ExceptionCheck()) e->ExceptionClear();
    jclass throwableClass = e->FindClass("java/lang/Throwable");
    auto message = static_cast<jstring>(
        e->CallObjectMethod(thrown, e->GetMethodID(throwableClass, "getMessage", "()Ljava/lang/String;")));
    if (e->ExceptionCheck()) e->ExceptionClear();
    Thrown result{javaString(name), javaString(message)};
    e->DeleteLocalRef(message);
    e->DeleteLocalRef(throwableClass);
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(classClass);
    e->DeleteLocalRef(cls);
    e->DeleteLocalRef(thrown);
    return result;
}

// text_ is declared before saved_, so it is built first and its buffer exists when std::cerr is
// switched to it. The old buffer is kept for the destructor.
CerrCapture::CerrCapture() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}

// Each capture restores the buffer it found, so nested captures come out right only when they are
// destroyed in reverse order.
CerrCapture::~CerrCapture() { std::cerr.rdbuf(saved_); }

// Returns the text written so far and empties the stream, so the next take returns only newer
// output.
std::string CerrCapture::take() {
    std::string text = text_.str();
    text_.str("");
    return text;
}

}  // namespace h
