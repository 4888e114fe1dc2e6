// A federate ambassador for the stand-in's own tests: every callback is
// written down as one line, its arguments as the control header renders
// them (sets in braces, value bytes in hex, times by their text), value-pair
// sets with their order and transport types.
#pragma once

#include <RTI.hh>

#include <standin13/Control.h>

#include <string>
#include <utility>
#include <vector>

namespace recording
{
// Every callback becomes one line of the form name(arg,arg,...) appended to `lines`, in the order
// the callbacks arrive. The lines stay there until take() hands them over and leaves the list
// empty. Handles appear as decimal text, and labels and tags appear as given.
class Recorder : public RTI::FederateAmbassador
{
public:
    // The lines written since the last take.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    void synchronizationPointRegistrationSucceeded(const char* label) override { add("registrationSucceeded", label); }
    void synchronizationPointRegistrationFailed(const char* label) override { add("registrationFailed", label); }
    void announceSynchronizationPoint(const char* label, const char* tag) override { add("announce", label, tag); }
    void federationSynchronized(const char* label) override { add("synchronized", label); }
    void initiateFederateSave(const char* label) override { add("initiateSave", label); }
    void federationSaved() override { add("federationSaved"); }
    void federationNotSaved() override { add("federationNotSaved"); }
    void requestFederationRestoreSucceeded(const char* label) override { add("restoreSucceeded", label); }
    void requestFederationRestoreFailed(const char* label, const char* reason) override
    {
        add("restoreFailed", label, reason);
    }
    void federationRestoreBegun() override { add("restoreBegun"); }
    // The federate handle is written in decimal, so label "s" for federate 4 records
    // "initiateRestore(s,4)".
    void initiateFederateRestore(const char* label, RTI::FederateHandle federate) override
    {
        add("initiateRestore", label, std::to_string(federate));
    }
    void federationRestored() override { add("federationRestored"); }
    void federationNotRestored() override { add("federationNotRestored"); }

    void startRegistrationForObjectClass(RTI::ObjectClassHandle c) override { add("startRegistration", n(c)); }
    void stopRegistrationForObjectClass(RTI::ObjectClassHandle c) override { add("stopRegistration", n(c)); }
    void turnInteractionsOn(RTI::InteractionClassHandle c) override { add("interactionsOn", n(c)); }
    void turnInteractionsOff(RTI::InteractionClassHandle c) override { add("interactionsOff", n(c)); }

    void discoverObjectInstance(RTI::ObjectHandle o, RTI::ObjectClassHandle c, const char* name) override
    {
        add("discover", n(o), n(c), name);
    }
    // The timed overload adds the time text and the retraction after the tag. The untimed overload
    // below records the same "reflect" name with two fewer arguments, so the argument count tells
    // the two apart.
    void reflectAttributeValues(RTI::ObjectHandle o, const RTI::AttributeHandleValuePairSet& values,
                                const RTI::FedTime& time, const char* tag, RTI::EventRetractionHandle erh) override
    {
        add("reflect", n(o), pairs(values), tag, standin13::render(time), retraction(erh));
    }
    void reflectAttributeValues(RTI::ObjectHandle o, const RTI::AttributeHandleValuePairSet& values,
                                const char* tag) override
    {
        add("reflect", n(o), pairs(values), tag);
    }
    // This has the same layout as the timed reflect: the class handle, the rendered pairs with
    // order and transport, the tag, the time text, then serial/federate.
    void receiveInteraction(RTI::InteractionClassHandle c, const RTI::ParameterHandleValuePairSet& values,
                            const RTI::FedTime& time, const char* tag, RTI::EventRetractionHandle erh) override
    {
        add("receive", n(c), pairs(values), tag, standin13::render(time), retraction(erh));
    }
    void receiveInteraction(RTI::InteractionClassHandle c, const RTI::ParameterHandleValuePairSet& values,
                            const char* tag) override
    {
        add("receive", n(c), pairs(values), tag);
    }
    // The timed removal records the tag before the time and retraction, matching the order of the
    // timed reflect and receive lines.
    void removeObjectInstance(RTI::ObjectHandle o, const RTI::FedTime& time, const char* tag,
                              RTI::EventRetractionHandle erh) override
    {
        add("remove", n(o), tag, standin13::render(time), retraction(erh));
    }
    void removeObjectInstance(RTI::ObjectHandle o, const char* tag) override { add("remove", n(o), tag); }

