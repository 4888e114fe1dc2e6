// The tails of the service natives' catch lists. A native's list is its own
// clauses followed by one of these tails; ClauseList appends the report of
// any other RTI exception.
#pragma once

#include "core.h"

// `Head...`, FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
// ConcurrentAccessAttempted (internal), RTIinternalError: synchronization,
// save and restore.
template <class... Head>
using MemberClauses = ClauseList<Head..., Same<RTI::FederateNotExecutionMember>, Same<RTI::SaveInProgress>,
                                 Same<RTI::RestoreInProgress>, Internal<RTI::ConcurrentAccessAttempted>,
                                 Same<RTI::RTIinternalError>>;

// `Head...`, FederateNotExecutionMember, ConcurrentAccessAttempted
// (internal), SaveInProgress, RestoreInProgress, RTIinternalError:
// declaration and object management.
template <class... Head>
using ObjectServiceClauses = ClauseList<Head..., Same<RTI::FederateNotExecutionMember>,
                                        Internal<RTI::ConcurrentAccessAttempted>, Same<RTI::SaveInProgress>,
                                        Same<RTI::RestoreInProgress>, Same<RTI::RTIinternalError>>;

// `Head...`, ConcurrentAccessAttempted (internal), SaveInProgress,
// RestoreInProgress, FederateNotExecutionMember, RTIinternalError: ownership.
template <class... Head>
using OwnershipClauses = ClauseList<Head..., Internal<RTI::ConcurrentAccessAttempted>, Same<RTI::SaveInProgress>,
                                    Same<RTI::RestoreInProgress>, Same<RTI::FederateNotExecutionMember>,
                                    Same<RTI::RTIinternalError>>;

// `Head...`, FederateNotExecutionMember, ConcurrentAccessAttempted
// (internal), RTIinternalError: the support lookups.
template <class... Head>
using LookupClauses = ClauseList<Head..., Same<RTI::FederateNotExecutionMember>,
                                 Internal<RTI::ConcurrentAccessAttempted>, Same<RTI::RTIinternalError>>;
