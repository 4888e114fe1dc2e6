// The one state of a stand-in library: call log, scripts, the records of its
// RTI ambassadors with their callback queues, the FOM dictionary and the
// federations. Every RTI ambassador of the library and the test-control
// functions use it under its one mutex; callbacks are delivered with the
// mutex released.
#pragma once

#include <model/Listener.h>
#include <model/Types.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// One service call as the RTI received it.
struct LoggedCall
{
    int ambassador;                  // number of the RTI ambassador, -1 for none
    std::string service;             // service name; overloads share it
    std::vector<std::wstring> args;  // the arguments as the layer rendered them
};

// What the next calls of a service do instead of their work.
struct Script
{
    enum Kind
    {
        Rti,          // raise the interface's exception of that simple name
        BadAlloc,     // throw std::bad_alloc
        StdException  // throw std::runtime_error
    };
    Kind kind;
    std::string exception;  // for Rti: the exception's simple name
    std::wstring text;
    int remaining;
};

// The model's side of one RTI ambassador of the layer. Constructing it
// enrolls the ambassador under the next number; destroying it takes its
// federate out of its federation and forgets it. An ambassador created
// before a reset is enrolled anew when it is next used.
class Client
{
public:
    // How an ambassador comes to be connected: through a service of its
    // interface (connect, which attaches its listener), or from its
    // enrollment on, for interfaces without connection services (their
    // listener comes with the join).
    enum class Connection
    {
        ByService,
        FromEnrollment
    };

    // Whether the ambassador's services may be called while it delivers
    // callbacks. An interface that refuses them (HLA 1.3) has every service
    // but tick refuse with CallNotAllowedFromWithinCallback then; tick itself
    // is refused in every interface.
    enum class CallsFromCallbacks
    {
        Allowed,
        Refused
    };

    // Which calls of the ambassador two threads may make at once, as a real
    // RTI of the interface takes them. An HLA 1.3 RTI ambassador takes no
    // call while another thread is inside any call of it (One). A 1516 RTI
    // ambassador takes services beside each other and beside
    // evokeMultipleCallbacks, but not two evokes at once, nor connect,
    // disconnect, create, destroy, join or resign beside an evoke
    // (EvokeApart). A call entered on a second thread in a combination the
    // ambassador cannot take is recorded as a violation, which leftovers()
    // reports, and then runs as it would have.
    enum class Threads
    {
        One,
        EvokeApart
    };

    explicit Client(Connection connection = Connection::ByService,
                    CallsFromCallbacks callsFromCallbacks = CallsFromCallbacks::Allowed,
                    Threads threads = Threads::EvokeApart);
    Client(Client const&) = delete;
    Client& operator=(Client const&) = delete;

    Connection const connection;
    CallsFromCallbacks const callsFromCallbacks;
    Threads const threads;
    // The number and the reset epoch in which the ambassador got it.
    mutable int id = -1;
    mutable unsigned epoch = 0;

    // The calls inside the ambassador now and their threads (ServiceCall),
    // under insideMutex, not the state's mutex: a call counts as inside
    // while it waits for that mutex too.
    struct Inside
    {
        std::thread::id thread;
        char const* service;
    };
    mutable std::mutex insideMutex;
    mutable std::vector<Inside> inside;

protected:
    ~Client();
};

// What the model knows of one RTI ambassador.
struct AmbassadorRecord
{
    Client* client = nullptr;
    std::shared_ptr<Listener> listener;  // where its callbacks go
    // The listener of a join refused since the last join was tried (an
    // interface whose join hands over the federate ambassador).
    std::shared_ptr<Listener> refused;
    bool connected = false;
    bool inCallback = false;  // delivering callbacks right now
    std::deque<Event> queue;
    std::wstring federation;  // the joined federation execution
    Id federate = -1;         // the federate handle while joined

    bool joined() const { return federate >= 0; }
};

// One class tree of the FOM dictionary: object classes with their
// attributes, or interaction classes with their parameters. Members are
// inherited by subclasses; handles count from 1.
struct ClassTable
{
    struct Class
    {
        std::wstring name;  // full dotted name
        Id parent;          // -1 for the root
        std::vector<Id> members;
    };
    struct Member
    {
        std::wstring name;
        Id definingClass;
    };

    std::map<Id, Class> classes;
    std::map<Id, Member> members;
    Id nextClass = 1;
    Id nextMember = 1;

    // Adds a class (the parent, everything before the last dot, must exist
    // unless the table is empty) or adds members to an existing one.
    // Throws std::invalid_argument for a missing parent.
    Id define(std::wstring const& name, std::vector<std::wstring> const& memberNames);

    // The class of a full name, or of a name without the root's prefix; -1 if none.
    Id findClass(std::wstring const& name) const;
    bool hasClass(Id cls) const { return classes.count(cls) != 0; }
    // Whether cls is ancestor or a subclass of it.
    bool isA(Id cls, Id ancestor) const;
    // The member of that name that cls has or inherits; -1 if none.
    Id findMember(Id cls, std::wstring const& name) const;
    bool hasMember(Id cls, Id member) const;
    std::vector<Id> allMembers(Id cls) const;
};

struct Fom
{
    ClassTable objects;
    ClassTable interactions;

    // HLAobjectRoot (HLAprivilegeToDeleteObject), HLAobjectRoot.Car (Name,
    // Speed, Position), HLAinteractionRoot, HLAinteractionRoot.Message
    // (Text, Sender).
    void loadBuiltIn();
};

