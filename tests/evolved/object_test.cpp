// Object management natives: registration, deletion, updates and
// interactions (what the RTI receives, and when the values are copied), and the data exchange between two adapter objects through the
// stand-in's federation model.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <sstream>

#include "fixture.h"
#include "jni_spy.h"
#include "natives.h"

namespace {

const char* const kConnectSig = "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V";

jbyteArray javaBytes(const rti1516e::VariableLengthData& data) { return kt::bytes(standin1516e::bytes(data)); }

// Bytes as the recording callbacks render them: "[04 00 ... 01]".
std::string rendered(const rti1516e::VariableLengthData& data) {
    std::ostringstream out;
    out << '[';
    const auto bytes = standin1516e::bytes(data);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        static const char* const digits = "0123456789abcdef";
        out << (i > 0 ? " " : "") << digits[bytes[i] >> 4] << digits[bytes[i] & 0xf];
    }
    out << ']';
    return out.str();
}

// A Java Object[] of the given elements (nullptr for null).
jobjectArray objectArray(std::initializer_list<jobject> elements) {
    JNIEnv* env = kt::env();
    jclass objectClass = env->FindClass("java/lang/Object");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(elements.size()), objectClass, nullptr);
    env->DeleteLocalRef(objectClass);
    jsize i = 0;
    for (jobject element : elements) env->SetObjectArrayElement(array, i++, element);
    return array;
}

// Publishes Car (Name, Speed, Position) and Message and registers instance 1,
// which the adapter's federate then owns.
jbyteArray publishAndRegisterCar(jobject adapter) {
    jbyteArray car = javaBytes(standin1516e::objectClassHandle(2).encode());
    kt::callVoid(adapter, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car,
                 kt::strings({"Name", "Speed", "Position"}));
    kt::callVoid(adapter, "publishInteractionClass", "([B)V", javaBytes(standin1516e::interactionClassHandle(2).encode()));
    auto instance = static_cast<jbyteArray>(
        kt::callObject(adapter, "registerObjectInstance", "([BLjava/lang/String;)[B", car, nullptr));
    EXPECT_NO_JAVA_EXCEPTION();
    return instance;
}

// ---------------------------------------------------------------------------

class Registration : public AdapterTest {
protected:
    jobject registerCar(jstring name) {
        return kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B",
                              javaBytes(standin1516e::objectClassHandle(2).encode()), name);
    }
};

TEST_F(Registration, NullNameRegistersUnnamedAndEmptyNameRegistersNamed) {
    connectAndJoin();
    kt::callVoid(kelvoran, "publishObjectClass0", "([B[Ljava/lang/Object;)V",
                 javaBytes(standin1516e::objectClassHandle(2).encode()), kt::strings({"Name"}));

    auto handle = static_cast<jbyteArray>(registerCar(nullptr));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(kt::toBytes(handle), standin1516e::bytes(standin1516e::objectInstanceHandle(1).encode()));
    EXPECT_EQ(standin1516e::calls("registerObjectInstance").back().args, (std::vector<std::wstring>{L"ObjectClass(2)"}));
    // The bytes go back to the RTI as the same handle.
    auto name = static_cast<jstring>(kt::callObject(kelvoran, "getObjectInstanceName", "([B)Ljava/lang/String;", handle));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::render(name), "HLAobject1");

    // "" is a name: the named registration, which the RTI refuses as not reserved.
    EXPECT_EQ(registerCar(kt::str("")), nullptr);
    EXPECT_JAVA_EXCEPTION("ObjectInstanceNameNotReserved", nullptr);
    EXPECT_EQ(standin1516e::calls("registerObjectInstance").back().args,
              (std::vector<std::wstring>{L"ObjectClass(2)", L""}));
}

TEST_F(Registration, HandleThatCannotBeEncodedIsReported) {
    connectAndJoin();
    kt::callVoid(kelvoran, "publishObjectClass0", "([B[Ljava/lang/Object;)V",
                 javaBytes(standin1516e::objectClassHandle(2).encode()), kt::strings({"Name"}));
    standin1516e::unencodableResults("registerObjectInstance");
    testing::internal::CaptureStderr();
    EXPECT_EQ(registerCar(nullptr), nullptr);
    const std::string diagnostic = testing::internal::GetCapturedStderr();
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "CouldNotEncode: *");
    EXPECT_EQ(diagnostic.rfind("Internal Exception in FederateAmbassador callback. Failed to encode ObjectInstanceHandle", 0),
              0u)
        << diagnostic;
}

