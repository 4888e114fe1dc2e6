// The neutral terms of the federation model that every stand-in RTI shares:
// numbers for handles, doubles for logical times, byte vectors for values
// and tags, wide strings for names, and enumerations of the model's own.
// Each generation's layer converts its interface's types to these and back.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the model declares, and the internals of each stand-in layer, stay
// inside the library that links them: a process may hold several stand-in
// libraries, each with a state of its own, and their symbols must not meet.
#if defined(__GNUC__)
#define STANDIN_HIDDEN __attribute__((visibility("hidden")))
#else
#define STANDIN_HIDDEN
#endif

namespace standin
{
namespace model STANDIN_HIDDEN
{
// A handle as the model knows it: its number, or -1 for none (an invalid handle).
using Id = std::int64_t;
using IdSet = std::set<Id>;
using Bytes = std::vector<unsigned char>;
// Attribute or parameter values by handle.
using Values = std::map<Id, Bytes>;

// A handle value with this bit set is valid, but the layer makes a handle of
// it that refuses to be encoded. The model itself knows handles without it.
const Id UnencodableBit = Id(1) << 62;

// The number without the unencodable bit; -1 for any negative value.
inline Id plain(Id value)
{
    return value < 0 ? -1 : (value & ~UnencodableBit);
}

// What a handle names (see handleText in Format.h).
enum class Kind
{
    Federate,
    ObjectClass,
    InteractionClass,
    ObjectInstance,
    Attribute,
    Parameter,
    MessageRetraction,
    Region
};

enum class Order
{
    Receive,
    Timestamp
};

enum class ResignAction
{
    UnconditionallyDivestAttributes,
    DeleteObjects,
    CancelPendingOwnershipAcquisitions,
    DeleteObjectsThenDivest,
    CancelThenDeleteThenDivest,
    NoAction
};

enum class SynchronizationFailure
{
    LabelNotUnique,
    MemberNotJoined
};

enum class SaveFailure
{
    FederateReportedFailure,
    Aborted
};

enum class RestoreFailure
{
    FederateReportedFailure,
    Aborted
};

enum class SaveStatus
{
    NoSaveInProgress,
    InstructedToSave,
    Saving,
    WaitingForFederationToSave
};

enum class RestoreStatus
{
    NoRestoreInProgress,
    RestoreRequestPending,
    WaitingForRestoreToBegin,
    PreparedToRestore,
    Restoring,
    WaitingForFederationToRestore
};

struct FederateSaveStatus
{
    Id federate;
    SaveStatus status;
};

struct FederateRestoreStatus
{
    Id preRestore;
    Id postRestore;
    RestoreStatus status;
};

// How a message (reflection, interaction, removal) reaches one receiver.
struct Delivery
{
    bool timed = false;             // sent with a logical time
    double time = 0.0;              // that time
    Order sent = Order::Receive;    // the order it was sent in
    Order received = Order::Receive;  // the order this receiver gets it in
    Id retraction = -1;             // set for messages sent in timestamp order
    Id producer = -1;               // the sending federate
};

// Raises the exception of the layer's interface that has this simple name
// (e.g. "ObjectClassNotDefined"), with `text`. The model refuses calls only
// through this function; each stand-in library defines it for its own
// interface, mapping names its generation spells differently.
[[noreturn]] void refuse(std::string const& exception, std::wstring const& text);
}
}
