// Included by RTI.hh only, inside the public section of class RTI: the
// concrete exceptions, the handle types, the handle and value sets with
// their factories, regions, federation time and retraction handles. Not to
// be included alone.

RTI_EXCEPT(ArrayIndexOutOfBounds)
RTI_EXCEPT(AsynchronousDeliveryAlreadyDisabled)
RTI_EXCEPT(AsynchronousDeliveryAlreadyEnabled)
RTI_EXCEPT(AttributeAcquisitionWasNotRequested)
RTI_EXCEPT(AttributeAcquisitionWasNotCanceled)
RTI_EXCEPT(AttributeAlreadyBeingAcquired)
RTI_EXCEPT(AttributeAlreadyBeingDivested)
RTI_EXCEPT(AttributeAlreadyOwned)
RTI_EXCEPT(AttributeDivestitureWasNotRequested)
RTI_EXCEPT(AttributeNotDefined)
RTI_EXCEPT(AttributeNotKnown)
RTI_EXCEPT(AttributeNotOwned)
RTI_EXCEPT(AttributeNotPublished)
RTI_EXCEPT(ConcurrentAccessAttempted)
RTI_EXCEPT(CouldNotDiscover)
RTI_EXCEPT(CouldNotOpenFED)
RTI_EXCEPT(CouldNotRestore)
RTI_EXCEPT(DeletePrivilegeNotHeld)
RTI_EXCEPT(DimensionNotDefined)
RTI_EXCEPT(EnableTimeConstrainedPending)
RTI_EXCEPT(EnableTimeConstrainedWasNotPending)
RTI_EXCEPT(EnableTimeRegulationPending)
RTI_EXCEPT(EnableTimeRegulationWasNotPending)
RTI_EXCEPT(ErrorReadingFED)
RTI_EXCEPT(EventNotKnown)
RTI_EXCEPT(FederateAlreadyExecutionMember)
RTI_EXCEPT(FederateInternalError)
RTI_EXCEPT(FederateLoggingServiceCalls)
RTI_EXCEPT(FederateNotExecutionMember)
RTI_EXCEPT(FederateOwnsAttributes)
RTI_EXCEPT(FederateWasNotAskedToReleaseAttribute)
RTI_EXCEPT(FederatesCurrentlyJoined)
RTI_EXCEPT(FederationExecutionAlreadyExists)
RTI_EXCEPT(FederationExecutionDoesNotExist)
RTI_EXCEPT(FederationTimeAlreadyPassed)
RTI_EXCEPT(HandleValuePairMaximumExceeded)
RTI_EXCEPT(InteractionClassNotDefined)
RTI_EXCEPT(InteractionClassNotKnown)
RTI_EXCEPT(InteractionClassNotPublished)
RTI_EXCEPT(InteractionClassNotSubscribed)
RTI_EXCEPT(InteractionParameterNotDefined)
RTI_EXCEPT(InteractionParameterNotKnown)
RTI_EXCEPT(InvalidExtents)
RTI_EXCEPT(InvalidFederationTime)
RTI_EXCEPT(InvalidHandleValuePairSetContext)
RTI_EXCEPT(InvalidLookahead)
RTI_EXCEPT(InvalidOrderingHandle)
RTI_EXCEPT(InvalidRegionContext)
RTI_EXCEPT(InvalidResignAction)
RTI_EXCEPT(InvalidRetractionHandle)
RTI_EXCEPT(InvalidTransportationHandle)
RTI_EXCEPT(MemoryExhausted)
RTI_EXCEPT(NameNotFound)
RTI_EXCEPT(ObjectClassNotDefined)
RTI_EXCEPT(ObjectClassNotKnown)
RTI_EXCEPT(ObjectClassNotPublished)
RTI_EXCEPT(ObjectClassNotSubscribed)
RTI_EXCEPT(ObjectNotKnown)
RTI_EXCEPT(ObjectAlreadyRegistered)
RTI_EXCEPT(OwnershipAcquisitionPending)
RTI_EXCEPT(RegionInUse)
RTI_EXCEPT(RegionNotKnown)
RTI_EXCEPT(RestoreInProgress)
RTI_EXCEPT(RestoreNotRequested)
RTI_EXCEPT(RTIinternalError)
RTI_EXCEPT(SpaceNotDefined)
RTI_EXCEPT(SaveInProgress)
RTI_EXCEPT(SaveNotInitiated)
RTI_EXCEPT(SpecifiedSaveLabelDoesNotExist)
RTI_EXCEPT(SynchronizationPointLabelWasNotAnnounced)
RTI_EXCEPT(TimeAdvanceAlreadyInProgress)
RTI_EXCEPT(TimeAdvanceWasNotInProgress)
RTI_EXCEPT(TimeConstrainedAlreadyEnabled)
RTI_EXCEPT(TimeConstrainedWasNotEnabled)
RTI_EXCEPT(TimeRegulationAlreadyEnabled)
RTI_EXCEPT(TimeRegulationWasNotEnabled)
RTI_EXCEPT(UnableToPerformSave)
RTI_EXCEPT(ValueCountExceeded)
RTI_EXCEPT(ValueLengthExceeded)

