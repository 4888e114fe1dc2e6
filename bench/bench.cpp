// The road of one update, measured: Java calling the library's natives
// against the stand-in RTI in bare mode (services do nothing beyond receiving
// their arguments), side by side with C++ loops that make the same RTI calls
// directly. Prints nanoseconds per operation (median of several rounds after
// a warm-up) and the ratio of the library's path to each C++ baseline.
//
// Under each path one more line tells what the library's extra time (over the
// C++ baseline that makes the same RTI calls) is made of: the JNI calls that
// the library makes for one operation, each group timed here on its own with
// the path's own Java data, and the rest (the call from Java into the native,
// the C++ copies and conversions, the exception guard). The JNI figures are
// estimates: timed outside a native method, in tight loops.
//
// usage: kelvoran_bench [rounds] [--only PATH] [--count N] [--no-header]
//   PATH: update (10 x 16 bytes), update1k, reflect, interaction
//   N:    operations per round (default 100000); small counts serve
//         instruction counts under callgrind (scripts/callgrind.sh)
//   --no-header: no header line (scripts/bench.sh prints one table of
//         the three libraries' programs)

#include <jni.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <RTI/NullFederateAmbassador.h>
#include <RTI/RTI1516.h>
#include <standin1516e/Control.h>

#include "bench.h"

namespace {

using namespace bench;

using Bytes = StackBytes<rti1516e::VariableLengthData>;

// A C++ federate ambassador that does for each reflection the RTI work the
// library does: the class lookup, one name lookup per attribute, and a copy
// of every name and value (into C++ strings, where the library makes Java
// strings).
class LookingUpAmbassador : public rti1516e::NullFederateAmbassador {
public:
    rti1516e::RTIambassador* rti = nullptr;
    std::size_t seen = 0;  // bytes of names and values copied, so that no copy can be left out

    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const&, rti1516e::OrderType, rti1516e::TransportationType,
                                rti1516e::SupplementalReflectInfo) override {
        const rti1516e::ObjectClassHandle objectClass = rti->getKnownObjectClassHandle(theObject);
        std::vector<std::string> names, values;
        names.reserve(theAttributeValues.size());
        values.reserve(theAttributeValues.size());
        for (const auto& entry : theAttributeValues) {
            const std::wstring name = rti->getAttributeName(objectClass, entry.first);
            names.emplace_back(name.begin(), name.end());
            const auto* bytes = static_cast<const char*>(entry.second.data());
            values.emplace_back(bytes, bytes + entry.second.size());
        }
        for (std::size_t i = 0; i < names.size(); ++i) seen += names[i].size() + values[i].size();
    }
};

// Keeps the results of timed JNI calls alive.
long long jniSink = 0;

struct Bench {
    Options options;
    int rounds;
    jobject adapter;
    jobject callbacks;  // the adapter's Java callback object
    jclass loops;
    rti1516e::RTIambassador* rti;        // a second ambassador, for the C++ baselines
    rti1516e::RTIambassador* lookingUp;  // a third, whose federate ambassador looks names up
    std::vector<unsigned char> tag{1, 2, 3, 4};

    static constexpr int kJniCount = 20000;  // operations per timing of a JNI group

    // ns per run of `body`, median of the rounds.
    template <class Body>
    double each(int count, Body&& body) {
        return median(rounds, [&] { return timeLoop(count, body); });
    }

