// The test bed: one in-process JVM (started with -Xcheck:jni) per test
// process, the adapter library under test loaded through System.load, and
// small helpers that make Java values from C++ literals and inspect pending
// Java exceptions. Each test executable tests one library and names it in
// its own definition of kt::kAdapter.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <jni.h>

#include <gtest/gtest.h>

namespace kt {

// The adapter library that a test executable tests.
struct Adapter {
    const char* library;       // path of the shared library
    const char* adapterClass;  // its Java adapter class, e.g. "krelvo/orvane/impl/hla1516eCpp/Kelvoran"
    const char* nativePrefix;  // the prefix of its natives' symbols, e.g. "Java_krelvo_orvane_impl_hla1516eCpp_Kelvoran_"
    void (*resetStandin)();             // the stand-in RTI started afresh for a case
    std::string (*standinLeftovers)();  // what a case left in it, in words (empty: nothing)
};
// Defined once in each test executable.
extern const Adapter kAdapter;

// The JNI environment of the test thread (the JVM starts on first use).
JNIEnv* env();

// Everything the VM printed (through its vfprintf hook) since the last call.
std::string takeVmOutput();

// new <className>() for a class with a public no-argument constructor,
// e.g. "krelvo/orvane/impl/hla1516eCpp/Kelvoran".
jobject newObject(const char* className);
// A new object of the adapter class under test.
jobject newKelvoran();

// Java values from C++ literals.
jstring str(const char* ascii);              // 7-bit text
jstring str16(const std::u16string& chars);  // any UTF-16 text, U+0000 included
jbyteArray bytes(std::vector<std::uint8_t> values);
struct OptString {
    OptString(const char* s) : value(s) {}  // nullptr -> null element
    const char* value;
};
jobjectArray strings(std::initializer_list<OptString> values);
jobjectArray byteArrays(std::initializer_list<std::vector<std::uint8_t>> values);
// A String[] of 7-bit texts, for arrays too long to write out.
jobjectArray stringArray(const std::vector<std::string>& values);

// The type of each parameter of a JNI method signature, in order, e.g. "[B"
// or "Ljava/lang/String;".
std::vector<std::string> signatureParameters(const std::string& signature);

// Java values back to C++.
std::vector<std::uint8_t> toBytes(jbyteArray array);
// A Java string rendered as the recording callbacks do: printable ASCII as
// itself, every other char as \uXXXX. "null" for null.
std::string render(jstring text);
std::vector<std::string> renderAll(jobjectArray texts);

// Calls a Java method by name and JNI signature, the way Java code would.
void callVoid(jobject target, const char* method, const char* signature, ...);
jobject callObject(jobject target, const char* method, const char* signature, ...);
jboolean callBoolean(jobject target, const char* method, const char* signature, ...);

// The pending Java exception, cleared; nullopt when none is pending.
struct Thrown {
    std::string className;  // e.g. "krelvo.orvane.api.exceptions.NotConnected"
    std::string message;    // rendered as by render()
};
std::optional<Thrown> takeException();

// The adapter library's exported function <kAdapter.nativePrefix><name>.
void* nativeSymbol(const char* name);

// Lines the recording callback object has seen since the last drain.
std::vector<std::string> drain(jobject recorder);

// Lets the VM drop the references it lets go of on its own time (System.gc,
// then runFinalization), before a test counts what a library holds. A Java
// exception of either stays pending.
void collectGarbage();

// How the VM knew a thread that it had never seen, before and after `work`
// ran on it: before "detached" or "known"; after "detached", "normal" or
// "daemon" (its java.lang.Thread), or "exception" when that could not be
// asked. The thread is detached at the end, so that the VM does not wait for
// it when it shuts down.
struct ForeignThreadRun {
    std::string before;
    std::string after;
};
ForeignThreadRun runOnForeignThread(const std::function<void()>& work);

}  // namespace kt

// "This Java exception with this message is pending" (and clears it). The class
// may be given as a simple name of krelvo.orvane.api.exceptions or fully
// qualified; a null message matches any, a message ending in '*' is a prefix and one
// starting with '*' a suffix.
#define EXPECT_JAVA_EXCEPTION(className, message) \
    ::kt::expectJavaException(__FILE__, __LINE__, className, message)
#define EXPECT_NO_JAVA_EXCEPTION() ::kt::expectJavaException(__FILE__, __LINE__, nullptr, nullptr)

namespace kt {
void expectJavaException(const char* file, int line, const char* className, const char* message);
}
