/*
 * Turns values into text for messages and refusals. A double becomes the shortest decimal that
 * reads back to the same value. Bytes become space-separated lowercase hex pairs. A handle becomes
 * a word with its number, as in "Attribute(3)".
 */
#include <model/Format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace standin
{
namespace model STANDIN_HIDDEN
{
std::wstring formatDouble(double value)
{
    if (std::isnan(value))
        return L"nan";
    if (std::isinf(value))
        return value > 0 ? L"inf" : L"-inf";
    char text[40];
    int precision = 1;
    // Tries precisions 1 to 16 until the printed text parses back to the same value; if none does,
    // precision stays 17. Example: 0.1 already reads back at "%.1g".
    for (; precision < 17; ++precision)
    {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    // Whole numbers below 1e17 keep all their digits ("30", not "3e+01").
    if (value != 0.0)
    {
        // Example: 30 is exact at precision 1 as "3e+01". Its exponent is 1, so precision rises to
        // 2 and the text is "30".
        int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        if (exponent >= 0 && exponent < 17)
            precision = std::max(precision, exponent + 1);
    }
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

std::wstring hexBytes(void const* data, std::size_t size)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    auto bytes = static_cast<unsigned char const*>(data);
    std::wstring text;
    text.reserve(size * 3);
    for (std::size_t i = 0; i < size; ++i)
    {
        if (i > 0)
            text += L' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

std::wstring hexBytes(Bytes const& bytes)
{
    return hexBytes(bytes.data(), bytes.size());
}

std::wstring handleText(Kind kind, Id value)
{
    static const wchar_t* const words[] = {L"Federate",  L"ObjectClass", L"InteractionClass",  L"ObjectInstance",
                                           L"Attribute", L"Parameter",   L"MessageRetraction", L"Region"};
    // The words are indexed by the numeric value of kind, so their order has to follow the order
    // of Kind's enumerators.
    return handleText(words[static_cast<int>(kind)], value);
}

std::wstring handleText(wchar_t const* kind, Id value)
{
    std::wstring word = kind;
    // A negative value is tested first, before the bit below.
    if (value < 0)
        return word + L"(invalid)";
    // The unencodable bit is cleared from the printed number and marked instead.
    if ((value & UnencodableBit) != 0)
        return word + L"(" + std::to_wstring(value & ~UnencodableBit) + L",unencodable)";
    return word + L"(" + std::to_wstring(value) + L")";
}
}
}
