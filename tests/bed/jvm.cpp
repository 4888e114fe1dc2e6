/*
 * Runs one JVM per test process and gives tests helpers over the JNIEnv of the thread that started
 * it. env() starts the VM lazily on its first call. The helpers build Java strings and arrays from
 * C++ values, read them back, call methods by name and signature, and capture pending exceptions.
 * findClass and findMethod report what they cannot find as a non-fatal gtest failure and return
 * null. The call helpers leave any Java exception pending for takeException or expectJavaException
 * to inspect and clear. Local references made along the way are deleted, except those handed back
 * to the caller.
 */
#include "jvm.h"

#include "vm_start.h"

#include <algorithm>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace kt {
namespace {

// vm is the flag env() tests to start the VM once; mainEnv is the env of the starting thread,
// returned to every caller of env().
JavaVM* vm = nullptr;
JNIEnv* mainEnv = nullptr;

void startVm() {
    // KELVORAN_TEST_JAR replaces the jar, for the test that needs one with a class missing.
    const char* jar = std::getenv("KELVORAN_TEST_JAR");
    // -Xcheck:jni makes the VM check each JNI call the tests and the library make;
    // capturedVmOutput supplies the option whose output takeVmOutput later returns.
    std::vector<JavaVMOption> options = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                         {const_cast<char*>("-Xss8m"), nullptr},
                                         {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                         capturedVmOutput()};
    // KELVORAN_TEST_MAX_HEAP (e.g. "16m") caps the Java heap, for the tests that
    // need the VM to run out of memory without filling gigabytes first.
    const char* maxHeap = std::getenv("KELVORAN_TEST_MAX_HEAP");
    // heapOption outlives startJvm, because the option keeps a pointer into its buffer; with
    // KELVORAN_TEST_MAX_HEAP=16m it reads -Xmx16m, and with the variable unset it is not added.
    const std::string heapOption = std::string("-Xmx") + (maxHeap != nullptr ? maxHeap : "");
    if (maxHeap != nullptr) options.push_back({const_cast<char*>(heapOption.c_str()), nullptr});
    mainEnv = startJvm(jar != nullptr ? jar : KELVORAN_JAVA_JAR, options);
    mainEnv->GetJavaVM(&vm);
    // The library under test is loaded right after start, so every test's natives and nativeSymbol
    // find it already in the process.
    loadAdapterLibrary(mainEnv, kAdapter.library);
}

// ExceptionDescribe prints the error and, per JNI, clears it; the null class goes back to the
// caller with the failure recorded.
jclass findClass(const char* name) {
    jclass cls = env()->FindClass(name);
    if (cls == nullptr) {
        env()->ExceptionDescribe();
        ADD_FAILURE() << "class not found: " << name;
    }
    return cls;
}

// Looks the method up on the target's runtime class, so methods of a subclass are found; a missing
// one has its NoSuchMethodError cleared and reported.
jmethodID findMethod(jobject target, const char* method, const char* signature) {
    jclass cls = env()->GetObjectClass(target);
    jmethodID id = env()->GetMethodID(cls, method, signature);
    env()->DeleteLocalRef(cls);
    if (id == nullptr) {
        env()->ExceptionClear();
        ADD_FAILURE() << "method not found: " << method << signature;
    }
    return id;
}

}  // namespace

JNIEnv* env() {
    if (vm == nullptr) startVm();
    return mainEnv;
}

std::string takeVmOutput() { return takeCapturedVmOutput(); }

jobject newObject(const char* className) {
    jclass cls = findClass(className);
    jmethodID constructor = env()->GetMethodID(cls, "<init>", "()V");
    jobject object = env()->NewObject(cls, constructor);
    env()->DeleteLocalRef(cls);
    return object;
}

jobject newKelvoran() { return newObject(kAdapter.adapterClass); }

jstring str(const char* ascii) { return env()->NewStringUTF(ascii); }

// NewString takes the UTF-16 units as they are, so U+0000 and lone surrogates pass, unlike
// NewStringUTF; char16_t and jchar are both 16-bit.
jstring str16(const std::u16string& chars) {
    return env()->NewString(reinterpret_cast<const jchar*>(chars.data()), static_cast<jsize>(chars.size()));
}

