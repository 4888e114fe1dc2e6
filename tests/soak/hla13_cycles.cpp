// The join/resign cycles of the HLA 1.3 library against its stand-in in bare mode.
#include <standin13/Control.h>

#include "joined_adapter.h"
#include "soak.h"
#include "vm_start.h"

bool prepareJoinCycles(JNIEnv* env, JoinCycles& cycles) {
    loadAdapterLibrary(env, KELVORAN_SOAK_LIBRARY);
    standin13::reset();
    standin13::setBare(true);
    cycles = JoinCycles{"HLA 1.3 (libKelvoran): one adapter joining and resigning",
                        "krelvo/orvane/impl/hlaNgCpp/Kelvoran", "kelvoran/test/hla13/EmptyCallbacks",
                        kJoinReturningInt, jint{RTI::NO_ACTION}};
    return true;
}
