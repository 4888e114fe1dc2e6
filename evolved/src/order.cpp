// Order types: the order (receive or timestamp) in which the RTI delivers the
// federate's updates of attributes of one instance, or its interactions of
// one class. Java passes the RTI's own numbering of OrderType, unchanged.

#include "core.h"
#include "instance_attributes.h"

namespace {

using InteractionOrderClauses =
    ClauseList<Internal<rti1516e::CouldNotDecode>, Same<rti1516e::InteractionClassNotPublished>,
               Same<rti1516e::InteractionClassNotDefined>, Same<rti1516e::FederateNotExecutionMember>,
               Same<rti1516e::SaveInProgress>, Same<rti1516e::RestoreInProgress>, Same<rti1516e::NotConnected>,
               Same<rti1516e::RTIinternalError>>;

}  // namespace

KELVORAN_NATIVE(void, changeAttributeOrderType0)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                                 jobjectArray attributeNames, jint orderType) {
    serviceNative<OwnedAttributeClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        const InstanceAttributes target = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        rti.changeAttributeOrderType(target.instance, target.attributes, static_cast<rti1516e::OrderType>(orderType));
    });
}

KELVORAN_NATIVE(void, changeInteractionOrderType)(JNIEnv* env, jobject self, jbyteArray interactionClass,
                                                  jint orderType) {
    serviceNative<InteractionOrderClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, interactionClass, "interactionClass");
        rti.changeInteractionOrderType(decodeInteractionClassHandle(env, &rti, interactionClass),
                                       static_cast<rti1516e::OrderType>(orderType));
    });
}
