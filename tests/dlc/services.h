// The fixture of the tests of the DLC service natives (services_test.cpp,
// sweep_test.cpp): a connected adapter whose federate has joined, ordinary
// arguments that reach each native's RTI service, and calls by name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fixture.h"

// A connected adapter whose federate has joined "Test" directly, knowing one
// Car instance, with the handle bytes the natives take.
class JoinedDlcTest : public DlcTest {
protected:
    void SetUp() override {
        DlcTest::SetUp();
        // A fatal failure in DlcTest::SetUp ends setup here, so join() never runs on an adapter
        // that failed to connect.
        if (HasFatalFailure()) return;
        join();
    }

    // connectAndJoin(), and the handles of Car, Message and the instance car1.
    void join() {
        connectAndJoin();
        rti1516::RTIambassador& rti = standin1516::rtiAmbassador();
        car = rti.getObjectClassHandle(L"HLAobjectRoot.Car");
        message = rti.getInteractionClassHandle(L"HLAinteractionRoot.Message");
        // The Car instance car1 is looked up by class and name, so this must follow the lookup of
        // car just above.
        instance = standin1516::knownInstance(car, L"car1");
    }

    // These encode the handles that join() stores, so they are only meaningful after join() has
    // run.
    jbyteArray carArg() { return handleArg(car.encode()); }
    jbyteArray messageArg() { return handleArg(message.encode()); }
    jbyteArray instanceArg() { return handleArg(instance.encode()); }

    // Arguments that reach the RTI service of each native.
    std::vector<jvalue> argumentsOf(const std::string& native) {
        auto o = [](jobject ref) { return objectArg(ref); };
        // The names, values and tag are built on every call, even when the chosen native ignores
        // them.
        jobject names = kt::strings({"Name", "Speed"});
        jobject values = kt::byteArrays({{1, 2}, {3}});
        jobject tag = kt::bytes({7});
        if (native == "getObjectClassHandle") return {o(kt::str("HLAobjectRoot.Car"))};
        if (native == "getInteractionClassHandle") return {o(kt::str("HLAinteractionRoot.Message"))};
        if (native == "getObjectClassName") return {o(carArg())};
        if (native == "getInteractionClassName") return {o(messageArg())};
        if (native == "getObjectInstanceName") return {o(instanceArg())};
        if (native == "createFederationExecution") return {o(kt::str("F2")), o(kt::str("fdd.xml"))};
        if (native == "destroyFederationExecution") return {o(kt::str("F2"))};
        if (native == "joinFederationExecution")
            return {o(kt::str("type")), o(kt::str("Test")), o(kt::newObject("kelvoran/test/dlc/RecordingCallbacks"))};
        if (native == "resignFederationExecution") return {intArg(rti1516::NO_ACTION)};
        // The null second argument is the federates array, which picks the overload that registers
        // the point with the whole federation.
        if (native == "registerFederationSynchronizationPoint0") return {o(kt::str("p")), o(nullptr), o(tag)};
        if (native == "synchronizationPointAchieved" || native == "requestFederationRestore")
            return {o(kt::str("p"))};
        // The null second argument is the time, which picks the untimed request.
        if (native == "requestFederationSave") return {o(kt::str("s")), o(nullptr)};
        if (native == "publishObjectClass0" || native == "unpublishObjectClassAttributes0" ||
            native == "unsubscribeObjectClassAttributes0")
            return {o(carArg()), o(names)};
        if (native == "subscribeObjectClassAttributes0") return {o(carArg()), o(names), booleanArg(false)};
        if (native == "unpublishObjectClass" || native == "unsubscribeObjectClass") return {o(carArg())};
        if (native == "subscribeInteractionClass") return {o(messageArg()), booleanArg(false)};
        // This catch-all must follow the exact matches at 43, 45 and 61: getInteractionClassHandle
        // also contains "InteractionClass", and subscribeInteractionClass needs its extra boolean.
        if (native.find("InteractionClass") != std::string::npos) return {o(messageArg())};
        if (native == "localDeleteObjectInstance") return {o(instanceArg())};
        if (native == "reserveObjectInstanceName") return {o(kt::str("n"))};
        if (native == "registerObjectInstance") return {o(carArg()), o(nullptr)};
        // The trailing null is the time, so the untimed update is chosen.
        if (native == "updateAttributeValues0") return {o(instanceArg()), o(names), o(values), o(tag), o(nullptr)};
        if (native == "sendInteraction0")
            return {o(messageArg()), o(kt::strings({"Text", "Sender"})), o(values), o(tag), o(nullptr)};
        if (native == "deleteObjectInstance") return {o(instanceArg()), o(tag), o(nullptr)};
        if (native == "requestObjectAttributeValueUpdate0" || native == "attributeOwnershipAcquisition0")
            return {o(instanceArg()), o(names), o(tag)};
        if (native == "queryAttributeOwnership" || native == "isAttributeOwnedByFederate")
            return {o(instanceArg()), o(kt::str("Speed"))};
        return {o(instanceArg()), o(names)};  // the other ownership natives
    }

    void call(const std::string& native, const std::vector<jvalue>& arguments) {
        // The spec supplies only the name and signature; the arguments passed here are the ones
        // used.
        callNative(kelvoran, spec(native), arguments);
    }
    // The overload without arguments uses argumentsOf, so a new native needs a branch there unless
    // the fallback at the end fits.
    void call(const std::string& native) { call(native, argumentsOf(native)); }

    static NativeSpec spec(const std::string& native) {
        for (const auto& listed : table()) {
            // Its argument factory returns nothing, because call() always passes the arguments
            // itself.
            if (native == listed.first) return {listed.first, listed.second, [] { return std::vector<jvalue>{}; }};
        }
        // An unknown name is a non-fatal failure, and a placeholder spec is returned so the test
        // goes on.
        ADD_FAILURE() << "no native " << native;
        return {"", "()V", [] { return std::vector<jvalue>{}; }};
    }
    static const std::vector<std::pair<const char*, const char*>>& table() {
        // The list is built once, on first use, from natives_dlc.inc, where each KELVORAN_NATIVE
        // line becomes a {name, signature} pair.
        static const std::vector<std::pair<const char*, const char*>> natives = {
#define KELVORAN_NATIVE(name, signature) {name, signature},
#include <kelvoran/natives_dlc.inc>
#undef KELVORAN_NATIVE
        };
        return natives;
    }

    // The three handles stay default-constructed until join() fills them.
    rti1516::ObjectClassHandle car;
    rti1516::InteractionClassHandle message;
    rti1516::ObjectInstanceHandle instance;
};

// The natives' names and signatures, for tables made outside the fixture.
struct JoinedDlcTestAccess : JoinedDlcTest {
    // This makes the protected table public and static, so it can be read without a fixture
    // instance.
    static const std::vector<std::pair<const char*, const char*>>& natives() { return table(); }
};
