// The soak pair of the HLA 1.3 library: two adapter objects, each connected
// and joined through the natives (the join makes the federate ambassador);
// the sender's updates go to the stand-in, the receiver's RTI ambassador
// delivers the reflections queued for it. The library records them during
// the RTI's tick and delivers them to Java after it, looking up each name,
// which the stand-in hands over as a new text the library must free: the
// stand-in's count of live texts must stay where it started.
//
// The callback queued behind each batch runs during the RTI's tick, before
// the batch reaches Java; the references the deliveries make are bounded by
// each delivery's own local frame.
#include <memory>
#include <vector>

#include <standin13/Control.h>

#include "joined_adapter.h"
#include "soak.h"
#include "vm_start.h"

namespace {

constexpr const char* kAdapter = "krelvo/orvane/impl/hlaNgCpp/Kelvoran";

class Hla13Pair : public SoakPair {
public:
    explicit Hla13Pair(JNIEnv* env) : env_(env) {
        standin13::reset();
        standin13::setBare(true);
        adapterClass_ = env->FindClass(kAdapter);
        soakRequire(adapterClass_ != nullptr, "Kelvoran class");
        sender_ = federate("sender", soakNew(env, "kelvoran/test/hla13/EmptyCallbacks"));
        callbacks_ = soakNew(env, "kelvoran/test/hla13/EmptyCallbacks");
        receiver_ = federate("receiver", callbacks_);
        receiverAmbassador_ = standin13::ambassadorCount() - 1;
        names_ = soakNames(env);
        values_ = soakValues(env);
        const unsigned char tag[] = {7};
        tag_ = soakBytes(env, tag, 1);
        update_ = env->GetMethodID(adapterClass_, "updateAttributeValues0", "(I[Ljava/lang/String;[[B[B[B)V");
        tick_ = env->GetMethodID(adapterClass_, "tick", "(DD)V");
        reflections_ = env->GetFieldID(env->GetObjectClass(callbacks_), "reflections", "J");
        soakRequire(update_ != nullptr && tick_ != nullptr && reflections_ != nullptr, "setup");
        soakRequire(standin13::textsCounted(), "the stand-in's release hook linked");
        textsAtStart_ = standin13::liveTexts();
    }

    const char* title() const override { return "HLA 1.3 (libKelvoran): a sender and a receiver"; }

    void updates(int count) override {
        for (int i = 0; i < count && !env_->ExceptionCheck(); ++i) {
            env_->CallVoidMethod(sender_, update_, jint{1}, names_, values_, tag_, nullptr);
        }
    }

    void queueReflections(int count, std::function<void()> inside) override {
        std::shared_ptr<RTI::AttributeHandleValuePairSet> values(RTI::AttributeSetFactory::create(10));
        for (RTI::ULong i = 0; i < 10; ++i) {
            const std::vector<char> value(16, static_cast<char>(i));
            values->add(i + 2, value.data(), static_cast<RTI::ULong>(value.size()));
        }
        // As the RTI delivers it: receive order (1), reliable transport (1).
        standin13::setReceivedContext(*values, 1, 1);
        for (int i = 0; i < count; ++i) {
            standin13::queueCallback(
                [values](RTI::FederateAmbassador& federate) { federate.reflectAttributeValues(1, *values, "\7"); },
                receiverAmbassador_);
        }
        // By now every batch before this one has reached Java, and each of
        // its name texts has been freed.
        const long textsAtStart = textsAtStart_;
        standin13::queueCallback(
            [inside, textsAtStart](RTI::FederateAmbassador&) {
                inside();
                soakRequire(standin13::liveTexts() == textsAtStart, "the stand-in's live texts flat over the reflections");
            },
            receiverAmbassador_);
    }

    void tick() override { env_->CallVoidMethod(receiver_, tick_, 0.0, 0.0); }

    long long reflections() override { return env_->GetLongField(callbacks_, reflections_); }

private:
    // A new adapter object, initialised, connected and joined as `type`.
    jobject federate(const char* type, jobject callbacks) {
        return joinedAdapter(env_, kAdapter, kJoinReturningInt, type, "Soak", callbacks);
    }

    JNIEnv* env_;
    jclass adapterClass_ = nullptr;
    jobject sender_ = nullptr, receiver_ = nullptr, callbacks_ = nullptr;
    int receiverAmbassador_ = -1;
    jobjectArray names_ = nullptr, values_ = nullptr;
    jbyteArray tag_ = nullptr;
    jmethodID update_ = nullptr, tick_ = nullptr;
    jfieldID reflections_ = nullptr;
    long textsAtStart_ = 0;
};

}  // namespace

std::unique_ptr<SoakPair> makeSoakPair(JNIEnv* env) {
    loadAdapterLibrary(env, KELVORAN_SOAK_LIBRARY);
    return std::make_unique<Hla13Pair>(env);
}

void prepareFederateCycles(JNIEnv* env, FederateCycles& cycles) {
    loadAdapterLibrary(env, KELVORAN_SOAK_LIBRARY);
    cycles = FederateCycles{"HLA 1.3 (libKelvoran): federates joining, updating and resigning",
                            "kelvoran/test/hla13/FederateCycles"};
}