    // The JNI calls that updateAttributeValues0 and sendInteraction0 make for
    // one operation of n names and values, by group.
    std::vector<Part> sendingJni(jbyteArray handle, jobjectArray names, jobjectArray values, jbyteArray jtag) {
        const jsize n = env->GetArrayLength(names);
        const double state = each(kJniCount, [&] {
            jclass cls = env->GetObjectClass(adapter);
            jfieldID field = env->GetFieldID(cls, "_statePtr", "J");
            env->DeleteLocalRef(cls);
            jniSink += env->GetLongField(adapter, field);
        });
        // The library holds the two element classes from its first use on.
        jclass stringClass = env->FindClass("java/lang/String");
        jclass bytesClass = env->FindClass("[B");
        jchar units[256];
        const double nameCopies = each(kJniCount, [&] {
            for (jsize i = 0; i < n; ++i) {
                auto name = static_cast<jstring>(env->GetObjectArrayElement(names, i));
                jniSink += env->IsInstanceOf(name, stringClass);
                const jsize length = env->GetStringLength(name);
                env->GetStringRegion(name, 0, length, units);
                jniSink += units[0];
                env->DeleteLocalRef(name);
            }
        });
        std::vector<jbyte> copy;
        const double valueCopies = each(kJniCount, [&] {
            for (jsize i = 0; i < n; ++i) {
                auto value = static_cast<jbyteArray>(env->GetObjectArrayElement(values, i));
                jniSink += env->IsInstanceOf(value, bytesClass);
                const jsize length = env->GetArrayLength(value);
                copy.resize(static_cast<std::size_t>(length) + 1);
                env->GetByteArrayRegion(value, 0, length, copy.data());
                env->DeleteLocalRef(value);
            }
        });
        const double byteCopies = each(kJniCount, [&] {
            for (jbyteArray array : {handle, jtag}) {
                const jsize length = env->GetArrayLength(array);
                copy.resize(static_cast<std::size_t>(length) + 1);
                env->GetByteArrayRegion(array, 0, length, copy.data());
            }
        });
        env->DeleteLocalRef(stringClass);
        env->DeleteLocalRef(bytesClass);
        return {{"state", 1, state}, {"names", n, nameCopies}, {"values", n, valueCopies}, {"handle+tag", 2, byteCopies}};
    }

    // Median ns per call of the Java loop `method` of kelvoran.test.Loops
    // (updates or interactions), which calls its native options.count times.
    double javaLoop(const char* method, jbyteArray handle, jobjectArray names, jobjectArray values, jbyteArray jtag) {
        return bench::javaLoop(options, loops, method,
                               "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;[B[Ljava/lang/String;[[B[BI)J",
                               {jobjectValue(adapter), jobjectValue(handle), jobjectValue(names), jobjectValue(values),
                                jobjectValue(jtag)});
    }

    static void printSending(const char* label, double library, double resolving, double resolvedOnce,
                             const std::vector<Part>& jni) {
        bench::printSending(label, library, resolving, resolvedOnce);
        printExtra("names resolved each call", library, resolving, jni);
    }

    void update(const char* label, const Payload& p, int count) {
        const auto instanceBytes = standin1516e::bytes(standin1516e::objectInstanceHandle(1).encode());
        jbyteArray instance = javaBytes(instanceBytes);
        jobjectArray names = javaNames(p);
        jobjectArray values = javaValues(p);
        jbyteArray jtag = javaBytes(tag);
        const double library = javaLoop("updates", instance, names, values, jtag);
        // What the library asks of the RTI, made the way the library makes it:
        // each map entry refers to the value's bytes, the handle bytes and the
        // tag (with its zero byte) are copies on the stack that the RTI's
        // buffers refer to.
        const double resolving = each(count, [&] {
            auto object = rti->decodeObjectInstanceHandle(Bytes(instanceBytes, false).data);
            auto objectClass = rti->getKnownObjectClassHandle(object);
            rti1516e::AttributeHandleValueMap map;
            for (std::size_t i = 0; i < p.names.size(); ++i) {
                map[rti->getAttributeHandle(objectClass, p.names[i])].setDataPointer(bytesOf(p, i), p.values[i].size());
            }
            rti->updateAttributeValues(object, map, Bytes(tag, true).data);
        });
        auto object = rti->decodeObjectInstanceHandle(Bytes(instanceBytes, false).data);
        auto objectClass = rti->getKnownObjectClassHandle(object);
        std::vector<rti1516e::AttributeHandle> handles;
        for (const auto& name : p.names) handles.push_back(rti->getAttributeHandle(objectClass, name));
        const double resolvedOnce = each(count, [&] {
            rti1516e::AttributeHandleValueMap map;
            for (std::size_t i = 0; i < handles.size(); ++i) {
                map[handles[i]].setDataPointer(bytesOf(p, i), p.values[i].size());
            }
            rti->updateAttributeValues(object, map, Bytes(tag, true).data);
        });
        printSending(label, library, resolving, resolvedOnce, sendingJni(instance, names, values, jtag));
    }

