// How the call log shows arguments of either IEEE 1516 interface: wide
// strings as received, bytes as lower-case hex pairs separated by blanks,
// handles, times and intervals by toString(), sets and maps in braces,
// lists in brackets, booleans as true/false, enumerations as their number,
// doubles in their shortest round-trip form.
#pragma once

#include <model/Format.h>
#include <model/Types.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace standin
{
namespace ieee1516 STANDIN_HIDDEN
{
inline std::wstring render(std::wstring const& text) { return text; }
inline std::wstring render(wchar_t const* text) { return text; }
inline std::wstring render(bool flag) { return flag ? L"true" : L"false"; }
inline std::wstring render(double value) { return model::formatDouble(value); }

// Handles, times and intervals.
template <class Value>
auto render(Value const& value) -> decltype(value.toString())
{
    return value.toString();
}

// VariableLengthData: the one argument type whose data() is untyped.
template <class Data,
          typename std::enable_if<std::is_same<decltype(std::declval<Data const&>().data()), void const*>::value,
                                  int>::type = 0>
std::wstring render(Data const& data)
{
    return model::hexBytes(data.data(), data.size());
}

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

template <class Key, class Data>
std::wstring render(std::map<Key, Data> const& entries)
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