using Deletion = AdapterTest;

TEST_F(Deletion, NullTimeDeletesWithoutTimeAndTheTagGetsItsZeroByte) {
    connectAndJoin();
    struct Case {
        std::vector<std::uint8_t> tag;
        bool timed;
        std::vector<std::wstring> args;
    };
    for (const Case& c : {Case{{7}, false, {L"ObjectInstance(1)", L"07 00"}},
                          Case{{}, true, {L"ObjectInstance(2)", L"00", L"2.5"}}}) {
        jbyteArray instance = publishAndRegisterCar(kelvoran);
        kt::callVoid(kelvoran, "deleteObjectInstance", "([B[B[B)V", instance, kt::bytes(c.tag),
                     c.timed ? kt::bytes(standin1516e::timeBytes(2.5)) : nullptr);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(standin1516e::calls("deleteObjectInstance").back().args, c.args);
    }
}

// ---------------------------------------------------------------------------
// Updates and interactions: one design, so every test runs on both natives.

struct ValuesNative {
    const char* native;
    const char* service;
    std::array<const char*, 2> names;
    std::array<const wchar_t*, 2> handles;  // the names' handles, as the call log shows them
    const char* namesParameter;             // the Java parameter of the names
};

std::ostream& operator<<(std::ostream& out, const ValuesNative& v) { return out << v.native; }

// Notes the copies that the adapter makes of Java byte arrays:
// GetByteArrayRegion reaches the VM through a copy of this thread's JNI
// function table that records each call on the way.
class ByteArraySpy {
public:
    struct Copy {
        int watched;               // index into the watched arrays, -1 for another array
        std::size_t serviceCalls;  // calls of the service logged by then
    };

    ByteArraySpy(const std::vector<jbyteArray>& watched, std::string service) : service_(std::move(service)) {
        JNIEnv* env = kt::env();
        // Global references: the hook compares them inside the native's own frame.
        for (jbyteArray array : watched) watched_.push_back(static_cast<jbyteArray>(env->NewGlobalRef(array)));
        original_ = env->functions;
        table_ = *original_;
        table_.GetByteArrayRegion = &copy;
        active_ = this;
        env->functions = &table_;
    }
    ~ByteArraySpy() {
        JNIEnv* env = kt::env();
        env->functions = original_;
        active_ = nullptr;
        for (jbyteArray array : watched_) env->DeleteGlobalRef(array);
    }
    ByteArraySpy(const ByteArraySpy&) = delete;
    ByteArraySpy& operator=(const ByteArraySpy&) = delete;

    std::vector<Copy> copies;

    // The copies of watched arrays, in order.
    std::vector<int> watchedCopies() const {
        std::vector<int> order;
        for (const Copy& c : copies) {
            if (c.watched >= 0) order.push_back(c.watched);
        }
        return order;
    }

private:
    static void JNICALL copy(JNIEnv* env, jbyteArray array, jsize start, jsize length, jbyte* buffer) {
        int watched = -1;
        for (std::size_t i = 0; i < active_->watched_.size(); ++i) {
            if (active_->original_->IsSameObject(env, array, active_->watched_[i])) watched = static_cast<int>(i);
        }
        active_->copies.push_back({watched, standin1516e::calls(active_->service_).size()});
        active_->original_->GetByteArrayRegion(env, array, start, length, buffer);
    }

    static ByteArraySpy* active_;
    std::vector<jbyteArray> watched_;
    std::string service_;
    const JNINativeInterface_* original_ = nullptr;
    JNINativeInterface_ table_{};
};
ByteArraySpy* ByteArraySpy::active_ = nullptr;

