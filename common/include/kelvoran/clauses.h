// Catch clauses as data, and the guard every native runs inside.
//
// The clauses are parameterised on a generation: a type that names the RTI's
// exception base class and how its text reads, for example
//
//   struct SomeRti {
//       using Exception = rti::Exception;                 // what every clause list catches
//       static std::string text(const Exception& e);      // the message Java receives
//   };
//
// and each library gives them short names of its own (Same<E>, ClauseList<...>).
// A native's ordered catch list is then a type, and natives with the same list
// share it. The four forms:
//   Same<G, E>            Java exception of E's own simple name, message = E's text
//   Mapped<G, E, Name>    Java exception `Name`, message = E's text
//   Internal<G, E[, N]>   RTIinternalError "N: text" (N defaults to E's own name)
//   Ignored<G, E>         nothing raised; the native returns its failure value
// Names are types with a static value(): ExceptionName<E>, which each
// generation specialises for its exception list, or a type made with
// KELVORAN_NAME_TYPE. The first clause whose type matches handles the exception.
#pragma once

#include <string>

#include "kelvoran/java_exceptions.h"

// ExceptionName<E>::value() is the simple name of the RTI exception type E.
template <class E>
struct ExceptionName;

// Defines the name type `Name`, whose value() is "Name".
#define KELVORAN_NAME_TYPE(Name)                     \
    struct Name {                                    \
        static const char* value() { return #Name; } \
    };

namespace clause {

template <class Generation, class E>
struct Same {
    static bool handle(const typename Generation::Exception& e) {
        if (dynamic_cast<const E*>(&e) == nullptr) return false;
        throwJavaException(ExceptionName<E>::value(), Generation::text(e));
        return true;
    }
};

template <class Generation, class E, class JavaName>
struct Mapped {
    static bool handle(const typename Generation::Exception& e) {
        if (dynamic_cast<const E*>(&e) == nullptr) return false;
        throwJavaException(JavaName::value(), Generation::text(e));
        return true;
    }
};

template <class Generation, class E, class Name = ExceptionName<E>>
struct Internal {
    static bool handle(const typename Generation::Exception& e) {
        if (dynamic_cast<const E*>(&e) == nullptr) return false;
        throwInternalJavaException(Name::value(), Generation::text(e));
        return true;
    }
};

template <class Generation, class E>
struct Ignored {
    static bool handle(const typename Generation::Exception& e) { return dynamic_cast<const E*>(&e) != nullptr; }
};

template <class Generation, class... Clauses>
struct List {
    using Exception = typename Generation::Exception;

    // Reports `e` through the first matching clause; an RTI exception that no
    // clause lists still reaches Java, as RTIinternalError with its text.
    static void report(const Exception& e) {
        // The clauses in order until one handles e (the elements of a braced
        // list are evaluated from left to right).
        bool handled = false;
        const bool inOrder[] = {false, (handled = handled || Clauses::handle(e))...};
        (void)inOrder;
        if (!handled) throwInternalJavaException(Generation::text(e));
    }
};

}  // namespace clause

// Two lists in one: the clauses of `First` followed by those of `Second`.
template <class First, class Second>
struct JoinClauses;
template <class Generation, class... A, class... B>
struct JoinClauses<clause::List<Generation, A...>, clause::List<Generation, B...>> {
    using type = clause::List<Generation, A..., B...>;
};

// Runs `body` and returns what it returns. Whatever it throws is turned into
// a pending Java exception and `failure` is returned: the listed clauses first,
// then any other RTI exception, then what throwCaughtException makes of it.
// Nothing escapes into the VM.
template <class Clauses, class Result, class Body>
Result guard(Result failure, Body&& body) noexcept {
    try {
        try {
            return body();
        } catch (const typename Clauses::Exception& e) {
            Clauses::report(e);
        }
    } catch (...) {
        // Any other failure, and a report that failed itself.
        throwCaughtException();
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
