// The federate ambassador's ownership callbacks, recorded as the object
// callbacks are (object_callbacks.cpp); attributes reach Java as their names.
#include "FederateAmbassador.h"

#include "diagnostic_lines.h"

void MyFederateAmbassador::requestAttributeOwnershipAssumption(RTI::ObjectHandle theObject,
                                                               const RTI::AttributeHandleSet& offeredAttributes,
                                                               const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAlreadyOwned,
                      RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kAssumptionClassLookup, kAssumptionAttributeLookup},
                         JavaCallback::RequestAttributeOwnershipAssumption, theObject, offeredAttributes, theTag);
}

void MyFederateAmbassador::attributeOwnershipDivestitureNotification(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::AttributeDivestitureWasNotRequested, RTI::FederateInternalError) {
    ni("void attributeOwnershipDivestitureNotification");
}

void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(RTI::ObjectHandle theObject,
                                                                     const RTI::AttributeHandleSet& securedAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::AttributeAlreadyOwned, RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kAcquisitionClassLookup, kAcquisitionAttributeLookup},
                         JavaCallback::AttributeOwnershipAcquisitionNotification, theObject, securedAttributes,
                         nullptr);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(RTI::ObjectHandle theObject,
                                                         const RTI::AttributeHandleSet& theAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined, RTI::AttributeAlreadyOwned,
                      RTI::AttributeAcquisitionWasNotRequested, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kUnavailableClassLookup, kUnavailableAttributeLookup},
                         JavaCallback::AttributeOwnershipUnavailable, theObject, theAttributes, nullptr);
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(RTI::ObjectHandle theObject,
                                                            const RTI::AttributeHandleSet& candidateAttributes,
                                                            const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kReleaseClassLookup, kReleaseAttributeLookup},
                         JavaCallback::RequestAttributeOwnershipRelease, theObject, candidateAttributes, theTag);
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle,
                                                                            const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined, RTI::AttributeAlreadyOwned,
                      RTI::AttributeAcquisitionWasNotCanceled, RTI::FederateInternalError) {
    ni("confirmAttributeOwnershipAcquisitionCancellation");
}

void MyFederateAmbassador::informAttributeOwnership(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute,
                                                    RTI::FederateHandle theOwner)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {kOwnerClassLookup, kOwnerAttributeLookup}, theObject, theAttribute, JNI_FALSE,
                         theOwner, true);
}

void MyFederateAmbassador::attributeIsNotOwned(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {kNotOwnedClassLookup, kNotOwnedAttributeLookup}, theObject, theAttribute, JNI_FALSE,
                         0, false);
}

void MyFederateAmbassador::attributeOwnedByRTI(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {kOwnedByRtiClassLookup, kOwnedByRtiAttributeLookup}, theObject, theAttribute,
                         JNI_TRUE, 0, false);
}

// The owner stays the RTI's handle until the delivery converts it, inside
// the callback frame.
void MyFederateAmbassador::ownershipInformation(int frameLine, const LookupLines& lines, RTI::ObjectHandle theObject,
                                                RTI::AttributeHandle theAttribute, jboolean ownedByRti,
                                                RTI::FederateHandle owner, bool hasOwner) noexcept {
    record(frameLine, JavaCallback::InformAttributeOwnership, [&](CallbackRecord& made, CallbackBatch& batch) {
        made.handle = theObject;
        made.known = recorded.known.find(theObject);
        made.classLine = lines.classLookup;
        made.nameLine = lines.attributeLookup;
        made.ownedByRti = ownedByRti;
        made.other = owner;
        made.hasOwner = hasOwner;
        made.first = static_cast<std::uint32_t>(batch.entries.size());
        made.count = 1;
        batch.entries.push_back(RecordEntry{theAttribute, 0, 0, nullptr});
    });
}
