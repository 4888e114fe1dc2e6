// Handles of federates, classes, instances, attributes, parameters,
// dimensions, retractions and regions. A default-constructed handle is
// invalid; a valid one comes from the RTI, by a service or by decoding the
// bytes that the handle's encode() gave.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/Exception.h>
#include <RTI/VariableLengthData.h>

#include <iosfwd>
#include <string>

#if __cplusplus < 201703L
// Before C++17 the exception lists stay as dynamic exception specifications. Callers pass the list
// in double parentheses, so RTI1516_STANDIN_THROW((CouldNotEncode)) becomes throw
// (CouldNotEncode), and a list with commas still counts as one macro argument.
#define RTI1516_STANDIN_THROW(list) throw list
// The empty specification throw() marks a function that throws nothing; here that is the
// destructor.
#define RTI1516_STANDIN_NOTHROW throw()
#else
// C++17 removed dynamic exception specifications from the language, so from then on the list
// expands to nothing. The named exceptions then appear in the declaration only as text for the
// reader.
#define RTI1516_STANDIN_THROW(list)
// noexcept takes the place of throw(), which C++17 deprecates; an exception leaving such a
// function calls std::terminate.
#define RTI1516_STANDIN_NOTHROW noexcept
#endif

// Declares one handle class H. It holds nothing but _impl, a pointer to the forward-declared
// H##Implementation, so the class layout stays the same whatever that type contains. Outside users
// can only default-construct, copy, compare, encode and print a handle. Building one from an
// implementation pointer or from encoded bytes is protected, so only subclasses and the class
// H##Friend can do it. operator< gives the ordering that std::set and std::map need to use handles
// as keys.
#define RTI1516_STANDIN_HANDLE(H)                                                        \
    class H##Implementation;                                                             \
                                                                                         \
    class RTI_EXPORT H                                                                   \
    {                                                                                    \
    public:                                                                              \
        H();                                                                             \
        ~H() RTI1516_STANDIN_NOTHROW;                                                    \
        H(H const& rhs);                                                                 \
        H& operator=(H const& rhs);                                                      \
                                                                                         \
        bool isValid() const;                                                            \
        bool operator==(H const& rhs) const;                                             \
        bool operator!=(H const& rhs) const;                                             \
        bool operator<(H const& rhs) const;                                              \
                                                                                         \
        VariableLengthData encode() const;                                               \
        unsigned long encodedLength() const;                                             \
        unsigned long encode(void* buffer, unsigned long bufferSize) const               \
            RTI1516_STANDIN_THROW((CouldNotEncode));                                     \
                                                                                         \
        std::wstring toString() const;                                                   \
                                                                                         \
    protected:                                                                           \
        H##Implementation const* getImplementation() const;                              \
        H##Implementation* getImplementation();                                          \
        explicit H(H##Implementation* impl);                                             \
        explicit H(VariableLengthData const& encodedValue);                              \
                                                                                         \
        friend class H##Friend;                                                          \
        H##Implementation* _impl;                                                        \
    };                                                                                   \
                                                                                         \
    RTI_EXPORT std::wostream& operator<<(std::wostream& stream, H const& handle);

namespace rti1516
{
// The macro produces nine handle classes, each with its own implementation class, friend class and
// wide-stream operator<<; FederateHandle, for example, gets FederateHandleImplementation and
// FederateHandleFriend. The macros are undefined at the end, so they reach no file that includes
// this one.
RTI1516_STANDIN_HANDLE(FederateHandle)
RTI1516_STANDIN_HANDLE(ObjectClassHandle)
RTI1516_STANDIN_HANDLE(InteractionClassHandle)
RTI1516_STANDIN_HANDLE(ObjectInstanceHandle)
RTI1516_STANDIN_HANDLE(AttributeHandle)
RTI1516_STANDIN_HANDLE(ParameterHandle)
RTI1516_STANDIN_HANDLE(DimensionHandle)
RTI1516_STANDIN_HANDLE(MessageRetractionHandle)
RTI1516_STANDIN_HANDLE(RegionHandle)
}

#undef RTI1516_STANDIN_HANDLE
#undef RTI1516_STANDIN_THROW
#undef RTI1516_STANDIN_NOTHROW
