// What the soak run (soak.cpp) needs of one library: a federate pair made
// through its adapter class against its stand-in RTI in bare mode (the
// stand-in keeps no log and no model, so the figures show the library's own
// memory), a loop of updates by the sender, reflections queued for the
// receiver, and the receiver's tick. Each library's soak program defines
// makeSoakPair (evolved.cpp, dlc.cpp, hla13.cpp).
#pragma once

#include <jni.h>

#include <functional>
#include <memory>

class SoakPair {
public:
    virtual ~SoakPair() = default;
    // The library's name in the figures.
    virtual const char* title() const = 0;
    // `count` updates of ten 16-byte attributes by the sender.
    virtual void updates(int count) = 0;
    // Queues `count` reflections of ten 16-byte attributes for the receiver,
    // then a callback that runs `inside` within the receiver's next tick.
    virtual void queueReflections(int count, std::function<void()> inside) = 0;
    // One tick of the receiver.
    virtual void tick() = 0;
    // The reflections the receiver's Java callback object has counted.
    virtual long long reflections() = 0;
};

// Loads the library into the started VM and makes the pair; exits the
// process through soakRequire on failure.
std::unique_ptr<SoakPair> makeSoakPair(JNIEnv* env);

// The join/resign cycles of a library whose join makes the federate
// ambassador: one adapter object, initialised, connected and joined once,
// then resigned and joined again and again, each join with a new callback
// object of `callbacksClass`. Memory and JNI references stay flat.
struct JoinCycles {
    const char* title;           // the library's name in the figures
    const char* adapterClass;    // e.g. "krelvo/orvane/impl/hlaDlcCpp/Kelvoran"
    const char* callbacksClass;  // a callback class with a constructor without arguments
    const char* joinSignature;   // kJoinReturningBytes or kJoinReturningInt (joined_adapter.h)
    jint noAction;               // the resign action NO_ACTION
};

// Loads the library into the started VM, readies its stand-in RTI (bare
// mode) and fills `cycles`; false for a library whose join makes no federate
// ambassador. Each library's soak program defines it.
bool prepareJoinCycles(JNIEnv* env, JoinCycles& cycles);

// The federate cycles of a library: two federates on its stand-in's model
// as a Java federate runs them, a receiver joined once and a sender that
// joins, registers, updates with 1 KB values and resigns, cycle after cycle
// (the library's Java FederateCycles, on kelvoran.test.FederateCyclesDriver).
// The program never resets the stand-in nor puts it in bare mode, as a
// federate that never includes a control header: the stand-in must hold
// flat memory so.
struct FederateCycles {
    const char* title;      // the library's name in the figures
    const char* javaClass;  // its constructor joins the receiver; run(int cycles, int updates)
};

// Loads the library into the started VM and fills `cycles`, touching the
// stand-in's control functions not at all. Each library's soak program
// defines it.
void prepareFederateCycles(JNIEnv* env, FederateCycles& cycles);

// Exits the process with a message when `ok` is false or a Java exception is pending.
void soakRequire(bool ok, const char* what);

// Java bytes.
jbyteArray soakBytes(JNIEnv* env, const unsigned char* data, int size);

// The sender's ten attribute names "attribute0".."attribute9" (String[]) and
// their ten 16-byte values (byte[][], value i made of the byte i).
jobjectArray soakNames(JNIEnv* env);
jobjectArray soakValues(JNIEnv* env);

// A new object of `className` made by its constructor without arguments.
jobject soakNew(JNIEnv* env, const char* className);
