// A federate ambassador that writes every callback it receives as one line
// of text, "name(argument,argument,...)", with handles, times and sets as
// their toString() and the call log show them.
#pragma once

#include <RTI/RTI1516.h>

#include <standin1516/Control.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace recording
{
// The text overloads turn each kind of callback argument into the text that line joins. A wide
// string is passed through exactly as received, with no quotes or escaping.
inline std::wstring text(std::wstring const& value) { return value; }
inline std::wstring text(rti1516::LogicalTime const& time) { return time.toString(); }
// Data is written as lower-case hex pairs separated by blanks. For example, bytes {0x00, 0x41,
// 0xff} give L"00 41 ff", and empty data gives an empty string.
inline std::wstring text(rti1516::VariableLengthData const& data)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring hex;
    for (unsigned char byte : standin1516::bytes(data))
        hex += (hex.empty() ? L"" : L" ") + std::wstring{digits[byte >> 4], digits[byte & 0x0f]};
    return hex;
}
// Enumerations, such as order, transportation and failure reasons, print their underlying number.
// The enable_if here, together with the !is_enum on the next template, keeps the two templates
// from ever both matching one type.
template <class T, typename std::enable_if<std::is_enum<T>::value, int>::type = 0>
std::wstring text(T value)
{
    return std::to_wstring(static_cast<int>(value));
}
// This overload covers any non-enum type that has toString(), such as the handle classes. The
// trailing decltype removes it for types without toString(). For a LogicalTime the non-template
// overload above wins the tie.
template <class Handle, typename std::enable_if<!std::is_enum<Handle>::value, int>::type = 0>
auto text(Handle const& handle) -> decltype(handle.toString())
{
    return handle.toString();
}
// A set prints in braces, comma-separated with no blanks, in the set's own order, for example
// {Attribute(2),Attribute(3)}. An empty set gives {}.
template <class Element>
std::wstring text(std::set<Element> const& elements)
{
    std::wstring all;
    for (auto const& element : elements)
        all += (all.empty() ? L"" : L",") + text(element);
    return L"{" + all + L"}";
}
// A handle-to-bytes map prints each entry as key=hex in map order, for example {Parameter(1)=68
// 69}. An entry with empty data ends in a bare "=".
template <class Key>
std::wstring text(std::map<Key, rti1516::VariableLengthData> const& entries)
{
    std::wstring all;
    for (auto const& entry : entries)
        all += (all.empty() ? L"" : L",") + text(entry.first) + L"=" + text(entry.second);
    return L"{" + all + L"}";
}
// A vector of pairs, such as the save or restore status vectors, prints in brackets in vector
// order. Each pair is written as first=second, and an enum second shows as its number.
template <class First, class Second>
std::wstring text(std::vector<std::pair<First, Second>> const& pairs)
{
    std::wstring all;
    for (auto const& pair : pairs)
        all += (all.empty() ? L"" : L",") + text(pair.first) + L"=" + text(pair.second);
    return L"[" + all + L"]";
}

// Each argument is rendered before any joining, and the results are joined with commas and no
// blanks. For example, line(L"announce", L"p", tag), where tag holds byte 0x01, gives
// L"announce(p,01)". A call with no arguments gives L"federationSaved()".
template <class... Args>
std::wstring line(wchar_t const* name, Args const&... args)
{
    std::wstring all;
    // A braced initializer list evaluates its elements left to right, so the texts keep parameter
    // order.
    for (std::wstring const& arg : std::vector<std::wstring>{text(args)...})
        all += (all.empty() ? L"" : L",") + arg;
    return std::wstring(name) + L"(" + all + L")";
}

// Every callback override records one line through add under a short name. The overloads of
// reflect, receive, remove and initiateFederateSave share their name, so expected lines tell them
// apart only by the number and kind of their arguments.
class Recorder final : public rti1516::FederateAmbassador
{
public:
    // Lines are public and stay in arrival order. They keep growing until take empties them.
    std::vector<std::wstring> lines;

    template <class... Args>
    void add(wchar_t const* name, Args const&... args)
    {
        lines.push_back(line(name, args...));
    }

    // Every line received so far, and forgets them.
    std::vector<std::wstring> take()
    {
        // Swapping with an empty vector hands over the lines without copying. It also leaves lines
        // empty, so the next take returns only callbacks that arrive after this one.
        std::vector<std::wstring> taken;
        taken.swap(lines);
        return taken;
    }