enum ResignAction
{
    // Counting starts at 1, so DELETE_OBJECTS is 2, DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES is 3 and
    // NO_ACTION is 4; no enumerator has the value 0, so a zero-initialised ResignAction matches
    // none of them.
    RELEASE_ATTRIBUTES = 1,
    DELETE_OBJECTS,
    DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES,
    NO_ACTION
};

// Declared ahead so that both handle-value pair sets can return Region* from getRegion before
// Region is defined further down.
class Region;
class FederateAmbassador;

typedef FederateAmbassador* FederateAmbassadorPtr;
// SpaceHandle is the one signed type here; every other handle and token type is ULong, so
// comparing a SpaceHandle with them mixes signed and unsigned values.
typedef Long SpaceHandle;
typedef ULong ObjectClassHandle;
typedef ULong InteractionClassHandle;
typedef ULong ExtentIndex;
// Attribute, parameter, object, dimension, transportation and ordering handles are all plain
// aliases of this one ULong, as are the class and federate handles declared apart. The compiler
// cannot tell them apart, so passing an ObjectHandle where an AttributeHandle is wanted compiles
// without complaint.
typedef ULong Handle;
typedef Handle AttributeHandle;
typedef Handle ParameterHandle;
typedef Handle ObjectHandle;
typedef Handle DimensionHandle;
typedef ULong FederateHandle;
typedef Handle TransportationHandle;
// TransportType and OrderType are further aliases: the names the pair sets use for their
// getTransportType and getOrderType results.
typedef TransportationHandle TransportType;
typedef Handle OrderingHandle;
typedef OrderingHandle OrderType;
typedef ULong FederateID;
typedef ULong UniqueID;
typedef Double TickTime;
typedef ULong RegionToken;

// Attribute handles with their values, as the federate updates them and as
// reflections deliver them. The caller of the factory owns the set.
class RTI_EXPORT AttributeHandleValuePairSet
{
public:
    // Virtual so that deleting a set through the base pointer a factory returns runs the
    // implementation's destructor.
    virtual ~AttributeHandleValuePairSet() {}

    virtual ULong size() const = 0;

    // Here i is a position among the pairs, not the attribute handle stored at that position; a
    // bad i is reported with ArrayIndexOutOfBounds.
    virtual Handle getHandle(ULong i) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual ULong getValueLength(ULong i) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    // Writes the value at position i into the caller's buff and reports its length through
    // valueLength; calling getValueLength(i) first lets the caller size buff.
    virtual void getValue(ULong i, char* buff, ULong& valueLength) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    // Returns the value without filling a caller buffer, with its length through valueLength; the
    // pointer is non-const although the method is const.
    virtual char* getValuePointer(ULong i, ULong& valueLength) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    // Transport, order and region are asked per position here, whereas ParameterHandleValuePairSet
    // asks them once for the whole set.
    virtual TransportType getTransportType(ULong i) const
        STANDIN13_THROW(InvalidHandleValuePairSetContext) = 0;

    virtual OrderType getOrderType(ULong i) const
        STANDIN13_THROW(ArrayIndexOutOfBounds, InvalidHandleValuePairSetContext) = 0;

    virtual Region* getRegion(ULong i) const
        STANDIN13_THROW(ArrayIndexOutOfBounds, InvalidHandleValuePairSetContext) = 0;

    // The value is a byte buffer of valueLength bytes, so it may hold any bytes, zeros included;
    // its length comes only from valueLength, never from a terminator.
    virtual void add(Handle h, const char* buff, ULong valueLength)
        STANDIN13_THROW(ValueLengthExceeded, ValueCountExceeded) = 0;

    virtual void remove(Handle h)
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    // The position i is passed by non-const reference, so the implementation may change the
    // caller's index into ahvps.
    virtual void moveFrom(const AttributeHandleValuePairSet& ahvps, ULong& i)
        STANDIN13_THROW(ValueCountExceeded, ArrayIndexOutOfBounds) = 0;