    // Attribute sets are rendered by the control header, so set lines compare directly with what a
    // test builds through the same renderer.
    void attributesInScope(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a) override
    {
        add("inScope", n(o), standin13::render(a));
    }
    void attributesOutOfScope(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a) override
    {
        add("outOfScope", n(o), standin13::render(a));
    }
    void provideAttributeValueUpdate(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a) override
    {
        add("provide", n(o), standin13::render(a));
    }
    void turnUpdatesOnForObjectInstance(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a) override
    {
        add("updatesOn", n(o), standin13::render(a));
    }
    void turnUpdatesOffForObjectInstance(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a) override
    {
        add("updatesOff", n(o), standin13::render(a));
    }

    void requestAttributeOwnershipAssumption(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a,
                                             const char* tag) override
    {
        add("assumption", n(o), standin13::render(a), tag);
    }
    void attributeOwnershipDivestitureNotification(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a) override
    {
        add("divested", n(o), standin13::render(a));
    }
    void attributeOwnershipAcquisitionNotification(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a) override
    {
        add("acquired", n(o), standin13::render(a));
    }
    void attributeOwnershipUnavailable(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a) override
    {
        add("unavailable", n(o), standin13::render(a));
    }
    void requestAttributeOwnershipRelease(RTI::ObjectHandle o, const RTI::AttributeHandleSet& a,
                                          const char* tag) override
    {
        add("releaseRequest", n(o), standin13::render(a), tag);
    }
    void confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle o,
                                                          const RTI::AttributeHandleSet& a) override
    {
        add("cancelled", n(o), standin13::render(a));
    }
    // Object, attribute and owning federate are all recorded as decimal handles, e.g.
    // "owner(5,2,3)".
    void informAttributeOwnership(RTI::ObjectHandle o, RTI::AttributeHandle a, RTI::FederateHandle f) override
    {
        add("owner", n(o), n(a), n(f));
    }
    void attributeIsNotOwned(RTI::ObjectHandle o, RTI::AttributeHandle a) override { add("notOwned", n(o), n(a)); }
    void attributeOwnedByRTI(RTI::ObjectHandle o, RTI::AttributeHandle a) override { add("ownedByRTI", n(o), n(a)); }

    void timeRegulationEnabled(const RTI::FedTime& t) override { add("regulationEnabled", standin13::render(t)); }
    void timeConstrainedEnabled(const RTI::FedTime& t) override { add("constrainedEnabled", standin13::render(t)); }
    void timeAdvanceGrant(const RTI::FedTime& t) override { add("grant", standin13::render(t)); }
    // The retraction is recorded alone, in the same serial/federate form that timed reflect,
    // receive and remove lines carry.
    void requestRetraction(RTI::EventRetractionHandle erh) override { add("retraction", retraction(erh)); }

private:
    // Takes any value that converts to RTI::ULong, which covers the handles, the serial number and
    // the order and transport values read from pair sets.
    static std::string n(RTI::ULong handle) { return std::to_string(handle); }

    static std::string retraction(RTI::EventRetractionHandle erh)
    {
        // Serial number first, then the sending federate: serial 7 from federate 2 reads "7/2".
        return n(erh.theSerialNumber) + "/" + n(erh.sendingFederate);
    }

    // The pairs, then the order and transport type of the set.
    static std::string pairs(const RTI::AttributeHandleValuePairSet& set)
    {
        // Only the first pair's order and transport are written. An empty set gets neither, since
        // it has no index 0 to ask, and its text is just the rendered (empty) set.
        std::string text = standin13::render(set);
        if (set.size() > 0)
            text += " order " + n(set.getOrderType(0)) + " transport " + n(set.getTransportType(0));
        return text;
    }
    // A parameter set reports one order and transport for the whole set without an index, so they
    // are appended even when the set is empty.
    static std::string pairs(const RTI::ParameterHandleValuePairSet& set)
    {
        return standin13::render(set) + " order " + n(set.getOrderType()) + " transport " +
               n(set.getTransportType());
    }

    // Each argument is turned into std::string, so both C strings and strings are accepted. The
    // pieces are joined with commas and no spaces. add("announce", "p", "t") gives
    // "announce(p,t)", and add("federationSaved") gives "federationSaved()".
    template <class... Args>
    void add(const char* name, const Args&... args)
    {
        std::string line = std::string(name) + "(";
        bool first = true;
        // Converting the pack inside a braced list evaluates the arguments left to right, so the
        // recorded order matches the order of the call's arguments.
        for (const std::string& arg : std::vector<std::string>{std::string(args)...})
        {
            // The comma goes before every argument but the first, so there is no leading or
            // trailing separator.
            line += (first ? "" : ",") + arg;
            first = false;
        }
        lines.push_back(line + ")");
    }

    // The lines written since the last take(). This is the only state the recorder keeps.
    std::vector<std::string> lines;
};
}
