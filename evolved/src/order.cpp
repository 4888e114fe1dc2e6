// Order types: the order (receive or timestamp) in which the RTI delivers the
// federate's updates of attributes of one instance, or its interactions of
// one class. Java passes the RTI's own numbering of OrderType, unchanged; an
// int that OrderType cannot hold is refused before the RTI (InvalidOrderType).

#include "core.h"
#include "instance_attributes.h"

namespace {

using InteractionOrderClauses =
    ClauseList<Internal<rti1516e::CouldNotDecode>, Same<rti1516e::InteractionClassNotPublished>,
               Same<rti1516e::InteractionClassNotDefined>, Same<rti1516e::FederateNotExecutionMember>,
               Same<rti1516e::SaveInProgress>, Same<rti1516e::RestoreInProgress>, Same<rti1516e::NotConnected>,
               Same<rti1516e::RTIinternalError>>;

// TIMESTAMP is the greatest enumerator of OrderType.
rti1516e::OrderType toOrderType(jint type) {
    return toEnumeration(type, rti1516e::TIMESTAMP, ExceptionName<rti1516e::InvalidOrderType>::value(), "order type",
                         "OrderType");
}

}  // namespace

KELVORAN_NATIVE(void, changeAttributeOrderType0)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                                 jobjectArray attributeNames, jint orderType) {
    serviceNative<OwnedAttributeClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        // Null arguments come first, as in every native.
        requireNonNull(env, objectInstance, "objectInstance");
        requireNonNull(env, attributeNames, "attributeNames");
        const rti1516e::OrderType type = toOrderType(orderType);
        const InstanceAttributes target = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        rti.changeAttributeOrderType(target.instance, target.attributes, type);
    });
}

KELVORAN_NATIVE(void, changeInteractionOrderType)(JNIEnv* env, jobject self, jbyteArray interactionClass,
                                                  jint orderType) {
    serviceNative<InteractionOrderClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, interactionClass, "interactionClass");
        const rti1516e::OrderType type = toOrderType(orderType);
        rti.changeInteractionOrderType(decodeInteractionClassHandle(env, &rti, interactionClass), type);
    });
}
