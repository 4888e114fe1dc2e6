// The soak pair of the DLC library: two adapter objects, each connected and
// joined through the natives; the sender's updates go to the stand-in, the
// receiver's RTI ambassador delivers the reflections queued for it.
#include <memory>
#include <vector>

#include <standin1516/Control.h>

#include "joined_adapter.h"
#include "soak.h"
#include "vm_start.h"

namespace {

// The adapter class both federates are made from, used for the method lookups and for
// joinedAdapter.
constexpr const char* kAdapter = "krelvo/orvane/impl/hlaDlcCpp/Kelvoran";

// Two joined adapters: the sender only updates, the receiver only ticks, and reflections are
// queued for the receiver's ambassador alone.
class DlcPair : public SoakPair {
public:
    explicit DlcPair(JNIEnv* env) : env_(env) {
        // Reset and bare mode come first, so that the ambassador count read below covers only the
        // two federates made here.
        standin1516::reset();
        standin1516::setBare(true);
        adapterClass_ = env->FindClass(kAdapter);
        soakRequire(adapterClass_ != nullptr, "Kelvoran class");
        sender_ = federate("sender", soakNew(env, "kelvoran/test/dlc/EmptyCallbacks"));
        callbacks_ = soakNew(env, "kelvoran/test/dlc/EmptyCallbacks");
        receiver_ = federate("receiver", callbacks_);
        receiverAmbassador_ = standin1516::ambassadorCount() - 1;
        names_ = soakNames(env);
        values_ = soakValues(env);
        const auto instance = standin1516::bytes(standin1516::objectInstanceHandle(1).encode());
        instance_ = soakBytes(env, instance.data(), static_cast<int>(instance.size()));
        const unsigned char tag[] = {7};
        tag_ = soakBytes(env, tag, 1);
        // The fifth byte[] of this signature is the argument that updates passes as null.
        update_ = env->GetMethodID(adapterClass_, "updateAttributeValues0",
                                   "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V");
        tick_ = env->GetMethodID(adapterClass_, "tick", "(DD)V");
        reflections_ = env->GetFieldID(env->GetObjectClass(callbacks_), "reflections", "J");
        soakRequire(update_ != nullptr && tick_ != nullptr && reflections_ != nullptr, "setup");
    }

    const char* title() const override { return "DLC (libKelvoranDLC): a sender and a receiver"; }

    void updates(int count) override {
        // Stops at the first pending Java exception rather than calling on with it pending; the
        // caller's soakRequire then reports it.
        for (int i = 0; i < count && !env_->ExceptionCheck(); ++i) {
            env_->CallVoidMethod(sender_, update_, instance_, names_, values_, tag_, nullptr);
        }
    }

    void queueReflections(int count, std::function<void()> inside) override {
        auto values = std::make_shared<rti1516::AttributeHandleValueMap>();
        for (int i = 0; i < 10; ++i) {
            std::vector<unsigned char> value(16, static_cast<unsigned char>(i));
            (*values)[standin1516::attributeHandle(i + 2)] = standin1516::data(value);
        }
        auto tag = std::make_shared<rti1516::VariableLengthData>(standin1516::data({7, 0}));
        for (int i = 0; i < count; ++i) {
            // The second argument sends each reflection to the receiver's ambassador, so the
            // sender gets none.
            standin1516::queueCallback(
                [values, tag](rti1516::FederateAmbassador& federate) {
                    federate.reflectAttributeValues(standin1516::objectInstanceHandle(1), *values, *tag,
                                                    rti1516::RECEIVE, rti1516::RELIABLE);
                },
                receiverAmbassador_);
        }
        // Queued behind the batch, so `inside` runs during the same native tick call after every
        // reflection of the batch has been delivered.
        standin1516::queueCallback([inside](rti1516::FederateAmbassador&) { inside(); }, receiverAmbassador_);
    }

    // Both time arguments are zero.
    void tick() override { env_->CallVoidMethod(receiver_, tick_, 0.0, 0.0); }

    long long reflections() override { return env_->GetLongField(callbacks_, reflections_); }

private:
    // A new adapter object, initialised, connected and joined as `type`.
    jobject federate(const char* type, jobject callbacks) {
        // kJoinReturningBytes selects the join signature whose result is a byte array.
        return joinedAdapter(env_, kAdapter, kJoinReturningBytes, type, "Soak", callbacks);
    }

    JNIEnv* env_;
    jclass adapterClass_ = nullptr;
    jobject sender_ = nullptr, receiver_ = nullptr, callbacks_ = nullptr;
    // Stays -1 until the constructor reads the receiver's index.
    int receiverAmbassador_ = -1;
    jobjectArray names_ = nullptr, values_ = nullptr;
    jbyteArray instance_ = nullptr, tag_ = nullptr;
    jmethodID update_ = nullptr, tick_ = nullptr;
    jfieldID reflections_ = nullptr;
};

}  // namespace

std::unique_ptr<SoakPair> makeSoakPair(JNIEnv* env) {
    // The library's natives must be loaded before the constructor joins through them.
    loadAdapterLibrary(env, KELVORAN_SOAK_LIBRARY);
    return std::make_unique<DlcPair>(env);
}

void prepareFederateCycles(JNIEnv* env, FederateCycles& cycles) {
    loadAdapterLibrary(env, KELVORAN_SOAK_LIBRARY);
    // Only names the Java class that runFederateCycles drives; nothing is reset or set bare here.
    cycles = FederateCycles{"DLC (libKelvoranDLC): federates joining, updating and resigning",
                            "kelvoran/test/dlc/FederateCycles"};
}
