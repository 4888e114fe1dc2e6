// The catch clauses of this library's natives, on the shared clause machinery.
//
// A native's ordered catch list is a type, for example
//
//   using TickClauses = ClauseList<Same<rti1516::FederateNotExecutionMember>,
//                                  Same<rti1516::RTIinternalError>>;
//
// and natives with the same list share the type. Two forms:
//   Same<E>            Java exception of E's own simple name, message = E's text
//   Internal<E[, N]>   RTIinternalError "N: text" (N defaults to E's own name)
// This library maps no exception to a Java class of another name and ignores
// none, so the shared Mapped and Ignored forms have no short name here.
// The first clause whose type matches handles the exception; guard() runs a
// native's body inside its list, and reports what the list leaves out
// (kelvoran/clauses.h).
#pragma once

#include <RTI/RTI1516.h>

#include "exception_names.h"
#include "generation.h"
#include "kelvoran/clauses.h"

template <class E>
using Same = clause::Same<DlcRti, E>;
template <class E, class Name = ExceptionName<E>>
using Internal = clause::Internal<DlcRti, E, Name>;
template <class... Clauses>
using ClauseList = clause::List<DlcRti, Clauses...>;
