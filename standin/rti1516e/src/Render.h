// How the call log shows arguments: wide strings as received, bytes as
// lower-case hex pairs separated by blanks, handles, times and intervals by
// toString(), sets and maps in braces, lists in brackets, booleans as
// true/false, enumerations as their number, doubles in their shortest
// round-trip form.
#pragma once

#include "Codec.h"

#include <RTI/RTI1516.h>

#include <model/Format.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace standin1516e
{
namespace detail
{
using standin::model::formatDouble;
using standin::model::hexBytes;

inline std::wstring render(std::wstring const& text) { return text; }
inline std::wstring render(wchar_t const* text) { return text; }
inline std::wstring render(bool flag) { return flag ? L"true" : L"false"; }
inline std::wstring render(double value) { return formatDouble(value); }
inline std::wstring render(rti1516e::VariableLengthData const& data) { return hexBytes(data.data(), data.size()); }
inline std::wstring render(rti1516e::LogicalTime const& time) { return time.toString(); }
inline std::wstring render(rti1516e::LogicalTimeInterval const& interval) { return interval.toString(); }
inline std::wstring render(rti1516e::FederateAmbassador const&) { return L"FederateAmbassador"; }

#define STANDIN_RENDER_HANDLE(Kind, TagByte, Word) \
    inline std::wstring render(rti1516e::Kind const& handle) { return handle.toString(); }
STANDIN_HANDLE_TABLE(STANDIN_RENDER_HANDLE)
#undef STANDIN_RENDER_HANDLE

template <class Enum, typename std::enable_if<std::is_enum<Enum>::value, int>::type = 0>
std::wstring render(Enum value)
{
    return std::to_wstring(static_cast<long long>(value));
}

template <class Element>
std::wstring render(std::set<Element> const& elements)
{
    std::wstring text = L"{";
    for (auto const& element : elements)
        text += (text.size() > 1 ? L"," : L"") + render(element);
    return text + L"}";
}

template <class Key>
std::wstring render(std::map<Key, rti1516e::VariableLengthData> const& entries)
{
    std::wstring text = L"{";
    for (auto const& entry : entries)
        text += (text.size() > 1 ? L"," : L"") + render(entry.first) + L"=" + render(entry.second);
    return text + L"}";
}

inline std::wstring render(std::vector<std::wstring> const& items)
{
    std::wstring text = L"[";
    for (auto const& item : items)
        text += (text.size() > 1 ? L"," : L"") + item;
    return text + L"]";
}
}
}
