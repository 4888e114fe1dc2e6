// Collections and records that services and callbacks pass around.
#pragma once

#include <RTI/Enums.h>
#include <RTI/Handle.h>
#include <RTI/SpecificConfig.h>
#include <RTI/VariableLengthData.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rti1516e
{
// Names the containers and records that services and callbacks pass: sets of handles, maps from a
// handle to its encoded value, and small records for save, restore and federation listings. The
// sets and maps are ordered std containers, so a handle appears at most once in each and a map
// holds one value per handle. The Supplemental records pair each optional datum with a flag. A
// reader must test the flag before using the datum, because an unset datum is left
// default-constructed and carries no meaning.
typedef std::set<AttributeHandle> AttributeHandleSet;
typedef std::set<FederateHandle> FederateHandleSet;
typedef std::set<ParameterHandle> ParameterHandleSet;
typedef std::set<RegionHandle> RegionHandleSet;

// Each value is a VariableLengthData, so an entry may hold its own bytes or only point at bytes
// set with setDataPointer; in the latter case the owner of those bytes must keep them alive while
// any entry still refers to them.
typedef std::map<AttributeHandle, VariableLengthData> AttributeHandleValueMap;
typedef std::map<ParameterHandle, VariableLengthData> ParameterHandleValueMap;

// A vector, not a map, so the entries keep the order in which they were added, and nothing stops
// one federate from appearing twice.
typedef std::pair<FederateHandle, SaveStatus> FederateHandleSaveStatusPair;
typedef std::vector<FederateHandleSaveStatusPair> FederateHandleSaveStatusPairVector;

// Pairs the handle a federate had before a restore with the handle it has after it, and the
// restore status it has reached.
class RTI_EXPORT FederateRestoreStatus
{
public:
    FederateRestoreStatus(FederateHandle const& preHandle, FederateHandle const& postHandle,
                          RestoreStatus restoreStatus)
        : preRestoreHandle(preHandle), postRestoreHandle(postHandle), status(restoreStatus)
    {
    }

    FederateHandle preRestoreHandle;
    FederateHandle postRestoreHandle;
    RestoreStatus status;
};
typedef std::vector<FederateRestoreStatus> FederateRestoreStatusVector;

// Carries one federation execution's name with the name of its logical time implementation; a
// vector of these describes several executions.
class RTI_EXPORT FederationExecutionInformation
{
public:
    FederationExecutionInformation(std::wstring const& executionName,
                                   std::wstring const& timeImplementationName)
        : federationExecutionName(executionName),
          logicalTimeImplementationName(timeImplementationName)
    {
    }

    std::wstring federationExecutionName;
    std::wstring logicalTimeImplementationName;
};
typedef std::vector<FederationExecutionInformation> FederationExecutionInformationVector;

// What a reflection carries besides the values: the producing federate and
// the regions it was sent with, each only when its flag is set.
class RTI_EXPORT SupplementalReflectInfo
{
public:
    // Neither datum is present: both flags are false, and producingFederate and sentRegions keep
    // their default-constructed values.
    SupplementalReflectInfo() : hasProducingFederate(false), hasSentRegions(false) {}
    // Each of the following constructors sets true exactly the flags of the data it receives. For
    // example, passing only a RegionHandleSet gives hasProducingFederate false and hasSentRegions
    // true.
    SupplementalReflectInfo(FederateHandle const& theProducingFederate)
        : hasProducingFederate(true), hasSentRegions(false), producingFederate(theProducingFederate)
    {
    }
    SupplementalReflectInfo(RegionHandleSet const& theSentRegions)
        : hasProducingFederate(false), hasSentRegions(true), sentRegions(theSentRegions)
    {
    }
    SupplementalReflectInfo(FederateHandle const& theProducingFederate,
                            RegionHandleSet const& theSentRegions)
        : hasProducingFederate(true), hasSentRegions(true),
          producingFederate(theProducingFederate), sentRegions(theSentRegions)
    {
    }

    // The flags and data are public and set independently after construction, so code that changes
    // a datum must set its flag to match.
    bool hasProducingFederate;
    bool hasSentRegions;
    FederateHandle producingFederate;
    RegionHandleSet sentRegions;
};

// What a received interaction carries besides the values.
class RTI_EXPORT SupplementalReceiveInfo
{
public:
    // Follows the same flag rules as SupplementalReflectInfo: a constructor sets true only the
    // flags for the arguments it takes.
    SupplementalReceiveInfo() : hasProducingFederate(false), hasSentRegions(false) {}
    SupplementalReceiveInfo(FederateHandle const& theProducingFederate)
        : hasProducingFederate(true), hasSentRegions(false), producingFederate(theProducingFederate)
    {
    }
    SupplementalReceiveInfo(RegionHandleSet const& theSentRegions)
        : hasProducingFederate(false), hasSentRegions(true), sentRegions(theSentRegions)
    {
    }
    SupplementalReceiveInfo(FederateHandle const& theProducingFederate,
                            RegionHandleSet const& theSentRegions)
        : hasProducingFederate(true), hasSentRegions(true),
          producingFederate(theProducingFederate), sentRegions(theSentRegions)
    {
    }

    bool hasProducingFederate;
    bool hasSentRegions;
    FederateHandle producingFederate;
    RegionHandleSet sentRegions;
};

// What a removal carries besides the instance and the tag.
class RTI_EXPORT SupplementalRemoveInfo
{
public:
    // Only the producing federate is optional here, because a removal carries no regions.
    SupplementalRemoveInfo() : hasProducingFederate(false) {}
    SupplementalRemoveInfo(FederateHandle const& theProducingFederate)
        : hasProducingFederate(true), producingFederate(theProducingFederate)
    {
    }

    bool hasProducingFederate;
    FederateHandle producingFederate;
};
}