    void interaction(const Payload& p, int count) {
        const auto classBytes = standin1516e::bytes(standin1516e::interactionClassHandle(2).encode());
        jbyteArray interactionClass = javaBytes(classBytes);
        jobjectArray names = javaNames(p);
        jobjectArray values = javaValues(p);
        jbyteArray jtag = javaBytes(tag);
        const double library = javaLoop("interactions", interactionClass, names, values, jtag);
        const double resolving = each(count, [&] {
            auto cls = rti->decodeInteractionClassHandle(Bytes(classBytes, false).data);
            rti1516e::ParameterHandleValueMap map;
            for (std::size_t i = 0; i < p.names.size(); ++i) {
                map[rti->getParameterHandle(cls, p.names[i])].setDataPointer(bytesOf(p, i), p.values[i].size());
            }
            rti->sendInteraction(cls, map, Bytes(tag, true).data);
        });
        auto cls = rti->decodeInteractionClassHandle(Bytes(classBytes, false).data);
        std::vector<rti1516e::ParameterHandle> handles;
        for (const auto& name : p.names) handles.push_back(rti->getParameterHandle(cls, name));
        const double resolvedOnce = each(count, [&] {
            rti1516e::ParameterHandleValueMap map;
            for (std::size_t i = 0; i < handles.size(); ++i) {
                map[handles[i]].setDataPointer(bytesOf(p, i), p.values[i].size());
            }
            rti->sendInteraction(cls, map, Bytes(tag, true).data);
        });
        printSending("interaction, 5 x 16 bytes", library, resolving, resolvedOnce,
                     sendingJni(interactionClass, names, values, jtag));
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

    // ns per reflection of the queued callbacks of `ambassador`, evoked through `evoker`.
    double evokeAll(const Payload& p, int count, int ambassador, rti1516e::RTIambassador* evoker) {
        return deliverAll(
            rounds, count, [&] { queueReflections(p, count, ambassador); },
            [&] { return evoker->evokeMultipleCallbacks(0.0, 0.0); });
    }

    // The JNI calls that one reflection of the payload costs the library, by group.
    std::vector<Part> reflectingJni(const Payload& p) {
        const auto n = static_cast<jsize>(p.values.size());
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        const double frame = each(kJniCount, [&] {
            JNIEnv* found = nullptr;
            for (int i = 0; i < 2; ++i) vm->GetEnv(reinterpret_cast<void**>(&found), JNI_VERSION_1_2);
            jniSink += found->ExceptionOccurred() != nullptr;
            found->PushLocalFrame(16);
            found->PopLocalFrame(nullptr);
        });
        // The library holds the String class (a global reference).
        jclass stringClass = findClass("java/lang/String");
        const double arrays = each(kJniCount, [&] {
            jniSink += env->ExceptionCheck();
            jobjectArray first = env->NewObjectArray(n, stringClass, nullptr);
            jobjectArray second = env->NewObjectArray(n, stringClass, nullptr);
            env->DeleteLocalRef(first);
            env->DeleteLocalRef(second);
        });
        jobjectArray names = env->NewObjectArray(n, stringClass, nullptr);
        jobjectArray values = env->NewObjectArray(n, stringClass, nullptr);
        std::vector<std::vector<jchar>> valueChars;
        for (const auto& value : p.values) valueChars.emplace_back(value.begin(), value.end());
        // What the bare stand-in names every attribute: the library keeps its
        // Java string (a global reference) and hands it out again.
        const jchar nameChars[] = {'b', 'a', 'r', 'e'};
        jstring keptName = env->NewString(nameChars, 4);
        // The values' references go with a frame, as in the library (there
        // the callback's own frame, for up to 32 entries).
        const double strings = each(kJniCount, [&] {
            env->PushLocalFrame(n);
            for (jsize i = 0; i < n; ++i) {
                const auto& chars = valueChars[static_cast<std::size_t>(i)];
                jstring value = env->NewString(chars.data(), static_cast<jsize>(chars.size()));
                env->SetObjectArrayElement(values, i, value);
                env->SetObjectArrayElement(names, i, keptName);
            }
            env->PopLocalFrame(nullptr);
        });
        const auto handleBytes = standin1516e::bytes(standin1516e::objectInstanceHandle(1).encode());
        const std::vector<unsigned char> tagBytes{1, 2, 3, 4, 0};
        const double byteArrays = each(kJniCount, [&] {
            for (const auto* bytes : {&tagBytes, &handleBytes, &handleBytes}) {
                jniSink += env->ExceptionCheck();
                jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes->size()));
                env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes->size()),
                                        reinterpret_cast<const jbyte*>(bytes->data()));
                env->DeleteLocalRef(array);
            }
        });
        jbyteArray instance = javaBytes(handleBytes);
        jbyteArray jtag = javaBytes(tagBytes);
        jclass callbackClass = env->GetObjectClass(callbacks);
        jmethodID reflectMethod = env->GetMethodID(callbackClass, "reflectAttributeValues",
                                                   "([B[Ljava/lang/String;[Ljava/lang/String;[BII[BI[B)V");
        const double javaCall = each(kJniCount, [&] {
            jniSink += env->ExceptionCheck();
            env->CallVoidMethod(callbacks, reflectMethod, instance, names, values, jtag, 0, 0, nullptr, -1, instance);
        });
        check(true, "reflectAttributeValues");
        return {{"frame", 1, frame},
                {"arrays", 1, arrays},
                {"values", n, strings},
                {"byte[]s", 3, byteArrays},
                {"Java call", 1, javaCall}};
    }

    void reflect(const Payload& p, int count) {
        const double library =
            javaTicks(options, loops, "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;)J", adapter,
                      [&] { queueReflections(p, count, kLibraryAmbassador); });
        const double empty = evokeAll(p, count, kEmptyAmbassador, rti);
        const double looking = evokeAll(p, count, kLookingUpAmbassador, lookingUp);
        printReflecting("reflect, 10 x 16 bytes", library, empty, looking);
        printExtra("the C++ ambassador with names", library, looking, reflectingJni(p));
    }

    // The stand-in numbers ambassadors in the order of their first service (connect).
    static constexpr int kLibraryAmbassador = 0;
    static constexpr int kEmptyAmbassador = 1;
    static constexpr int kLookingUpAmbassador = 2;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = start(argc, argv, KELVORAN_EVOLVED_LIBRARY);
    const int count = options.count;

    standin1516e::reset();
    standin1516e::setBare(true);
    jobject adapter = newObject("krelvo/orvane/impl/hla1516eCpp/Kelvoran");
    jobject callbacks = newObject("kelvoran/test/EmptyCallbacks");
    jclass adapterClass = env->GetObjectClass(adapter);
    env->CallVoidMethod(adapter, env->GetMethodID(adapterClass, "initInstance", "()V"));
    env->CallVoidMethod(adapter,
                        env->GetMethodID(adapterClass, "connect",
                                         "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V"),
                        callbacks, env->NewObjectArray(0, findClass("java/lang/String"), nullptr),
                        env->NewStringUTF(""));
    check(true, "connect");

    rti1516e::RTIambassadorFactory factory;
    auto newAmbassador = [&factory] {
        auto created = factory.createRTIambassador();
        return std::unique_ptr<rti1516e::RTIambassador>(created.release());
    };
    rti1516e::NullFederateAmbassador empty;
    auto rti = newAmbassador();
    rti->connect(empty, rti1516e::HLA_EVOKED, L"");
    LookingUpAmbassador lookingUpAmbassador;
    auto lookingUp = newAmbassador();
    lookingUpAmbassador.rti = lookingUp.get();
    lookingUp->connect(lookingUpAmbassador, rti1516e::HLA_EVOKED, L"");

    Bench bench{options,   options.rounds, adapter, callbacks, findClass("kelvoran/test/Loops"),
                rti.get(), lookingUp.get()};
    if (options.runs("update")) bench.update("update, 10 x 16 bytes", payload(L"attribute", 10, 16), count);
    if (options.runs("update1k")) bench.update("update, 1 x 1 KiB", payload(L"attribute", 1, 1024), count);
    if (options.runs("reflect")) bench.reflect(payload(L"attribute", 10, 16), count);
    if (options.runs("interaction")) bench.interaction(payload(L"parameter", 5, 16), count);
    return 0;
}