jbyteArray bytes(std::vector<std::uint8_t> values) {
    jbyteArray array = env()->NewByteArray(static_cast<jsize>(values.size()));
    // An empty vector skips the region copy; the array then simply has length 0.
    if (!values.empty()) {
        env()->SetByteArrayRegion(array, 0, static_cast<jsize>(values.size()),
                                  reinterpret_cast<const jbyte*>(values.data()));
    }
    return array;
}

// A null entry leaves the element at the null NewObjectArray filled in, and i still advances, so
// {"a", nullptr, "b"} gives ["a", null, "b"].
jobjectArray strings(std::initializer_list<OptString> values) {
    jclass stringClass = findClass("java/lang/String");
    jobjectArray array = env()->NewObjectArray(static_cast<jsize>(values.size()), stringClass, nullptr);
    env()->DeleteLocalRef(stringClass);
    jsize i = 0;
    for (const OptString& value : values) {
        if (value.value != nullptr) {
            jstring element = str(value.value);
            env()->SetObjectArrayElement(array, i, element);
            env()->DeleteLocalRef(element);
        }
        ++i;
    }
    return array;
}

// Each element is its own byte[], deleted once stored so that a long list does not pile up local
// references in the caller's frame.
jobjectArray byteArrays(std::initializer_list<std::vector<std::uint8_t>> values) {
    jclass byteArrayClass = findClass("[B");
    jobjectArray array = env()->NewObjectArray(static_cast<jsize>(values.size()), byteArrayClass, nullptr);
    env()->DeleteLocalRef(byteArrayClass);
    jsize i = 0;
    for (const auto& value : values) {
        jbyteArray element = bytes(value);
        env()->SetObjectArrayElement(array, i++, element);
        env()->DeleteLocalRef(element);
    }
    return array;
}

// The bed reads Java data through fetch and release, never through the region
// copies that the library makes, so that a copy spy (jni_spy.h) sees only the
// library's copies.
std::vector<std::string> signatureParameters(const std::string& signature) {
    std::vector<std::string> types;
    std::size_t p = 1;  // past '('
    // Walks from after '(' to ')': leading '[' are array dimensions, an 'L' type runs to its ';',
    // and ++p takes the last char; "([BLjava/lang/String;I)V" gives "[B", "Ljava/lang/String;" and
    // "I".
    while (signature[p] != ')') {
        const std::size_t start = p;
        while (signature[p] == '[') ++p;
        if (signature[p] == 'L') p = signature.find(';', p);
        ++p;
        types.push_back(signature.substr(start, p - start));
    }
    return types;
}

std::vector<std::uint8_t> toBytes(jbyteArray array) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(env()->GetArrayLength(array)));
    jbyte* elements = env()->GetByteArrayElements(array, nullptr);
    std::copy(elements, elements + out.size(), out.begin());
    // JNI_ABORT releases without writing back, since the elements were only read.
    env()->ReleaseByteArrayElements(array, elements, JNI_ABORT);
    return out;
}

std::string render(jstring text) {
    if (text == nullptr) return "null";
    const jsize length = env()->GetStringLength(text);
    const jchar* fetched = env()->GetStringChars(text, nullptr);
    const std::vector<jchar> chars(fetched, fetched + length);
    env()->ReleaseStringChars(text, fetched);
    std::string out;
    for (jchar c : chars) {
        if (c >= 0x20 && c < 0x7f) {
            out.push_back(static_cast<char>(c));
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        }
    }
    return out;
}

// A null element renders as "null", as render gives for null.
std::vector<std::string> renderAll(jobjectArray texts) {
    std::vector<std::string> out;
    const jsize length = env()->GetArrayLength(texts);
    for (jsize i = 0; i < length; ++i) {
        auto element = static_cast<jstring>(env()->GetObjectArrayElement(texts, i));
        out.push_back(render(element));
        env()->DeleteLocalRef(element);
    }
    return out;
}

