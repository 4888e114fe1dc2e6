// What every native of the library builds on: the state record, handles,
// wrappers, conversions, exception translation and the native frame.
// Natives include this header only.
#pragma once

#include <jni.h>

#include <RTI.hh>

#include "clauses.h"
#include "conversions.h"
#include "handles.h"
#include "kelvoran/arrays.h"
#include "kelvoran/java_exceptions.h"
#include "kelvoran/jni_env.h"
#include "kelvoran/service_native.h"
#include "kelvoran/state_records.h"
#include "object_state.h"
#include "rti_conversions.h"
#include "wrappers.h"

// Defines the exported native `name` of the Java class
// krelvo.orvane.impl.hlaNgCpp.Kelvoran.
#define KELVORAN_NATIVE(ResultType, name) \
    extern "C" JNIEXPORT ResultType JNICALL Java_krelvo_orvane_impl_hlaNgCpp_Kelvoran_##name
