// Soak run: one adapter object sends 1,000,000 attribute updates and receives
// as many reflections through tick against the stand-in RTI, under
// -Xcheck:jni. The process's resident memory after warm-up must stay flat,
// the number of JNI local and global references held must not grow, and the
// VM must report no JNI misuse. Prints the figures.
//
// The references are counted inside tick, by a callback that the stand-in
// delivers after each batch of reflections: all callbacks of one tick run
// inside that one native call, so references that callbacks keep pile up
// there (and would be freed, unseen, when tick returns).
//
// usage: kelvoran_soak [total operations, default 1000000] [--no-memory-check]
//                      [--figures FILE]
// (the memory check means nothing under AddressSanitizer, whose quarantine of
// freed memory grows the resident set by design; --figures also writes the
// figures to FILE, for scripts/test.sh to show)

#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include <standin1516e/Control.h>

#include "jni_references.h"
#include "vm_start.h"

namespace {

JNIEnv* env = nullptr;
FILE* figures = nullptr;

// Everything the VM prints, kept to look for JNI warnings.
std::mutex vmOutputMutex;
std::string vmOutput;

jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
    char buffer[4096];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    {
        std::lock_guard<std::mutex> lock(vmOutputMutex);
        vmOutput.append(buffer);
    }
    std::fputs(buffer, stream);
    return n;
}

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

void require(bool ok, const char* what) {
    if (ok && !env->ExceptionCheck()) return;
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    std::fprintf(stderr, "soak: %s failed\n", what);
    std::exit(1);
}

long residentKiB() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return -1;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

jbyteArray javaBytes(const std::vector<unsigned char>& bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

// Queues `count` reflections of ten 16-byte attributes for the adapter's
// ambassador, then a callback that counts the JNI references held at that
// point of the tick into `counted`.
void queueReflections(int count, const JniReferenceCounter& counter, JniReferenceCount& counted) {
    auto values = std::make_shared<rti1516e::AttributeHandleValueMap>();
    for (int i = 0; i < 10; ++i) {
        std::vector<unsigned char> value(16, static_cast<unsigned char>(i));
        (*values)[standin1516e::attributeHandle(i + 2)] = standin1516e::data(value);
    }
    auto tag = std::make_shared<rti1516e::VariableLengthData>(standin1516e::data({7, 0}));
    for (int i = 0; i < count; ++i) {
        standin1516e::queueCallback([values, tag](rti1516e::FederateAmbassador& federate) {
            federate.reflectAttributeValues(standin1516e::objectInstanceHandle(1), *values, *tag, rti1516e::RECEIVE,
                                            rti1516e::RELIABLE,
                                            rti1516e::SupplementalReflectInfo(standin1516e::federateHandle(1)));
        });
    }
    standin1516e::queueCallback([&counter, &counted](rti1516e::FederateAmbassador&) { counted = counter.count(); });
}

}  // namespace

