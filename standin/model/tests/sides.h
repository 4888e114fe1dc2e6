// One federate of each interface generation, each in a translation unit of
// its own (the generations' headers share their file names), driven through
// plain functions.
#pragma once

#include <string>

#define STANDIN_SIDE(side)                                                               \
    namespace side                                                                       \
    {                                                                                    \
    /* Resets the stand-in, creates one ambassador and joins it to "Fed". */             \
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
    }

STANDIN_SIDE(evolved)
STANDIN_SIDE(dlc)

#undef STANDIN_SIDE
