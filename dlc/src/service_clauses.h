// Catch-clause pieces that the service natives share. A native's own list is
// its head followed by one of these tails, so the clauses that differ are
// visible at a glance and the common tail is written once.
#pragma once

#include "clauses.h"

// `Head...` followed by the clauses of a service of a joined federate that
// its federation must neither save nor restore during.
template <class... Head>
using MemberServiceClauses = ClauseList<Head..., Same<rti1516::FederateNotExecutionMember>,
                                        Same<rti1516::SaveInProgress>, Same<rti1516::RestoreInProgress>,
                                        Same<rti1516::RTIinternalError>>;

// The federate's answers to save and restore: membership, the save or
// restore state the RTI demands (`State...`), and the RTI's own failure.
template <class... State>
using AnswerClauses =
    ClauseList<Same<rti1516::FederateNotExecutionMember>, State..., Same<rti1516::RTIinternalError>>;

// A class handle the RTI refuses while names are looked up in it: the
// adapter's fault, reported as RTIinternalError "InvalidObjectClassHandle: ...".
using InvalidObjectClass = Internal<rti1516::InvalidObjectClassHandle>;
using InvalidInteractionClass = Internal<rti1516::InvalidInteractionClassHandle>;
