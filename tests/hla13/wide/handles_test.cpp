// The library on an RTI whose RTI::ULong is 64 bits wide (the stand-in built
// so): a callback that carries a handle with no Java int writes its
// diagnostic line and does not reach Java, and nothing escapes into the
// RTI's tick, which goes on with the callbacks after it.
#include <functional>
#include <string>
#include <vector>

#include <RTI.hh>
#include <standin13/Control.h>

#include "fixture.h"
#include "received_sets.h"

namespace {

using Lines = std::vector<std::string>;
using Callback = std::function<void(RTI::FederateAmbassador&)>;

constexpr RTI::ObjectClassHandle kCar = 2;
constexpr RTI::AttributeHandle kSpeed = 3;
constexpr RTI::ULong kWide = 0x100000005ULL;  // 4294967301

static_assert(sizeof(RTI::ULong) == 8, "the stand-in of these tests has a 64-bit RTI::ULong");

class WideHandles : public Hla13Test {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        if (HasFatalFailure()) return;
        standin13::reset();
        callbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
        kt::callVoid(kelvoran, "connect", "()V");
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Wide"), kt::str("test.fed"));
        JNIEnv* env = kt::env();
        jclass cls = env->GetObjectClass(kelvoran);
        jmethodID join = env->GetMethodID(cls, "joinFederationExecution",
                                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I");
        env->DeleteLocalRef(cls);
        env->CallIntMethod(kelvoran, join, kt::str("wide"), kt::str("Wide"), callbacks);
        ASSERT_FALSE(kt::takeException().has_value());
        instance = standin13::knownInstance(kCar, "Tank 1");
    }
    void TearDown() override {
        standin13::reset();
        Hla13Test::TearDown();
    }

    jobject callbacks = nullptr;
    RTI::ObjectHandle instance = 0;
};

// Each wide handle in a callback whose other values are fine, followed by a
// callback that reaches Java.
TEST_F(WideHandles, AHandleWithoutAJavaIntIsReportedInsideTheCallbackFrame) {
    const RTI::ObjectHandle o = instance;
    const std::vector<std::pair<const char*, Callback>> cases = {
        {"owner", [o](RTI::FederateAmbassador& a) { a.informAttributeOwnership(o, kSpeed, kWide); }},
        {"federate", [](RTI::FederateAmbassador& a) { a.initiateFederateRestore("R", kWide); }},
        {"instance", [](RTI::FederateAmbassador& a) { a.discoverObjectInstance(kWide, kCar, "W"); }},
        {"class", [](RTI::FederateAmbassador& a) { a.discoverObjectInstance(7, kWide, "W"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        standin13::queueCallback(c.second);
        standin13::queueCallback([](RTI::FederateAmbassador& a) { a.federationSaved(); });
        received::CerrCapture cerr;
        kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_NO_JAVA_EXCEPTION();
        const std::string line = cerr.take();
        EXPECT_EQ(line.rfind("Internal Exception in FederateAmbassador callback (", 0), 0u) << line;
        EXPECT_NE(line.find("handle 4294967301 does not fit in 32 bits"), std::string::npos) << line;
        EXPECT_EQ(kt::drain(callbacks), Lines{"federationSaved()"});
        EXPECT_EQ(standin13::pendingCallbacks(), 0);
    }
}

}  // namespace
