// The road of one update, measured: Java calling the library's natives
// against the stand-in RTI in bare mode (services do nothing beyond receiving
// their arguments), side by side with C++ loops that make the same RTI calls
// directly. Prints nanoseconds per operation (median of several rounds after
// a warm-up) and the ratio of the library's path to each C++ baseline.
//
// usage: kelvoran_bench [rounds] [--only update]

#include <jni.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <RTI/NullFederateAmbassador.h>
#include <RTI/RTI1516.h>
#include <standin1516e/Control.h>

#include "vm_start.h"

namespace {

using Clock = std::chrono::steady_clock;

JNIEnv* env = nullptr;

void check(bool ok, const char* what) {
    if (ok && !env->ExceptionCheck()) return;
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    std::fprintf(stderr, "benchmark setup failed: %s\n", what);
    std::exit(1);
}

jclass findClass(const char* name) {
    jclass cls = env->FindClass(name);
    check(cls != nullptr, name);
    return cls;
}

jobject newObject(const char* className) {
    jclass cls = findClass(className);
    jobject object = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
    check(object != nullptr, className);
    return object;
}

jbyteArray javaBytes(const std::vector<unsigned char>& bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

// One set of named values: what an update or an interaction carries.
struct Payload {
    std::vector<std::wstring> names;
    std::vector<std::vector<unsigned char>> values;
};

Payload payload(const wchar_t* prefix, int count, std::size_t size) {
    Payload p;
    for (int i = 0; i < count; ++i) {
        p.names.push_back(prefix + std::to_wstring(i));
        std::vector<unsigned char> value(size);
        for (std::size_t b = 0; b < size; ++b) value[b] = static_cast<unsigned char>(b + i);
        p.values.push_back(value);
    }
    return p;
}

jobjectArray javaNames(const Payload& p) {
    jobjectArray names = env->NewObjectArray(static_cast<jsize>(p.names.size()), findClass("java/lang/String"), nullptr);
    for (std::size_t i = 0; i < p.names.size(); ++i) {
        std::string narrow(p.names[i].begin(), p.names[i].end());
        env->SetObjectArrayElement(names, static_cast<jsize>(i), env->NewStringUTF(narrow.c_str()));
    }
    return names;
}

jobjectArray javaValues(const Payload& p) {
    jobjectArray values = env->NewObjectArray(static_cast<jsize>(p.values.size()), findClass("[B"), nullptr);
    for (std::size_t i = 0; i < p.values.size(); ++i) {
        env->SetObjectArrayElement(values, static_cast<jsize>(i), javaBytes(p.values[i]));
    }
    return values;
}

// Median of `rounds` measurements of ns per operation, after one warm-up round.
double median(int rounds, const std::function<double()>& nsPerOp) {
    nsPerOp();
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) samples.push_back(nsPerOp());
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

template <class Body>
double timeLoop(int count, Body&& body) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) body();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / count;
}

void printRow(const char* path, const char* what, double ns, double library) {
    if (ns == library) {
        std::printf("%-30s %-34s %10.0f\n", path, what, ns);
    } else {
        std::printf("%-30s %-34s %10.0f %8.2fx\n", path, what, ns, library / ns);
    }
}

// The tag as the library hands it to the RTI: the Java bytes and a zero byte.
rti1516e::VariableLengthData rtiTag(const std::vector<unsigned char>& tag) {
    std::vector<unsigned char> withZero(tag);
    withZero.push_back(0);
    return rti1516e::VariableLengthData(withZero.data(), withZero.size());
}

struct Bench {
    int rounds;
    jobject adapter;
    jclass loops;
    rti1516e::RTIambassador* rti;  // a second ambassador, for the C++ baselines
    std::vector<unsigned char> tag{1, 2, 3, 4};

