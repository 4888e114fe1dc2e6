// Attributes of one object instance, named from Java: what the ownership
// natives and the update requests share. Java names the instance by its
// handle bytes and the attributes by name; the names are looked up in the
// class that the federate knows the instance as.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

#include "clauses.h"
#include "kelvoran/instance_attributes.h"

using InstanceAttributes =
    BasicInstanceAttributes<rti1516::ObjectInstanceHandle, rti1516::ObjectClassHandle, rti1516::AttributeHandleSet>;

// Decodes the instance, asks the RTI for its known class once (also for an
// empty names array) and looks each name up in that class, in array order.
// Null arguments stop the native before the RTI is called.
InstanceAttributes toInstanceAttributes(JNIEnv* env, rti1516::RTIambassador& rti, jbyteArray objectInstance,
                                        jobjectArray attributeNames);

using InstanceAttribute = BasicInstanceAttribute<rti1516::ObjectInstanceHandle, rti1516::AttributeHandle>;

// The same for one attribute name. The class is asked before the name is
// copied, so a failed class lookup leaves the name unread.
InstanceAttribute toInstanceAttribute(JNIEnv* env, rti1516::RTIambassador& rti, jbyteArray objectInstance,
                                      jstring attributeName);

// The ownership natives are the only ones of the library with a clause for
// handle bytes the RTI cannot decode. Their lists: the decoding, the name
// lookup and the class, the service's own clauses (`Own`), then the tail.
using OwnershipTail = ClauseList<Same<rti1516::AttributeNotDefined>, Same<rti1516::ObjectInstanceNotKnown>,
                                 Same<rti1516::SaveInProgress>, Same<rti1516::RestoreInProgress>,
                                 Same<rti1516::FederateNotExecutionMember>, Same<rti1516::RTIinternalError>>;
template <class... Own>
using OwnershipClauses =
    typename JoinClauses<ClauseList<Internal<rti1516::CouldNotDecode>, Same<rti1516::NameNotFound>,
                                    Internal<rti1516::InvalidObjectClassHandle>, Own...>,
                         OwnershipTail>::type;
// The two that name one attribute have no clause for a refused class handle.
using AttributeQueryClauses =
    typename JoinClauses<ClauseList<Internal<rti1516::CouldNotDecode>, Same<rti1516::NameNotFound>>,
                         OwnershipTail>::type;