    using H = rti1516::ObjectInstanceHandle;
    using C = rti1516::ObjectClassHandle;
    using I = rti1516::InteractionClassHandle;
    using A = rti1516::AttributeHandle;
    using S = rti1516::AttributeHandleSet;
    using V = rti1516::VariableLengthData;
    using T = rti1516::LogicalTime;
    using O = rti1516::OrderType;
    using X = rti1516::TransportationType;
    using R = rti1516::RegionHandleSet;
    using M = rti1516::MessageRetractionHandle;
    using AV = rti1516::AttributeHandleValueMap;
    using PV = rti1516::ParameterHandleValueMap;

    // The recorded names are shortened and differ from the interface's method names (here
    // "registrationSucceeded"), so expected lines must use the recorded names.
    void synchronizationPointRegistrationSucceeded(std::wstring const& l) override { add(L"registrationSucceeded", l); }
    void synchronizationPointRegistrationFailed(std::wstring const& l,
                                                rti1516::SynchronizationFailureReason r) override
    {
        add(L"registrationFailed", l, r);
    }
    void announceSynchronizationPoint(std::wstring const& l, V const& tag) override { add(L"announce", l, tag); }
    void federationSynchronized(std::wstring const& l) override { add(L"federationSynchronized", l); }
    void initiateFederateSave(std::wstring const& l) override { add(L"initiateFederateSave", l); }
    // This is the timed overload of initiateFederateSave: the same name, with the time as a second
    // argument.
    void initiateFederateSave(std::wstring const& l, T const& t) override { add(L"initiateFederateSave", l, t); }
    void federationSaved() override { add(L"federationSaved"); }
    void federationNotSaved(rti1516::SaveFailureReason r) override { add(L"federationNotSaved", r); }
    void federationSaveStatusResponse(rti1516::FederateHandleSaveStatusPairVector const& v) override
    {
        add(L"federationSaveStatusResponse", v);
    }
    void requestFederationRestoreSucceeded(std::wstring const& l) override { add(L"restoreSucceeded", l); }
    void requestFederationRestoreFailed(std::wstring const& l) override { add(L"restoreFailed", l); }
    void federationRestoreBegun() override { add(L"federationRestoreBegun"); }
    // The federate handle is written by its toString(), for example Federate(2).
    void initiateFederateRestore(std::wstring const& l, rti1516::FederateHandle f) override
    {
        add(L"initiateFederateRestore", l, f);
    }
    void federationRestored() override { add(L"federationRestored"); }
    void federationNotRestored(rti1516::RestoreFailureReason r) override { add(L"federationNotRestored", r); }
    void federationRestoreStatusResponse(rti1516::FederateHandleRestoreStatusPairVector const& v) override
    {
        add(L"federationRestoreStatusResponse", v);
    }
    void startRegistrationForObjectClass(C c) override { add(L"startRegistrationForObjectClass", c); }
    void stopRegistrationForObjectClass(C c) override { add(L"stopRegistrationForObjectClass", c); }
    void turnInteractionsOn(I i) override { add(L"turnInteractionsOn", i); }
    void turnInteractionsOff(I i) override { add(L"turnInteractionsOff", i); }
    void objectInstanceNameReservationSucceeded(std::wstring const& n) override { add(L"reservationSucceeded", n); }
    void objectInstanceNameReservationFailed(std::wstring const& n) override { add(L"reservationFailed", n); }
    void discoverObjectInstance(H h, C c, std::wstring const& n) override { add(L"discover", h, c, n); }
    // The six reflect overloads add, in turn, a region set, then a time with its received order,
    // then a retraction handle. Each argument appears in the line in that parameter order.
    void reflectAttributeValues(H h, AV const& v, V const& tag, O s, X x) override { add(L"reflect", h, v, tag, s, x); }
    void reflectAttributeValues(H h, AV const& v, V const& tag, O s, X x, R const& r) override
    {
        add(L"reflect", h, v, tag, s, x, r);
    }
    void reflectAttributeValues(H h, AV const& v, V const& tag, O s, X x, T const& t, O r) override
    {
        add(L"reflect", h, v, tag, s, x, t, r);
    }
    void reflectAttributeValues(H h, AV const& v, V const& tag, O s, X x, T const& t, O r, R const& g) override
    {
        add(L"reflect", h, v, tag, s, x, t, r, g);
    }
    void reflectAttributeValues(H h, AV const& v, V const& tag, O s, X x, T const& t, O r, M m) override
    {
        add(L"reflect", h, v, tag, s, x, t, r, m);
    }
    void reflectAttributeValues(H h, AV const& v, V const& tag, O s, X x, T const& t, O r, M m, R const& g) override
    {
        add(L"reflect", h, v, tag, s, x, t, r, m, g);
    }
    // Receive follows the same pattern as reflect, with the interaction class first and the
    // parameter map in place of the attribute map.
    void receiveInteraction(I i, PV const& v, V const& tag, O s, X x) override { add(L"receive", i, v, tag, s, x); }
    void receiveInteraction(I i, PV const& v, V const& tag, O s, X x, R const& g) override
    {
        add(L"receive", i, v, tag, s, x, g);
    }
    void receiveInteraction(I i, PV const& v, V const& tag, O s, X x, T const& t, O r) override
    {
        add(L"receive", i, v, tag, s, x, t, r);
    }
    void receiveInteraction(I i, PV const& v, V const& tag, O s, X x, T const& t, O r, R const& g) override
    {
        add(L"receive", i, v, tag, s, x, t, r, g);
    }
    void receiveInteraction(I i, PV const& v, V const& tag, O s, X x, T const& t, O r, M m) override
    {
        add(L"receive", i, v, tag, s, x, t, r, m);
    }
    void receiveInteraction(I i, PV const& v, V const& tag, O s, X x, T const& t, O r, M m, R const& g) override
    {
        add(L"receive", i, v, tag, s, x, t, r, m, g);
    }
    // Remove has three forms: untimed; with a time and received order; and with a retraction
    // handle added to that.
    void removeObjectInstance(H h, V const& tag, O s) override { add(L"remove", h, tag, s); }
    void removeObjectInstance(H h, V const& tag, O s, T const& t, O r) override { add(L"remove", h, tag, s, t, r); }
    void removeObjectInstance(H h, V const& tag, O s, T const& t, O r, M m) override
    {
        add(L"remove", h, tag, s, t, r, m);
    }
    void attributesInScope(H h, S const& a) override { add(L"attributesInScope", h, a); }
    void attributesOutOfScope(H h, S const& a) override { add(L"attributesOutOfScope", h, a); }
    void provideAttributeValueUpdate(H h, S const& a, V const& tag) override { add(L"provide", h, a, tag); }
    void turnUpdatesOnForObjectInstance(H h, S const& a) override { add(L"turnUpdatesOn", h, a); }
    void turnUpdatesOffForObjectInstance(H h, S const& a) override { add(L"turnUpdatesOff", h, a); }
    void requestAttributeOwnershipAssumption(H h, S const& a, V const& tag) override
    {
        add(L"requestAttributeOwnershipAssumption", h, a, tag);
    }
    void requestDivestitureConfirmation(H h, S const& a) override { add(L"requestDivestitureConfirmation", h, a); }
    void attributeOwnershipAcquisitionNotification(H h, S const& a, V const& tag) override
    {
        add(L"acquisitionNotification", h, a, tag);
    }
    void attributeOwnershipUnavailable(H h, S const& a) override { add(L"unavailable", h, a); }
    void requestAttributeOwnershipRelease(H h, S const& a, V const& tag) override
    {
        add(L"requestRelease", h, a, tag);
    }
    void confirmAttributeOwnershipAcquisitionCancellation(H h, S const& a) override
    {
        add(L"confirmCancellation", h, a);
    }
    // For the ownership queries, a single attribute prints as Attribute(n) rather than as a set.
    void informAttributeOwnership(H h, A a, rti1516::FederateHandle f) override { add(L"inform", h, a, f); }
    void attributeIsNotOwned(H h, A a) override { add(L"notOwned", h, a); }
    void attributeIsOwnedByRTI(H h, A a) override { add(L"ownedByRTI", h, a); }
    // Times are written by their toString(), so the lines carry whatever digits the time
    // implementation prints.
    void timeRegulationEnabled(T const& t) override { add(L"timeRegulationEnabled", t); }
    void timeConstrainedEnabled(T const& t) override { add(L"timeConstrainedEnabled", t); }
    void timeAdvanceGrant(T const& t) override { add(L"timeAdvanceGrant", t); }
    void requestRetraction(M m) override { add(L"requestRetraction", m); }
};
}
