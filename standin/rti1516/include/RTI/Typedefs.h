// The containers the services and callbacks pass handles and values in.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/Enums.h>
#include <RTI/Handle.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace rti1516
{
// Handle sets are std::set, so each handle appears at most once, a duplicate insert leaves the set
// unchanged, and iteration follows the handles' operator< order.
typedef std::set<AttributeHandle> AttributeHandleSet;
typedef std::set<ParameterHandle> ParameterHandleSet;
typedef std::set<FederateHandle> FederateHandleSet;
typedef std::set<DimensionHandle> DimensionHandleSet;
typedef std::set<RegionHandle> RegionHandleSet;

// Value maps hold one byte run per handle; assigning to a key already present replaces its bytes.
typedef std::map<AttributeHandle, VariableLengthData> AttributeHandleValueMap;
typedef std::map<ParameterHandle, VariableLengthData> ParameterHandleValueMap;

// Pairs an attribute set with a region set; the vector keeps the pairs in the order they were
// added and may repeat one.
typedef std::pair<AttributeHandleSet, RegionHandleSet> AttributeHandleSetRegionHandleSetPair;
typedef std::vector<AttributeHandleSetRegionHandleSetPair> AttributeHandleSetRegionHandleSetPairVector;

// Save and restore statuses are vectors of pairs, not maps, so they keep their order and one
// federate handle can appear more than once.
typedef std::pair<FederateHandle, SaveStatus> FederateHandleSaveStatusPair;
typedef std::vector<FederateHandleSaveStatusPair> FederateHandleSaveStatusPairVector;

typedef std::pair<FederateHandle, RestoreStatus> FederateHandleRestoreStatusPair;
typedef std::vector<FederateHandleRestoreStatusPair> FederateHandleRestoreStatusPairVector;
}
