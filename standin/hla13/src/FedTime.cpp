// The stand-in's federation time: RTIfedTime on a double axis, its decimal
// text form and the time factory.
#include "Detail.h"

#include <standin13/Control.h>

#include <fedtime.hh>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#if defined(__ELF__)
namespace standin13
{
namespace detail
{
// Weak in this library: see timeSupportGiven.
__attribute__((weak)) void setTimeSupport(TimeSupport support);
}
}
#endif

namespace standin13
{
namespace
{
std::atomic<long> timeCount{0};

// The text form of a time: the shortest decimal text that reads back to the
// same double. Independent of the C locale, which the JVM may have changed.
std::string textOf(double value)
{
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

bool parseText(const char* text, double& value)
{
    const char* end = text + std::strlen(text);
    if (text == end)
        return false;
    auto result = std::from_chars(text, end, value);
    return result.ec == std::errc() && result.ptr == end && !std::isnan(value);
}

double checked(double value)
{
    if (std::isnan(value))
        throw RTI::InvalidFederationTime("the result is not a time");
    return value;
}

std::string quoted(const char* text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c)
    {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\')
            out += static_cast<char>(byte);
        else
        {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0x0f];
        }
    }
    return out + "\"";
}
}

long liveTimes()
{
    return timeCount.load();
}

std::string encodeTime(double value)
{
    return textOf(value);
}

double timeValue(const RTI::FedTime& time)
{
    if (dynamic_cast<const RTIfedTime*>(&time) == nullptr)
        throw std::invalid_argument("not a time of the stand-in");
    std::string text(static_cast<std::size_t>(time.encodedLength()), '\0');
    time.encode(&text[0]);
    double value = 0;
    parseText(text.c_str(), value);
    return value;
}

std::string render(const RTI::FedTime& time)
{
    return textOf(timeValue(time));
}
}

namespace
{
// The value of another time; a time of another kind is not on our axis.
double valueOf(const RTI::FedTime& time)
{
    if (dynamic_cast<const RTIfedTime*>(&time) == nullptr)
        throw RTI::InvalidFederationTime("not a time of the stand-in's time library");
    return standin13::timeValue(time);
}

RTI::FedTime* makeTime(double value)
{
    return standin13::detail::make<RTIfedTime>(value);
}

// The RTI library makes and reads times through this library's functions,
// which it learns of when this library is loaded (it links the RTI library,
// not the other way round). Beside another RTI's libRTI-NG, which lacks
// setTimeSupport, the library still loads (the reference is weak on ELF
// systems) and hands nothing over: a library built against the stand-in
// refuses that libRTI-NG when it connects, before any time is made.
bool rtiTakesTimeSupport()
{
#if defined(__ELF__)
    return &standin13::detail::setTimeSupport != nullptr;
#else
    return true;
#endif
}

const bool timeSupportGiven =
    rtiTakesTimeSupport() &&
    (standin13::detail::setTimeSupport(standin13::detail::TimeSupport{&makeTime, &valueOf}), true);

RTI::Boolean boolean(bool b)
{
    return b ? RTI::RTI_TRUE : RTI::RTI_FALSE;
}
}

RTIfedTime::RTIfedTime() : _fedTime(0)
{
    ++standin13::timeCount;
}

RTIfedTime::RTIfedTime(const double& time) : _fedTime(time)
{
    ++standin13::timeCount;
}

RTIfedTime::RTIfedTime(const RTI::FedTime& time) : RTI::FedTime(), _fedTime(valueOf(time))
{
    ++standin13::timeCount;
}

RTIfedTime::RTIfedTime(const RTIfedTime& time) : RTI::FedTime(), _fedTime(time._fedTime)
{
    ++standin13::timeCount;
}

RTIfedTime::~RTIfedTime()
{
    --standin13::timeCount;
}

void RTIfedTime::setZero()
{
    _fedTime = 0;
}

RTI::Boolean RTIfedTime::isZero()
{
    return boolean(_fedTime == 0);
}

