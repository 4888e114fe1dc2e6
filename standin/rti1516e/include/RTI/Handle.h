// Handles of federates, classes, instances, attributes, parameters,
// retractions and regions. A default-constructed handle is invalid; valid
// handles come from the RTI (its services and its decode services).
#pragma once

#include <RTI/Exception.h>
#include <RTI/SpecificConfig.h>
#include <RTI/VariableLengthData.h>

#include <iosfwd>
#include <string>

#include <standin1516e/FormsBegin.h>

// One handle class. The RTI makes handles through the friend class
// <Kind>Friend; a program using the interface has no way to make a valid one.
#define DEFINE_HANDLE_CLASS(HandleKind)                                                   \
    class HandleKind##Implementation;                                                     \
                                                                                          \
    class RTI_EXPORT HandleKind                                                           \
    {                                                                                     \
    public:                                                                               \
        HandleKind();                                                                     \
        ~HandleKind() STANDIN1516E_NOTHROW;                                               \
        HandleKind(HandleKind const& rhs);                                                \
        HandleKind& operator=(HandleKind const& rhs);                                     \
                                                                                          \
        bool isValid() const;                                                             \
        bool operator==(HandleKind const& rhs) const;                                     \
        bool operator!=(HandleKind const& rhs) const;                                     \
        bool operator<(HandleKind const& rhs) const;                                      \
        long hash() const;                                                                \
                                                                                          \
        VariableLengthData encode() const;                                                \
        void encode(VariableLengthData& buffer) const;                                    \
        size_t encode(void* buffer, size_t bufferSize) const                              \
            STANDIN1516E_THROW((CouldNotEncode));                                         \
        size_t encodedLength() const;                                                     \
        std::wstring toString() const;                                                    \
                                                                                          \
    protected:                                                                            \
        friend class HandleKind##Friend;                                                  \
                                                                                          \
    private:                                                                              \
        long long _value;                                                                 \
    };                                                                                    \
                                                                                          \
    RTI_EXPORT std::wostream& operator<<(std::wostream& stream, HandleKind const& handle);

namespace rti1516e
{
// Each expansion below makes a distinct class in rti1516e, so a FederateHandle cannot be passed
// where an AttributeHandle is wanted, even though every kind stores only a long long _value.
// Equality and operator< let handles serve as std::map and std::set keys, and hash returns a long
// that a caller-supplied hasher can use. For the raw-buffer encode, ask encodedLength first and
// pass a buffer at least that large; that form declares CouldNotEncode. operator<< is declared in
// rti1516e, so argument-dependent lookup finds it for a wide stream.
DEFINE_HANDLE_CLASS(FederateHandle)
DEFINE_HANDLE_CLASS(ObjectClassHandle)
DEFINE_HANDLE_CLASS(InteractionClassHandle)
DEFINE_HANDLE_CLASS(ObjectInstanceHandle)
DEFINE_HANDLE_CLASS(AttributeHandle)
DEFINE_HANDLE_CLASS(ParameterHandle)
DEFINE_HANDLE_CLASS(MessageRetractionHandle)
DEFINE_HANDLE_CLASS(RegionHandle)
}

#include <standin1516e/FormsEnd.h>
