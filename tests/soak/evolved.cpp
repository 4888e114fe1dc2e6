// The soak pair of the HLA Evolved library: one adapter object is sender and
// receiver (connect makes its federate ambassador; no join is needed in bare
// mode), updating through the Java loop of kelvoran.test.Loops.
#include <memory>
#include <vector>

#include <standin1516e/Control.h>

#include "soak.h"
#include "vm_start.h"

namespace {

class EvolvedPair : public SoakPair {
public:
    explicit EvolvedPair(JNIEnv* env) : env_(env) {
        standin1516e::reset();
        standin1516e::setBare(true);
        jclass adapterClass = env->FindClass("krelvo/orvane/impl/hla1516eCpp/Kelvoran");
        soakRequire(adapterClass != nullptr, "Kelvoran class");
        adapter_ = soakNew(env, "krelvo/orvane/impl/hla1516eCpp/Kelvoran");
        // initInstance runs before connect, the same order tests/soak.cpp uses.
        env->CallVoidMethod(adapter_, env->GetMethodID(adapterClass, "initInstance", "()V"));
        soakRequire(true, "initInstance");
        callbacks_ = soakNew(env, "kelvoran/test/EmptyCallbacks");
        jclass stringClass = env->FindClass("java/lang/String");
        // connect takes the callbacks object, an empty String array and an empty string.
        env->CallVoidMethod(adapter_,
                            env->GetMethodID(adapterClass, "connect",
                                             "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V"),
                            callbacks_, env->NewObjectArray(0, stringClass, nullptr), env->NewStringUTF(""));
        // soakRequire(true, ...) only checks for an exception pending from connect.
        soakRequire(true, "connect");
        names_ = soakNames(env);
        values_ = soakValues(env);
        const auto instance = standin1516e::bytes(standin1516e::objectInstanceHandle(1).encode());
        instance_ = soakBytes(env, instance.data(), static_cast<int>(instance.size()));
        const unsigned char tag[] = {7};
        tag_ = soakBytes(env, tag, 1);
        // Loops holds the update loop and the tick in Java, so each costs one native crossing from
        // here per batch.
        loops_ = env->FindClass("kelvoran/test/Loops");
        soakRequire(loops_ != nullptr, "Loops class");
        updates_ = env->GetStaticMethodID(
            loops_, "updates", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;[B[Ljava/lang/String;[[B[BI)J");
        tick_ = env->GetStaticMethodID(loops_, "tick", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;)J");
        reflections_ = env->GetFieldID(env->GetObjectClass(callbacks_), "reflections", "J");
        soakRequire(updates_ != nullptr && tick_ != nullptr && reflections_ != nullptr, "setup");
    }

    const char* title() const override { return "HLA Evolved (libKelvoranEvolved): one adapter"; }

    void updates(int count) override {
        // `count` is passed on to Java, which makes all the updates; the long returned is not
        // used.
        env_->CallStaticLongMethod(loops_, updates_, adapter_, instance_, names_, values_, tag_, count);
    }

    void queueReflections(int count, std::function<void()> inside) override {
        // One map of attribute handles 2 to 11 with sixteen-byte values, shared by pointer with
        // every queued callback rather than built per reflection.
        auto values = std::make_shared<rti1516e::AttributeHandleValueMap>();
        for (int i = 0; i < 10; ++i) {
            std::vector<unsigned char> value(16, static_cast<unsigned char>(i));
            (*values)[standin1516e::attributeHandle(i + 2)] = standin1516e::data(value);
        }
        auto tag = std::make_shared<rti1516e::VariableLengthData>(standin1516e::data({7, 0}));
        for (int i = 0; i < count; ++i) {
            standin1516e::queueCallback([values, tag](rti1516e::FederateAmbassador& federate) {
                federate.reflectAttributeValues(standin1516e::objectInstanceHandle(1), *values, *tag,
                                                rti1516e::RECEIVE, rti1516e::RELIABLE,
                                                rti1516e::SupplementalReflectInfo(standin1516e::federateHandle(1)));
            });
        }
        // No ambassador argument, as there is only the one connect made; queued last so `inside`
        // runs during the tick after every reflection of the batch.
        standin1516e::queueCallback([inside](rti1516e::FederateAmbassador&) { inside(); });
    }

    // Loops.tick also returns a long, which is not used here.
    void tick() override { env_->CallStaticLongMethod(loops_, tick_, adapter_); }

    // The counter kept by the EmptyCallbacks object given to connect.
    long long reflections() override { return env_->GetLongField(callbacks_, reflections_); }

private:
    JNIEnv* env_;
    jobject adapter_ = nullptr, callbacks_ = nullptr;
    jobjectArray names_ = nullptr, values_ = nullptr;
    jbyteArray instance_ = nullptr, tag_ = nullptr;
    jclass loops_ = nullptr;
    jmethodID updates_ = nullptr, tick_ = nullptr;
    jfieldID reflections_ = nullptr;
};

}  // namespace

std::unique_ptr<SoakPair> makeSoakPair(JNIEnv* env) {
    // The natives must be loaded before the constructor calls initInstance and connect.
    loadAdapterLibrary(env, KELVORAN_SOAK_LIBRARY);
    return std::make_unique<EvolvedPair>(env);
}

// connect makes the federate ambassador here: no join/resign cycles.
bool prepareJoinCycles(JNIEnv*, JoinCycles&) { return false; }

void prepareFederateCycles(JNIEnv* env, FederateCycles& cycles) {
    loadAdapterLibrary(env, KELVORAN_SOAK_LIBRARY);
    cycles = FederateCycles{"HLA Evolved (libKelvoranEvolved): federates joining, updating and resigning",
                            "kelvoran/test/FederateCycles"};
}
