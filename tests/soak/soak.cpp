// Soak run: a federate pair of one library, the sender making 1,000,000
// attribute updates and the receiver getting as many reflections through
// tick, against the library's stand-in RTI under -Xcheck:jni. The process's
// resident memory after warm-up must stay flat, the number of JNI local and
// global references held must not grow, and the VM must report no JNI
// misuse. Prints the figures. One program per library, each with its own
// SoakPair (soak.h).
//
// The references are counted inside tick, by a callback that the stand-in
// delivers after each batch of reflections: all callbacks of one tick run
// inside that one native call, so references that callbacks keep pile up
// there (and would be freed, unseen, when tick returns).
//
// usage: kelvoran_<library>_soak [total operations, default 1000000]
//                                [--no-memory-check] [--figures FILE]
//                                [--join-cycles | --connect-cycles | --federate-cycles]
// (--join-cycles: instead of updates, as many join/resign cycles of one
// adapter, for the libraries whose join makes the federate ambassador, see
// JoinCycles in soak.h; the references are counted between the cycles;
// --connect-cycles: the same with a connect between each resign and join;
// --federate-cycles: as many cycles of two federates on the stand-in's
// model, never reset nor in bare mode, see FederateCycles in soak.h)
// (the memory check means nothing under AddressSanitizer, whose quarantine of
// freed memory grows the resident set by design; --figures also writes the
// figures to FILE, for scripts/test.sh to show)

#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "jni_references.h"
#include "joined_adapter.h"
#include "soak.h"
#include "vm_start.h"

namespace {

JNIEnv* env = nullptr;
FILE* figures = nullptr;

// Prints a line of figures to standard output and to the figures file.
void report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (figures != nullptr) {
        va_list copy;
        va_copy(copy, args);
        std::vfprintf(figures, format, copy);
        va_end(copy);
    }
    std::vprintf(format, args);
    va_end(args);
}

