// The service natives of libKelvoran, driven from Java's side (the library
// loaded by the test VM) against the stand-in RTI: the clause table of every
// native with the Java names of exceptionNameMap, RTI exceptions off the
// lists and std::bad_alloc, handles through ints both ways, values with zero
// bytes end to end, tags and times cut at their first zero byte, the forms a
// null time or a null federates array chooses, and -1 after failure.

#include <cstdarg>
#include <climits>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <RTI.hh>
#include <standin13/Control.h>

#include "jni_references.h"
#include "jvm.h"
#include "vm_start.h"

namespace {

// The JNI class name that adapter() instantiates for each federate.
const char kAdapter[] = "krelvo/orvane/impl/hlaNgCpp/Kelvoran";

JNIEnv* env() { return kt::env(); }

// Looked up on the target's runtime class, so inherited methods are found too. A wrong name or
// signature gives a null id and leaves NoSuchMethodError pending.
jmethodID method(jobject target, const char* name, const char* signature) {
    jclass cls = env()->GetObjectClass(target);
    jmethodID id = env()->GetMethodID(cls, name, signature);
    env()->DeleteLocalRef(cls);
    return id;
}

// The trailing arguments go through C varargs to CallIntMethodV, so they must match the
// signature's types: jint for I, references for L and [.
jint callInt(jobject target, const char* name, const char* signature, ...) {
    va_list args;
    va_start(args, signature);
    const jint result = env()->CallIntMethodV(target, method(target, name, signature), args);
    va_end(args);
    // The answer of ExceptionCheck is dropped. A pending exception is left for the test to check
    // with EXPECT_JAVA_EXCEPTION or EXPECT_NO_JAVA_EXCEPTION.
    env()->ExceptionCheck();
    return result;
}

// The library's export of an int-returning native, called as the VM would
// (a pending exception hides a Java method's result, so -1 is seen here).
template <class... Args>
jint callIntNative(const char* name, jobject self, Args... args) {
    // RTLD_NOLOAD opens nothing new. It gives a handle only to the library that SetUpTestSuite
    // already loaded into the VM.
    void* library = dlopen(KELVORAN_HLA13_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    const std::string symbol = std::string("Java_krelvo_orvane_impl_hlaNgCpp_Kelvoran_") + name;
    auto native = reinterpret_cast<jint (*)(JNIEnv*, jobject, Args...)>(dlsym(library, symbol.c_str()));
    // This dlclose drops only the reference added by the dlopen above. The VM still holds the
    // library, so the symbol's address stays valid for the call below.
    if (library != nullptr) dlclose(library);
    if (native == nullptr) {
        ADD_FAILURE() << "no export " << symbol;
        return 0;
    }
    // The export is called straight with this thread's env. Args are forwarded as given, so
    // callers pass jint for handles and jobject or jstring for references. The exception the
    // native raises stays pending afterwards.
    return native(env(), self, args...);
}

// Copies every byte of the string, zero bytes included, into a Java byte array. text("t") is the
// one-byte array holding 't'.
jbyteArray text(const std::string& bytes) {
    return kt::bytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Builds a byte[][] whose elements are the given values in list order.
jobjectArray values(std::initializer_list<std::vector<std::uint8_t>> list) {
    jclass byteArray = env()->FindClass("[B");
    jobjectArray array = env()->NewObjectArray(static_cast<jsize>(list.size()), byteArray, nullptr);
    jsize i = 0;
    // The local reference to each element stays in the test's local frame until TearDown pops it.
    for (const auto& value : list) env()->SetObjectArrayElement(array, i++, kt::bytes(value));
    return array;
}

class Natives : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any test's SetUp, so the VM has loaded the library
    // before callIntNative looks for its exports.
    static void SetUpTestSuite() { loadAdapterLibrary(env(), KELVORAN_HLA13_LIBRARY); }

    void SetUp() override {
        // Every local reference made by SetUp and by the test lives in this frame and goes when
        // TearDown pops it.
        ASSERT_EQ(env()->PushLocalFrame(1024), 0);
        // Output from earlier work is discarded here, so TearDown's WARNING check sees only this
        // test's output.
        kt::takeVmOutput();
        standin13::reset();
        sender = adapter();
        receiver = adapter();
        senderCallbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
        receiverCallbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
        // The order matters. The federation exists before either join. The sender publishes and
        // the receiver subscribes before Herbie is registered. The tick then delivers what
        // registration queued, and both recorders are drained so that each test starts with no
        // recorded callbacks.
        kt::callVoid(sender, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("F"),
                     kt::str("test.fed"));
        EXPECT_NO_JAVA_EXCEPTION();
        // The sender's handle is kept for JoinReturnsTheHandleAndMinusOneAfterAClause. The
        // receiver's handle is not needed.
        senderHandle = join(sender, "Sender", senderCallbacks);
        join(receiver, "Receiver", receiverCallbacks);
        car = callInt(sender, "getObjectClassHandle", "(Ljava/lang/String;)I", kt::str("Car"));
        message = callInt(sender, "getInteractionClassHandle", "(Ljava/lang/String;)I", kt::str("Message"));
        kt::callVoid(sender, "publishObjectClass0", "(I[Ljava/lang/String;)V", car, kt::strings({"Name", "Speed"}));
        kt::callVoid(sender, "publishInteractionClass", "(I)V", message);
        // JNI_FALSE here is the Java flag. SubscriptionsPassTheJavaFlagNegated shows that it
        // reaches the RTI as true.
        kt::callVoid(receiver, "subscribeObjectClassAttributes0", "(I[Ljava/lang/String;Z)V", car,
                     kt::strings({"Name", "Speed"}), JNI_FALSE);
        kt::callVoid(receiver, "subscribeInteractionClass", "(IZ)V", message, JNI_FALSE);
        herbie = callInt(sender, "registerObjectInstance", "(ILjava/lang/String;)I", car, kt::str("Herbie"));
        EXPECT_NO_JAVA_EXCEPTION();
        tickBoth();
        kt::drain(receiverCallbacks);
        kt::drain(senderCallbacks);
        // Counted after the setup's own work, so TearDown compares against what existed before the
        // test body ran.
        sets_ = standin13::liveSets();
        times_ = standin13::liveTimes();
    }

    void TearDown() override {
        // A test that leaves an exception pending fails here, before the resigns below clear their
        // own exceptions.
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(standin13::liveSets(), sets_) << "sets left alive";
        EXPECT_EQ(standin13::liveTimes(), times_) << "times left alive";
        // Both federates resign with NO_ACTION. Any exception from a resign is cleared without a
        // check, for example when the test already resigned that federate.
        for (jobject federate : {sender, receiver}) {
            kt::callVoid(federate, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
            env()->ExceptionClear();
        }
        standin13::reset();
        // Popping the frame deletes every local reference made in SetUp and in the test, sender
        // and receiver included.
        env()->PopLocalFrame(nullptr);
        const std::string output = kt::takeVmOutput();
        // Any WARNING in the VM's output fails the test. This is how JNI misuse such as an
        // overflowed local frame shows up under -Xcheck:jni.
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << "the JVM reported JNI misuse:\n" << output;
    }

    // initInstance binds the native record and connect gives it an RTI ambassador, in that order.
    // Exceptions from either call are not checked here.
    static jobject adapter() {
        jobject object = kt::newObject(kAdapter);
        kt::callVoid(object, "initInstance", "()V");
        kt::callVoid(object, "connect", "()V");
        return object;
    }

    // Joins the federation "F" with the given callbacks object. A failed join returns -1 and fails
    // the test through EXPECT_NO_JAVA_EXCEPTION.
    static jint join(jobject federate, const char* name, jobject callbacks) {
        const jint handle = callInt(federate, "joinFederationExecution",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I", kt::str(name),
                                    kt::str("F"), callbacks);
        EXPECT_NO_JAVA_EXCEPTION();
        return handle;
    }

    // Ticks the sender, then the receiver, each with 0 and 0, checking that neither tick raised an
    // exception.
    void tickBoth() {
        for (jobject federate : {sender, receiver}) {
            kt::callVoid(federate, "tick", "(DD)V", 0.0, 0.0);
            EXPECT_NO_JAVA_EXCEPTION();
        }
    }

    // The last call of `service` as the stand-in rendered it.
    static std::vector<std::string> lastArgs(const std::string& service) {
        // With no recorded call, the result is a one-element marker, so an index-0 comparison
        // fails with a readable value instead of an out-of-range error.
        const std::vector<standin13::Call> calls = standin13::calls(service);
        return calls.empty() ? std::vector<std::string>{"(not called)"} : calls.back().args;
    }

public:
    jobject sender = nullptr;
    jobject receiver = nullptr;
    jobject senderCallbacks = nullptr;
    jobject receiverCallbacks = nullptr;
    jint senderHandle = -1;
    jint car = -1;
    jint message = -1;
    jint herbie = -1;

private:
    long sets_ = 0;
    long times_ = 0;
};

// One native as Java calls it on the sender, and the RTI service it reaches.
struct NativeCall {
    // The Java method's name, which callOf and the clause tables use as the key.
    const char* native;
    const char* service;
    // Makes one call on the fixture's sender with fixed arguments. The caller checks whatever
    // exception the call leaves.
    std::function<void(Natives&)> call;
};

// Each use of this table first makes the service throw. So the entries that check a result expect
// the failure value: -1, null or false.
std::vector<NativeCall> nativeCalls() {
    return {
        {"createFederationExecution", "createFederationExecution",
         [](Natives& t) {
             kt::callVoid(t.sender, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                          kt::str("G"), kt::str("test.fed"));
         }},
        {"destroyFederationExecution", "destroyFederationExecution",
         [](Natives& t) {
             kt::callVoid(t.sender, "destroyFederationExecution", "(Ljava/lang/String;)V", kt::str("G"));
         }},
        {"resignFederationExecution", "resignFederationExecution",
         [](Natives& t) { kt::callVoid(t.sender, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION}); }},
        {"registerFederationSynchronizationPoint0", "registerFederationSynchronizationPoint",
         [](Natives& t) {
             // The null federates array chooses the form without federates, as
             // ANullTimeOrNullFederatesChooseTheOtherForm shows.
             kt::callVoid(t.sender, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[I[B)V",
                          kt::str("P"), nullptr, text("t"));
         }},
        {"synchronizationPointAchieved", "synchronizationPointAchieved",
         [](Natives& t) {
             kt::callVoid(t.sender, "synchronizationPointAchieved", "(Ljava/lang/String;)V", kt::str("P"));
         }},
        {"requestFederationSave", "requestFederationSave",
         [](Natives& t) {
             // A null time chooses the untimed form of the save request.
             kt::callVoid(t.sender, "requestFederationSave", "(Ljava/lang/String;[B)V", kt::str("S"), nullptr);
         }},
        {"federateSaveBegun", "federateSaveBegun",
         [](Natives& t) { kt::callVoid(t.sender, "federateSaveBegun", "()V"); }},
        {"federateSaveComplete", "federateSaveComplete",
         [](Natives& t) { kt::callVoid(t.sender, "federateSaveComplete", "()V"); }},
        {"federateSaveNotComplete", "federateSaveNotComplete",
         [](Natives& t) { kt::callVoid(t.sender, "federateSaveNotComplete", "()V"); }},
        {"requestFederationRestore", "requestFederationRestore",
         [](Natives& t) {
             kt::callVoid(t.sender, "requestFederationRestore", "(Ljava/lang/String;)V", kt::str("S"));
         }},
        {"federateRestoreComplete", "federateRestoreComplete",
         [](Natives& t) { kt::callVoid(t.sender, "federateRestoreComplete", "()V"); }},
        {"federateRestoreNotComplete", "federateRestoreNotComplete",
         [](Natives& t) { kt::callVoid(t.sender, "federateRestoreNotComplete", "()V"); }},
        {"publishObjectClass0", "publishObjectClass",
         [](Natives& t) {
             kt::callVoid(t.sender, "publishObjectClass0", "(I[Ljava/lang/String;)V", t.car, kt::strings({"Name"}));
         }},
        {"unpublishObjectClass", "unpublishObjectClass",
         [](Natives& t) { kt::callVoid(t.sender, "unpublishObjectClass", "(I)V", t.car); }},
        {"publishInteractionClass", "publishInteractionClass",
         [](Natives& t) { kt::callVoid(t.sender, "publishInteractionClass", "(I)V", t.message); }},
        {"unpublishInteractionClass", "unpublishInteractionClass",
         [](Natives& t) { kt::callVoid(t.sender, "unpublishInteractionClass", "(I)V", t.message); }},
        {"subscribeObjectClassAttributes0", "subscribeObjectClassAttributes",
         [](Natives& t) {
             kt::callVoid(t.sender, "subscribeObjectClassAttributes0", "(I[Ljava/lang/String;Z)V", t.car,
                          kt::strings({"Name"}), JNI_FALSE);
         }},
        {"unsubscribeObjectClass", "unsubscribeObjectClass",
         [](Natives& t) { kt::callVoid(t.sender, "unsubscribeObjectClass", "(I)V", t.car); }},
        {"subscribeInteractionClass", "subscribeInteractionClass",
         [](Natives& t) { kt::callVoid(t.sender, "subscribeInteractionClass", "(IZ)V", t.message, JNI_FALSE); }},
        {"unsubscribeInteractionClass", "unsubscribeInteractionClass",
         [](Natives& t) { kt::callVoid(t.sender, "unsubscribeInteractionClass", "(I)V", t.message); }},
        {"localDeleteObjectInstance", "localDeleteObjectInstance",
         [](Natives& t) { kt::callVoid(t.sender, "localDeleteObjectInstance", "(I)V", t.herbie); }},
        {"registerObjectInstance", "registerObjectInstance",
         [](Natives& t) {
             // Called through the export so the native's own -1 can be compared.
             EXPECT_EQ(callIntNative("registerObjectInstance", t.sender, t.car, kt::str("X")), -1);
         }},
        {"updateAttributeValues0", "updateAttributeValues",
         [](Natives& t) {
             kt::callVoid(t.sender, "updateAttributeValues0", "(I[Ljava/lang/String;[[B[B[B)V", t.herbie,
                          kt::strings({"Name"}), values({{1}}), text("t"), nullptr);
         }},
        {"sendInteraction0", "sendInteraction",
         [](Natives& t) {
             kt::callVoid(t.sender, "sendInteraction0", "(I[Ljava/lang/String;[[B[B[B)V", t.message,
                          kt::strings({"Text"}), values({{1}}), text("t"), nullptr);
         }},
        {"deleteObjectInstance", "deleteObjectInstance",
         [](Natives& t) {
             kt::callVoid(t.sender, "deleteObjectInstance", "(I[B[B)V", t.herbie, text("t"), nullptr);
         }},
        {"requestObjectAttributeValueUpdate0", "requestObjectAttributeValueUpdate",
         [](Natives& t) {
             kt::callVoid(t.sender, "requestObjectAttributeValueUpdate0", "(I[Ljava/lang/String;)V", t.herbie,
                          kt::strings({"Name"}));
         }},
        {"attributeOwnershipAcquisition0", "attributeOwnershipAcquisition",
         [](Natives& t) {
             kt::callVoid(t.sender, "attributeOwnershipAcquisition0", "(I[Ljava/lang/String;[B)V", t.herbie,
                          kt::strings({"Name"}), text("t"));
         }},
        {"attributeOwnershipDivestitureIfWanted0", "attributeOwnershipReleaseResponse",
         [](Natives& t) {
             // A failed divestiture returns null, unlike the empty array returned when nothing is
             // released.
             EXPECT_EQ(kt::callObject(t.sender, "attributeOwnershipDivestitureIfWanted0",
                                      "(I[Ljava/lang/String;)[Ljava/lang/String;", t.herbie, kt::strings({"Name"})),
                       nullptr);
         }},
        {"unconditionalAttributeOwnershipDivestiture0", "unconditionalAttributeOwnershipDivestiture",
         [](Natives& t) {
             kt::callVoid(t.sender, "unconditionalAttributeOwnershipDivestiture0", "(I[Ljava/lang/String;)V", t.herbie,
                          kt::strings({"Name"}));
         }},
        {"attributeOwnershipAcquisitionIfAvailable0", "attributeOwnershipAcquisitionIfAvailable",
         [](Natives& t) {
             kt::callVoid(t.sender, "attributeOwnershipAcquisitionIfAvailable0", "(I[Ljava/lang/String;)V", t.herbie,
                          kt::strings({"Name"}));
         }},
        {"queryAttributeOwnership", "queryAttributeOwnership",
         [](Natives& t) {
             kt::callVoid(t.sender, "queryAttributeOwnership", "(ILjava/lang/String;)V", t.herbie, kt::str("Name"));
         }},
        {"isAttributeOwnedByFederate", "isAttributeOwnedByFederate",
         [](Natives& t) {
             // A failed query answers false.
             EXPECT_EQ(kt::callBoolean(t.sender, "isAttributeOwnedByFederate", "(ILjava/lang/String;)Z", t.herbie,
                                       kt::str("Name")),
                       JNI_FALSE);
         }},
        {"getObjectInstanceName", "getObjectInstanceName",
         [](Natives& t) {
             EXPECT_EQ(kt::callObject(t.sender, "getObjectInstanceName", "(I)Ljava/lang/String;", t.herbie), nullptr);
         }},
        {"getObjectClassHandle", "getObjectClassHandle",
         [](Natives& t) {
             // Called through the export, as for registerObjectInstance, to see the -1.
             EXPECT_EQ(callIntNative("getObjectClassHandle", t.sender, kt::str("Car")), -1);
         }},
        {"getInteractionClassHandle", "getInteractionClassHandle",
         [](Natives& t) {
             EXPECT_EQ(callIntNative("getInteractionClassHandle", t.sender, kt::str("Message")), -1);
         }},
        {"getObjectClassName", "getObjectClassName",
         [](Natives& t) {
             EXPECT_EQ(kt::callObject(t.sender, "getObjectClassName", "(I)Ljava/lang/String;", t.car), nullptr);
         }},
        {"getInteractionClassName", "getInteractionClassName",
         [](Natives& t) {
             EXPECT_EQ(kt::callObject(t.sender, "getInteractionClassName", "(I)Ljava/lang/String;", t.message),
                       nullptr);
         }},
    };
}

// A linear search by Java name over one table built on the first call. A name missing from the
// table throws invalid_argument, which fails the calling test.
const NativeCall& callOf(const std::string& native) {
    static const std::vector<NativeCall> calls = nativeCalls();
    for (const NativeCall& call : calls) {
        if (native == call.native) return call;
    }
    throw std::invalid_argument("no such native in the table: " + native);
}

// One clause: the RTI exception the service throws and what Java receives
// (an empty class: the clause ignores it).
struct Clause {
    // Matches NativeCall::native, so callOf finds the call to make.
    const char* native;
    const char* rtiException;
    // The class Java should receive. An empty string means the native ignores this clause.
    const char* javaClass;
    // The expected message. "why" is the reason passed to throwOn, prefixed with the RTI name when
    // the clause maps to RTIinternalError.
    const char* message;
};

// Every clause of every service native (join's in its own test), in list
// order. Same-name clauses give the reason alone, under the Java name of
// exceptionNameMap; internal ones RTIinternalError "<name>: <reason>".
const Clause kClauses[] = {
    {"createFederationExecution", "FederationExecutionAlreadyExists", "FederationExecutionAlreadyExists", "why"},
    {"createFederationExecution", "CouldNotOpenFED", "CouldNotOpenFDD", "why"},
    {"createFederationExecution", "ErrorReadingFED", "ErrorReadingFDD", "why"},
    {"createFederationExecution", "ConcurrentAccessAttempted", "RTIinternalError", "ConcurrentAccessAttempted: why"},
    {"createFederationExecution", "RTIinternalError", "RTIinternalError", "why"},
    {"destroyFederationExecution", "FederatesCurrentlyJoined", "FederatesCurrentlyJoined", "why"},
    {"destroyFederationExecution", "FederationExecutionDoesNotExist", "FederationExecutionDoesNotExist", "why"},
    {"destroyFederationExecution", "ConcurrentAccessAttempted", "RTIinternalError", "ConcurrentAccessAttempted: why"},
    {"destroyFederationExecution", "RTIinternalError", "RTIinternalError", "why"},
    {"resignFederationExecution", "FederateOwnsAttributes", "FederateOwnsAttributes", "why"},
    {"resignFederationExecution", "FederateNotExecutionMember", "FederateNotExecutionMember", "why"},
    {"resignFederationExecution", "InvalidResignAction", "RTIinternalError", "InvalidResignAction: why"},
    {"resignFederationExecution", "ConcurrentAccessAttempted", "RTIinternalError", "ConcurrentAccessAttempted: why"},
    {"resignFederationExecution", "RTIinternalError", "RTIinternalError", "why"},
    {"synchronizationPointAchieved", "SynchronizationPointLabelWasNotAnnounced",
     "SynchronizationPointLabelNotAnnounced", "why"},
    {"requestFederationSave", "FederationTimeAlreadyPassed", "LogicalTimeAlreadyPassed", "why"},
    {"requestFederationSave", "InvalidFederationTime", "InvalidLogicalTime", "why"},
    {"federateSaveBegun", "SaveNotInitiated", "SaveNotInitiated", "why"},
    {"federateSaveComplete", "RestoreInProgress", "RestoreInProgress", "why"},
    {"federateSaveNotComplete", "FederateNotExecutionMember", "FederateNotExecutionMember", "why"},
    {"requestFederationRestore", "SaveInProgress", "SaveInProgress", "why"},
    {"federateRestoreComplete", "RestoreNotRequested", "RestoreNotRequested", "why"},
    {"federateRestoreNotComplete", "SaveInProgress", "SaveInProgress", "why"},
    {"registerFederationSynchronizationPoint0", "RestoreInProgress", "RestoreInProgress", "why"},
    {"publishObjectClass0", "OwnershipAcquisitionPending", "OwnershipAcquisitionPending", "why"},
    {"publishObjectClass0", "AttributeNotDefined", "AttributeNotDefined", "why"},
    {"unpublishObjectClass", "ObjectClassNotPublished", "ObjectClassNotPublished", "why"},
    {"publishInteractionClass", "InteractionClassNotDefined", "InteractionClassNotDefined", "why"},
    {"unpublishInteractionClass", "InteractionClassNotPublished", "InteractionClassNotPublished", "why"},
    {"subscribeObjectClassAttributes0", "ObjectClassNotDefined", "ObjectClassNotDefined", "why"},
    {"unsubscribeObjectClass", "ObjectClassNotSubscribed", "", ""},
    {"subscribeInteractionClass", "FederateLoggingServiceCalls", "FederateServiceInvocationsAreBeingReportedViaMOM",
     "why"},
    {"unsubscribeInteractionClass", "InteractionClassNotSubscribed", "", ""},
    {"localDeleteObjectInstance", "ObjectNotKnown", "ObjectInstanceNotKnown", "why"},
    {"localDeleteObjectInstance", "FederateOwnsAttributes", "FederateOwnsAttributes", "why"},
    {"registerObjectInstance", "ObjectAlreadyRegistered", "ObjectInstanceNameInUse", "why"},
    {"registerObjectInstance", "ObjectClassNotPublished", "ObjectClassNotPublished", "why"},
    {"updateAttributeValues0", "ObjectNotKnown", "ObjectInstanceNotKnown", "why"},
    {"updateAttributeValues0", "AttributeNotOwned", "AttributeNotOwned", "why"},
    {"updateAttributeValues0", "InvalidFederationTime", "InvalidLogicalTime", "why"},
    {"sendInteraction0", "InteractionParameterNotDefined", "InteractionParameterNotDefined", "why"},
    {"sendInteraction0", "InvalidFederationTime", "InvalidLogicalTime", "why"},
    {"deleteObjectInstance", "DeletePrivilegeNotHeld", "DeletePrivilegeNotHeld", "why"},
    {"deleteObjectInstance", "ObjectNotKnown", "ObjectInstanceNotKnown", "why"},
    {"requestObjectAttributeValueUpdate0", "ObjectClassNotDefined", "RTIinternalError", "ObjectClassNotDefined: why"},
    {"requestObjectAttributeValueUpdate0", "AttributeNotDefined", "AttributeNotDefined", "why"},
    {"attributeOwnershipAcquisition0", "AttributeNotPublished", "AttributeNotPublished", "why"},
    {"attributeOwnershipAcquisition0", "ObjectNotKnown", "ObjectInstanceNotKnown", "why"},
    {"attributeOwnershipDivestitureIfWanted0", "AttributeNotOwned", "AttributeNotOwned", "why"},
    {"unconditionalAttributeOwnershipDivestiture0", "AttributeNotOwned", "AttributeNotOwned", "why"},
    {"attributeOwnershipAcquisitionIfAvailable0", "AttributeAlreadyBeingAcquired", "AttributeAlreadyBeingAcquired",
     "why"},
    {"queryAttributeOwnership", "AttributeNotDefined", "AttributeNotDefined", "why"},
    {"isAttributeOwnedByFederate", "ObjectNotKnown", "ObjectInstanceNotKnown", "why"},
    {"getObjectInstanceName", "ObjectNotKnown", "ObjectInstanceNotKnown", "why"},
    {"getObjectClassHandle", "NameNotFound", "NameNotFound", "why"},
    {"getInteractionClassHandle", "NameNotFound", "NameNotFound", "why"},
    {"getObjectClassName", "ObjectClassNotDefined", "ObjectClassNotDefined", "why"},
    {"getInteractionClassName", "InteractionClassNotDefined", "InteractionClassNotDefined", "why"},
    {"getInteractionClassName", "ConcurrentAccessAttempted", "RTIinternalError", "ConcurrentAccessAttempted: why"},
};

// The clauses that every list of a kind ends with, as four natives of four
// kinds reach them: synchronization, declaration, object and ownership
// management.
std::vector<Clause> sharedTails() {
    // Five clauses for each of four natives: twenty entries added after kClauses in
    // EveryClauseReachesJavaUnderItsJavaName.
    std::vector<Clause> clauses;
    for (const char* native : {"registerFederationSynchronizationPoint0", "publishObjectClass0",
                               "updateAttributeValues0", "attributeOwnershipAcquisition0"}) {
        clauses.push_back({native, "FederateNotExecutionMember", "FederateNotExecutionMember", "why"});
        clauses.push_back({native, "SaveInProgress", "SaveInProgress", "why"});
        clauses.push_back({native, "RestoreInProgress", "RestoreInProgress", "why"});
        clauses.push_back({native, "ConcurrentAccessAttempted", "RTIinternalError", "ConcurrentAccessAttempted: why"});
        clauses.push_back({native, "RTIinternalError", "RTIinternalError", "why"});
    }
    return clauses;
}

TEST_F(Natives, EveryClauseReachesJavaUnderItsJavaName) {
    std::vector<Clause> clauses(std::begin(kClauses), std::end(kClauses));
    for (const Clause& tail : sharedTails()) clauses.push_back(tail);
    for (const Clause& clause : clauses) {
        SCOPED_TRACE(std::string(clause.native) + " / " + clause.rtiException);
        const NativeCall& call = callOf(clause.native);
        // The service throws the clause's exception with the reason "why", which the message
        // column repeats.
        standin13::throwOn(call.service, clause.rtiException, "why");
        call.call(*this);
        // unsubscribeObjectClass and unsubscribeInteractionClass take this branch: the call
        // returns with no exception pending.
        if (*clause.javaClass == '\0') {
            EXPECT_NO_JAVA_EXCEPTION();
        } else {
            EXPECT_JAVA_EXCEPTION(clause.javaClass, clause.message);
        }
    }
}

// An RTI exception that no clause lists, and std::bad_alloc, from the service
// of every native: RTIinternalError naming it, and OutOfMemoryError.
TEST_F(Natives, EveryNativeReportsAnExceptionOffItsListAndBadAlloc) {
    // Uses the whole call table rather than kClauses, so natives that have few listed clauses are
    // covered too.
    for (const NativeCall& call : nativeCalls()) {
        SCOPED_TRACE(call.native);
        // TimeAdvanceAlreadyInProgress is in no clause of these natives, so each native reports it
        // as RTIinternalError, with the name prefixed to the reason.
        standin13::throwOn(call.service, "TimeAdvanceAlreadyInProgress", "why");
        call.call(*this);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", "TimeAdvanceAlreadyInProgress: why");
        // The same service is then made to throw std::bad_alloc, which Java sees as
        // java.lang.OutOfMemoryError.
        standin13::throwBadAllocOn(call.service);
        call.call(*this);
        EXPECT_JAVA_EXCEPTION("java.lang.OutOfMemoryError", nullptr);
    }
}

TEST_F(Natives, JoinReturnsTheHandleAndMinusOneAfterAClause) {
    // The setup's join succeeded, so the sender's handle is not the failure value.
    EXPECT_GE(senderHandle, 0);
    const struct {
        const char* rtiException;
        const char* javaClass;
        const char* message;
    } clauses[] = {
        {"FederationExecutionDoesNotExist", "FederationExecutionDoesNotExist", "why"},
        {"CouldNotOpenFED", "RTIinternalError", "CouldNotOpenFED: why"},
        {"ErrorReadingFED", "RTIinternalError", "ErrorReadingFED: why"},
        {"SaveInProgress", "SaveInProgress", "why"},
    };
    // A third adapter, connected but not joined, so each clause below meets a fresh join attempt.
    jobject third = adapter();
    jobject callbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
    for (const auto& clause : clauses) {
        SCOPED_TRACE(clause.rtiException);
        standin13::throwOn("joinFederationExecution", clause.rtiException, "why");
        // Each clause is armed on join. The export must return -1 with the expected exception
        // pending.
        EXPECT_EQ(callIntNative("joinFederationExecution", third, kt::str("Third"), kt::str("F"), callbacks), -1);
        EXPECT_JAVA_EXCEPTION(clause.javaClass, clause.message);
    }
    // A handle from 2^31 up reaches Java negative, with the same bits.
    standin13::answerHandles("joinFederationExecution", {0xFFFFFFFEu});
    EXPECT_EQ(join(third, "Third", callbacks), -2);
    // A second join through the same adapter would strand the first.
    EXPECT_EQ(callIntNative("joinFederationExecution", third, kt::str("Again"), kt::str("F"), callbacks), -1);
    EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember", "*resign it before joining again");
    // The third federate resigns here, because TearDown resigns only the sender and the receiver.
    kt::callVoid(third, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
    EXPECT_NO_JAVA_EXCEPTION();
}

TEST_F(Natives, IntsCrossAsTheHandlesBitsBothWays) {
    // The largest positive int, 2^31 and 2^32 - 1, which reach Java as 2147483647, -2147483648 and
    // -1.
    for (const RTI::ULong handle : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        standin13::answerHandles("getInteractionClassHandle", {handle});
        const jint asInt = callInt(sender, "getInteractionClassHandle", "(Ljava/lang/String;)I", kt::str("Message"));
        EXPECT_EQ(static_cast<std::uint32_t>(asInt), handle);
        kt::callObject(sender, "getInteractionClassName", "(I)Ljava/lang/String;", asInt);
        env()->ExceptionClear();  // the model knows no such class
        EXPECT_EQ(lastArgs("getInteractionClassName").at(0), std::to_string(handle));
    }
}

TEST_F(Natives, ValuesKeepTheirZeroBytesWhileTagsAndTimesEndAtTheirFirstZero) {
    // The first value holds zero bytes and 0xFF, and the second is empty. The tag is "a\0b", and
    // the time literal is split after \0 so that 9 is not read into an octal escape. Its 5 counts
    // the bytes '1', '.', '5', NUL and '9'.
    kt::callVoid(sender, "updateAttributeValues0", "(I[Ljava/lang/String;[[B[B[B)V", herbie,
                 kt::strings({"Name", "Speed"}), values({{0x00, 0x41, 0x00, 0xFF}, {}}),
                 text(std::string("a\0b", 3)), text(std::string("1.5\0" "9", 5)));
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::string> args = lastArgs("updateAttributeValues");
    ASSERT_EQ(args.size(), 4u) << "the timed form";
    EXPECT_NE(args[1].find("00 41 00 ff"), std::string::npos) << args[1];
    // The time ends at its zero byte: the bytes 1.5, NUL, 9 reach the RTI as "1.5".
    EXPECT_EQ(args[2], "1.5");
    // The tag "a\0b" ends at its zero byte as well.
    EXPECT_EQ(args[3], "a");
    tickBoth();
    const std::vector<std::string> lines = kt::drain(receiverCallbacks);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\\u0000A\\u0000\\uffff"), std::string::npos) << lines.back();
}

TEST_F(Natives, ANullTimeOrNullFederatesChooseTheOtherForm) {
    kt::callVoid(sender, "sendInteraction0", "(I[Ljava/lang/String;[[B[B[B)V", message, kt::strings({"Text"}),
                 values({{1}}), text("t"), nullptr);
    // The null time gives the untimed form: three recorded arguments.
    EXPECT_EQ(lastArgs("sendInteraction").size(), 3u);
    kt::callVoid(sender, "sendInteraction0", "(I[Ljava/lang/String;[[B[B[B)V", message, kt::strings({"Text"}),
                 values({{1}}), text("t"), text("2"));
    // With the time "2", the same call takes the timed form, with four arguments.
    EXPECT_EQ(lastArgs("sendInteraction").size(), 4u);
    kt::callVoid(sender, "deleteObjectInstance", "(I[B[B)V", herbie, text("t"), text("3"));
    // deleteObjectInstance with both a time and a tag records three arguments: handle, time and
    // tag.
    EXPECT_EQ(lastArgs("deleteObjectInstance").size(), 3u);
    kt::callVoid(sender, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[I[B)V", kt::str("P"),
                 nullptr, text("t"));
    // The null federates array gives the form with only the label and the tag.
    EXPECT_EQ(lastArgs("registerFederationSynchronizationPoint").size(), 2u);
    jintArray federates = env()->NewIntArray(2);
    const jint handles[] = {3, 5};
    env()->SetIntArrayRegion(federates, 0, 2, handles);
    kt::callVoid(sender, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[I[B)V", kt::str("Q"),
                 federates, text("t"));
    const std::vector<std::string> args = lastArgs("registerFederationSynchronizationPoint");
    ASSERT_EQ(args.size(), 3u);
    // Java's handles 3 and 5 reach the RTI as the set {3,5}, the third argument.
    EXPECT_EQ(args[2], "{3,5}");
    // An empty array is a set of no federates, not "every federate".
    kt::callVoid(sender, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[I[B)V", kt::str("R"),
                 env()->NewIntArray(0), text("t"));
    EXPECT_EQ(lastArgs("registerFederationSynchronizationPoint"), (std::vector<std::string>{"R", "t", "{}"}));
    kt::callVoid(sender, "requestFederationSave", "(Ljava/lang/String;[B)V", kt::str("S"), text("4"));
    // With the time "4", the save request records the label and the time.
    EXPECT_EQ(lastArgs("requestFederationSave"), (std::vector<std::string>{"S", "4"}));
    EXPECT_NO_JAVA_EXCEPTION();
    // The save at time 4 is still to come: the RTI refuses another, having
    // been asked in the form without a time.
    kt::callVoid(sender, "requestFederationSave", "(Ljava/lang/String;[B)V", kt::str("T"), nullptr);
    // The untimed save request records the label alone.
    EXPECT_EQ(lastArgs("requestFederationSave"), std::vector<std::string>{"T"});
    kt::takeException();
}

// An unknown attribute or parameter name reaches Java as NameNotFound, and
// nothing is sent.
TEST_F(Natives, UnknownNamesInUpdatesAndInteractionsAreNameNotFound) {
    // Name is an attribute of Car and Colour is not. The one unknown name refuses the whole
    // update.
    kt::callVoid(sender, "updateAttributeValues0", "(I[Ljava/lang/String;[[B[B[B)V", herbie,
                 kt::strings({"Name", "Colour"}), values({{1}, {2}}), text("t"), nullptr);
    EXPECT_JAVA_EXCEPTION("NameNotFound", nullptr);
    kt::callVoid(sender, "sendInteraction0", "(I[Ljava/lang/String;[[B[B[B)V", message, kt::strings({"Volume"}),
                 values({{1}}), text("t"), nullptr);
    EXPECT_JAVA_EXCEPTION("NameNotFound", nullptr);
    // Checked after both calls: neither service was reached, so nothing was sent.
    EXPECT_TRUE(standin13::calls("updateAttributeValues").empty());
    EXPECT_TRUE(standin13::calls("sendInteraction").empty());
}

TEST_F(Natives, SubscriptionsPassTheJavaFlagNegated) {
    kt::callVoid(receiver, "subscribeInteractionClass", "(IZ)V", message, JNI_TRUE);
    // JNI_TRUE reaches the RTI as false, the last argument.
    EXPECT_EQ(lastArgs("subscribeInteractionClass").back(), "false");
    kt::callVoid(receiver, "subscribeInteractionClass", "(IZ)V", message, JNI_FALSE);
    EXPECT_EQ(lastArgs("subscribeInteractionClass").back(), "true");
    kt::callVoid(receiver, "subscribeObjectClassAttributes0", "(I[Ljava/lang/String;Z)V", car, kt::strings({"Name"}),
                 JNI_TRUE);
    // The object-class subscription negates the flag in the same way.
    EXPECT_EQ(lastArgs("subscribeObjectClassAttributes").back(), "false");
    kt::callVoid(receiver, "subscribeObjectClassAttributes0", "(I[Ljava/lang/String;Z)V", car, kt::strings({"Name"}),
                 JNI_FALSE);
    EXPECT_EQ(lastArgs("subscribeObjectClassAttributes").back(), "true");
    EXPECT_NO_JAVA_EXCEPTION();
}

// The results of the natives that return what the RTI answered.
jobjectArray divestIfWanted(jobject federate, jint instance, jobjectArray names) {
    return static_cast<jobjectArray>(kt::callObject(federate, "attributeOwnershipDivestitureIfWanted0",
                                                    "(I[Ljava/lang/String;)[Ljava/lang/String;", instance, names));
}

TEST_F(Natives, DivestitureIfWantedReturnsTheNamesReleasedAndAnEmptyArrayForNone) {
    // No federate wants the attributes yet, so nothing is released.
    jobjectArray none = divestIfWanted(sender, herbie, kt::strings({"Name", "Speed"}));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(none, nullptr) << "no release is an empty array, not null";
    EXPECT_EQ(env()->GetArrayLength(none), 0);

    // The receiver wants Speed: of the two asked for, only Speed goes.
    kt::callVoid(receiver, "publishObjectClass0", "(I[Ljava/lang/String;)V", car, kt::strings({"Name", "Speed"}));
    // The receiver publishes both attributes but asks to acquire Speed alone.
    kt::callVoid(receiver, "attributeOwnershipAcquisition0", "(I[Ljava/lang/String;[B)V", herbie,
                 kt::strings({"Speed"}), text("want"));
    EXPECT_NO_JAVA_EXCEPTION();
    jobjectArray released = divestIfWanted(sender, herbie, kt::strings({"Name", "Speed"}));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(kt::renderAll(released), std::vector<std::string>{"Speed"});
    // The release response carries both handles asked for, {2,3} (Name and Speed), while Java
    // receives only "Speed", the name released.
    EXPECT_EQ(lastArgs("attributeOwnershipReleaseResponse"), (std::vector<std::string>{std::to_string(herbie), "{2,3}"}));
}

// Two hundred released names: more than the native's frame holds, so each
// string's reference must go once it is in the array (-Xcheck:jni warns
// otherwise, which fails the test). The same names pass the set conversions
// of publish and acquire on their way.
TEST_F(Natives, DivestitureIfWantedReturnsManyNames) {
    std::vector<std::string> names;
    // The names A0 to A199.
    for (int i = 0; i < 200; ++i) names.push_back("A" + std::to_string(i));
    // Defines HLAobjectRoot.Car with the 200 names, so publish, register and acquire accept all of
    // them under the car handle.
    standin13::defineObjectClass("HLAobjectRoot.Car", names);
    jobjectArray javaNames = kt::stringArray(names);
    kt::callVoid(sender, "publishObjectClass0", "(I[Ljava/lang/String;)V", car, javaNames);
    const jint big = callInt(sender, "registerObjectInstance", "(ILjava/lang/String;)I", car, kt::str("Big"));
    tickBoth();
    kt::callVoid(receiver, "publishObjectClass0", "(I[Ljava/lang/String;)V", car, javaNames);
    kt::callVoid(receiver, "attributeOwnershipAcquisition0", "(I[Ljava/lang/String;[B)V", big, javaNames,
                 text("want"));
    EXPECT_NO_JAVA_EXCEPTION();
    jobjectArray released = divestIfWanted(sender, big, javaNames);
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(released, nullptr);
    // All 200 names come back, in the order they were asked for.
    EXPECT_EQ(kt::renderAll(released), names);
    kt::drain(receiverCallbacks);
    kt::drain(senderCallbacks);
}

TEST_F(Natives, OwnershipAnswerAndNamesReachJava) {
    // The sender registered Herbie, so it owns Name. The receiver does not.
    EXPECT_EQ(kt::callBoolean(sender, "isAttributeOwnedByFederate", "(ILjava/lang/String;)Z", herbie, kt::str("Name")),
              JNI_TRUE);
    EXPECT_EQ(kt::callBoolean(receiver, "isAttributeOwnedByFederate", "(ILjava/lang/String;)Z", herbie,
                              kt::str("Name")),
              JNI_FALSE);
    auto name = [](jobject federate, const char* native, jint handle) {
        return kt::render(static_cast<jstring>(kt::callObject(federate, native, "(I)Ljava/lang/String;", handle)));
    };
    EXPECT_EQ(name(sender, "getObjectInstanceName", herbie), "Herbie");
    EXPECT_EQ(name(sender, "getObjectClassName", car), "ObjectRoot.Car");
    EXPECT_EQ(name(sender, "getInteractionClassName", message), "InteractionRoot.Message");
    EXPECT_NO_JAVA_EXCEPTION();
}

// Text from the RTI reaches Java as the VM may take it: valid modified UTF-8
// decoded, 7-bit text unchanged, and any other bytes one character each,
// sign-extended (0xE9 alone is U+FFE9), in the name natives, in an
// exception's message and in a callback's label.
TEST_F(Natives, TextThatIsNotModifiedUtf8ReachesJavaOneCharacterPerByte) {
    const struct {
        const char* bytes;
        const char* java;
    } texts[] = {
        {"Caf\xe9", "Caf\\uffe9"},
        {"\xc3\xa9t\xc3", "\\uffc3\\uffa9t\\uffc3"},
        {"\xc3\xa9t\xc3\xa9", "\\u00e9t\\u00e9"},
        {"plain", "plain"},
    };
    int serial = 0;
    for (const auto& text : texts) {
        SCOPED_TRACE(text.java);
        const std::string suffix = std::to_string(serial++);
        auto name = [](jobject federate, const char* native, jint handle) {
            return kt::render(static_cast<jstring>(kt::callObject(federate, native, "(I)Ljava/lang/String;", handle)));
        };
        const std::string objectClass = std::string("HLAobjectRoot.") + text.bytes + suffix;
        // The handle of the newly defined class, asked back by name through getObjectClassName.
        const jint cls = static_cast<jint>(standin13::defineObjectClass(objectClass, {}));
        EXPECT_EQ(name(sender, "getObjectClassName", cls), std::string("ObjectRoot.") + text.java + suffix);
        const std::string interactionClass = std::string("HLAinteractionRoot.") + text.bytes + suffix;
        const jint interaction = static_cast<jint>(standin13::defineInteractionClass(interactionClass, {}));
        EXPECT_EQ(name(sender, "getInteractionClassName", interaction),
                  std::string("InteractionRoot.") + text.java + suffix);
        const jint instance = static_cast<jint>(
            standin13::knownInstance(static_cast<RTI::ObjectClassHandle>(car), text.bytes + suffix, 0));
        EXPECT_EQ(name(sender, "getObjectInstanceName", instance), text.java + suffix);
        EXPECT_NO_JAVA_EXCEPTION();

        // This time the bytes travel as the exception's reason, which becomes the Java message.
        standin13::throwOn("getObjectClassHandle", "NameNotFound", text.bytes);
        callInt(sender, "getObjectClassHandle", "(Ljava/lang/String;)I", kt::str("Car"));
        EXPECT_JAVA_EXCEPTION("NameNotFound", text.java);

        const std::string label = text.bytes;
        // The bytes then travel as a callback's label, delivered by the tick and read from the
        // receiver's recorder.
        standin13::queueCallback(
            [label](RTI::FederateAmbassador& federate) { federate.announceSynchronizationPoint(label.c_str(), "t"); },
            1);
        tickBoth();
        EXPECT_EQ(kt::drain(receiverCallbacks),
                  std::vector<std::string>{std::string("announceSynchronizationPoint(\"") + text.java + "\", [74])"});
    }
}

// A resign action is passed unchanged while ResignAction can hold it (the
// RTI refuses a number that names no action); an int it cannot hold,
// negative or beyond its bits, is refused before the RTI is asked.
TEST_F(Natives, ResignActionsTheEnumerationCannotHoldAreRefusedBeforeTheRti) {
    // -1 and INT_MIN are negative, while 8 and INT_MAX need more bits than ResignAction holds.
    for (const jint action : {-1, INT_MIN, 8, INT_MAX}) {
        SCOPED_TRACE(action);
        kt::callVoid(sender, "resignFederationExecution", "(I)V", action);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", ("InvalidResignAction: resign action " + std::to_string(action) +
                                                   " is no value of ResignAction")
                                                      .c_str());
    }
    // None of the four refused values reached the RTI's resign service.
    EXPECT_TRUE(standin13::calls("resignFederationExecution").empty());
    kt::callVoid(sender, "resignFederationExecution", "(I)V", jint{7});
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "InvalidResignAction: *");
    EXPECT_EQ(lastArgs("resignFederationExecution"), std::vector<std::string>{"7"});
}

// The Java strings that the federate ambassador keeps for names are held
// while it is: once per name however often delivered, and given back with
// the ambassador when a later join through the same adapter succeeds with a
// new one (same callback object, so the same references as before).
// Counted as the global references to strings of those names, which no
// other work in the process moves.
TEST_F(Natives, KeptNameStringsGoWithTheirAmbassador) {
    JavaVM* vm = nullptr;
    ASSERT_EQ(env()->GetJavaVM(&vm), JNI_OK);
    // Counts global references through the VM, so kept strings can be counted without the
    // library's help.
    const JniReferenceCounter counter(vm);
    ASSERT_TRUE(counter.ready());
    auto reflect = [this](std::vector<RTI::AttributeHandle> handles) {
        standin13::queueCallback(
            [this, handles](RTI::FederateAmbassador& federate) {
                std::unique_ptr<RTI::AttributeHandleValuePairSet> set(
                    RTI::AttributeSetFactory::create(static_cast<RTI::ULong>(handles.size())));
                for (RTI::AttributeHandle handle : handles) set->add(handle, "v", 1);
                standin13::setReceivedContext(*set, standin13::ReceiveOrder, standin13::ReliableTransport);
                federate.reflectAttributeValues(static_cast<RTI::ObjectHandle>(herbie), *set, "t");
            },
            1);
    };
    reflect({});  // what the library holds for every callback, held from here on
    tickBoth();
    kt::drain(receiverCallbacks);
    kt::collectGarbage();
    EXPECT_NO_JAVA_EXCEPTION();
    const std::set<std::string> names = {"Name", "Speed", "Position"};
    const long before = counter.globalsToStrings(env(), names);
    ASSERT_GE(before, 0);
    // Three reflections, each naming the same three attributes.
    for (int i = 0; i < 3; ++i) reflect({2, 3, 4});  // Name, Speed, Position
    tickBoth();
    EXPECT_EQ(kt::drain(receiverCallbacks).size(), 3u);
    // Three new global references in all, one per name, not nine.
    EXPECT_EQ(counter.globalsToStrings(env(), names) - before, 3) << "one kept string per name";

    kt::callVoid(receiver, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
    EXPECT_NO_JAVA_EXCEPTION();
    join(receiver, "Receiver", receiverCallbacks);
    // The count is back to before: the old ambassador's three strings were released once the new
    // join succeeded.
    EXPECT_EQ(counter.globalsToStrings(env(), names), before) << "the old ambassador's strings are still held";
}

}  // namespace
