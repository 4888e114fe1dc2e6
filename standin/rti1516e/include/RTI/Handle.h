// Handles of federates, classes, instances, attributes, parameters,
// retractions and regions. A default-constructed handle is invalid.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/VariableLengthData.h>

#include <iosfwd>
#include <string>

namespace rti1516e
{
#define RTI1516E_HANDLE_KINDS(X)  \
    X(FederateHandle)             \
    X(ObjectClassHandle)          \
    X(InteractionClassHandle)     \
    X(ObjectInstanceHandle)       \
    X(AttributeHandle)            \
    X(ParameterHandle)            \
    X(MessageRetractionHandle)    \
    X(RegionHandle)

// The stand-in makes its handles from 64-bit values through the explicit
// constructor; a negative value gives an invalid handle. Programs written
// against the interface never need that constructor or standinValue().
#define RTI1516E_DECLARE_HANDLE(HandleKind)                                    \
    class RTI_EXPORT HandleKind                                                \
    {                                                                          \
    public:                                                                    \
        HandleKind();                                                          \
        explicit HandleKind(std::int64_t standinValue);                        \
        HandleKind(HandleKind const& rhs) = default;                           \
        HandleKind& operator=(HandleKind const& rhs) = default;                \
        ~HandleKind() = default;                                               \
                                                                               \
        bool isValid() const;                                                  \
        bool operator==(HandleKind const& rhs) const;                          \
        bool operator!=(HandleKind const& rhs) const;                          \
        bool operator<(HandleKind const& rhs) const;                           \
                                                                               \
        VariableLengthData encode() const;                                     \
        size_t encode(void* buffer, size_t bufferSize) const;                  \
        size_t encodedLength() const;                                          \
        std::wstring toString() const;                                         \
        long hash() const;                                                     \
                                                                               \
        std::int64_t standinValue() const;                                     \
                                                                               \
    private:                                                                   \
        std::int64_t _value;                                                   \
    };                                                                         \
                                                                               \
    RTI_EXPORT std::wostream& operator<<(std::wostream& stream, HandleKind const& handle);

RTI1516E_HANDLE_KINDS(RTI1516E_DECLARE_HANDLE)

#undef RTI1516E_DECLARE_HANDLE
}