void RTIfedTime::setEpsilon()
{
    _fedTime = std::numeric_limits<double>::denorm_min();
}

void RTIfedTime::setPositiveInfinity()
{
    _fedTime = std::numeric_limits<double>::infinity();
}

RTI::Boolean RTIfedTime::isPositiveInfinity()
{
    return boolean(_fedTime == std::numeric_limits<double>::infinity());
}

RTI::FedTime& RTIfedTime::operator+=(const RTI::FedTime& time)
{
    _fedTime = standin13::checked(_fedTime + valueOf(time));
    return *this;
}

RTI::FedTime& RTIfedTime::operator-=(const RTI::FedTime& time)
{
    _fedTime = standin13::checked(_fedTime - valueOf(time));
    return *this;
}

RTI::Boolean RTIfedTime::operator<=(const RTI::FedTime& time) const
{
    return boolean(_fedTime <= valueOf(time));
}

RTI::Boolean RTIfedTime::operator<(const RTI::FedTime& time) const
{
    return boolean(_fedTime < valueOf(time));
}

RTI::Boolean RTIfedTime::operator>=(const RTI::FedTime& time) const
{
    return boolean(_fedTime >= valueOf(time));
}

RTI::Boolean RTIfedTime::operator>(const RTI::FedTime& time) const
{
    return boolean(_fedTime > valueOf(time));
}

RTI::Boolean RTIfedTime::operator==(const RTI::FedTime& time) const
{
    return boolean(_fedTime == valueOf(time));
}

RTI::FedTime& RTIfedTime::operator=(const RTI::FedTime& time)
{
    _fedTime = valueOf(time);
    return *this;
}

int RTIfedTime::encodedLength() const
{
    return static_cast<int>(standin13::textOf(_fedTime).size() + 1);
}

void RTIfedTime::encode(char* buff) const
{
    std::string text = standin13::textOf(_fedTime);
    std::memcpy(buff, text.c_str(), text.size() + 1);
}

int RTIfedTime::getPrintableLength() const
{
    return encodedLength();
}

void RTIfedTime::getPrintableString(char* buff)
{
    encode(buff);
}

RTI::Boolean RTIfedTime::operator!=(const RTI::FedTime& time) const
{
    return boolean(_fedTime != valueOf(time));
}

RTI::FedTime& RTIfedTime::operator=(const RTIfedTime& time)
{
    _fedTime = time._fedTime;
    return *this;
}

RTIfedTime RTIfedTime::operator+(const RTI::FedTime& time) const
{
    return RTIfedTime(standin13::checked(_fedTime + valueOf(time)));
}

RTIfedTime RTIfedTime::operator-(const RTI::FedTime& time) const
{
    return RTIfedTime(standin13::checked(_fedTime - valueOf(time)));
}

RTIfedTime RTIfedTime::operator*(const RTI::FedTime& time) const
{
    return RTIfedTime(standin13::checked(_fedTime * valueOf(time)));
}

RTIfedTime RTIfedTime::operator/(const RTI::FedTime& time) const
{
    return RTIfedTime(standin13::checked(_fedTime / valueOf(time)));
}

std::ostream& operator<<(std::ostream& stream, const RTI::FedTime& time)
{
    int length = time.getPrintableLength();
    std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    // getPrintableString is not const in the interface; it does not change the time.
    const_cast<RTI::FedTime&>(time).getPrintableString(&text[0]);
    return stream << text.c_str();
}

RTI::FedTime* RTI::FedTimeFactory::makeZero()
{
    standin13::detail::callFactoryHook("FedTimeFactory::makeZero()");
    return standin13::detail::make<RTIfedTime>();
}

RTI::FedTime* RTI::FedTimeFactory::decode(const char* buf)
{
    standin13::detail::callFactoryHook("FedTimeFactory::decode(" +
                                       (buf != nullptr ? standin13::quoted(buf) : "null") + ")");
    double value = 0;
    if (buf == nullptr || !standin13::parseText(buf, value))
        return nullptr;
    return standin13::detail::make<RTIfedTime>(value);
}