    // Clears the set; it returns void and is not a test, unlike AttributeHandleSet::isEmpty.
    virtual void empty() = 0;

    // Iteration protocol: begin with i = start(), loop while valid(i) is non-zero, step with i =
    // next(i); valid returns ULong rather than Boolean.
    virtual ULong start() const = 0;
    virtual ULong valid(ULong i) const = 0;
    virtual ULong next(ULong i) const = 0;
};

class RTI_EXPORT AttributeSetFactory
{
public:
    // Static, so no instance is needed; count is the only sizing input, and the result is a
    // pointer to the abstract set, whose concrete type stays hidden.
    static AttributeHandleValuePairSet* create(ULong count)
        STANDIN13_THROW(MemoryExhausted, ValueCountExceeded, HandleValuePairMaximumExceeded);
};

// Bare attribute handles without values; this is the type the ambassador's scope, update and
// ownership callbacks receive.
class RTI_EXPORT AttributeHandleSet
{
public:
    virtual ~AttributeHandleSet() {}

    virtual ULong size() const = 0;

    virtual AttributeHandle getHandle(ULong i) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    // add may reject a handle with AttributeNotDefined or ArrayIndexOutOfBounds, while remove
    // declares only AttributeNotDefined.
    virtual void add(AttributeHandle h)
        STANDIN13_THROW(ArrayIndexOutOfBounds, AttributeNotDefined) = 0;

    virtual void remove(AttributeHandle h)
        STANDIN13_THROW(AttributeNotDefined) = 0;

    virtual void empty() = 0;

    // Both tests return the Boolean enum, not bool; since RTI_FALSE is 0 and RTI_TRUE is 1, they
    // still work directly in an if condition.
    virtual Boolean isEmpty() const = 0;
    virtual Boolean isMember(AttributeHandle h) const = 0;
};

class RTI_EXPORT AttributeHandleSetFactory
{
public:
    static AttributeHandleSet* create(ULong count)
        STANDIN13_THROW(MemoryExhausted, ValueCountExceeded);
};

// Unlike AttributeHandleSet it has no isEmpty, so emptiness is tested with size() == 0; its add
// declares ValueCountExceeded instead of attribute errors.
class RTI_EXPORT FederateHandleSet
{
public:
    virtual ~FederateHandleSet() {}

    virtual ULong size() const = 0;

    virtual FederateHandle getHandle(ULong i) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual void add(FederateHandle h)
        STANDIN13_THROW(ValueCountExceeded) = 0;

    virtual void remove(FederateHandle h)
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual void empty() = 0;

    virtual Boolean isMember(FederateHandle h) const = 0;
};

class RTI_EXPORT FederateHandleSetFactory
{
public:
    static FederateHandleSet* create(ULong count)
        STANDIN13_THROW(MemoryExhausted, ValueCountExceeded);
};

// Parameter handles with their values, as the federate sends an interaction
// and as receptions deliver it. The caller of the factory owns the set.
class RTI_EXPORT ParameterHandleValuePairSet
{
public:
    virtual ~ParameterHandleValuePairSet() {}

    virtual ULong size() const = 0;

    virtual Handle getHandle(ULong i) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual ULong getValueLength(ULong i) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual void getValue(ULong i, char* buff, ULong& valueLength) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual char* getValuePointer(ULong i, ULong& valueLength) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    // No index: one transport type, order type and region describe the whole interaction, unlike
    // the per-pair queries of AttributeHandleValuePairSet.
    virtual TransportType getTransportType() const
        STANDIN13_THROW(InvalidHandleValuePairSetContext) = 0;

    virtual OrderType getOrderType() const
        STANDIN13_THROW(InvalidHandleValuePairSetContext) = 0;

    virtual Region* getRegion() const
        STANDIN13_THROW(InvalidHandleValuePairSetContext) = 0;

    virtual void add(Handle h, const char* buff, ULong valueLength)
        STANDIN13_THROW(ValueLengthExceeded, ValueCountExceeded) = 0;

    virtual void remove(Handle h)
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual void moveFrom(const ParameterHandleValuePairSet& phvps, ULong& i)
        STANDIN13_THROW(ValueCountExceeded, ArrayIndexOutOfBounds) = 0;

    virtual void empty() = 0;

    virtual ULong start() const = 0;
    virtual ULong valid(ULong i) const = 0;
    virtual ULong next(ULong i) const = 0;
};

