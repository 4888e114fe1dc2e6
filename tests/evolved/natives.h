// One table of the adapter's natives, for the tests that treat them all alike
// (state and connection checks, null arguments, exceptions off the lists).
#pragma once

#include <string>
#include <vector>

#include <jni.h>

#include <RTI/RTI1516.h>

#include "native_table.h"

// Every native but initInstance and connect, which the tests treat apart:
// the tables of each service group, in one list.
const std::vector<NativeSpec>& serviceNatives();

// The native of that name from serviceNatives(); fails the test when there is none.
const NativeSpec& serviceNative(const std::string& name);

// The tables of the service groups (natives_<group>.cpp).
std::vector<NativeSpec> lifecycleAndSupportNatives();
std::vector<NativeSpec> federationNatives();
std::vector<NativeSpec> declarationNatives();
std::vector<NativeSpec> objectNatives();
std::vector<NativeSpec> timeNatives();
std::vector<NativeSpec> ownershipNatives();

// Java bytes of a stand-in handle or time.
jbyteArray handleArg(const rti1516e::VariableLengthData& encoded);
