// Two federates of the DLC library in one JVM, through the natives alone:
// create, join, publish and subscribe, register, update (timed and untimed),
// interact, resign and destroy; and ownership passing between two federates
// (divest, acquire, release, query and the ownership test).

#include <iostream>
#include <string>
#include <vector>

#include "callback_lines.h"
#include "fixture.h"

namespace {

class DlcFederates : public DlcTest {
protected:
    jobject adapter() {
        jobject k = kt::newKelvoran();
        kt::callVoid(k, "initInstance", "()V");
        connect(k);
        return k;
    }
    jbyteArray join(jobject k, const char* type, jobject callbacks) {
        auto handle = static_cast<jbyteArray>(kt::callObject(k, "joinFederationExecution",
                                                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B",
                                                             kt::str(type), kt::str("Pair"), callbacks));
        EXPECT_NO_JAVA_EXCEPTION();
        return handle;
    }
    jbyteArray handleOf(jobject k, const char* method, const char* name) {
        auto handle = static_cast<jbyteArray>(kt::callObject(k, method, "(Ljava/lang/String;)[B", kt::str(name)));
        EXPECT_NO_JAVA_EXCEPTION();
        return handle;
    }
    void tick(jobject k) {
        kt::callVoid(k, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_NO_JAVA_EXCEPTION();
    }
    // Two federates of "Pair" through their adapters, both publishing Car's
    // `names`, the other subscribed to them; the owner has registered an
    // instance that the other has discovered.
    struct OwnershipPair {
        jobject owner = nullptr, other = nullptr;
        jobject ownerCallbacks = nullptr, otherCallbacks = nullptr;
        jbyteArray ownerHandle = nullptr, otherHandle = nullptr;
        jbyteArray instance = nullptr;
    };
    OwnershipPair ownershipPair(jobjectArray names) {
        OwnershipPair pair;
        pair.ownerCallbacks = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        pair.otherCallbacks = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        pair.owner = adapter();
        pair.other = adapter();
        kt::callVoid(pair.owner, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Pair"), kt::str("fom.xml"));
        pair.ownerHandle = join(pair.owner, "owner", pair.ownerCallbacks);
        pair.otherHandle = join(pair.other, "other", pair.otherCallbacks);
        if (pair.ownerHandle == nullptr || pair.otherHandle == nullptr) return pair;
        jbyteArray car = handleOf(pair.owner, "getObjectClassHandle", "HLAobjectRoot.Car");
        for (jobject k : {pair.owner, pair.other}) {
            kt::callVoid(k, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car, names);
            EXPECT_NO_JAVA_EXCEPTION();
        }
        kt::callVoid(pair.other, "subscribeObjectClassAttributes0", "([B[Ljava/lang/Object;Z)V", car, names,
                     JNI_FALSE);
        pair.instance = static_cast<jbyteArray>(
            kt::callObject(pair.owner, "registerObjectInstance", "([BLjava/lang/String;)[B", car, nullptr));
        EXPECT_NO_JAVA_EXCEPTION();
        tick(pair.other);
        kt::drain(pair.otherCallbacks);
        return pair;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(DlcFederates, ExchangeDataThroughTheLibrary) {
    jobject senderCallbacks = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
    jobject receiverCallbacks = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
    jobject sender = adapter();
    jobject receiver = adapter();

    kt::callVoid(sender, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("Pair"),
                 kt::str("fom.xml"));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(argsOf("createFederationExecution"), (std::vector<std::wstring>{L"Pair", L"fom.xml", L""}));
    testing::internal::CaptureStderr();
    ASSERT_NE(join(sender, "sender", senderCallbacks), nullptr);
    ASSERT_NE(join(receiver, "receiver", receiverCallbacks), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // A second join while joined strands nothing: refused, no RTI call.
    const std::size_t joins = standin1516::calls("joinFederationExecution").size();
    testing::internal::CaptureStderr();
    kt::callObject(sender, "joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B",
                   kt::str("again"), kt::str("Pair"), senderCallbacks);
    EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(standin1516::calls("joinFederationExecution").size(), joins);

    jbyteArray car = handleOf(sender, "getObjectClassHandle", "HLAobjectRoot.Car");
    jbyteArray message = handleOf(sender, "getInteractionClassHandle", "HLAinteractionRoot.Message");
    kt::callVoid(sender, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car, kt::strings({"Name", "Speed"}));
    kt::callVoid(sender, "publishInteractionClass", "([B)V", message);
    // false subscribes actively: the RTI's active flag is its negation.
    kt::callVoid(receiver, "subscribeObjectClassAttributes0", "([B[Ljava/lang/Object;Z)V", car,
                 kt::strings({"Name", "Speed"}), JNI_FALSE);
    kt::callVoid(receiver, "subscribeInteractionClass", "([BZ)V", message, JNI_TRUE);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(argsOf("subscribeObjectClassAttributes").back(), L"true");
    EXPECT_EQ(argsOf("subscribeInteractionClass").back(), L"false");

    // A name not reserved: the RTI's refusal and null, with no line.
    testing::internal::CaptureStderr();
    EXPECT_EQ(kt::callObject(sender, "registerObjectInstance", "([BLjava/lang/String;)[B", car, kt::str("car1")),
              nullptr);
    EXPECT_JAVA_EXCEPTION("ObjectInstanceNameNotReserved", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A null name registers without one.
    auto instance = static_cast<jbyteArray>(
        kt::callObject(sender, "registerObjectInstance", "([BLjava/lang/String;)[B", car, nullptr));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(standin1516::calls("registerObjectInstance").back().args.size(), 1u);
    ASSERT_NE(instance, nullptr);
    tick(receiver);
    EXPECT_TRUE(has(kt::drain(receiverCallbacks), "discoverObjectInstance"));

    // Untimed update: every byte value crosses, and the tag gains one zero byte.
    kt::callVoid(sender, "updateAttributeValues0", "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V", instance,
                 kt::strings({"Name", "Speed"}), kt::byteArrays({{0x00, 0x7F, 0x80, 0xFF}, {}}), kt::bytes({1, 2}),
                 nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::wstring> update = argsOf("updateAttributeValues");
    ASSERT_EQ(update.size(), 3u);  // the untimed form
    EXPECT_NE(update[1].find(L"=00 7f 80 ff"), std::wstring::npos) << std::string(update[1].begin(), update[1].end());
    EXPECT_EQ(update[2], L"01 02 00");
    tick(receiver);
    const std::vector<std::string> reflected = kt::drain(receiverCallbacks);
    // Each byte one Java character, sign-extended; the tag with its zero byte.
    EXPECT_TRUE(has(reflected, R"(reflectAttributeValues()")) << ::testing::PrintToString(reflected);
    EXPECT_TRUE(has(reflected, R"({"Name","Speed"}, {"\u0000\u007f\uff80\uffff",""}, [01 02 00])"))
        << ::testing::PrintToString(reflected);

    // Timed update: the timed form, with the time the bytes encode.
    jbyteArray time = kt::bytes(standin1516::timeBytes(5.0));
    kt::callVoid(sender, "updateAttributeValues0", "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V", instance,
                 kt::strings({"Speed"}), kt::byteArrays({{9}}), kt::bytes({}), time);
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::wstring> timed = standin1516::calls("updateAttributeValues").back().args;
    ASSERT_EQ(timed.size(), 4u);
    EXPECT_EQ(timed[2], L"00");
    EXPECT_EQ(timed[3], standin1516::makeTime(5.0)->toString());

    kt::callVoid(sender, "sendInteraction0", "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V", message,
                 kt::strings({"Text"}), kt::byteArrays({{'h', 'i'}}), kt::bytes({}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    tick(receiver);
    const std::vector<std::string> received = kt::drain(receiverCallbacks);
    EXPECT_TRUE(has(received, R"({"Text"}, {"hi"}, [00])")) << ::testing::PrintToString(received);

    kt::callVoid(sender, "deleteObjectInstance", "([B[B[B)V", instance, kt::bytes({}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    tick(receiver);
    EXPECT_TRUE(has(kt::drain(receiverCallbacks), "removeObjectInstance"));

    kt::callVoid(sender, "resignFederationExecution", "(I)V", static_cast<jint>(rti1516::NO_ACTION));
    kt::callVoid(receiver, "resignFederationExecution", "(I)V", static_cast<jint>(rti1516::NO_ACTION));
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(sender, "destroyFederationExecution", "(Ljava/lang/String;)V", kt::str("Pair"));
    EXPECT_NO_JAVA_EXCEPTION();
    // Resigned, the adapter may join again.
    kt::callVoid(receiver, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("Pair"),
                 kt::str("fom.xml"));
    EXPECT_NE(join(receiver, "again", receiverCallbacks), nullptr);
}

// Ownership of one attribute passes between two federates through the
// natives and back through their callbacks: the query and the ownership test
// follow every step.
TEST_F(DlcFederates, OwnershipPassesBetweenTwoFederates) {
    const OwnershipPair pair = ownershipPair(kt::strings({"Name", "Speed"}));
    ASSERT_NE(pair.instance, nullptr);
    jobject owner = pair.owner, other = pair.other;
    jobject ownerCallbacks = pair.ownerCallbacks, otherCallbacks = pair.otherCallbacks;
    jbyteArray otherHandle = pair.otherHandle, instance = pair.instance;
    const std::string ownerBytes = kt::rendered(kt::toBytes(pair.ownerHandle));
    const std::string I = kt::rendered(kt::toBytes(instance));

    const auto owns = [&](jobject k) {
        const jboolean owned = kt::callBoolean(k, "isAttributeOwnedByFederate", "([BLjava/lang/String;)Z", instance,
                                               kt::str("Speed"));
        EXPECT_NO_JAVA_EXCEPTION();
        return owned == JNI_TRUE;
    };
    const auto query = [&](jobject k, jobject callbacks) {
        kt::callVoid(k, "queryAttributeOwnership", "([BLjava/lang/String;)V", instance, kt::str("Speed"));
        EXPECT_NO_JAVA_EXCEPTION();
        tick(k);
        return kt::drain(callbacks);
    };
    const char* names = "([B[Ljava/lang/String;)V";

    // The registering federate owns it.
    EXPECT_TRUE(owns(owner));
    EXPECT_FALSE(owns(other));
    EXPECT_EQ(query(other, otherCallbacks),
              std::vector<std::string>{"informAttributeOwnership(" + I + ", \"Speed\", false, " + ownerBytes + ")"});

    // Acquisition while owned: unavailable when only if available, a release
    // request to the owner (with the tag's added zero byte) otherwise.
    kt::callVoid(other, "attributeOwnershipAcquisitionIfAvailable0", names, instance, kt::strings({"Speed"}));
    EXPECT_NO_JAVA_EXCEPTION();
    tick(other);
    EXPECT_EQ(kt::drain(otherCallbacks),
              std::vector<std::string>{"attributeOwnershipUnavailable(" + I + ", {\"Speed\"})"});
    kt::callVoid(other, "attributeOwnershipAcquisition0", "([B[Ljava/lang/String;[B)V", instance,
                 kt::strings({"Speed"}), kt::bytes({0x05, 0x80}));
    EXPECT_NO_JAVA_EXCEPTION();
    tick(owner);
    EXPECT_EQ(kt::drain(ownerCallbacks), std::vector<std::string>{"requestAttributeOwnershipRelease(" + I +
                                                                  ", {\"Speed\"}, [05 80 00])"});

    // The owner releases it in answer: the divested names come back, and the
    // other federate is told it now owns the attribute.
    auto divested = static_cast<jobjectArray>(kt::callObject(owner, "attributeOwnershipDivestitureIfWanted0",
                                                             "([B[Ljava/lang/String;)[Ljava/lang/String;", instance,
                                                             kt::strings({"Speed"})));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::renderAll(divested), std::vector<std::string>{"Speed"});
    tick(other);
    const std::vector<std::string> acquired = kt::drain(otherCallbacks);
    ASSERT_EQ(acquired.size(), 1u);
    EXPECT_EQ(acquired[0].rfind("attributeOwnershipAcquisitionNotification(" + I + ", {\"Speed\"}, ", 0), 0u)
        << acquired[0];
    EXPECT_FALSE(owns(owner));
    EXPECT_TRUE(owns(other));
    const std::string otherBytes = kt::rendered(kt::toBytes(otherHandle));
    EXPECT_EQ(query(owner, ownerCallbacks),
              std::vector<std::string>{"informAttributeOwnership(" + I + ", \"Speed\", false, " + otherBytes + ")"});

    // Divested unconditionally nobody owns it; acquired if available it comes
    // straight back.
    kt::callVoid(other, "unconditionalAttributeOwnershipDivestiture0", names, instance, kt::strings({"Speed"}));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_FALSE(owns(other));
    EXPECT_EQ(query(owner, ownerCallbacks),
              std::vector<std::string>{"informAttributeOwnership(" + I + ", \"Speed\", false, null)"});
    kt::callVoid(owner, "attributeOwnershipAcquisitionIfAvailable0", names, instance, kt::strings({"Speed"}));
    EXPECT_NO_JAVA_EXCEPTION();
    tick(owner);
    EXPECT_EQ(kt::drain(ownerCallbacks),
              std::vector<std::string>{"attributeOwnershipAcquisitionNotification(" + I + ", {\"Speed\"}, [])"});
    EXPECT_TRUE(owns(owner));

    // Bytes the RTI cannot decode and names it does not know are refused
    // before the service is asked: the ownership natives' CouldNotDecode
    // clause reports the first as an internal error with the RTI's text.
    const std::size_t queries = standin1516::calls("isAttributeOwnedByFederate").size();
    EXPECT_EQ(kt::callBoolean(owner, "isAttributeOwnedByFederate", "([BLjava/lang/String;)Z", kt::bytes({1, 2, 3}),
                              kt::str("Speed")),
              JNI_FALSE);
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "CouldNotDecode: *");
    EXPECT_EQ(standin1516::calls("isAttributeOwnedByFederate").size(), queries);
    kt::callVoid(owner, "queryAttributeOwnership", "([BLjava/lang/String;)V", instance, kt::str("Wheels"));
    EXPECT_JAVA_EXCEPTION("NameNotFound", nullptr);
}

// Two hundred attributes released at once: their names come back whole, more
// than the native's frame has room for, so each name's reference goes once it
// is in the array (-Xcheck:jni warns otherwise, which fails the test). The
// same names pass the set conversions of publish, subscribe and acquire.
TEST_F(DlcFederates, DivestitureIfWantedReturnsManyNames) {
    std::vector<std::wstring> wide;
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) {
        names.push_back("A" + std::to_string(i));
        wide.push_back(L"A" + std::to_wstring(i));
    }
    standin1516::defineObjectClass(L"HLAobjectRoot.Car", wide);
    jobjectArray javaNames = kt::stringArray(names);
    const OwnershipPair pair = ownershipPair(javaNames);
    ASSERT_NE(pair.instance, nullptr);
    jobject owner = pair.owner, other = pair.other;
    jbyteArray instance = pair.instance;
    kt::callVoid(other, "attributeOwnershipAcquisition0", "([B[Ljava/lang/String;[B)V", instance, javaNames,
                 kt::bytes({}));
    EXPECT_NO_JAVA_EXCEPTION();
    auto divested = static_cast<jobjectArray>(kt::callObject(owner, "attributeOwnershipDivestitureIfWanted0",
                                                             "([B[Ljava/lang/String;)[Ljava/lang/String;", instance,
                                                             javaNames));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::renderAll(divested), names);
    kt::drain(pair.ownerCallbacks);
    kt::drain(pair.otherCallbacks);
}

}  // namespace
