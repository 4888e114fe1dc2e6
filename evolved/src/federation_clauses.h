// The catch-clause pieces that the federation-management natives share.
#pragma once

#include "clauses.h"

// The clauses every federation-management list ends with.
using ConnectionClauses = ClauseList<Same<rti1516e::NotConnected>, Same<rti1516e::RTIinternalError>>;

// The clauses of a service that a joined federate may call only while its
// federation neither saves nor restores.
using MemberClauses = JoinClauses<ClauseList<Same<rti1516e::FederateNotExecutionMember>,
                                             Same<rti1516e::SaveInProgress>,
                                             Same<rti1516e::RestoreInProgress>>,
                                  ConnectionClauses>::type;

// A FOM that the RTI finds inconsistent, and a time implementation it cannot
// make, reach Java under the names the Java side knows.
using InconsistentFddClause = Mapped<rti1516e::InconsistentFDD, javaname::ErrorReadingFDD>;
using TimeFactoryClause = Mapped<rti1516e::CouldNotCreateLogicalTimeFactory, javaname::InvalidLogicalTimeFactory>;
