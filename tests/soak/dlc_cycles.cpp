// The join/resign cycles of the DLC library against its stand-in in bare mode.
#include <standin1516/Control.h>

#include "joined_adapter.h"
#include "soak.h"
#include "vm_start.h"

bool prepareJoinCycles(JNIEnv* env, JoinCycles& cycles) {
    loadAdapterLibrary(env, KELVORAN_SOAK_LIBRARY);
    standin1516::reset();
    standin1516::setBare(true);
    cycles = JoinCycles{"DLC (libKelvoranDLC): one adapter joining and resigning",
                        "krelvo/orvane/impl/hlaDlcCpp/Kelvoran", "kelvoran/test/dlc/EmptyCallbacks",
                        kJoinReturningBytes, jint{rti1516::NO_ACTION}};
    return true;
}
