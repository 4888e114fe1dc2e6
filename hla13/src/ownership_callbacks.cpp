// The federate ambassador's ownership callbacks, recorded as the object
// callbacks are (object_callbacks.cpp); attributes reach Java as their names.

#include "FederateAmbassador.h"

#include "diagnostic_lines.h"
#include "handles.h"
#include "rti_text.h"

namespace {

// The owner handed to Java when no federate owns the attribute.
constexpr jint kNoOwner = -1;

}  // namespace

void MyFederateAmbassador::requestAttributeOwnershipAssumption(RTI::ObjectHandle theObject,
                                                               const RTI::AttributeHandleSet& offeredAttributes,
                                                               const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAlreadyOwned,
                      RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kAssumptionClassLookup, kAssumptionAttributeLookup}, methods.requestAttributeOwnershipAssumption, theObject,
                         offeredAttributes, CopiedText(theTag));
}

void MyFederateAmbassador::attributeOwnershipDivestitureNotification(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::AttributeDivestitureWasNotRequested, RTI::FederateInternalError) {
    ni("void attributeOwnershipDivestitureNotification");
}

// The RTI gives this notification no tag; Java's tag is null.
void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(RTI::ObjectHandle theObject,
                                                                     const RTI::AttributeHandleSet& securedAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::AttributeAlreadyOwned, RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kAcquisitionClassLookup, kAcquisitionAttributeLookup}, methods.attributeOwnershipAcquisitionNotification, theObject,
                         securedAttributes, nullptr);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(RTI::ObjectHandle theObject,
                                                         const RTI::AttributeHandleSet& theAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                      RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kUnavailableClassLookup, kUnavailableAttributeLookup}, methods.attributeOwnershipUnavailable, theObject, theAttributes,
                         NoTag{});
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(RTI::ObjectHandle theObject,
                                                            const RTI::AttributeHandleSet& candidateAttributes,
                                                            const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kReleaseClassLookup, kReleaseAttributeLookup}, methods.requestAttributeOwnershipRelease, theObject, candidateAttributes,
                         CopiedText(theTag));
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle,
                                                                            const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                      RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotCanceled,
                      RTI::FederateInternalError) {
    ni("confirmAttributeOwnershipAcquisitionCancellation");
}

void MyFederateAmbassador::informAttributeOwnership(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute,
                                                    RTI::FederateHandle theOwner)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {kOwnerClassLookup, kOwnerAttributeLookup}, theObject, theAttribute, JNI_FALSE,
                         toJavaHandle(theOwner));
}

void MyFederateAmbassador::attributeIsNotOwned(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {kNotOwnedClassLookup, kNotOwnedAttributeLookup}, theObject, theAttribute, JNI_FALSE, kNoOwner);
}

void MyFederateAmbassador::attributeOwnedByRTI(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {kOwnedByRtiClassLookup, kOwnedByRtiAttributeLookup}, theObject, theAttribute, JNI_TRUE,
                         kNoOwner);
}

void MyFederateAmbassador::ownershipInformation(int frameLine, const LookupLines& lines, RTI::ObjectHandle theObject,
                                                RTI::AttributeHandle theAttribute, jboolean ownedByRti, jint owner) {
    record(frameLine, [&] {
        return [this, lines, theObject, known = knownClass(theObject), theAttribute, ownedByRti,
                owner](JNIEnv* env) {
            RTI::ObjectClassHandle objectClass = 0;
            if (!classOf(lines.classLookup, theObject, known, objectClass)) return;
            RtiText name;
            if (!attributeName(lines.attributeLookup, theAttribute, objectClass, name)) return;
            jstring javaName = newNameString(env, name.get());
            if (javaName == nullptr) return;
            methods.informAttributeOwnership.call(env, callbackTarget, toJavaHandle(theObject), javaName, ownedByRti,
                                                  owner);
        };
    });
}
