// The catch clauses of this library's natives, on the shared clause machinery.
//
// A native's ordered catch list is a type, for example
//
//   using TickClauses = ClauseList<Internal<RTI::SpecifiedSaveLabelDoesNotExist>,
//                                  Internal<RTI::ConcurrentAccessAttempted>,
//                                  Same<RTI::RTIinternalError>>;
//
// and natives with the same list share the type. The three forms:
//   Same<E>      Java exception of E's name after exceptionNameMap,
//                message = E's _reason
//   Internal<E>  RTIinternalError "<E's name>: <_reason>"
//   Ignored<E>   nothing raised; the native ends as after success
// After a list's own clauses, every other RTI exception is reported as
// RTIinternalError "<_name>: <_reason>", so the caller learns which one it
// was; guard() then reports what is no RTI exception (kelvoran/clauses.h).
#pragma once

#include <RTI.hh>

#include "exception_name_map.h"
#include "exception_names.h"
#include "generation.h"
#include "kelvoran/clauses.h"

// The Java name of the RTI exception type E (exceptionNameMap applied).
template <class E>
struct JavaExceptionName {
    static const char* value() { return javaExceptionName(ExceptionName<E>::value()); }
};

template <class E>
using Same = clause::Mapped<Hla13Rti, E, JavaExceptionName<E>>;
template <class E>
using Internal = clause::Internal<Hla13Rti, E>;
template <class E>
using Ignored = clause::Ignored<Hla13Rti, E>;

// The last clause of every list: any other RTI exception, as an internal
// error that names it by its _name.
struct AnyOtherRtiException {
    static bool handle(const RTI::Exception& e) {
        throwInternalJavaException(Hla13Rti::name(e), Hla13Rti::text(e));
        return true;
    }
};

template <class... Clauses>
using ClauseList = clause::List<Hla13Rti, Clauses..., AnyOtherRtiException>;
