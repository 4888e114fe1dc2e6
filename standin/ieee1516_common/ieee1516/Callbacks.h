// The model's callbacks delivered to a federate ambassador of one of the two
// IEEE 1516 interfaces: each picks the interface's overload and converts
// handles, values, tags and times. The interface comes in as a traits type,
// G, that names its types and conversions (see each stand-in's Generation.h).
// What the older interface's callbacks do not carry (the producing federate,
// the failed federates of a synchronization, a restoring federate's name) is
// left out there.
#pragma once

#include <ieee1516/Convert.h>
#include <model/Listener.h>

#include <string>
#include <type_traits>
#include <vector>

namespace standin
{
namespace ieee1516 STANDIN_HIDDEN
{
// The supplemental information of an interface whose callbacks have none.
struct NoInfo
{
};

// Forwards each model::Listener callback to G's federate ambassador, converting ids to G's handle
// types, byte values through G::dataOf, enums through G's mapping functions and doubles to
// G::Time. Wherever the two interfaces differ, `if constexpr (G::evolved)` picks the overload at
// compile time. Because the condition depends on G, the discarded branch is never instantiated, so
// it may call overloads that G's ambassador lacks.
template <class G>
class Callbacks final : public model::Listener
{
public:
    using FederateAmbassador = typename G::FederateAmbassador;

    // Only a reference is kept, so the ambassador must outlive these callbacks.
    explicit Callbacks(FederateAmbassador& federateAmbassador) : federateAmbassador(federateAmbassador) {}

    // The federate ambassador given to connect or to the join. Callbacks
    // that tests queue in the interface's types reach it through the
    // listener.
    FederateAmbassador& federateAmbassador;

    using Id = model::Id;
    using IdSet = model::IdSet;
    using Bytes = model::Bytes;
    using Values = model::Values;
    using Delivery = model::Delivery;

    void synchronizationPointRegistrationSucceeded(std::wstring const& label) override
    {
        federateAmbassador.synchronizationPointRegistrationSucceeded(label);
    }

    void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                model::SynchronizationFailure reason) override
    {
        // The model's failure reason is mapped to the interface's own enumeration by G before the
        // call.
        federateAmbassador.synchronizationPointRegistrationFailed(label, G::synchronizationFailureOf(reason));
    }

    void announceSynchronizationPoint(std::wstring const& label, Bytes const& tag) override
    {
        federateAmbassador.announceSynchronizationPoint(label, G::dataOf(tag));
    }

    // Under the evolved interface the failed federates are converted into a federate handle set.
    // Under the older one they are dropped and only the label is passed.
    void federationSynchronized(std::wstring const& label, IdSet const& failedFederates) override
    {
        if constexpr (G::evolved)
            federateAmbassador.federationSynchronized(label, handlesOf<FederateHandle>(failedFederates));
        else
            federateAmbassador.federationSynchronized(label);
    }

    void initiateFederateSave(std::wstring const& label) override { federateAmbassador.initiateFederateSave(label); }

    // The timed save request wraps the model's double time in G::Time. The untimed overload above
    // passes the label alone.
    void initiateFederateSave(std::wstring const& label, double time) override
    {
        federateAmbassador.initiateFederateSave(label, Time(time));
    }

    void federationSaved() override { federateAmbassador.federationSaved(); }

    // Sends turnInteractionsOff for interaction class handle 1 to the ambassador. Whatever it
    // throws is caught and discarded, so touch never lets a failure escape.
    void touch() override
    {
        try
        {
            federateAmbassador.turnInteractionsOff(handleOf<InteractionClassHandle>(1));
        }
        catch (...)
        {
        }
    }

    void federationNotSaved(model::SaveFailure reason) override
    {
        federateAmbassador.federationNotSaved(G::saveFailureOf(reason));
    }

    void federationSaveStatusResponse(std::vector<model::FederateSaveStatus> const& statuses) override
    {
        // Each model status becomes a (federate handle, save status) pair, and the pairs keep the
        // input order.
        typename G::FederateHandleSaveStatusPairVector converted;
        for (auto const& entry : statuses)
            converted.emplace_back(handleOf<FederateHandle>(entry.federate), G::saveStatusOf(entry.status));
        federateAmbassador.federationSaveStatusResponse(converted);
    }

    void requestFederationRestoreSucceeded(std::wstring const& label) override
    {
        federateAmbassador.requestFederationRestoreSucceeded(label);
    }

    // The model passes no reason here, so only the label reaches the ambassador under either
    // interface.
    void requestFederationRestoreFailed(std::wstring const& label) override
    {
        federateAmbassador.requestFederationRestoreFailed(label);
    }

    void federationRestoreBegun() override { federateAmbassador.federationRestoreBegun(); }

    // The evolved overload also receives the restoring federate's name. The older overload
    // receives only the label and the post-restore handle.
    void initiateFederateRestore(std::wstring const& label, std::wstring const& federateName, Id federate) override
    {
        if constexpr (G::evolved)
            federateAmbassador.initiateFederateRestore(label, federateName, handleOf<FederateHandle>(federate));
        else
            federateAmbassador.initiateFederateRestore(label, handleOf<FederateHandle>(federate));
    }

