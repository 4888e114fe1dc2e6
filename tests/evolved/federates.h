// Helpers for the time and ownership tests: more federates in the stand-in's
// federation execution, results of natives, and bytes as Java renders them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <standin1516e/Control.h>

#include "callback_lines.h"
#include "jvm.h"
#include "natives.h"

namespace kt {

// Another adapter object, connected with recording callbacks of its own. Its
// RTI ambassador is standin1516e's most recent one until the next connect.
struct Federate {
    jobject adapter = nullptr;
    jobject recorder = nullptr;
};

inline Federate connectAnotherFederate() {
    Federate federate{newKelvoran(), newObject("kelvoran/test/RecordingCallbacks")};
    callVoid(federate.adapter, "initInstance", "()V");
    callVoid(federate.adapter, "connect", "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V",
             federate.recorder, strings({}), str(""));
    return federate;
}

// The same, joined to the stand-in's federation execution "Test" directly.
inline Federate joinAnotherFederate(const wchar_t* name) {
    Federate federate = connectAnotherFederate();
    standin1516e::joinDirectly(L"Test", name);
    return federate;
}

// The lines of a recorder whose callback name is `name`.
inline std::vector<std::string> drainOnly(jobject recorder, const std::string& name) {
    std::vector<std::string> selected;
    for (const std::string& line : drain(recorder)) {
        if (line.compare(0, name.size() + 1, name + "(") == 0) selected.push_back(line);
    }
    return selected;
}

// Calls the native like callNative, and tells what it returned to Java:
// "void", "true", "false", "null" or "object".
inline std::string resultOf(jobject adapter, const NativeSpec& native, const std::vector<jvalue>& arguments) {
    JNIEnv* e = env();
    jclass cls = e->GetObjectClass(adapter);
    jmethodID method = e->GetMethodID(cls, native.name, native.signature);
    e->DeleteLocalRef(cls);
    if (method == nullptr) return "no such method";
    const std::string signature = native.signature;
    switch (signature[signature.rfind(')') + 1]) {
        case 'V':
            e->CallVoidMethodA(adapter, method, arguments.data());
            return "void";
        case 'Z':
            return e->CallBooleanMethodA(adapter, method, arguments.data()) ? "true" : "false";
        default: {
            jobject result = e->CallObjectMethodA(adapter, method, arguments.data());
            e->DeleteLocalRef(result);
            return result == nullptr ? "null" : "object";
        }
    }
}

// What a native returns after a failure: "void", "false" or "null".
inline std::string failureValue(const NativeSpec& native) {
    const std::string signature = native.signature;
    const char result = signature[signature.rfind(')') + 1];
    return result == 'V' ? "void" : result == 'Z' ? "false" : "null";
}

inline const NativeSpec& nativeNamed(const std::string& name) {
    for (const NativeSpec& native : serviceNatives()) {
        if (name == native.name) return native;
    }
    ADD_FAILURE() << "no native " << name;
    return serviceNatives().front();
}

// True when no time factory, time or interval of the stand-in is alive.
inline bool noTimeObjectsAlive() {
    return standin1516e::liveFactories() == 0 && standin1516e::liveTimes() == 0 &&
           standin1516e::liveIntervals() == 0;
}

}  // namespace kt
