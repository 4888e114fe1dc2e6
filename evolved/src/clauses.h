// The catch clauses of this library's natives, on the shared clause machinery.
//
// A native's ordered catch list is a type, for example
//
//   using DisconnectClauses = ClauseList<Same<rti1516e::FederateIsExecutionMember>,
//                                        Internal<rti1516e::CallNotAllowedFromWithinCallback>,
//                                        Same<rti1516e::RTIinternalError>>;
//
// and natives with the same list share the type. The four forms:
//   Same<E>            Java exception of E's own simple name, message = E's text
//   Mapped<E, Name>    Java exception `Name`, message = E's text
//   Internal<E[, N]>   RTIinternalError "N: text" (N defaults to E's own name)
//   Ignored<E>         nothing raised; the native returns its failure value
// Names are types with a static value() (javaname::..., ExceptionName<E>).
// The first clause whose type matches handles the exception; guard() runs a
// native's body inside its list (kelvoran/clauses.h).
#pragma once

#include <RTI/RTI1516.h>

#include "exception_names.h"
#include "generation.h"
#include "kelvoran/clauses.h"

template <class E>
using Same = clause::Same<EvolvedRti, E>;
template <class E, class JavaName>
using Mapped = clause::Mapped<EvolvedRti, E, JavaName>;
template <class E, class Name = ExceptionName<E>>
using Internal = clause::Internal<EvolvedRti, E, Name>;
template <class E>
using Ignored = clause::Ignored<EvolvedRti, E>;
template <class... Clauses>
using ClauseList = clause::List<EvolvedRti, Clauses...>;

// Java names that mapped clauses raise in place of the RTI exception's own.
namespace javaname {
KELVORAN_NAME_TYPE(InvalidSettings)
KELVORAN_NAME_TYPE(ErrorReadingFDD)
KELVORAN_NAME_TYPE(CouldNotOpenFDD)
KELVORAN_NAME_TYPE(InvalidLogicalTimeFactory)
}  // namespace javaname
