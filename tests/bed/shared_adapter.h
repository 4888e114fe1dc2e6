// The rows of the tests of one DLC or HLA Evolved adapter shared by Java
// threads (tests/dlc, tests/evolved: shared_adapter_test.cpp), each run by
// the library's kelvoran.test[.dlc].SharedAdapter, and the check of what
// reached Java: every expected callback once, in order. SharedAdapterRows
// runs a row; each library's fixture supplies its federates (the stream of
// updates and interactions, the adapters that join and resign).
#pragma once

#include <cstdarg>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jni.h>

#include "jvm.h"

namespace kt {

enum class SharedRow {
    TwoTickers,            // two threads tick while a third sends updates to the adapter
    TickWhileCycling,      // one thread ticks while another joins, registers a point, resigns, again
    TickWhileServices,     // one thread ticks while others send to it and through it
    CallbacksCycleTicking  // two threads tick; a callback resigns and joins (HLA Evolved: is refused) on its
                           // ticking thread, and registers the next point
};

inline const char* rowName(SharedRow row) {
    switch (row) {
        case SharedRow::TwoTickers: return "TwoTickers";
        case SharedRow::TickWhileCycling: return "TickWhileCycling";
        case SharedRow::TickWhileServices: return "TickWhileServices";
        case SharedRow::CallbacksCycleTicking: return "CallbacksCycleTicking";
    }
    return "?";
}

inline void PrintTo(SharedRow row, std::ostream* out) { *out << rowName(row); }

inline const SharedRow kSharedRows[] = {SharedRow::TwoTickers, SharedRow::TickWhileCycling,
                                        SharedRow::TickWhileServices, SharedRow::CallbacksCycleTicking};

// Expects `lines` to be exactly `count` lines, line i starting with `method`
// and holding `token(i)`; reports the first that does not.
template <class Token>
void expectEachOnceInOrder(const std::vector<std::string>& lines, const std::string& method, int count,
                           Token&& token) {
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(count)) << method;
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(count); ++i) {
        const std::string expected = token(static_cast<int>(i));
        if (lines[i].rfind(method + "(", 0) != 0 || lines[i].find(expected) == std::string::npos) {
            ADD_FAILURE() << method << " " << i << " (holding " << expected << ") reached Java as " << lines[i];
            return;
        }
    }
}

// The lines of the synchronization points "p0" ... "p<count-1>" registered
// with the tag {1} and announced one after another: registration succeeded,
// then announced (with the tag's added zero byte).
inline std::vector<std::string> pointLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string label = "\"p" + std::to_string(i) + "\"";
        lines.push_back("synchronizationPointRegistrationSucceeded(" + label + ")");
        lines.push_back("announceSynchronizationPoint(" + label + ", [01 00])");
    }
    return lines;
}

// The value of update or interaction i as the recording callbacks render it.
inline std::string sharedValueOf(int i) { return "{\"" + std::to_string(i) + "\"}"; }

// What a row needs of one library.
struct SharedLibrary {
    const char* use;          // its SharedAdapter class ("kelvoran/test/SharedAdapter")
    const char* adapterType;  // its adapter class as a type signature ("Lkrelvo/.../Kelvoran;")
    jint noAction;            // its resign action NO_ACTION
};

// The rows of one library, in a fixture that also derives from the library's
// test base: the fixture supplies the federates, the rows run and check.
class SharedAdapterRows {
public:
    static constexpr int kCount = 200;  // updates, and interactions, of a row
    static constexpr int kCycles = 20;  // join/resign cycles of a row

    explicit SharedAdapterRows(const SharedLibrary& library) : library_(library) {}
    virtual ~SharedAdapterRows() = default;

protected:
    // The receiving adapter joined with `recorder`, and a sender joined with
    // `senderRecorder`, publishing Car's Speed (`instance` registered, and
    // discovered by the receiver) and ready to receive Message (`message`)
    // from the receiver; nothing left in either recorder.
    struct Stream {
        jobject receiver = nullptr, recorder = nullptr, sender = nullptr, senderRecorder = nullptr;
        jbyteArray instance = nullptr, message = nullptr;
    };
    virtual Stream stream() = 0;
    // The adapter, not joined, that tickWhileCycling joins (with `announced`,
    // or connected with them) to "Threads" and resigns.
    virtual jobject cycledAdapter(jobject announced) = 0;
    // The adapter joined to "Threads" with `callbacks` (out: a new
    // SharedAdapter$Cycling, made for kCycles points) as its callbacks.
    virtual jobject joinedCycling(jobject& callbacks) = 0;
    // What the library's callbacks saw besides the points, after the
    // callbacks cycled; nothing by default.
    virtual void checkCycling(jobject /*callbacks*/) {}

