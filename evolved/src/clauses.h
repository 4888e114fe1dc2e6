// Catch clauses as data, and the guard every native runs inside.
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
// The first clause whose type matches handles the exception.
#pragma once

#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include <jni.h>

#include "conversions.h"
#include "exception_names.h"
#include "java_exceptions.h"
#include "jni_env.h"

// Java names that mapped clauses raise in place of the RTI exception's own.
namespace javaname {
#define KELVORAN_JAVA_NAME(Name)                         \
    struct Name {                                        \
        static const char* value() { return #Name; }     \
    };
KELVORAN_JAVA_NAME(InvalidSettings)
KELVORAN_JAVA_NAME(ErrorReadingFDD)
KELVORAN_JAVA_NAME(CouldNotOpenFDD)
KELVORAN_JAVA_NAME(InvalidLogicalTimeFactory)
#undef KELVORAN_JAVA_NAME
}  // namespace javaname

template <class E>
struct Same {
    static bool handle(const rti1516e::Exception& e) {
        if (dynamic_cast<const E*>(&e) == nullptr) return false;
        throwJavaException(ExceptionName<E>::value(), toString(e.what()));
        return true;
    }
};

template <class E, class JavaName>
struct Mapped {
    static bool handle(const rti1516e::Exception& e) {
        if (dynamic_cast<const E*>(&e) == nullptr) return false;
        throwJavaException(JavaName::value(), toString(e.what()));
        return true;
    }
};

template <class E, class Name = ExceptionName<E>>
struct Internal {
    static bool handle(const rti1516e::Exception& e) {
        if (dynamic_cast<const E*>(&e) == nullptr) return false;
        throwInternalJavaException(Name::value(), toString(e.what()));
        return true;
    }
};

template <class E>
struct Ignored {
    static bool handle(const rti1516e::Exception& e) { return dynamic_cast<const E*>(&e) != nullptr; }
};

template <class... Clauses>
struct ClauseList {
    // Reports `e` through the first matching clause; an RTI exception that no
    // clause lists still reaches Java, as RTIinternalError with its text.
    static void report(const rti1516e::Exception& e) {
        // The clauses in order until one handles e (the elements of a braced
        // list are evaluated from left to right).
        bool handled = false;
        const bool inOrder[] = {false, (handled = handled || Clauses::handle(e))...};
        (void)inOrder;
        if (!handled) throwInternalJavaException(toString(e.what()));
    }
};

// Two lists in one: the clauses of `First` followed by those of `Second`.
template <class First, class Second>
struct JoinClauses;
template <class... A, class... B>
struct JoinClauses<ClauseList<A...>, ClauseList<B...>> {
    using type = ClauseList<A..., B...>;
};

// Runs `body` and returns what it returns. Whatever it throws is turned into
// a pending Java exception and `failure` is returned: the listed clauses first,
// then any other RTI exception, std::bad_alloc (OutOfMemoryError) and any other
// C++ exception (RTIinternalError). Nothing escapes into the VM.
template <class Clauses, class Result, class Body>
Result guard(Result failure, Body&& body) noexcept {
    try {
        try {
            return body();
        } catch (const JavaExceptionPending&) {
        } catch (const rti1516e::Exception& e) {
            Clauses::report(e);
        } catch (const std::bad_alloc&) {
            throwOutOfMemory(getThisTreadsEnv());
        } catch (const std::exception& e) {
            throwInternalJavaException(std::string("C++ exception: ") + e.what());
        } catch (...) {
            throwInternalJavaException("unknown C++ exception");
        }
    } catch (...) {
        // Reporting itself failed (no memory left for the message).
        throwOutOfMemory(getThisTreadsEnv());
    }
    return failure;
}

// The same for natives that return nothing.
template <class Clauses, class Body>
void guard(Body&& body) noexcept {
    guard<Clauses>(0, [&] {
        body();
        return 0;
    });
}
