// A call of another thread beside one that is inside the stand-in RTI: the
// stand-in runs a hook while a call of a service is inside its RTI
// ambassador (whileInside of its control API); from the hook another thread
// makes its own call of the adapter, and the hook waits until that call has
// returned or has had ample time to, which tells a call that waits for the
// first from one that runs beside it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <jni.h>

namespace kt {

// The stand-in's whileInside (standin13, standin1516, standin1516e).
using WhileInside = void (*)(const std::string& service, std::function<void()> hook);

struct Beside {
    bool hooked = false;               // the first call reached the RTI, and the other call was made
    bool returnedWhileInside = false;  // the other call returned while the first was inside the RTI
    std::string threw;                 // the Java exception the other call raised (its toString); empty: none
};

// Makes `inside` on the calling thread. When its call of the RTI service
// `service` is inside the stand-in, `other` is made on a new thread attached
// to the VM (given that thread's environment), and the first call waits for
// it to return, at most `ample` from when that thread is about to make it;
// then, still inside, it runs `meanwhile` (when given). The thread is joined
// (and detached from the VM) before this returns.
Beside callBeside(WhileInside whileInside, const std::string& service, const std::function<void()>& inside,
                  const std::function<void(JNIEnv*)>& other,
                  std::chrono::milliseconds ample = std::chrono::milliseconds(500),
                  const std::function<void()>& meanwhile = {});

// The pending Java exception of `env` (any thread's) as its toString,
// cleared; empty when none is pending.
std::string takeThrown(JNIEnv* env);

// A call of a native of `adapter` on the thread of `env` (another thread's:
// not the test's environment), leaving any Java exception pending.
void callVoidOn(JNIEnv* env, jobject adapter, const char* method, const char* signature, ...);

// A native call of an adapter, made on whichever thread runs it, and the
// RTI service it reaches, as the stand-in logs it; null for a call that the
// library refuses before it asks the RTI (its Java exception cleared by
// `make`), named by `native` then.
struct NativeCall {
    const char* service;
    std::function<void(JNIEnv*, jobject)> make;
    const char* native = nullptr;
};

// A DLC or HLA Evolved adapter's tick, which reaches the RTI's evokeMultipleCallbacks.
NativeCall evokingTick();
// A DLC or HLA Evolved adapter's getObjectClassHandle of `name`, a service that needs no turn.
NativeCall objectClassHandleOf(const char* name);
// Calls of a DLC or HLA Evolved adapter whose federate is joined to
// `federation`: its resign with `action`; the destroy of `federation`, which
// the RTI refuses; initInstance, which the library refuses.
NativeCall resigning(jint action);
// `call` with the Java exception it may raise cleared: for a call whose
// refusal is expected (a lookup of a federate not joined), where what matters
// is when it reaches the RTI.
NativeCall refusalCleared(NativeCall call);
NativeCall refusedDestroyOf(const char* federation);
NativeCall refusedInitInstance();

// The services of every call a stand-in logged (its calls(), whose records have `service`).
template <class Log>
std::function<std::vector<std::string>()> servicesOf(Log log) {
    return [log] {
        std::vector<std::string> services;
        for (const auto& call : log()) services.push_back(call.service);
        return services;
    };
}

// Makes `inside` on `adapter` on a thread of its own and, from the stand-in's
// hook while it is inside the RTI, `other` on another thread on the same
// adapter. Expects the other call to have waited for the first (`waits`) or
// to have run beside it, by when it returned and by the order in which the
// stand-in logged the two services (`log`: every service it logged so far),
// and to have thrown nothing. A call that runs beside returns at once; one
// that waits is given half a second to show that it waits. Once the other
// call has waited, the first call's thread makes `meanwhile` (when given)
// from inside the RTI, as a callback of the first call would. The calls get
// a bound: a case whose calls do not all return within it fails, naming the
// calls, and leaves their threads behind.
void expectWaitsOrRunsBeside(WhileInside whileInside, const std::function<std::vector<std::string>()>& log,
                             jobject adapter, const NativeCall& inside, const NativeCall& other, bool waits,
                             const NativeCall& meanwhile = {});

}  // namespace kt
