// What every native of the library builds on: the state record, conversions,
// wrappers, handle codec, name and time conversions, exception translation
// and the native frame. Natives include this header only.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

#include "clauses.h"
#include "conversions.h"
#include "handle_codec.h"
#include "kelvoran/arrays.h"
#include "kelvoran/enumerations.h"
#include "kelvoran/java_exceptions.h"
#include "kelvoran/jni_env.h"
#include "kelvoran/service_native.h"
#include "kelvoran/state_records.h"
#include "object_state.h"
#include "rti_conversions.h"
#include "wrappers.h"

// Defines the exported native `name` of the Java class
// krelvo.orvane.impl.hla1516eCpp.Kelvoran.
#define KELVORAN_NATIVE(ResultType, name) \
    extern "C" JNIEXPORT ResultType JNICALL Java_krelvo_orvane_impl_hla1516eCpp_Kelvoran_##name
