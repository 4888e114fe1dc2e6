/*
 * Translates an RTI exception name to its Java name by a first-to-last, case-sensitive search of
 * the eight-pair table. When no pair matches, it returns the input pointer itself.
 */
#include "exception_name_map.h"

#include <cstring>

const ExceptionNamePair exceptionNameMap[8] = {
    {"CouldNotOpenFED", "CouldNotOpenFDD"},
    {"ErrorReadingFED", "ErrorReadingFDD"},
    {"FederateLoggingServiceCalls", "FederateServiceInvocationsAreBeingReportedViaMOM"},
    {"FederationTimeAlreadyPassed", "LogicalTimeAlreadyPassed"},
    {"InvalidFederationTime", "InvalidLogicalTime"},
    {"ObjectAlreadyRegistered", "ObjectInstanceNameInUse"},
    {"ObjectNotKnown", "ObjectInstanceNotKnown"},
    {"SynchronizationPointLabelWasNotAnnounced", "SynchronizationPointLabelNotAnnounced"},
};

const char* javaExceptionName(const char* rtiName) {
    for (const ExceptionNamePair& pair : exceptionNameMap) {
        if (std::strcmp(rtiName, pair.rtiName) == 0) return pair.javaName;
    }
    // With no match the caller gets its own pointer back, so that string's lifetime still governs
    // the result.
    return rtiName;
}