class RTI_EXPORT ParameterSetFactory
{
public:
    // Declares the same three exceptions as AttributeSetFactory::create, including
    // HandleValuePairMaximumExceeded, which the handle-only set factories do not list.
    static ParameterHandleValuePairSet* create(ULong count)
        STANDIN13_THROW(MemoryExhausted, ValueCountExceeded, HandleValuePairMaximumExceeded);
};

// Every bound is addressed by an extent index and a dimension handle; each such pair carries a
// lower and an upper ULong bound plus two notification limits.
class RTI_EXPORT Region
{
public:
    virtual ~Region() {}

    virtual ULong getRangeLowerBound(ExtentIndex theExtent, DimensionHandle theDimension) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual ULong getRangeUpperBound(ExtentIndex theExtent, DimensionHandle theDimension) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual void setRangeLowerBound(ExtentIndex theExtent, DimensionHandle theDimension,
                                    ULong theLowerBound)
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual void setRangeUpperBound(ExtentIndex theExtent, DimensionHandle theDimension,
                                    ULong theUpperBound)
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual SpaceHandle getSpaceHandle() const STANDIN13_NOTHROW = 0;

    virtual ULong getNumberOfExtents() const STANDIN13_NOTHROW = 0;

    // The notification limits can only be read here; unlike the range bounds, they have no
    // setters.
    virtual ULong getRangeLowerBoundNotificationLimit(ExtentIndex theExtent,
                                                      DimensionHandle theDimension) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;

    virtual ULong getRangeUpperBoundNotificationLimit(ExtentIndex theExtent,
                                                      DimensionHandle theDimension) const
        STANDIN13_THROW(ArrayIndexOutOfBounds) = 0;
};

// A point on the federation time axis. The RTI's time library (fedtime.hh)
// gives the implementation; FedTimeFactory makes times and reads them back
// from their encoded form.
class FEDTIME_EXPORT FedTime
{
public:
    // Virtual so that a time returned by FedTimeFactory can be deleted through this base pointer.
    virtual ~FedTime() {}

    // isZero and isPositiveInfinity are non-const, so they cannot be called on a const FedTime&,
    // such as the times passed to the ambassador's callbacks.
    virtual void setZero() = 0;
    virtual Boolean isZero() = 0;
    virtual void setEpsilon() = 0;
    virtual void setPositiveInfinity() = 0;
    virtual Boolean isPositiveInfinity() = 0;

    // Arithmetic, comparison and assignment all take the abstract FedTime, so operands of any
    // implementation can be mixed, and each may throw InvalidFederationTime.
    virtual FedTime& operator+=(const FedTime& time)
        STANDIN13_THROW(InvalidFederationTime) = 0;
    virtual FedTime& operator-=(const FedTime& time)
        STANDIN13_THROW(InvalidFederationTime) = 0;

    // Comparisons return the Boolean enum, which converts to int, so a < b can be used directly in
    // a condition.
    virtual Boolean operator<=(const FedTime& time) const
        STANDIN13_THROW(InvalidFederationTime) = 0;
    virtual Boolean operator<(const FedTime& time) const
        STANDIN13_THROW(InvalidFederationTime) = 0;
    virtual Boolean operator>=(const FedTime& time) const
        STANDIN13_THROW(InvalidFederationTime) = 0;
    virtual Boolean operator>(const FedTime& time) const
        STANDIN13_THROW(InvalidFederationTime) = 0;
    virtual Boolean operator==(const FedTime& time) const
        STANDIN13_THROW(InvalidFederationTime) = 0;
    virtual FedTime& operator=(const FedTime& time)
        STANDIN13_THROW(InvalidFederationTime) = 0;

    // The caller sizes buff for encode by calling encodedLength first; FedTimeFactory::decode
    // takes that encoded form back.
    virtual int encodedLength() const = 0;
    virtual void encode(char* buff) const = 0;

    // The same sizing pairing for the printable text; getPrintableString is non-const, so it too
    // cannot be used on a const FedTime&.
    virtual int getPrintableLength() const = 0;
    virtual void getPrintableString(char* buff) = 0;
};

class FEDTIME_EXPORT FedTimeFactory
{
public:
    static FedTime* makeZero()
        STANDIN13_THROW(MemoryExhausted);

    // decode receives no length, so buf must hold a complete encoding as produced by encode.
    static FedTime* decode(const char* buf)
        STANDIN13_THROW(MemoryExhausted);
};

// Pairs a serial number with the sending federate; the timestamped callbacks take it by value and
// requestRetraction hands the same type back.
struct EventRetractionHandle_s
{
    UniqueID theSerialNumber;
    FederateHandle sendingFederate;
};
typedef struct EventRetractionHandle_s EventRetractionHandle;
