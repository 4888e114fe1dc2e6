// Attributes of one object instance, named from Java: what the ownership and
// order-type natives share. Java names the instance by its handle bytes and
// the attributes by name; the names are looked up in the class that the
// federate knows the instance as.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

#include "clauses.h"
#include "kelvoran/instance_attributes.h"

using InstanceAttributes =
    BasicInstanceAttributes<rti1516e::ObjectInstanceHandle, rti1516e::ObjectClassHandle, rti1516e::AttributeHandleSet>;

// Decodes the instance, asks the RTI for its known class once (also for an
// empty names array) and looks each name up in that class, in array order.
// Null arguments stop the native before the RTI is called.
InstanceAttributes toInstanceAttributes(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray objectInstance,
                                        jobjectArray attributeNames);

using InstanceAttribute = BasicInstanceAttribute<rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandle>;

// The same for one attribute name. The class is asked before the name is
// copied, so a failed class lookup leaves the name unread.
InstanceAttribute toInstanceAttribute(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray objectInstance,
                                      jstring attributeName);

// The catch clauses of a native that names attributes of an instance, with
// the clauses of its own service (`Own`) in the middle: the decoding, the
// class and name lookups and the service all report through them.
template <class... Own>
using InstanceAttributeClauses =
    ClauseList<Internal<rti1516e::CouldNotDecode>, Same<rti1516e::NameNotFound>,
               Internal<rti1516e::InvalidObjectClassHandle>, Own..., Same<rti1516e::AttributeNotDefined>,
               Same<rti1516e::ObjectInstanceNotKnown>, Same<rti1516e::SaveInProgress>,
               Same<rti1516e::RestoreInProgress>, Same<rti1516e::FederateNotExecutionMember>,
               Same<rti1516e::NotConnected>, Same<rti1516e::RTIinternalError>>;

// For services that need the federate to own the attributes: divestiture,
// release denial and the change of their order type.
using OwnedAttributeClauses = InstanceAttributeClauses<Same<rti1516e::AttributeNotOwned>>;