int main(int argc, char** argv) {
    long total = 1000000;
    bool checkMemory = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--no-memory-check") {
            checkMemory = false;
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
                                       {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)}});
    loadAdapterLibrary(env, KELVORAN_EVOLVED_LIBRARY);
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    const JniReferenceCounter counter(vm);
    require(counter.ready(), "JVMTI");
    // Room for the references this program holds for the whole run.
    require(env->PushLocalFrame(64) == 0, "PushLocalFrame");

    // Bare mode: the updates go nowhere and cost the stand-in nothing, so the
    // figures show the library's own memory.
    standin1516e::reset();
    standin1516e::setBare(true);
    jclass adapterClass = env->FindClass("krelvo/orvane/impl/hla1516eCpp/Kelvoran");
    require(adapterClass != nullptr, "Kelvoran class");
    jobject adapter = env->NewObject(adapterClass, env->GetMethodID(adapterClass, "<init>", "()V"));
    require(adapter != nullptr, "new Kelvoran");
    env->CallVoidMethod(adapter, env->GetMethodID(adapterClass, "initInstance", "()V"));
    require(true, "initInstance");
    jclass callbacksClass = env->FindClass("kelvoran/test/EmptyCallbacks");
    require(callbacksClass != nullptr, "callback class");
    jobject callbacks = env->NewObject(callbacksClass, env->GetMethodID(callbacksClass, "<init>", "()V"));
    require(callbacks != nullptr, "new EmptyCallbacks");
    jclass stringClass = env->FindClass("java/lang/String");
    require(stringClass != nullptr, "String class");
    env->CallVoidMethod(adapter,
                        env->GetMethodID(adapterClass, "connect",
                                         "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V"),
                        callbacks, env->NewObjectArray(0, stringClass, nullptr), env->NewStringUTF(""));
    require(true, "connect");

    jobjectArray names = env->NewObjectArray(10, stringClass, nullptr);
    jclass byteArrayClass = env->FindClass("[B");
    require(names != nullptr && byteArrayClass != nullptr, "arrays");
    jobjectArray values = env->NewObjectArray(10, byteArrayClass, nullptr);
    require(values != nullptr, "values");
    for (int i = 0; i < 10; ++i) {
        jstring name = env->NewStringUTF(("attribute" + std::to_string(i)).c_str());
        jbyteArray value = javaBytes(std::vector<unsigned char>(16, static_cast<unsigned char>(i)));
        require(name != nullptr && value != nullptr, "names and values");
        env->SetObjectArrayElement(names, i, name);
        env->SetObjectArrayElement(values, i, value);
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(value);
    }
    jbyteArray instance = javaBytes(standin1516e::bytes(standin1516e::objectInstanceHandle(1).encode()));
    jbyteArray tag = javaBytes({7});
    jclass loops = env->FindClass("kelvoran/test/Loops");
    require(loops != nullptr, "Loops class");
    jmethodID updates = env->GetStaticMethodID(
        loops, "updates", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;[B[Ljava/lang/String;[[B[BI)J");
    jmethodID tick = env->GetStaticMethodID(loops, "tick", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;)J");
    jfieldID reflections = env->GetFieldID(callbacksClass, "reflections", "J");
    require(updates != nullptr && tick != nullptr && reflections != nullptr, "setup");

    long warmKiB = 0;
    JniReferenceCount warmReferences, references;
    report("%10s %12s %12s %10s %10s\n", "operations", "resident KiB", "reflections", "JNI global", "JNI local");
    for (long b = 1; b <= batches; ++b) {
        env->CallStaticLongMethod(loops, updates, adapter, instance, names, values, tag, batch);
        require(true, "updateAttributeValues0");
        queueReflections(batch, counter, references);
        env->CallStaticLongMethod(loops, tick, adapter);
        require(true, "tick");
        const long kib = residentKiB();
        report("%10ld %12ld %12lld %10ld %10ld\n", b * batch, kib,
               static_cast<long long>(env->GetLongField(callbacks, reflections)), references.global,
               references.local);
        if (b == std::max(2L, batches / 5)) {  // after warm-up
            warmKiB = kib;
            warmReferences = references;
        }
    }
    const long finalKiB = residentKiB();
    const long long received = env->GetLongField(callbacks, reflections);
    const long growthKiB = finalKiB - warmKiB;
    report("resident after warm-up %ld KiB, at the end %ld KiB (%+ld KiB); reflections received %lld\n", warmKiB,
           finalKiB, growthKiB, received);
    bool ok = true;
    if (received != batches * batch) {
        report("FAILED: %lld reflections received, %ld sent\n", received, batches * batch);
        ok = false;
    }
    // A leak of even a few bytes per operation would show as megabytes here.
    if (checkMemory && growthKiB > 8 * 1024) {
        report("FAILED: resident memory grew by %ld KiB after warm-up\n", growthKiB);
        ok = false;
    }
    if (references.global > warmReferences.global || references.local > warmReferences.local) {
        report("FAILED: JNI references held in tick grew (global %ld -> %ld, local %ld -> %ld)\n",
               warmReferences.global, references.global, warmReferences.local, references.local);
        ok = false;
    }
    {
        std::lock_guard<std::mutex> lock(vmOutputMutex);
        if (vmOutput.find("WARNING") != std::string::npos) {
            report("FAILED: the VM reported JNI misuse (-Xcheck:jni)\n");
            ok = false;
        }
    }
    report("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    if (figures != nullptr) std::fclose(figures);
    return ok ? 0 : 1;
}