    void federationRestored() override { federateAmbassador.federationRestored(); }

    void federationNotRestored(model::RestoreFailure reason) override
    {
        federateAmbassador.federationNotRestored(G::restoreFailureOf(reason));
    }

    // Entries keep their order. The evolved interface gets the pre-restore handle, the
    // post-restore handle and the status. The older interface gets the post-restore handle and the
    // status, and the pre-restore id is dropped.
    void federationRestoreStatusResponse(std::vector<model::FederateRestoreStatus> const& statuses) override
    {
        typename G::RestoreStatusVector converted;
        for (auto const& entry : statuses)
        {
            if constexpr (G::evolved)
                converted.emplace_back(handleOf<FederateHandle>(entry.preRestore),
                                       handleOf<FederateHandle>(entry.postRestore), G::restoreStatusOf(entry.status));
            else
                converted.emplace_back(handleOf<FederateHandle>(entry.postRestore), G::restoreStatusOf(entry.status));
        }
        federateAmbassador.federationRestoreStatusResponse(converted);
    }

    void objectInstanceNameReservationSucceeded(std::wstring const& name) override
    {
        federateAmbassador.objectInstanceNameReservationSucceeded(name);
    }

    void objectInstanceNameReservationFailed(std::wstring const& name) override
    {
        federateAmbassador.objectInstanceNameReservationFailed(name);
    }

    // The producing federate becomes a third handle only under the evolved interface. Otherwise it
    // is dropped.
    void discoverObjectInstance(Id instance, Id objectClass, std::wstring const& name, Id producer) override
    {
        if constexpr (G::evolved)
            federateAmbassador.discoverObjectInstance(handleOf<ObjectInstanceHandle>(instance),
                                                      handleOf<ObjectClassHandle>(objectClass), name,
                                                      handleOf<FederateHandle>(producer));
        else
            federateAmbassador.discoverObjectInstance(handleOf<ObjectInstanceHandle>(instance),
                                                      handleOf<ObjectClassHandle>(objectClass), name);
    }

    // Messages without a time use the overloads without time; messages sent
    // in timestamp order the overloads with a retraction handle; other timed
    // messages the overloads with a time but no retraction handle. Messages
    // travel reliably.
    void reflectAttributeValues(Id instance, Values const& values, Bytes const& tag, Delivery const& delivery) override
    {
        // The handle and values are converted once, outside the lambda, so whichever overload is
        // chosen receives the same converted objects.
        auto handle = handleOf<ObjectInstanceHandle>(instance);
        auto attributes = handleValuesOf<typename G::AttributeHandle>(values);
        // The lambda captures by reference and receives either no info or one supplemental info
        // object, which is appended as the last argument of whichever overload runs.
        withInfo<typename G::SupplementalReflectInfo>(delivery, [&](auto const&... info) {
            // Untimed deliveries pass the sent order from delivery.sent. Timed deliveries pass
            // G::timestamp or G::receive as the sent order and delivery.received as the received
            // order. For example, a timed message sent in Timestamp order goes to the overload
            // with the time and the converted retraction handle, while a timed message sent in
            // Receive order gets the time but no retraction.
            if (!delivery.timed)
                federateAmbassador.reflectAttributeValues(handle, attributes, G::dataOf(tag),
                                                          G::orderTypeOf(delivery.sent), G::reliable, info...);
            else if (delivery.sent == model::Order::Timestamp)
                federateAmbassador.reflectAttributeValues(
                    handle, attributes, G::dataOf(tag), G::timestamp, G::reliable, Time(delivery.time),
                    G::orderTypeOf(delivery.received), handleOf<MessageRetractionHandle>(delivery.retraction), info...);
            else
                federateAmbassador.reflectAttributeValues(handle, attributes, G::dataOf(tag), G::receive, G::reliable,
                                                          Time(delivery.time), G::orderTypeOf(delivery.received),
                                                          info...);
        });
    }

    // The same three-way choice as reflectAttributeValues, applied to parameters and the
    // interaction class handle.
    void receiveInteraction(Id interactionClass, Values const& values, Bytes const& tag,
                            Delivery const& delivery) override
    {
        auto handle = handleOf<InteractionClassHandle>(interactionClass);
        auto parameters = handleValuesOf<typename G::ParameterHandle>(values);
        withInfo<typename G::SupplementalReceiveInfo>(delivery, [&](auto const&... info) {
            if (!delivery.timed)
                federateAmbassador.receiveInteraction(handle, parameters, G::dataOf(tag), G::orderTypeOf(delivery.sent),
                                                      G::reliable, info...);
            else if (delivery.sent == model::Order::Timestamp)
                federateAmbassador.receiveInteraction(
                    handle, parameters, G::dataOf(tag), G::timestamp, G::reliable, Time(delivery.time),
                    G::orderTypeOf(delivery.received), handleOf<MessageRetractionHandle>(delivery.retraction), info...);
            else
                federateAmbassador.receiveInteraction(handle, parameters, G::dataOf(tag), G::receive, G::reliable,
                                                      Time(delivery.time), G::orderTypeOf(delivery.received),
                                                      info...);
        });
    }

