// Catch-clause lists shared by the declaration- and object-management natives.
#pragma once

#include "clauses.h"
#include "federation_clauses.h"

// `Head...` followed by the clauses of every service of a joined federate
// (FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
// NotConnected, RTIinternalError).
template <class... Head>
using MemberServiceClauses = typename JoinClauses<ClauseList<Head...>, MemberClauses>::type;

// The clauses of decoding class bytes and resolving attribute names of that class.
using AttributeNameClauses = ClauseList<Internal<rti1516e::InvalidObjectClassHandle>,
                                        Internal<rti1516e::CouldNotDecode>,
                                        Same<rti1516e::NameNotFound>>;

// `Head...` after the attribute-name clauses, then the member-service tail.
template <class... Head>
using AttributeServiceClauses =
    typename JoinClauses<AttributeNameClauses, MemberServiceClauses<Head...>>::type;