    void update(const char* label, const Payload& p, int count) {
        const auto instanceBytes = standin1516e::bytes(standin1516e::objectInstanceHandle(1).encode());
        jbyteArray instance = javaBytes(instanceBytes);
        jobjectArray names = javaNames(p);
        jobjectArray values = javaValues(p);
        jbyteArray jtag = javaBytes(tag);
        jmethodID updates = env->GetStaticMethodID(
            loops, "updates", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;[B[Ljava/lang/String;[[B[BI)J");
        const double library = median(rounds, [&] {
            jlong ns = env->CallStaticLongMethod(loops, updates, adapter, instance, names, values, jtag, count);
            check(true, "updateAttributeValues0");
            return static_cast<double>(ns) / count;
        });
        const double resolving = median(rounds, [&] {
            return timeLoop(count, [&] {
                rti1516e::VariableLengthData encoded(instanceBytes.data(), instanceBytes.size());
                auto object = rti->decodeObjectInstanceHandle(encoded);
                auto objectClass = rti->getKnownObjectClassHandle(object);
                rti1516e::AttributeHandleValueMap map;
                for (std::size_t i = 0; i < p.names.size(); ++i) {
                    map[rti->getAttributeHandle(objectClass, p.names[i])] =
                        rti1516e::VariableLengthData(p.values[i].data(), p.values[i].size());
                }
                rti->updateAttributeValues(object, map, rtiTag(tag));
            });
        });
        auto object = rti->decodeObjectInstanceHandle(rti1516e::VariableLengthData(instanceBytes.data(), instanceBytes.size()));
        auto objectClass = rti->getKnownObjectClassHandle(object);
        std::vector<rti1516e::AttributeHandle> handles;
        for (const auto& name : p.names) handles.push_back(rti->getAttributeHandle(objectClass, name));
        const double resolvedOnce = median(rounds, [&] {
            return timeLoop(count, [&] {
                rti1516e::AttributeHandleValueMap map;
                for (std::size_t i = 0; i < handles.size(); ++i) {
                    map[handles[i]] = rti1516e::VariableLengthData(p.values[i].data(), p.values[i].size());
                }
                rti->updateAttributeValues(object, map, rtiTag(tag));
            });
        });
        printRow(label, "Java -> library -> RTI", library, library);
        printRow("", "C++, names resolved each call", resolving, library);
        printRow("", "C++, handles resolved once", resolvedOnce, library);
    }

    void interaction(const Payload& p, int count) {
        const auto classBytes = standin1516e::bytes(standin1516e::interactionClassHandle(2).encode());
        jbyteArray interactionClass = javaBytes(classBytes);
        jobjectArray names = javaNames(p);
        jobjectArray values = javaValues(p);
        jbyteArray jtag = javaBytes(tag);
        jmethodID interactions = env->GetStaticMethodID(
            loops, "interactions", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;[B[Ljava/lang/String;[[B[BI)J");
        const double library = median(rounds, [&] {
            jlong ns = env->CallStaticLongMethod(loops, interactions, adapter, interactionClass, names, values, jtag, count);
            check(true, "sendInteraction0");
            return static_cast<double>(ns) / count;
        });
        const double resolving = median(rounds, [&] {
            return timeLoop(count, [&] {
                auto cls = rti->decodeInteractionClassHandle(rti1516e::VariableLengthData(classBytes.data(), classBytes.size()));
                rti1516e::ParameterHandleValueMap map;
                for (std::size_t i = 0; i < p.names.size(); ++i) {
                    map[rti->getParameterHandle(cls, p.names[i])] =
                        rti1516e::VariableLengthData(p.values[i].data(), p.values[i].size());
                }
                rti->sendInteraction(cls, map, rtiTag(tag));
            });
        });
        auto cls = rti->decodeInteractionClassHandle(rti1516e::VariableLengthData(classBytes.data(), classBytes.size()));
        std::vector<rti1516e::ParameterHandle> handles;
        for (const auto& name : p.names) handles.push_back(rti->getParameterHandle(cls, name));
        const double resolvedOnce = median(rounds, [&] {
            return timeLoop(count, [&] {
                rti1516e::ParameterHandleValueMap map;
                for (std::size_t i = 0; i < handles.size(); ++i) {
                    map[handles[i]] = rti1516e::VariableLengthData(p.values[i].data(), p.values[i].size());
                }
                rti->sendInteraction(cls, map, rtiTag(tag));
            });
        });
        printRow("interaction, 5 x 16 bytes", "Java -> library -> RTI", library, library);
        printRow("", "C++, names resolved each call", resolving, library);
        printRow("", "C++, handles resolved once", resolvedOnce, library);
    }

    // Queues `count` reflections of the payload for an ambassador.
    static void queueReflections(const Payload& p, int count, int ambassador) {
        auto map = std::make_shared<rti1516e::AttributeHandleValueMap>();
        for (std::size_t i = 0; i < p.values.size(); ++i) {
            (*map)[standin1516e::attributeHandle(static_cast<long long>(i + 2))] =
                rti1516e::VariableLengthData(p.values[i].data(), p.values[i].size());
        }
        auto tag = std::make_shared<rti1516e::VariableLengthData>(standin1516e::data({1, 2, 3, 4, 0}));
        const auto object = standin1516e::objectInstanceHandle(1);
        const auto producer = standin1516e::federateHandle(1);
        for (int i = 0; i < count; ++i) {
            standin1516e::queueCallback(
                [map, tag, object, producer](rti1516e::FederateAmbassador& fa) {
                    fa.reflectAttributeValues(object, *map, *tag, rti1516e::RECEIVE, rti1516e::RELIABLE,
                                              rti1516e::SupplementalReflectInfo(producer));
                },
                ambassador);
        }
    }

    void reflect(const Payload& p, int count, int libraryAmbassador, int cppAmbassador) {
        jmethodID tick = env->GetStaticMethodID(loops, "tick", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;)J");
        const double library = median(rounds, [&] {
            queueReflections(p, count, libraryAmbassador);
            jlong ns = env->CallStaticLongMethod(loops, tick, adapter);
            check(true, "tick");
            return static_cast<double>(ns) / count;
        });
        const double native = median(rounds, [&] {
            queueReflections(p, count, cppAmbassador);
            const auto start = Clock::now();
            while (rti->evokeMultipleCallbacks(0.0, 0.0)) {
            }
            return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / count;
        });
        printRow("reflect, 10 x 16 bytes", "RTI -> library -> Java method", library, library);
        printRow("", "RTI -> empty C++ ambassador", native, library);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const bool updateOnly = argc > 3 && std::strcmp(argv[2], "--only") == 0 && std::strcmp(argv[3], "update") == 0;
    env = startJvm(KELVORAN_JAVA_JAR, {{const_cast<char*>("-Xms256m"), nullptr}});
    loadAdapterLibrary(env, KELVORAN_EVOLVED_LIBRARY);

    standin1516e::reset();
    standin1516e::setBare(true);
    jobject adapter = newObject("krelvo/orvane/impl/hla1516eCpp/Kelvoran");
    jclass adapterClass = env->GetObjectClass(adapter);
    env->CallVoidMethod(adapter, env->GetMethodID(adapterClass, "initInstance", "()V"));
    env->CallVoidMethod(adapter,
                        env->GetMethodID(adapterClass, "connect",
                                         "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V"),
                        newObject("kelvoran/test/EmptyCallbacks"),
                        env->NewObjectArray(0, findClass("java/lang/String"), nullptr), env->NewStringUTF(""));
    check(true, "connect");

    rti1516e::NullFederateAmbassador empty;
    rti1516e::RTIambassadorFactory factory;
    auto created = factory.createRTIambassador();
    std::unique_ptr<rti1516e::RTIambassador> rti(created.release());
    rti->connect(empty, rti1516e::HLA_EVOKED, L"");

    Bench bench{rounds, adapter, findClass("kelvoran/test/Loops"), rti.get()};
    std::printf("%-30s %-34s %10s %9s\n", "path", "", "ns/op", "library/");
    bench.update("update, 10 x 16 bytes", payload(L"attribute", 10, 16), 100000);
    if (!updateOnly) {
        bench.update("update, 1 x 1 KiB", payload(L"attribute", 1, 1024), 100000);
        bench.reflect(payload(L"attribute", 10, 16), 100000, 0, 1);
        bench.interaction(payload(L"parameter", 5, 16), 100000);
    }
    return 0;
}
