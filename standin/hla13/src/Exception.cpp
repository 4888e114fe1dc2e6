// The root of the RTI's exceptions and its output operators.
#include <RTI.hh>

#include <cstring>
#include <ostream>

namespace
{
// Copies the text with its terminator into a new char array that the exception frees with
// delete[]; a null text stays null.
const char* copyText(const char* text)
{
    if (text == nullptr)
        return nullptr;
    std::size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}
}

RTI::Exception::Exception(const char* reason)
    : _serial(0), _reason(copyText(reason)), _name("Exception")
{
}

RTI::Exception::Exception(ULong serial, const char* reason)
    : _serial(serial), _reason(copyText(reason)), _name("Exception")
{
}

// Each copy owns its own reason text, so the original and the copy may be destroyed in either
// order.
RTI::Exception::Exception(const Exception& toCopy)
    : _serial(toCopy._serial), _reason(copyText(toCopy._reason)), _name(toCopy._name)
{
}

RTI::Exception::~Exception()
{
    delete[] _reason;
}

RTI::Exception& RTI::Exception::operator=(const Exception& toCopy)
{
    if (this != &toCopy)
    {
        // The copy is made before the old text is freed, so if new throws, the exception keeps its
        // old reason.
        const char* reason = copyText(toCopy._reason);
        delete[] _reason;
        _reason = reason;
        _serial = toCopy._serial;
        _name = toCopy._name;
    }
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const RTI::Exception& e)
{
    // A null reason prints as nothing after the name.
    return stream << e._name << ": " << (e._reason != nullptr ? e._reason : "");
}

std::ostream& operator<<(std::ostream& stream, const RTI::Exception* e)
{
    if (e == nullptr)
        return stream << "(null)";
    return stream << *e;
}