    // For stream(): with s.receiver and s.sender joined, the sender publishes
    // Car's Speed and registers `instance`, the receiver subscribes Speed and
    // publishes Message (`message`), which the sender subscribes; then the
    // receiver ticks once (the discovery).
    void publishAndRegister(Stream& s) {
        jbyteArray car = handle(s.receiver, "getObjectClassHandle", "HLAobjectRoot.Car");
        s.message = handle(s.receiver, "getInteractionClassHandle", "HLAinteractionRoot.Message");
        jobjectArray speed = strings({"Speed"});
        callVoid(s.sender, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car, speed);
        callVoid(s.receiver, "subscribeObjectClassAttributes0", "([B[Ljava/lang/Object;Z)V", car, speed, JNI_FALSE);
        callVoid(s.receiver, "publishInteractionClass", "([B)V", s.message);
        callVoid(s.sender, "subscribeInteractionClass", "([BZ)V", s.message, JNI_FALSE);
        EXPECT_NO_JAVA_EXCEPTION();
        s.instance = static_cast<jbyteArray>(
            callObject(s.sender, "registerObjectInstance", "([BLjava/lang/String;)[B", car, nullptr));
        EXPECT_NO_JAVA_EXCEPTION();
        tick(s.receiver);
    }
    jbyteArray handle(jobject k, const char* method, const char* name) {
        auto h = static_cast<jbyteArray>(callObject(k, method, "(Ljava/lang/String;)[B", str(name)));
        EXPECT_NO_JAVA_EXCEPTION();
        return h;
    }
    void tick(jobject k) {
        callVoid(k, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_NO_JAVA_EXCEPTION();
    }
    std::string sharedClass(const char* nested) const { return std::string(library_.use) + "$" + nested; }

    // Calls SharedAdapter.<method>(signature arguments...) and returns what its threads threw.
    std::vector<std::string> run(const char* method, const std::string& signature, ...) {
        JNIEnv* e = env();
        jclass use = e->FindClass(library_.use);
        EXPECT_NE(use, nullptr);
        if (use == nullptr) return {"no class"};
        jmethodID id = e->GetStaticMethodID(use, method, (signature + "[Ljava/lang/String;").c_str());
        EXPECT_NE(id, nullptr) << method;
        if (id == nullptr) return {"no method"};
        va_list arguments;
        va_start(arguments, signature);
        auto thrown = static_cast<jobjectArray>(e->CallStaticObjectMethodV(use, id, arguments));
        va_end(arguments);
        EXPECT_NO_JAVA_EXCEPTION();
        return renderAll(thrown);
    }

    void runRow(SharedRow row) {
        const std::string adapterType = library_.adapterType;
        switch (row) {
            case SharedRow::TwoTickers: {
                const Stream s = stream();
                EXPECT_EQ(run("twoTickers", "(" + adapterType + adapterType + "[BLjava/lang/String;I)", s.receiver,
                              s.sender, s.instance, str("Speed"), kCount),
                          std::vector<std::string>{});
                tick(s.receiver);
                expectEachOnceInOrder(drain(s.recorder), "reflectAttributeValues", kCount, sharedValueOf);
                break;
            }
            case SharedRow::TickWhileCycling: {
                jobject callbacks = newObject(sharedClass("Announced").c_str());
                jobject cycled = cycledAdapter(callbacks);
                EXPECT_EQ(run("tickWhileCycling",
                              "(" + adapterType + "Ljava/lang/String;L" + sharedClass("Announced") + ";II)", cycled,
                              str("Threads"), callbacks, library_.noAction, kCycles),
                          std::vector<std::string>{});
                EXPECT_EQ(drain(callbacks), pointLines(kCycles));
                break;
            }
            case SharedRow::TickWhileServices: {
                const Stream s = stream();
                EXPECT_EQ(run("tickWhileServices",
                              "(" + adapterType + adapterType + "[BLjava/lang/String;[BLjava/lang/String;I)",
                              s.receiver, s.sender, s.instance, str("Speed"), s.message, str("Text"), kCount),
                          std::vector<std::string>{});
                tick(s.receiver);
                tick(s.sender);
                expectEachOnceInOrder(drain(s.recorder), "reflectAttributeValues", kCount, sharedValueOf);
                expectEachOnceInOrder(drain(s.senderRecorder), "receiveInteraction", kCount, sharedValueOf);
                break;
            }
            case SharedRow::CallbacksCycleTicking: {
                jobject callbacks = nullptr;
                jobject cycled = joinedCycling(callbacks);
                ASSERT_NE(callbacks, nullptr);
                callVoid(cycled, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[[B[B)V", str("p0"),
                         nullptr, bytes({1}));
                EXPECT_NO_JAVA_EXCEPTION();
                EXPECT_EQ(run("tickWhileCallbacksCycle", "(" + adapterType + "L" + sharedClass("Cycling") + ";I)",
                              cycled, callbacks, kCycles),
                          std::vector<std::string>{});
                EXPECT_EQ(drain(callbacks), pointLines(kCycles));
                checkCycling(callbacks);
                break;
            }
        }
    }

private:
    SharedLibrary library_;
};

}  // namespace kt
