// Soak run: one adapter object sends 1,000,000 attribute updates and receives
// as many reflections through tick against the stand-in RTI. The process's
// resident memory after warm-up must stay flat, and the number of JNI local
// and global references held must not grow. Prints the figures.
//
// usage: kelvoran_soak [total operations, default 1000000] [--no-memory-check]
// (the memory check means nothing under AddressSanitizer, whose quarantine of
// freed memory grows the resident set by design)

#include <jni.h>
#include <jvmti.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <standin1516e/Control.h>

#include "vm_start.h"

namespace {

// The one JNI environment of the main thread, set by startJvm in main; require and every helper
// below use it, so none of them may run before the VM has started.
JNIEnv* env = nullptr;

// Exits with status 1 when `ok` is false or a Java exception is pending, printing the exception
// first; require(true, what) therefore checks only that the preceding JNI call threw nothing.
void require(bool ok, const char* what) {
    if (ok && !env->ExceptionCheck()) return;
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    std::fprintf(stderr, "soak: %s failed\n", what);
    std::exit(1);
}

// Reads the second field of /proc/self/statm, the resident page count, and scales it to KiB: with
// 4096-byte pages each page counts 4, so 25,000 pages give 100,000 KiB. Returns -1 when the file
// cannot be opened.
long residentKiB() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return -1;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The JNI references the VM holds as heap roots, counted with JVMTI.
struct JniRoots {
    // Both counts start at zero, so a JniRoots never assigned compares as holding no references.
    long global = 0;
    long local = 0;
};

// Heap-root callback for the JVMTI reachable-object walk: it tallies JNI global and local roots
// into the JniRoots passed as user data and lets the walk go on through every root.
jvmtiIterationControl JNICALL countRoot(jvmtiHeapRootKind kind, jlong, jlong, jlong*, void* data) {
    auto* roots = static_cast<JniRoots*>(data);
    if (kind == JVMTI_HEAP_ROOT_JNI_GLOBAL) ++roots->global;
    if (kind == JVMTI_HEAP_ROOT_JNI_LOCAL) ++roots->local;
    return JVMTI_ITERATION_CONTINUE;
}

JniRoots countJniRoots(jvmtiEnv* jvmti) {
    JniRoots roots;
    // Only the heap-root callback is given; with null stack-reference and object-reference
    // callbacks those parts of the walk report nothing here. Each call walks afresh, so the counts
    // are a snapshot of that moment.
    jvmti->IterateOverReachableObjects(countRoot, nullptr, nullptr, &roots);
    return roots;
}

jvmtiEnv* startJvmti() {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    jvmtiEnv* jvmti = nullptr;
    // A JVMTI 1.2 environment from the same VM as env; null when the VM refuses it, which main
    // turns into an exit.
    if (vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) return nullptr;
    jvmtiCapabilities capabilities{};
    // The JVMTI heap iteration functions need the can_tag_objects capability, so it is added
    // before any walk.
    capabilities.can_tag_objects = 1;
    if (jvmti->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE) return nullptr;
    return jvmti;
}

// A new local byte[] holding a copy of `bytes`; each call adds one local reference to the current
// frame.
jbyteArray javaBytes(const std::vector<unsigned char>& bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

// Queues `count` reflections of ten 16-byte attributes for the adapter's ambassador.
void queueReflections(int count) {
    // One map and one tag, captured by shared pointer in every queued callback, so queueing 50,000
    // reflections builds these values once. Attribute handles run from 2 to 11, each value sixteen
    // bytes of its index.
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
}

}  // namespace

int main(int argc, char** argv) {
    // A non-numeric argument makes atol return 0, which gives no batches.
    const long total = argc > 1 ? std::atol(argv[1]) : 1000000;
    const bool checkMemory = !(argc > 2 && std::string(argv[2]) == "--no-memory-check");
    const int batch = 50000;
    // Whole batches only: 1,234,567 operations give 24 batches, so 1,200,000 are run and expected.
    const long batches = total / batch;
    // A heap of fixed size, touched at start, so that its growth does not hide
    // or fake the library's.
    env = startJvm(KELVORAN_JAVA_JAR, {{const_cast<char*>("-Xms64m"), nullptr},
                                       {const_cast<char*>("-Xmx64m"), nullptr},
                                       {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                       {const_cast<char*>("-XX:+AlwaysPreTouch"), nullptr}});
    loadAdapterLibrary(env, KELVORAN_EVOLVED_LIBRARY);
    jvmtiEnv* jvmti = startJvmti();
    require(jvmti != nullptr, "JVMTI");

    // Bare mode: the updates go nowhere and cost the stand-in nothing, so the
    // figures show the library's own memory.
    standin1516e::reset();
    standin1516e::setBare(true);
    jclass adapterClass = env->FindClass("krelvo/orvane/impl/hla1516eCpp/Kelvoran");
    jobject adapter = env->NewObject(adapterClass, env->GetMethodID(adapterClass, "<init>", "()V"));
    env->CallVoidMethod(adapter, env->GetMethodID(adapterClass, "initInstance", "()V"));
    jclass callbacksClass = env->FindClass("kelvoran/test/EmptyCallbacks");
    jobject callbacks = env->NewObject(callbacksClass, env->GetMethodID(callbacksClass, "<init>", "()V"));
    jclass stringClass = env->FindClass("java/lang/String");
    env->CallVoidMethod(adapter,
                        env->GetMethodID(adapterClass, "connect",
                                         "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V"),
                        callbacks, env->NewObjectArray(0, stringClass, nullptr), env->NewStringUTF(""));
    // Only a Java exception thrown by connect can stop the run here.
    require(true, "connect");

    jobjectArray names = env->NewObjectArray(10, stringClass, nullptr);
    jobjectArray values = env->NewObjectArray(10, env->FindClass("[B"), nullptr);
    for (int i = 0; i < 10; ++i) {
        // The names attribute0 to attribute9 and values of sixteen bytes each are built once and
        // reused for every update.
        env->SetObjectArrayElement(names, i, env->NewStringUTF(("attribute" + std::to_string(i)).c_str()));
        env->SetObjectArrayElement(values, i, javaBytes(std::vector<unsigned char>(16, static_cast<unsigned char>(i))));
    }
    jbyteArray instance = javaBytes(standin1516e::bytes(standin1516e::objectInstanceHandle(1).encode()));
    jbyteArray tag = javaBytes({7});
    jclass loops = env->FindClass("kelvoran/test/Loops");
    // Loops.updates sends `count` updates from Java in a single call, so a batch costs one native
    // crossing from here.
    jmethodID updates = env->GetStaticMethodID(
        loops, "updates", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;[B[Ljava/lang/String;[[B[BI)J");
    jmethodID tick = env->GetStaticMethodID(loops, "tick", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;)J");
    // The long counter EmptyCallbacks keeps of the reflections delivered to it, read after each
    // tick.
    jfieldID reflections = env->GetFieldID(callbacksClass, "reflections", "J");
    require(updates != nullptr && tick != nullptr && reflections != nullptr, "setup");

    long warmKiB = 0;
    JniRoots warmRoots;
    std::printf("%10s %12s %12s %10s %10s\n", "operations", "resident KiB", "reflections", "JNI global", "JNI local");
    for (long b = 1; b <= batches; ++b) {
        env->CallStaticLongMethod(loops, updates, adapter, instance, names, values, tag, batch);
        require(true, "updateAttributeValues0");
        // The batch's reflections are queued after its updates and all delivered by the tick that
        // follows.
        queueReflections(batch);
        env->CallStaticLongMethod(loops, tick, adapter);
        require(true, "tick");
        const long kib = residentKiB();
        const JniRoots roots = countJniRoots(jvmti);
        std::printf("%10ld %12ld %12lld %10ld %10ld\n", b * batch, kib,
                    static_cast<long long>(env->GetLongField(callbacks, reflections)), roots.global, roots.local);
        // Warm-up ends at batch max(2, batches / 5): batch 4 of 20 at the default million, batch 2
        // when there are five. With fewer than two batches the mark is never reached and the warm
        // figures stay zero.
        if (b == std::max(2L, batches / 5)) {  // after warm-up
            warmKiB = kib;
            warmRoots = roots;
        }
    }
    const long finalKiB = residentKiB();
    const JniRoots finalRoots = countJniRoots(jvmti);
    const long long received = env->GetLongField(callbacks, reflections);
    // Measured from the warm-up mark, so start-up growth of the VM and the library is left out.
    const long growthKiB = finalKiB - warmKiB;
    std::printf("resident after warm-up %ld KiB, at the end %ld KiB (%+ld KiB); reflections received %lld\n", warmKiB,
                finalKiB, growthKiB, received);
    bool ok = true;
    // Every queued reflection must arrive: the count is compared with the exact number queued,
    // batches times batch.
    if (received != batches * batch) {
        std::printf("FAILED: %lld reflections received, %ld sent\n", received, batches * batch);
        ok = false;
    }
    // A leak of even a few bytes per operation would show as megabytes here.
    if (checkMemory && growthKiB > 8 * 1024) {
        std::printf("FAILED: resident memory grew by %ld KiB after warm-up\n", growthKiB);
        ok = false;
    }
    // Any rise in either count after warm-up fails the run, however small.
    if (finalRoots.global > warmRoots.global || finalRoots.local > warmRoots.local) {
        std::printf("FAILED: JNI references grew (global %ld -> %ld, local %ld -> %ld)\n", warmRoots.global,
                    finalRoots.global, warmRoots.local, finalRoots.local);
        ok = false;
    }
    // The summary takes the form of a test count: the whole run counts as one test.
    std::printf("%d passed, %d failed\n", ok ? 1 : 0, ok ? 0 : 1);
    return ok ? 0 : 1;
}