enum class Advance
{
    None,
    TimeAdvance,  // timeAdvanceRequest and timeAdvanceRequestAvailable
    NextMessage,  // nextMessageRequest and nextMessageRequestAvailable
    Flush         // flushQueueRequest
};

struct Federate
{
    Id handle = -1;
    std::wstring name;
    std::wstring type;
    int ambassador = -1;

    std::map<Id, std::set<Id>> published;   // object class -> attributes
    std::map<Id, std::set<Id>> subscribed;  // object class -> attributes
    std::set<Id> publishedInteractions;
    std::set<Id> subscribedInteractions;
    std::map<Id, Id> known;  // instance -> the class this federate knows it as
    // Instances deleted elsewhere whose removeObjectInstance this federate has
    // not received yet. Until then its callbacks (reflections queued before the
    // deletion) can still look up their class and name.
    struct Leaving
    {
        Id objectClass;
        std::wstring name;
    };
    std::map<Id, Leaving> leaving;
    std::map<Id, Order> interactionOrder;

    bool regulating = false;
    bool constrained = false;
    // Enabled, its timeRegulationEnabled / timeConstrainedEnabled not yet delivered.
    bool regulationPending = false;
    bool constrainedPending = false;
    // A pending time-regulation request's timeRegulationEnabled, queued once
    // every federate in `regulationAwaits` (the others joined at the request)
    // has ticked since or left (answerRegulationRequests).
    Event regulationConfirmation;
    std::set<Id> regulationAwaits;
    bool asynchronous = false;
    double time = 0.0;
    double lookahead = 0.0;
    Advance advance = Advance::None;
    double requested = 0.0;
    // Timestamp-ordered messages held until a grant reaches their time.
    std::multimap<double, Event> held;
    // Receive-order messages held while the federate is constrained and
    // neither advancing nor receiving asynchronously.
    std::deque<Event> heldReceiveOrder;

    SaveStatus saveStatus = SaveStatus::NoSaveInProgress;
    bool saveFailed = false;
    RestoreStatus restoreStatus = RestoreStatus::NoRestoreInProgress;
    bool restoreFailed = false;
};

struct Instance
{
    Id handle = -1;
    Id objectClass = -1;  // the class it was registered as
    std::wstring name;
    Id registrar = -1;
    std::map<Id, Id> owner;  // attribute -> owning federate, -1 when unowned
    // attribute -> federates that asked to acquire it -> the tag they gave
    std::map<Id, std::map<Id, Bytes>> acquiring;
    std::map<Id, Order> order;  // attribute -> preferred order
};

struct SyncPoint
{
    std::set<Id> members;  // the federates it was announced to
    std::set<Id> waiting;  // members that have not achieved it yet
    std::set<Id> failed;   // members that achieved it unsuccessfully
};

struct Federation
{
    std::wstring name;
    std::vector<std::wstring> fomModules;
    std::wstring mimModule;
    std::wstring timeImplementation;

    std::map<Id, Federate> federates;
    std::map<std::wstring, SyncPoint> syncPoints;
    std::map<std::wstring, Id> reservedNames;  // reserved, not yet used -> reserving federate
    // Reserved names whose objectInstanceNameReservationSucceeded is not yet delivered.
    std::set<std::wstring> unconfirmedNames;
    std::map<Id, Instance> instances;

    bool saving = false;
    std::wstring saveLabel;
    std::set<std::wstring> savedLabels;
    bool restoring = false;
    std::wstring restoreLabel;
};

struct State
{
    std::mutex mutex;

    // The call log, kept from the first reset() on (a test starts with one):
    // a program that never resets the stand-in, as a federate never does,
    // keeps none and so holds flat memory however long it runs.
    bool keepLog = false;
    std::vector<LoggedCall> log;
    std::map<std::string, std::deque<Script>> scripts;
    std::map<std::string, int> unencodable;
    std::deque<bool> evokeAnswers;

    std::map<int, AmbassadorRecord> ambassadors;
    int nextAmbassador = 0;
    unsigned epoch = 1;  // grows at every reset; older ambassadors enroll anew

    Fom fom;
    std::map<std::wstring, Federation> federations;
    Id nextFederate = 1;
    Id nextInstance = 1;
    Id nextRetraction = 1;

    State() { fom.loadBuiltIn(); }
};

// The library's state (never destroyed, so ambassadors that outlive
// everything else can still reach it).
State& state();

// With the mutex held: the record of an ambassador, enrolling it under a new
// number when it has none in this epoch.
AmbassadorRecord& enroll(State& s, Client const& client);

// Bare mode: services return at once, without lock, log, scripts or model.
extern std::atomic<bool> bareMode;
inline bool bare()
{
    return bareMode.load(std::memory_order_relaxed);
}

// Clients created and not yet destroyed.
extern std::atomic<int> liveClientCount;

// The release checks (setReleaseChecks) are on.
extern std::atomic<bool> releaseChecks;

// A 31-bit hash of a name: the handles that bare mode answers to lookups.
Id bareHandleValue(std::wstring const& name);

// With the mutex held: appends the call to the log (when it is kept), then
// does what the next script of that service says, if any.
void record(State& s, int ambassador, std::string const& service, std::vector<std::wstring> args);

// The same for callers that do not hold the mutex (time factories,
// ambassador factories).
void recordUnlocked(int ambassador, std::string const& service, std::vector<std::wstring> args);

// With the mutex held: whether the next handle that `service` returns must
// carry the unencodable bit (uses up one unencodableResults request).
bool takeUnencodable(State& s, std::string const& service);
}
}