long residentKiB() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return -1;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What both modes check at the end: no growth of resident memory after
// warm-up (unless `checkMemory` is off) or of the JNI references counted,
// and no JNI misuse reported by the VM. Prints the verdict; true when it passed.
bool verdict(bool ok, bool checkMemory, long warmKiB, const JniReferenceCount& warmReferences,
             const JniReferenceCount& references) {
    const long finalKiB = residentKiB();
    const long growthKiB = finalKiB - warmKiB;
    report("resident after warm-up %ld KiB, at the end %ld KiB (%+ld KiB)\n", warmKiB, finalKiB, growthKiB);
    // A leak of even a few bytes per operation would show as megabytes here.
    if (checkMemory && growthKiB > 8 * 1024) {
        report("FAILED: resident memory grew by %ld KiB after warm-up\n", growthKiB);
        ok = false;
    }
    if (references.global > warmReferences.global || references.local > warmReferences.local) {
        report("FAILED: JNI references grew (global %ld -> %ld, local %ld -> %ld)\n", warmReferences.global,
               references.global, warmReferences.local, references.local);
        ok = false;
    }
    if (takeCapturedVmOutput().find("WARNING") != std::string::npos) {
        report("FAILED: the VM reported JNI misuse (-Xcheck:jni)\n");
        ok = false;
    }
    report("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok;
}

// `total` join/resign cycles of one adapter (JoinCycles in soak.h), in
// batches; the references are counted after each batch, between natives.
// With `connecting`, each cycle connects between the resign and the join, so
// that the adapter's ambassadors are replaced every time.
bool runJoinCycles(const JniReferenceCounter& counter, long total, bool checkMemory, bool connecting) {
    JoinCycles setup{};
    if (!prepareJoinCycles(env, setup)) {
        report("no join/resign cycles: this library's join makes no federate ambassador\n");
        return true;
    }
    const jobject adapter = joinedAdapter(env, setup.adapterClass, setup.joinSignature, "cycling", "Soak",
                                          soakNew(env, setup.callbacksClass));
    jclass adapterClass = env->GetObjectClass(adapter);
    const jmethodID join = env->GetMethodID(adapterClass, "joinFederationExecution", setup.joinSignature);
    const jmethodID resign = env->GetMethodID(adapterClass, "resignFederationExecution", "(I)V");
    const jmethodID connect = env->GetMethodID(adapterClass, "connect", "()V");
    jclass callbacksClass = env->FindClass(setup.callbacksClass);
    soakRequire(join != nullptr && resign != nullptr && connect != nullptr && callbacksClass != nullptr,
                "cycle setup");
    const jmethodID newCallbacks = env->GetMethodID(callbacksClass, "<init>", "()V");
    jstring type = env->NewStringUTF("cycling");
    jstring federation = env->NewStringUTF("Soak");
    soakRequire(newCallbacks != nullptr && type != nullptr && federation != nullptr, "cycle setup");
    const bool joinGivesInt = std::string(setup.joinSignature).back() == 'I';

    const int batch = 10000;
    const long batches = std::max(1L, total / batch);
    long warmKiB = 0;
    JniReferenceCount warmReferences, references;
    report("%s%s\n", setup.title, connecting ? ", connecting between" : "");
    report("%10s %12s %10s %10s\n", "cycles", "resident KiB", "JNI global", "JNI local");
    for (long b = 1; b <= batches; ++b) {
        for (int i = 0; i < batch; ++i) {
            env->CallVoidMethod(adapter, resign, setup.noAction);
            soakRequire(true, "resignFederationExecution");
            if (connecting) {
                env->CallVoidMethod(adapter, connect);
                soakRequire(true, "connect");
            }
            jobject callbacks = env->NewObject(callbacksClass, newCallbacks);
            soakRequire(callbacks != nullptr, "callback object");
            if (joinGivesInt) {
                env->CallIntMethod(adapter, join, type, federation, callbacks);
            } else {
                env->DeleteLocalRef(env->CallObjectMethod(adapter, join, type, federation, callbacks));
            }
            soakRequire(true, "joinFederationExecution");
            env->DeleteLocalRef(callbacks);
        }
        references = counter.count();
        const long kib = residentKiB();
        report("%10ld %12ld %10ld %10ld\n", b * batch, kib, references.global, references.local);
        if (b == std::max(2L, batches / 5)) {  // after warm-up
            warmKiB = kib;
            warmReferences = references;
        }
    }
    return verdict(true, checkMemory, warmKiB, warmReferences, references);
}

// `total` federate cycles (FederateCycles in soak.h) of 200 updates each, in
// ten batches; memory and references are measured after each batch.
bool runFederateCycles(const JniReferenceCounter& counter, long total, bool checkMemory) {
    FederateCycles setup{};
    prepareFederateCycles(env, setup);
    jobject cycles = soakNew(env, setup.javaClass);
    const jmethodID run = env->GetMethodID(env->GetObjectClass(cycles), "run", "(II)J");
    soakRequire(run != nullptr, "FederateCycles.run");

    const int updates = 200;
    const long batches = 10;
    const int batch = static_cast<int>(std::max(1L, total / batches));
    long warmKiB = 0;
    long long received = 0;
    JniReferenceCount warmReferences, references;
    report("%s\n", setup.title);
    report("%10s %12s %12s %10s %10s\n", "cycles", "resident KiB", "reflections", "JNI global", "JNI local");
    for (long b = 1; b <= batches; ++b) {
        received = env->CallLongMethod(cycles, run, batch, updates);
        soakRequire(true, "FederateCycles.run");
        references = counter.count();
        const long kib = residentKiB();
        report("%10ld %12ld %12lld %10ld %10ld\n", b * batch, kib, received, references.global, references.local);
        if (b == 2) {  // after warm-up
            warmKiB = kib;
            warmReferences = references;
        }
    }
    bool ok = true;
    if (received != batches * batch * updates) {
        report("FAILED: %lld reflections received, %ld sent\n", received, batches * batch * updates);
        ok = false;
    }
    return verdict(ok, checkMemory, warmKiB, warmReferences, references);
}

}  // namespace

void soakRequire(bool ok, const char* what) {
    if (ok && !env->ExceptionCheck()) return;
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    std::fprintf(stderr, "soak: %s failed\n", what);
    std::exit(1);
}

jbyteArray soakBytes(JNIEnv* jni, const unsigned char* data, int size) {
    jbyteArray array = jni->NewByteArray(size);
    soakRequire(array != nullptr, "NewByteArray");
    jni->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(data));
    return array;
}