    // The same three-way choice as reflectAttributeValues, but the interface's removal overloads
    // take no transport argument, so G::reliable is not passed.
    void removeObjectInstance(Id instance, Bytes const& tag, Delivery const& delivery) override
    {
        auto handle = handleOf<ObjectInstanceHandle>(instance);
        withInfo<typename G::SupplementalRemoveInfo>(delivery, [&](auto const&... info) {
            if (!delivery.timed)
                federateAmbassador.removeObjectInstance(handle, G::dataOf(tag), G::orderTypeOf(delivery.sent), info...);
            else if (delivery.sent == model::Order::Timestamp)
                federateAmbassador.removeObjectInstance(handle, G::dataOf(tag), G::timestamp, Time(delivery.time),
                                                        G::orderTypeOf(delivery.received),
                                                        handleOf<MessageRetractionHandle>(delivery.retraction),
                                                        info...);
            else
                federateAmbassador.removeObjectInstance(handle, G::dataOf(tag), G::receive, Time(delivery.time),
                                                        G::orderTypeOf(delivery.received), info...);
        });
    }

    // The instance and attribute ids are converted to handles and the tag goes through G::dataOf,
    // as in the ownership callbacks that follow.
    void provideAttributeValueUpdate(Id instance, IdSet const& attributes, Bytes const& tag) override
    {
        federateAmbassador.provideAttributeValueUpdate(handleOf<ObjectInstanceHandle>(instance),
                                                       handlesOf<AttributeHandle>(attributes), G::dataOf(tag));
    }

    void requestAttributeOwnershipRelease(Id instance, IdSet const& attributes, Bytes const& tag) override
    {
        federateAmbassador.requestAttributeOwnershipRelease(handleOf<ObjectInstanceHandle>(instance),
                                                            handlesOf<AttributeHandle>(attributes), G::dataOf(tag));
    }

    void attributeOwnershipAcquisitionNotification(Id instance, IdSet const& attributes, Bytes const& tag) override
    {
        federateAmbassador.attributeOwnershipAcquisitionNotification(
            handleOf<ObjectInstanceHandle>(instance), handlesOf<AttributeHandle>(attributes), G::dataOf(tag));
    }

    void attributeOwnershipUnavailable(Id instance, IdSet const& attributes) override
    {
        federateAmbassador.attributeOwnershipUnavailable(handleOf<ObjectInstanceHandle>(instance),
                                                         handlesOf<AttributeHandle>(attributes));
    }

    void confirmAttributeOwnershipAcquisitionCancellation(Id instance, IdSet const& attributes) override
    {
        federateAmbassador.confirmAttributeOwnershipAcquisitionCancellation(handleOf<ObjectInstanceHandle>(instance),
                                                                            handlesOf<AttributeHandle>(attributes));
    }

    // All three ids are converted separately. The owner id becomes a federate handle.
    void informAttributeOwnership(Id instance, Id attribute, Id owner) override
    {
        federateAmbassador.informAttributeOwnership(handleOf<ObjectInstanceHandle>(instance),
                                                    handleOf<AttributeHandle>(attribute),
                                                    handleOf<FederateHandle>(owner));
    }

    void attributeIsNotOwned(Id instance, Id attribute) override
    {
        federateAmbassador.attributeIsNotOwned(handleOf<ObjectInstanceHandle>(instance),
                                               handleOf<AttributeHandle>(attribute));
    }

    // Each of the three time callbacks wraps the model's double in G::Time before passing it on.
    void timeRegulationEnabled(double time) override { federateAmbassador.timeRegulationEnabled(Time(time)); }
    void timeConstrainedEnabled(double time) override { federateAmbassador.timeConstrainedEnabled(Time(time)); }
    void timeAdvanceGrant(double time) override { federateAmbassador.timeAdvanceGrant(Time(time)); }

private:
    using Time = typename G::Time;
    using FederateHandle = typename G::FederateHandle;
    using ObjectClassHandle = typename G::ObjectClassHandle;
    using InteractionClassHandle = typename G::InteractionClassHandle;
    using ObjectInstanceHandle = typename G::ObjectInstanceHandle;
    using AttributeHandle = typename G::AttributeHandle;
    using MessageRetractionHandle = typename G::MessageRetractionHandle;

    // Calls `send` with the supplemental information that names the
    // message's producer, or with nothing where the interface has none.
    template <class Info, class Send>
    static void withInfo(Delivery const& delivery, Send send)
    {
        // Checked at compile time. When the interface has no supplemental info, send is called
        // with an empty pack, so the info... expansions in the callers add no argument.
        if constexpr (std::is_same<Info, NoInfo>::value)
            send();
        else
            send(Info(handleOf<FederateHandle>(delivery.producer)));
    }
};
}
}