// When the method is not found the call is skipped; findMethod has already reported the failure.
void callVoid(jobject target, const char* method, const char* signature, ...) {
    jmethodID id = findMethod(target, method, signature);
    if (id == nullptr) return;
    va_list args;
    va_start(args, signature);
    env()->CallVoidMethodV(target, id, args);
    va_end(args);
    env()->ExceptionCheck();  // the caller looks at the exception, if any
}

jobject callObject(jobject target, const char* method, const char* signature, ...) {
    jmethodID id = findMethod(target, method, signature);
    if (id == nullptr) return nullptr;
    va_list args;
    va_start(args, signature);
    jobject result = env()->CallObjectMethodV(target, id, args);
    va_end(args);
    env()->ExceptionCheck();
    return result;
}

jboolean callBoolean(jobject target, const char* method, const char* signature, ...) {
    jmethodID id = findMethod(target, method, signature);
    if (id == nullptr) return JNI_FALSE;
    va_list args;
    va_start(args, signature);
    jboolean result = env()->CallBooleanMethodV(target, id, args);
    va_end(args);
    env()->ExceptionCheck();
    return result;
}

std::optional<Thrown> takeException() {
    jthrowable thrown = env()->ExceptionOccurred();
    if (thrown == nullptr) return std::nullopt;
    // Clearing comes first because JNI allows few calls while an exception is pending;
    // Class.getName gives the dotted name, e.g. krelvo.orvane.api.exceptions.NotConnected, the
    // form expectJavaException compares.
    env()->ExceptionClear();
    Thrown result;
    jclass cls = env()->GetObjectClass(thrown);
    jclass classClass = env()->GetObjectClass(cls);
    jmethodID getName = env()->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    auto name = static_cast<jstring>(env()->CallObjectMethod(cls, getName));
    env()->ExceptionCheck();
    result.className = render(name);
    jclass throwableClass = findClass("java/lang/Throwable");
    jmethodID getMessage = env()->GetMethodID(throwableClass, "getMessage", "()Ljava/lang/String;");
    auto message = static_cast<jstring>(env()->CallObjectMethod(thrown, getMessage));
    env()->ExceptionCheck();
    // A null message from getMessage renders as "null", so a test can match that text.
    result.message = render(message);
    for (jobject ref : {static_cast<jobject>(thrown), static_cast<jobject>(cls), static_cast<jobject>(classClass),
                        static_cast<jobject>(name), static_cast<jobject>(throwableClass),
                        static_cast<jobject>(message)}) {
        env()->DeleteLocalRef(ref);
    }
    return result;
}

void expectJavaException(const char* file, int line, const char* className, const char* message) {
    std::optional<Thrown> thrown = takeException();
    // With a null className (EXPECT_NO_JAVA_EXCEPTION) any pending exception is a failure;
    // takeException has already cleared it either way.
    if (className == nullptr) {
        if (thrown) {
            ADD_FAILURE_AT(file, line) << "unexpected Java exception " << thrown->className << ": " << thrown->message;
        }
        return;
    }
    if (!thrown) {
        ADD_FAILURE_AT(file, line) << "expected Java exception " << className << ", none is pending";
        return;
    }
    std::string expectedClass = className;
    // A name without a dot is simple: NotConnected becomes
    // krelvo.orvane.api.exceptions.NotConnected.
    if (expectedClass.find('.') == std::string::npos) expectedClass = "krelvo.orvane.api.exceptions." + expectedClass;
    // A message ending in '*' is a prefix, one starting with '*' a suffix.
    bool messageMatches = true;
    if (message != nullptr) {
        const std::string expected = message;
        const std::string& got = thrown->message;
        // Prefix: "Not*" compares the first three chars of the message with "Not"; a shorter
        // message compares fewer chars and does not match.
        if (!expected.empty() && expected.back() == '*') {
            messageMatches = got.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
        } else if (!expected.empty() && expected.front() == '*') {
            // Suffix: "*joined" needs the message to end in "joined"; the size check keeps the
            // start position from wrapping below zero.
            const std::string tail = expected.substr(1);
            messageMatches = got.size() >= tail.size() && got.compare(got.size() - tail.size(), tail.size(), tail) == 0;
        } else {
            messageMatches = got == expected;
        }
    }
    if (thrown->className != expectedClass || !messageMatches) {
        ADD_FAILURE_AT(file, line) << "expected " << expectedClass << ": " << (message ? message : "(any)")
                                   << "\n     got " << thrown->className << ": " << thrown->message;
    }
}

