// Catch-clause lists shared by the declaration- and object-management natives.
#pragma once

#include "clauses.h"

// The clauses that end the list of every service a joined federate calls.
using MemberServiceTail = ClauseList<Same<rti1516e::FederateNotExecutionMember>,
                                     Same<rti1516e::SaveInProgress>,
                                     Same<rti1516e::RestoreInProgress>,
                                     Same<rti1516e::NotConnected>,
                                     Same<rti1516e::RTIinternalError>>;

// `Head...` followed by the member-service tail.
template <class... Head>
using MemberServiceClauses = typename JoinClauses<ClauseList<Head...>, MemberServiceTail>::type;

// The clauses of decoding class bytes and resolving attribute names of that class.
using AttributeNameClauses = ClauseList<Internal<rti1516e::InvalidObjectClassHandle>,
                                        Internal<rti1516e::CouldNotDecode>,
                                        Same<rti1516e::NameNotFound>>;

// `Head...` after the attribute-name clauses, then the member-service tail.
template <class... Head>
using AttributeServiceClauses =
    typename JoinClauses<AttributeNameClauses, MemberServiceClauses<Head...>>::type;
