/*
 * Implements toFedTime: a non-null array is copied, the copy goes to the factory's decode, and the
 * decoded time is returned in a unique_ptr the caller owns.
 */
#include "rti_conversions.h"

std::unique_ptr<RTI::FedTime> toFedTime(JNIEnv* env, jbyteArray time, const char* parameter) {
    if (time == nullptr) return nullptr;
    JavaByteArrayWrapper bytes(env, time, parameter);
    // A failed copy leaves a Java exception pending, so the native stops here before decode and
    // before any RTI service.
    if (!bytes.valid) throw JavaExceptionPending{};
    std::unique_ptr<RTI::FedTime> decoded(RTI::FedTimeFactory::decode(bytes.c_data()));
    if (!decoded) throw RTI::InvalidFederationTime("The time bytes are no federation time of the RTI");
    return decoded;
}
