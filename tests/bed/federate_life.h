// The federate-life checks of the libraries whose join makes the federate
// ambassador (DLC, HLA 1.3): each test program supplies its steps.
#pragma once

#include <functional>

#include <jni.h>

#include "jni_references.h"

namespace kt {

struct FederateLifeSteps {
    jobject adapter;                          // the adapter object, connected
    std::function<jobject()> recorder;        // a new recording callback object
    std::function<void()> connect;            // connect, raising nothing
    std::function<void(jobject)> joinOrFail;  // a join the RTI accepts
    std::function<void(jobject)> refusedJoin; // a join the RTI refuses
    std::function<void()> resign;             // a resign the RTI accepts
    std::function<void()> copyingNative;      // a service native that copies a string argument
    std::function<int()> liveAmbassadors;     // the stand-in's RTI ambassadors alive
};

// The global references to callback objects of the class of recorder(): those
// the library holds.
long heldCallbacks(const JniReferenceCounter& counter, const FederateLifeSteps& steps);

// The usual wait for the federation: twenty refused joins, then one that
// succeeds; no more than one refused join's callback object is held.
void checkRefusedJoinsKeepOnlyTheLast(const FederateLifeSteps& steps);

// initInstance from inside another native of the adapter, three times: the
// ambassadors that native holds go, with their callback objects and RTI
// ambassador, as it returns.
void checkInitInstanceDuringANative(const FederateLifeSteps& steps);

// The federate ambassadors go after their RTI ambassador, which may call them
// as it goes: from inside a native that holds the ambassadors of a fresh
// connect (its string copy, where another thread could come), a join that
// the RTI accepts and a resign, or a join that it refuses, then initInstance;
// the RTI ambassador goes as the native returns. With the stand-in's release
// checks on (the test program's fixture turns them on), the RTI ambassador
// calls the federate ambassador of that join as it goes, which the
// sanitizers report if it was freed already. The steps run inside the
// native's frame: their adapter must be a global reference.
void checkFederateAmbassadorsOutliveTheirRtiAmbassador(const FederateLifeSteps& steps);

}  // namespace kt