class ValuesTest : public AdapterTest, public ::testing::WithParamInterface<ValuesNative> {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        connectAndJoin();
        instance_ = publishAndRegisterCar(kelvoran);
    }

    jbyteArray target() const {
        return std::string(GetParam().native) == "updateAttributeValues0"
                   ? instance_
                   : javaBytes(standin1516e::interactionClassHandle(2).encode());
    }
    jstring name(int i) const { return kt::str(GetParam().names[static_cast<std::size_t>(i)]); }

    void call(jobject names, jobject values, jbyteArray tag, jbyteArray time, jbyteArray handle = nullptr) {
        const NativeSpec& native = serviceNative(GetParam().native);
        callNative(kelvoran, native, {objectArg(handle != nullptr ? handle : target()), objectArg(names),
                                      objectArg(values), objectArg(tag), objectArg(time)});
    }
    std::vector<std::wstring> lastArgs() const {
        const auto calls = standin1516e::calls(GetParam().service);
        return calls.empty() ? std::vector<std::wstring>{} : calls.back().args;
    }
    std::wstring entry(int handle, const char* hex) const {
        return std::wstring(GetParam().handles[static_cast<std::size_t>(handle)]) + L"=" +
               std::wstring(hex, hex + std::strlen(hex));
    }

    jbyteArray instance_ = nullptr;
};

