// The federate ambassador's ownership callbacks. Attributes reach Java as
// their names, looked up through the RTI after the instance's class; a failed
// lookup drops the callback with the callback diagnostic line.
#include "FederateAmbassador.h"

#include "diagnostic_lines.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"

// The offered attributes and the tag reach Java's requestAttributeOwnershipAssumption through
// attributeSetCallback, the same path that the other set-carrying callbacks below take.
void MyFederateAmbassador::requestAttributeOwnershipAssumption(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& offeredAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.requestAttributeOwnershipAssumption, theObject, offeredAttributes, theUserSuppliedTag);
}

// Both parameters are unnamed, so neither the instance nor the attributes are read here.
void MyFederateAmbassador::requestDivestitureConfirmation(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("requestDivestitureConfirmation");
}

void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& securedAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.attributeOwnershipAcquisitionNotification, theObject, securedAttributes,
                         theUserSuppliedTag);
}

// The RTI passes no tag with this callback, so attributeSetCallback gets only the instance and the
// set, as it does for confirmAttributeOwnershipAcquisitionCancellation below.
void MyFederateAmbassador::attributeOwnershipUnavailable(rti1516e::ObjectInstanceHandle theObject,
                                                         rti1516e::AttributeHandleSet const& theAttributes)
    KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.attributeOwnershipUnavailable, theObject, theAttributes);
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& candidateAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.requestAttributeOwnershipRelease, theObject, candidateAttributes, theUserSuppliedTag);
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(
    rti1516e::ObjectInstanceHandle theObject,
    rti1516e::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.confirmAttributeOwnershipAcquisitionCancellation, theObject, theAttributes);
}

void MyFederateAmbassador::informAttributeOwnership(rti1516e::ObjectInstanceHandle theObject,
                                                    rti1516e::AttributeHandle theAttribute,
                                                    rti1516e::FederateHandle theOwner) KELVORAN_CALLBACK_THROWS {
    // A federate owns the attribute, so ownedByRti is false and the owner's address is passed so
    // that its handle can be encoded for Java.
    ownershipInformation(theObject, theAttribute, JNI_FALSE, &theOwner);
}

void MyFederateAmbassador::attributeIsNotOwned(rti1516e::ObjectInstanceHandle theObject,
                                               rti1516e::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS {
    // Nobody owns the attribute, so this passes false with no owner and Java receives null owner
    // bytes.
    ownershipInformation(theObject, theAttribute, JNI_FALSE, nullptr);
}

void MyFederateAmbassador::attributeIsOwnedByRTI(rti1516e::ObjectInstanceHandle theObject,
                                                 rti1516e::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS {
    // The RTI owns the attribute, so this passes true with no owner. Java tells this case apart
    // from attributeIsNotOwned only by the flag.
    ownershipInformation(theObject, theAttribute, JNI_TRUE, nullptr);
}

// The three ownership-information callbacks all reach Java's informAttributeOwnership.
void MyFederateAmbassador::ownershipInformation(rti1516e::ObjectInstanceHandle theObject,
                                                rti1516e::AttributeHandle theAttribute, jboolean ownedByRti,
                                                rti1516e::FederateHandle const* owner) {
    // Everything runs inside deliverCallback, which hands the lambda the JNIEnv. Each early return
    // below ends the callback without calling Java.
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        rti1516e::ObjectClassHandle objectClass;
        // The class comes first because getAttributeName resolves the attribute handle within a
        // class. A failed lookup, reported under kOwnershipClassLookup, leaves objectClass unset
        // and ends the callback here.
        if (!callbackLookup<EvolvedRti>(kOwnershipClassLookup, [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); }))
            return;
        std::wstring name;
        // The name follows the same pattern under kOwnershipAttributeLookup, and name is written
        // only when the lookup succeeds.
        if (!callbackLookup<EvolvedRti>(kOwnershipAttributeLookup,
                    [&] { name = rtiAmbassador->getAttributeName(objectClass, theAttribute); })) {
            return;
        }
        jstring javaName = newNameString(env, name);
        // Without a Java string for the name there is nothing to pass, so the callback stops
        // before encoding any handle.
        if (javaName == nullptr) return;
        // Owner bytes exist only for informAttributeOwnership. For example, attributeIsOwnedByRTI
        // ends up calling Java with (instance, name, true, null).
        jbyteArray ownerBytes = owner != nullptr ? encode(env, *owner) : nullptr;
        jbyteArray instance = encode(env, theObject);
        methods.informAttributeOwnership.call(env, callbackTarget, instance, javaName, ownedByRti, ownerBytes);
    });
}
