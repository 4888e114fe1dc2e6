// The federate ambassador's ownership callbacks. Attributes reach Java as
// their names, looked up through the RTI after the instance's class; a failed
// lookup drops the callback with the callback diagnostic line, whose numbers
// each callback gives (diagnostic_lines.h).
#include "FederateAmbassador.h"

#include "conversions.h"
#include "diagnostic_lines.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"

void MyFederateAmbassador::requestAttributeOwnershipAssumption(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleSet const& offeredAttributes,
    rti1516::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    // The two numbers are the diagnostic lines for a failed class lookup and a failed attribute
    // lookup, and __LINE__ tags the callback frame; the offered set and the tag go on to the Java
    // method.
    attributeSetCallback(__LINE__, {kAssumptionClassLookup, kAssumptionAttributeLookup}, methods.requestAttributeOwnershipAssumption, theObject,
                         offeredAttributes, theUserSuppliedTag);
}

// The instance and the attributes are left unnamed and are not passed on.
void MyFederateAmbassador::requestDivestitureConfirmation(rti1516::ObjectInstanceHandle,
                                                          rti1516::AttributeHandleSet const&)
    KELVORAN_CALLBACK_THROWS {
    ni("requestDivestitureConfirmation");
}

void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleSet const& securedAttributes,
    rti1516::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    // This takes the same path as the assumption request, with this callback's own pair of lookup
    // lines and the secured set.
    attributeSetCallback(__LINE__, {kAcquisitionClassLookup, kAcquisitionAttributeLookup}, methods.attributeOwnershipAcquisitionNotification, theObject,
                         securedAttributes, theUserSuppliedTag);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(rti1516::ObjectInstanceHandle theObject,
                                                         rti1516::AttributeHandleSet const& theAttributes)
    KELVORAN_CALLBACK_THROWS {
    // This callback has no tag argument, so only the instance and the attribute set are passed on.
    attributeSetCallback(__LINE__, {kUnavailableClassLookup, kUnavailableAttributeLookup}, methods.attributeOwnershipUnavailable, theObject, theAttributes);
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleSet const& candidateAttributes,
    rti1516::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    // The candidates reach Java as names, so an attribute whose name lookup fails drops the whole
    // callback.
    attributeSetCallback(__LINE__, {kReleaseClassLookup, kReleaseAttributeLookup}, methods.requestAttributeOwnershipRelease, theObject, candidateAttributes,
                         theUserSuppliedTag);
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(rti1516::ObjectInstanceHandle,
                                                                            rti1516::AttributeHandleSet const&)
    KELVORAN_CALLBACK_THROWS {
    ni("confirmAttributeOwnershipAcquisitionCancellation");
}

void MyFederateAmbassador::informAttributeOwnership(rti1516::ObjectInstanceHandle theObject,
                                                    rti1516::AttributeHandle theAttribute,
                                                    rti1516::FederateHandle theOwner) KELVORAN_CALLBACK_THROWS {
    // All three owner callbacks end in the one Java method informAttributeOwnership; here the
    // RTI-owned flag is false and the owner handle is given.
    ownershipInformation(__LINE__, {kOwnerClassLookup, kOwnerAttributeLookup}, theObject, theAttribute, JNI_FALSE, &theOwner);
}

void MyFederateAmbassador::attributeIsNotOwned(rti1516::ObjectInstanceHandle theObject,
                                               rti1516::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS {
    // For an attribute that is not owned, the flag is false and there is no owner, so Java
    // receives null owner bytes.
    ownershipInformation(__LINE__, {kNotOwnedClassLookup, kNotOwnedAttributeLookup}, theObject, theAttribute, JNI_FALSE, nullptr);
}

void MyFederateAmbassador::attributeIsOwnedByRTI(rti1516::ObjectInstanceHandle theObject,
                                                 rti1516::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS {
    // For an attribute owned by the RTI, only the flag is true, again with null owner bytes.
    ownershipInformation(__LINE__, {kOwnedByRtiClassLookup, kOwnedByRtiAttributeLookup}, theObject, theAttribute, JNI_TRUE, nullptr);
}

// The owner is encoded before the object instance, so when both fail the
// owner's lines come first.
void MyFederateAmbassador::ownershipInformation(int frameLine, const LookupLines& lines,
                                                rti1516::ObjectInstanceHandle const& theObject,
                                                rti1516::AttributeHandle const& theAttribute, jboolean ownedByRti,
                                                rti1516::FederateHandle const* owner) {
    deliverCallback<DlcRti>(frameLine, [&](JNIEnv* env) {
        rti1516::ObjectClassHandle objectClass;
        // The attribute's name depends on its class, so the class is found from the instance
        // first; on failure this returns and Java hears nothing.
        if (!classOf(lines.classLookup, theObject, objectClass)) return;
        std::wstring name;
        // For example, a class that is found but does not know the attribute stops here, with the
        // attribute lookup line.
        if (!attributeName(lines.attributeLookup, objectClass, theAttribute, name)) return;
        jstring javaName = newNameString(env, name);
        // A null string means the string was not made, so the callback is dropped before any
        // handle is encoded.
        if (javaName == nullptr) return;
        jbyteArray ownerBytes = owner != nullptr ? encode(env, *owner) : nullptr;
        jbyteArray instance = encode(env, theObject);
        // The arguments go in the order instance, attribute name, RTI-owned flag, owner bytes,
        // which is not the order they were built in.
        methods.informAttributeOwnership.call(env, callbackTarget, instance, javaName, ownedByRti, ownerBytes);
    });
}
