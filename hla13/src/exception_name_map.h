// exceptionNameMap: the RTI exceptions that reach Java under another name.
//
// The Java API names eight HLA 1.3 exceptions as the later interfaces do.
// A same-name clause raises the Java class that the map gives for its
// exception; every other name reaches Java unchanged. The internal clauses
// raise RTIinternalError, which the map leaves alone, so an exception's own
// RTI name stays inside their message.
#pragma once

struct ExceptionNamePair {
    const char* rtiName;
    const char* javaName;
};

// The eight pairs, searched first to last.
extern const ExceptionNamePair exceptionNameMap[8];

// The Java name of the RTI exception named `rtiName`: the pair's Java name
// when the whole name equals a pair's RTI name (case-sensitive), else
// `rtiName` itself.
const char* javaExceptionName(const char* rtiName);
