// One federate of each interface generation, each in a translation unit of
// its own (the generations' headers share their file names), driven through
// plain functions.
#pragma once

#include <string>

#define STANDIN_SIDE(side)                                                               \
    namespace side                                                                       \
    {                                                                                    \
    /* Starts the stand-in afresh, creates one ambassador and joins it to "Fed". */     \
    void start();                                                                        \
    void reset();                                                                        \
    int ambassadors();                                                                   \
    void defineObjectClass(std::wstring const& name);                                    \
    bool knowsObjectClass(std::wstring const& name);                                     \
    /* Queues one callback; delivers the queue and says how many of its callbacks */    \
    /* reached the federate ambassador that the join or connect gave. */                \
    void queueCallback();                                                                \
    int pendingCallbacks();                                                              \
    int deliveredToOwnFederateAmbassador();                                              \
    /* Makes `inside` on the ambassador and, while it is inside, `entering` on   */     \
    /* another thread (entering_beside.h): evokeMultipleCallbacks,                */     \
    /* createFederationExecution or getObjectClassHandle. False: not in time.    */     \
    bool enterBeside(char const* inside, char const* entering);                          \
    std::string leftovers();                                                             \
    }

STANDIN_SIDE(evolved)
STANDIN_SIDE(dlc)

#undef STANDIN_SIDE