TEST_P(ValuesTest, ValuesReachTheRtiByteForByte) {
    // A third value without a name is ignored.
    call(objectArray({name(0), name(1)}), kt::byteArrays({{0x00, 0x41, 0xff}, {}, {0x99}}), kt::bytes({}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(lastArgs().at(1), L"{" + entry(0, "00 41 ff") + L"," + entry(1, "") + L"}");
}

TEST_P(ValuesTest, RepeatedNameKeepsTheLastValue) {
    call(objectArray({name(0), name(1), name(0)}), kt::byteArrays({{1}, {2}, {3}}), kt::bytes({}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(lastArgs().at(1), L"{" + entry(0, "03") + L"," + entry(1, "02") + L"}");
}

TEST_P(ValuesTest, NullTimeSelectsTheUntimedServiceAndTheTagGetsItsZeroByte) {
    struct Case {
        std::vector<std::uint8_t> tag;
        bool timed;
        std::vector<std::wstring> tail;  // the arguments after the map
    };
    for (const Case& c : {Case{{1, 2}, false, {L"01 02 00"}}, Case{{}, true, {L"00", L"1.5"}}}) {
        call(objectArray({name(0)}), kt::byteArrays({{5}}), kt::bytes(c.tag),
             c.timed ? kt::bytes(standin1516e::timeBytes(1.5)) : nullptr);
        EXPECT_NO_JAVA_EXCEPTION();
        const auto args = lastArgs();
        ASSERT_EQ(args.size(), 2 + c.tail.size());
        EXPECT_EQ(std::vector<std::wstring>(args.begin() + 2, args.end()), c.tail);
    }
}

// Values around the sizes where the library's storage for them changes (a
// shared buffer on the stack, shared blocks on the heap, a block of its own
// for a large value) and around the number of them whose local references
// the native holds until it returns, byte for byte (-Xcheck:jni watches the
// references): the pairs of names 0 and 1 repeat, and
// the last two values reach the RTI.
TEST_P(ValuesTest, ValuesOfEverySizeReachTheRtiByteForByte) {
    const std::vector<std::vector<std::size_t>> cases = {
        {2048, 0},           {2047, 1},   {2046, 1, 1, 2}, {2049, 7},           {4095, 4096},
        {16384, 16385},      {20000, 3},  {1, 16383, 1},   std::vector<std::size_t>(40, 1000),
        // The most names and values whose references the native's frame
        // holds until it returns, and one more, whose references go one by one.
        std::vector<std::size_t>(32, 10), std::vector<std::size_t>(33, 10),
        {3000, 3000, 3000, 3000, 3000, 3000, 5000, 1},
    };
    JNIEnv* env = kt::env();
    jclass objectClass = env->FindClass("java/lang/Object");
    for (const auto& lengths : cases) {
        SCOPED_TRACE("values of " + std::to_string(lengths.size()) + ", first " + std::to_string(lengths[0]) +
                     " bytes");
        const auto count = static_cast<jsize>(lengths.size());
        jobjectArray names = env->NewObjectArray(count, objectClass, nullptr);
        jobjectArray values = env->NewObjectArray(count, objectClass, nullptr);
        std::vector<std::uint8_t> last[2];
        for (jsize i = 0; i < count; ++i) {
            last[i % 2] = pattern(lengths[static_cast<std::size_t>(i)], i);
            env->SetObjectArrayElement(names, i, name(i % 2));
            env->SetObjectArrayElement(values, i, kt::bytes(last[i % 2]));
        }
        call(names, values, kt::bytes({}), nullptr);
        EXPECT_NO_JAVA_EXCEPTION();
        std::wstring expected = L"{" + entry(0, "") + logged(last[0]);
        if (count > 1) expected += L"," + entry(1, "") + logged(last[1]);
        EXPECT_EQ(lastArgs().at(1), expected + L"}");
    }
}

// Many values are copied in one call; the local references must stay within
// what the native may hold (-Xcheck:jni warns otherwise, and the fixture fails).
TEST_P(ValuesTest, ManyValuesAtOnce) {
    const jsize count = 300;
    JNIEnv* env = kt::env();
    jclass objectClass = env->FindClass("java/lang/Object");
    jobjectArray names = env->NewObjectArray(count, objectClass, name(0));
    jobjectArray values = env->NewObjectArray(count, objectClass, nullptr);
    for (jsize i = 0; i < count; ++i) {
        jbyteArray value = kt::bytes({static_cast<std::uint8_t>(i)});
        env->SetObjectArrayElement(values, i, value);
        env->DeleteLocalRef(value);
    }
    ByteArraySpy spy({}, GetParam().service);
    call(names, values, kt::bytes({}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(lastArgs().at(1), L"{" + entry(0, "2b") + L"}");  // 299 = 0x12b, as a byte 2b
    EXPECT_EQ(spy.copies.size(), static_cast<std::size_t>(count) + 2) << "each value, the handle and the tag";
}

// More values than the VM gives local references to at once (its limit is
// 65536) are sent like any others, and the cost grows linearly: under
// -Xcheck:jni, which looks at every local reference of the frame on each JNI
// call, holding them all as local references took minutes at this size.
TEST_P(ValuesTest, AnyNumberOfValuesIsSentAtLinearCost) {
    const jsize count = 100000;
    JNIEnv* env = kt::env();
    jclass objectClass = env->FindClass("java/lang/Object");
    jobjectArray names = env->NewObjectArray(count, objectClass, name(0));
    jobjectArray values = env->NewObjectArray(count, objectClass, nullptr);
    for (jsize i = 0; i < count; ++i) {
        jbyteArray value = kt::bytes({static_cast<std::uint8_t>(i >> 16), static_cast<std::uint8_t>(i >> 8),
                                      static_cast<std::uint8_t>(i)});
        env->SetObjectArrayElement(values, i, value);
        env->DeleteLocalRef(value);
    }
    kt::CopySpy spy;
    const auto start = std::chrono::steady_clock::now();
    call(names, values, kt::bytes({}), nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_NO_JAVA_EXCEPTION();
    const auto args = lastArgs();
    ASSERT_GE(args.size(), 2u) << "nothing was sent";
    EXPECT_EQ(args[1], L"{" + entry(0, "01 86 9f") + L"}");  // the last value, 99999
    EXPECT_EQ(spy.byteArrays, count + 2) << "each value copied once, with the handle and the tag";
    EXPECT_TRUE(spy.everyCopyWhole());
    EXPECT_LT(seconds, 30.0);
}

// Every way out of the native: the values are copied in order up to the way
// out, all before the service is called, and the Java arrays hold what they held.
TEST_P(ValuesTest, EveryWayOutCopiesTheValuesInOrderBeforeTheService) {
    struct WayOut {
        const char* what;
        const char* javaClass;  // nullptr: success
        std::string message;    // "": any
        int copied;             // values copied before the way out
    };
    const std::string namesParameter = GetParam().namesParameter;
    const WayOut ways[] = {
        {"success", nullptr, "", 2},
        {"null name at index 1", "RTIinternalError",
         "Failed to allocate array: element 1 of " + namesParameter + " is null", 1},
        {"null value at index 1", "RTIinternalError", "Failed to allocate array: element 1 of values is null", 1},
        {"value of another type at index 1", "RTIinternalError", "element 1 of values is not a byte[]", 1},
        {"unknown name at index 1", "NameNotFound", "", 1},
        {"bad handle bytes", "RTIinternalError", "CouldNotDecode: *", 0},
        {"bad time", "RTIinternalError", "CouldNotDecode: *", 2},
        {"service exception", "SaveInProgress", "scripted", 2},
        {"values shorter than names", "RTIinternalError", "values has 1 elements for 2 names", 0},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.what);
        const std::string what = way.what;
        const std::vector<std::uint8_t> first{0x11, 0x22}, second{0x33};
        jbyteArray v0 = kt::bytes(first), v1 = kt::bytes(second);
        jobject names = objectArray({name(0), name(1)});
        jobject values = objectArray({v0, v1});
        jbyteArray handle = target();
        jbyteArray time = nullptr;
        if (what == "null name at index 1") names = objectArray({name(0), nullptr});
        if (what == "null value at index 1") values = objectArray({v0, nullptr});
        if (what == "value of another type at index 1") values = objectArray({v0, kt::str("text")});
        if (what == "unknown name at index 1") names = objectArray({name(0), kt::str("Nope")});
        if (what == "bad handle bytes") handle = kt::bytes({1, 2, 3});
        if (what == "bad time") time = kt::bytes({9, 9});
        if (what == "service exception") standin1516e::throwOn(GetParam().service, "SaveInProgress", L"scripted");
        if (what == "values shorter than names") values = objectArray({v0});

        const std::size_t callsBefore = standin1516e::calls().size();
        const std::size_t serviceBefore = standin1516e::calls(GetParam().service).size();
        {
            ByteArraySpy spy({v0, v1}, GetParam().service);
            call(names, values, kt::bytes({}), time, handle);
            std::vector<int> copiedInOrder;
            for (int i = 0; i < way.copied; ++i) copiedInOrder.push_back(i);
            EXPECT_EQ(spy.watchedCopies(), copiedInOrder);
            for (const auto& copy : spy.copies) {
                if (copy.watched >= 0) {
                    EXPECT_EQ(copy.serviceCalls, serviceBefore);
                }
            }
        }
        if (way.javaClass == nullptr) {
            EXPECT_NO_JAVA_EXCEPTION();
        } else {
            EXPECT_JAVA_EXCEPTION(way.javaClass, way.message.empty() ? nullptr : way.message.c_str());
        }
        if (what == "values shorter than names") {
            EXPECT_EQ(standin1516e::calls().size(), callsBefore) << "the RTI was called";
        }
        EXPECT_EQ(kt::toBytes(v0), first);
        EXPECT_EQ(kt::toBytes(v1), second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Natives, ValuesTest,
    ::testing::Values(ValuesNative{"updateAttributeValues0", "updateAttributeValues", {"Name", "Speed"},
                                   {L"Attribute(2)", L"Attribute(3)"}, "attributeNames"},
                      ValuesNative{"sendInteraction0", "sendInteraction", {"Text", "Sender"},
                                   {L"Parameter(1)", L"Parameter(2)"}, "parameterNames"}),
    [](const ::testing::TestParamInfo<ValuesNative>& info) { return info.param.native; });

// ---------------------------------------------------------------------------
// Two adapter objects joined to one federation of the stand-in: what one
// federate sends arrives at the other as the callbacks of its Java object.

class DataExchange : public AdapterTest {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        connect(kelvoran);
        sender = standin1516e::joinDirectly(L"Test", L"sender", 0);
        receiver = kt::newKelvoran();
        kt::callVoid(receiver, "initInstance", "()V");
        receiverCallbacks = kt::newObject("kelvoran/test/RecordingCallbacks");
        kt::callVoid(receiver, "connect", kConnectSig, receiverCallbacks, kt::strings({}), kt::str(""));
        EXPECT_NO_JAVA_EXCEPTION();
        standin1516e::joinDirectly(L"Test", L"receiver", 1);
    }

    // What `callbacks` received during one tick of `adapter`.
    static std::vector<std::string> tick(jobject adapter, jobject callbacks) {
        kt::callVoid(adapter, "tick", "(DD)V", 0.0, 0.1);
        EXPECT_NO_JAVA_EXCEPTION();
        return kt::drain(callbacks);
    }

    void subscribeToCarsAndMessages() {
        kt::callVoid(receiver, "subscribeObjectClassAttributes0", "([B[Ljava/lang/Object;Z)V",
                     javaBytes(standin1516e::objectClassHandle(2).encode()), kt::strings({"Name", "Speed"}), false);
        kt::callVoid(receiver, "subscribeInteractionClass", "([BZ)V",
                     javaBytes(standin1516e::interactionClassHandle(2).encode()), false);
        EXPECT_NO_JAVA_EXCEPTION();
    }

    // Callback arguments as the recording object renders them.
    std::string car1() const { return rendered(standin1516e::objectInstanceHandle(1).encode()); }
    std::string from() const { return rendered(sender.encode()); }

    rti1516e::FederateHandle sender;
    jobject receiver = nullptr;
    jobject receiverCallbacks = nullptr;
};

TEST_F(DataExchange, DiscoveryReflectionInteractionAndRemovalArrive) {
    subscribeToCarsAndMessages();
    jbyteArray instance = publishAndRegisterCar(kelvoran);
    EXPECT_EQ(tick(receiver, receiverCallbacks),
              (std::vector<std::string>{"discoverObjectInstance(" + car1() + ", " +
                                        rendered(standin1516e::objectClassHandle(2).encode()) + ", \"HLAobject1\", " +
                                        from() + ")"}));

    // Position is not subscribed: it does not arrive.
    kt::callVoid(kelvoran, "updateAttributeValues0", "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V", instance,
                 kt::strings({"Speed", "Name", "Position"}), kt::byteArrays({{'f', 'a', 0xff}, {'C', 'a', 'r'}, {1}}),
                 kt::bytes({7}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(kelvoran, "updateAttributeValues0", "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V", instance,
                 kt::strings({"Speed"}), kt::byteArrays({{0}}), kt::bytes({}), kt::bytes(standin1516e::timeBytes(3)));
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(kelvoran, "sendInteraction0", "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V",
                 javaBytes(standin1516e::interactionClassHandle(2).encode()), kt::strings({"Text"}),
                 kt::byteArrays({{'h', 'i'}}), kt::bytes({}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(kelvoran, "deleteObjectInstance", "([B[B[B)V", instance, kt::bytes({9}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();

    EXPECT_EQ(tick(receiver, receiverCallbacks),
              (std::vector<std::string>{
                  "reflectAttributeValues(" + car1() + ", {\"Name\",\"Speed\"}, {\"Car\",\"fa\\uffff\"}, [07 00], 1, 1, null, -1, " +
                      from() + ")",
                  "reflectAttributeValues(" + car1() + ", {\"Speed\"}, {\"\\u0000\"}, [00], 1, 1, " +
                      rendered(standin1516e::data(standin1516e::timeBytes(3))) + ", 1, " + from() + ")",
                  "receiveInteraction(" + rendered(standin1516e::interactionClassHandle(2).encode()) +
                      ", {\"Text\"}, {\"hi\"}, [00], 1, 1, null, -1, " + from() + ")",
                  "removeObjectInstance(" + car1() + ", [09 00], 1, null, -1, " + from() + ")"}));
    EXPECT_TRUE(tick(kelvoran, recorder).empty());
}

TEST_F(DataExchange, UpdateRequestReachesTheOwner) {
    subscribeToCarsAndMessages();
    jbyteArray instance = publishAndRegisterCar(kelvoran);
    tick(receiver, receiverCallbacks);
    kt::callVoid(receiver, "requestObjectAttributeValueUpdate0", "([B[Ljava/lang/Object;[B)V", instance,
                 kt::strings({"Speed", "Speed"}), kt::bytes({5}));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(tick(kelvoran, recorder),
              (std::vector<std::string>{"provideAttributeValueUpdate(" + car1() + ", {\"Speed\"}, [05 00])"}));
}

TEST_F(DataExchange, ReservedNameNamesTheDiscoveredInstance) {
    subscribeToCarsAndMessages();
    kt::callVoid(kelvoran, "reserveObjectInstanceName", "(Ljava/lang/String;)V", kt::str("Truck"));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(tick(kelvoran, recorder), (std::vector<std::string>{"objectInstanceNameReservationSucceeded(\"Truck\")"}));
    jbyteArray car = javaBytes(standin1516e::objectClassHandle(2).encode());
    kt::callVoid(kelvoran, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car, kt::strings({"Name"}));
    kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B", car, kt::str("Truck"));
    EXPECT_NO_JAVA_EXCEPTION();
    const auto received = tick(receiver, receiverCallbacks);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_NE(received.front().find(", \"Truck\", "), std::string::npos) << received.front();
}


// ---------------------------------------------------------------------------
// A failed step ends the native: the RTI is asked nothing after it, and a tag
// that the native would copy later is never copied.

class FailedStep : public AdapterTest, public ::testing::WithParamInterface<NativeSpec> {
protected:
    // Calls the native with its ordinary arguments, `handle` in place of the
    // first, and gives what the RTI was asked meanwhile; `tagCopies` counts the
    // copies of the tag's bytes.
    std::vector<std::string> run(jobject handle, std::size_t& tagCopies) {
        const NativeSpec& native = GetParam();
        std::vector<jvalue> arguments = native.arguments();
        if (handle != nullptr) arguments[0].l = handle;
        const std::size_t tagIndex = std::string(native.kinds).find('g');
        std::vector<jbyteArray> watched;
        if (tagIndex != std::string::npos) watched.push_back(static_cast<jbyteArray>(arguments[tagIndex].l));
        const std::size_t before = standin1516e::calls().size();
        {
            ByteArraySpy spy(watched, "");
            callNative(kelvoran, native, arguments);
            tagCopies = spy.watchedCopies().size();
        }
        const std::vector<std::string> all = services();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

TEST_P(FailedStep, NothingFollowsAFailedDecodeOrAnUnknownInstance) {
    connectAndJoin();
    standin1516e::knownInstance(standin1516e::objectClassHandle(2), L"car");
    std::size_t tagCopies = 0;
    const std::vector<std::string> ordinary = run(nullptr, tagCopies);
    kt::takeException();
    const bool hasTag = std::string(GetParam().kinds).find('g') != std::string::npos;
    EXPECT_EQ(tagCopies, hasTag ? 1u : 0u) << "the spy sees the tag's copy";
    ASSERT_FALSE(ordinary.empty());
    const std::string decode = ordinary.front();
    ASSERT_EQ(decode.rfind("decode", 0), 0u) << "the native starts with " << decode;

    // Bytes that decode to no handle: no name lookup, no service, no tag.
    EXPECT_EQ(run(kt::bytes({1, 2, 3}), tagCopies), std::vector<std::string>{decode});
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "CouldNotDecode: *");
    EXPECT_EQ(tagCopies, 0u);

    // An instance the federate does not know: the class lookup is the last question.
    if (std::find(ordinary.begin(), ordinary.end(), "getKnownObjectClassHandle") == ordinary.end()) return;
    standin1516e::throwOn("getKnownObjectClassHandle", "ObjectInstanceNotKnown", L"gone");
    EXPECT_EQ(run(nullptr, tagCopies), (std::vector<std::string>{decode, "getKnownObjectClassHandle"}));
    EXPECT_JAVA_EXCEPTION("ObjectInstanceNotKnown", "gone");
    EXPECT_EQ(tagCopies, 0u);
}

// The natives whose first argument is handle bytes.
std::vector<NativeSpec> nativesStartingWithAHandle() {
    std::vector<NativeSpec> selected;
    for (const NativeSpec& native : serviceNatives()) {
        if (native.kinds[0] == 'h') selected.push_back(native);
    }
    return selected;
}

INSTANTIATE_TEST_SUITE_P(Natives, FailedStep, ::testing::ValuesIn(nativesStartingWithAHandle()),
                         [](const ::testing::TestParamInfo<NativeSpec>& info) { return info.param.name; });

}  // namespace
