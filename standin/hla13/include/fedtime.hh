// The stand-in RTI's federation time: RTIfedTime, a time on a double axis,
// which is what RTI::FedTimeFactory makes and what the RTI hands to the
// federate's callbacks.
#ifndef STANDIN13_FEDTIME_HH
#define STANDIN13_FEDTIME_HH

#include "RTI.hh"

#include <iosfwd>

#if __cplusplus < 201703L
// Before C++17 this expands to a dynamic exception specification. From C++17 such lists with types
// are not allowed, so it expands to nothing and the lists become documentation only.
#define STANDIN13_THROW(...) throw(__VA_ARGS__)
#else
#define STANDIN13_THROW(...)
#endif

// Keeps the time as a single double and declares an override of every pure FedTime member.
class FEDTIME_EXPORT RTIfedTime : public RTI::FedTime
{
public:
    RTIfedTime();
    // Not explicit, so a double converts implicitly: t + 1.5 builds an RTIfedTime(1.5) and binds
    // it to the const RTI::FedTime& that operator+ takes.
    RTIfedTime(const double& time);
    RTIfedTime(const RTI::FedTime& time);
    RTIfedTime(const RTIfedTime& time);
    virtual ~RTIfedTime();

    virtual void setZero();
    virtual RTI::Boolean isZero();
    virtual void setEpsilon();
    virtual void setPositiveInfinity();
    virtual RTI::Boolean isPositiveInfinity();

    virtual RTI::FedTime& operator+=(const RTI::FedTime& time)
        STANDIN13_THROW(RTI::InvalidFederationTime);
    virtual RTI::FedTime& operator-=(const RTI::FedTime& time)
        STANDIN13_THROW(RTI::InvalidFederationTime);

    virtual RTI::Boolean operator<=(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);
    virtual RTI::Boolean operator<(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);
    virtual RTI::Boolean operator>=(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);
    virtual RTI::Boolean operator>(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);
    virtual RTI::Boolean operator==(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);
    virtual RTI::FedTime& operator=(const RTI::FedTime& time)
        STANDIN13_THROW(RTI::InvalidFederationTime);

    virtual int encodedLength() const;
    virtual void encode(char* buff) const;

    virtual int getPrintableLength() const;
    virtual void getPrintableString(char* buff);

    RTI::Boolean operator!=(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);

    // Declared so that assigning one RTIfedTime to another uses this operator, with its exception
    // list, rather than the implicitly declared copy assignment.
    RTI::FedTime& operator=(const RTIfedTime& time)
        STANDIN13_THROW(RTI::InvalidFederationTime);

    // These return a new RTIfedTime by value and, being const, leave both operands unchanged.
    RTIfedTime operator+(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);
    RTIfedTime operator-(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);
    RTIfedTime operator*(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);
    RTIfedTime operator/(const RTI::FedTime& time) const
        STANDIN13_THROW(RTI::InvalidFederationTime);

private:
    double _fedTime;
};

// Declared for the abstract FedTime, so it accepts any FedTime reference, not only an RTIfedTime.
FEDTIME_EXPORT std::ostream& operator<<(std::ostream& stream, const RTI::FedTime& time);

#undef STANDIN13_THROW

#endif