jobjectArray soakNames(JNIEnv* jni) {
    jclass stringClass = jni->FindClass("java/lang/String");
    soakRequire(stringClass != nullptr, "String class");
    jobjectArray names = jni->NewObjectArray(10, stringClass, nullptr);
    soakRequire(names != nullptr, "names");
    for (int i = 0; i < 10; ++i) {
        jstring name = jni->NewStringUTF(("attribute" + std::to_string(i)).c_str());
        soakRequire(name != nullptr, "name");
        jni->SetObjectArrayElement(names, i, name);
        jni->DeleteLocalRef(name);
    }
    return names;
}

jobjectArray soakValues(JNIEnv* jni) {
    jclass byteArrayClass = jni->FindClass("[B");
    soakRequire(byteArrayClass != nullptr, "byte[] class");
    jobjectArray values = jni->NewObjectArray(10, byteArrayClass, nullptr);
    soakRequire(values != nullptr, "values");
    for (int i = 0; i < 10; ++i) {
        const std::vector<unsigned char> bytes(16, static_cast<unsigned char>(i));
        jbyteArray value = soakBytes(jni, bytes.data(), 16);
        jni->SetObjectArrayElement(values, i, value);
        jni->DeleteLocalRef(value);
    }
    return values;
}

jobject soakNew(JNIEnv* jni, const char* className) {
    jclass cls = jni->FindClass(className);
    soakRequire(cls != nullptr, className);
    jobject object = jni->NewObject(cls, jni->GetMethodID(cls, "<init>", "()V"));
    soakRequire(object != nullptr, className);
    return object;
}

int main(int argc, char** argv) {
    long total = 1000000;
    bool checkMemory = true;
    bool joinCycles = false;
    bool connecting = false;
    bool federateCycles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--no-memory-check") {
            checkMemory = false;
        } else if (argument == "--join-cycles") {
            joinCycles = true;
        } else if (argument == "--connect-cycles") {
            joinCycles = true;
            connecting = true;
        } else if (argument == "--federate-cycles") {
            federateCycles = true;
        } else if (argument == "--figures" && i + 1 < argc) {
            figures = std::fopen(argv[++i], "w");
        } else {
            total = std::atol(argv[i]);
        }
    }
    const int batch = 50000;
    const long batches = total / batch;
    // A heap of fixed size, touched at start, so that its growth does not hide
    // or fake the library's.
    env = startJvm(KELVORAN_JAVA_JAR, {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                       {const_cast<char*>("-Xms64m"), nullptr},
                                       {const_cast<char*>("-Xmx64m"), nullptr},
                                       {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                       {const_cast<char*>("-XX:+AlwaysPreTouch"), nullptr},
                                       capturedVmOutput()});
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    const JniReferenceCounter counter(vm);
    soakRequire(counter.ready(), "JVMTI");
    // Room for the references this program holds for the whole run.
    soakRequire(env->PushLocalFrame(64) == 0, "PushLocalFrame");
    if (joinCycles || federateCycles) {
        const bool passed = federateCycles ? runFederateCycles(counter, total, checkMemory)
                                           : runJoinCycles(counter, total, checkMemory, connecting);
        if (figures != nullptr) std::fclose(figures);
        return passed ? 0 : 1;
    }
    const std::unique_ptr<SoakPair> pair = makeSoakPair(env);

    long warmKiB = 0;
    JniReferenceCount warmReferences, references;
    report("%s\n", pair->title());
    report("%10s %12s %12s %10s %10s\n", "operations", "resident KiB", "reflections", "JNI global", "JNI local");
    for (long b = 1; b <= batches; ++b) {
        pair->updates(batch);
        soakRequire(true, "updates");
        pair->queueReflections(batch, [&] { references = counter.count(); });
        pair->tick();
        soakRequire(true, "tick");
        const long kib = residentKiB();
        report("%10ld %12ld %12lld %10ld %10ld\n", b * batch, kib,
               pair->reflections(), references.global,
               references.local);
        if (b == std::max(2L, batches / 5)) {  // after warm-up
            warmKiB = kib;
            warmReferences = references;
        }
    }
    const long long received = pair->reflections();
    report("reflections received %lld\n", received);
    bool ok = true;
    if (received != batches * batch) {
        report("FAILED: %lld reflections received, %ld sent\n", received, batches * batch);
        ok = false;
    }
    ok = verdict(ok, checkMemory, warmKiB, warmReferences, references);
    if (figures != nullptr) std::fclose(figures);
    return ok ? 0 : 1;
}