void* nativeSymbol(const char* name) {
    env();  // the JVM has loaded the library
    // RTLD_NOLOAD hands back the library the VM already loaded without loading a second copy;
    // dlclose drops only the count this dlopen added, so the VM's load keeps the symbol mapped.
    void* library = dlopen(kAdapter.library, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return nullptr;
    void* symbol = dlsym(library, (std::string(kAdapter.nativePrefix) + name).c_str());
    dlclose(library);
    return symbol;
}

std::vector<std::string> drain(jobject recorder) {
    // The recorder's lines are read as modified UTF-8 through fetch and release, one local
    // reference at a time.
    auto lines = static_cast<jobjectArray>(callObject(recorder, "drain", "()[Ljava/lang/String;"));
    std::vector<std::string> out;
    const jsize length = env()->GetArrayLength(lines);
    for (jsize i = 0; i < length; ++i) {
        auto element = static_cast<jstring>(env()->GetObjectArrayElement(lines, i));
        const char* utf = env()->GetStringUTFChars(element, nullptr);
        out.emplace_back(utf);
        env()->ReleaseStringUTFChars(element, utf);
        env()->DeleteLocalRef(element);
    }
    env()->DeleteLocalRef(lines);
    return out;
}


// Like strings(), for a runtime list with no null elements.
jobjectArray stringArray(const std::vector<std::string>& values) {
    JNIEnv* e = env();
    jclass stringClass = e->FindClass("java/lang/String");
    jobjectArray array = e->NewObjectArray(static_cast<jsize>(values.size()), stringClass, nullptr);
    e->DeleteLocalRef(stringClass);
    for (std::size_t i = 0; i < values.size(); ++i) {
        jstring text = str(values[i].c_str());
        e->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        e->DeleteLocalRef(text);
    }
    return array;
}

void collectGarbage() {
    JNIEnv* e = env();
    jclass system = e->FindClass("java/lang/System");
    // System.gc then runFinalization, both static no-argument calls on the class found above.
    for (const char* method : {"gc", "runFinalization"}) {
        e->CallStaticVoidMethod(system, e->GetStaticMethodID(system, method, "()V"));
        if (e->ExceptionCheck()) break;  // left pending for the caller
    }
    e->DeleteLocalRef(system);
}

// The new std::thread is one the VM has never attached, so GetEnv gives JNI_EDETACHED unless the
// work attaches it. run is captured by reference and is read only after join returns.
ForeignThreadRun runOnForeignThread(const std::function<void()>& work) {
    JavaVM* vm = nullptr;
    ForeignThreadRun run{"(no VM)", "(no VM)"};
    if (env()->GetJavaVM(&vm) != JNI_OK) return run;
    std::thread foreign([&] {
        JNIEnv* e = nullptr;
        run.before = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_2) == JNI_EDETACHED ? "detached" : "known";
        work();
        // A thread still attached after the work is asked for its own Thread's daemon flag, then
        // detached here.
        if (vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_2) != JNI_OK) {
            run.after = "detached";
            return;
        }
        if (e->ExceptionCheck()) e->ExceptionDescribe();  // none expected from the work
        jclass threadClass = e->FindClass("java/lang/Thread");
        jmethodID currentThread = e->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
        jmethodID isDaemon = e->GetMethodID(threadClass, "isDaemon", "()Z");
        jobject current = e->CallStaticObjectMethod(threadClass, currentThread);
        const bool found = !e->ExceptionCheck();
        const jboolean daemon = found ? e->CallBooleanMethod(current, isDaemon) : JNI_FALSE;
        // "exception" when currentThread or isDaemon threw; the exception is cleared before the
        // thread detaches.
        run.after = !found || e->ExceptionCheck() ? "exception" : daemon ? "daemon" : "normal";
        e->ExceptionClear();
        e->DeleteLocalRef(current);
        e->DeleteLocalRef(threadClass);
        vm->DetachCurrentThread();
    });
    foreign.join();
    return run;
}

}  // namespace kt
