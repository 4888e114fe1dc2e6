// Support services: class names to handles, and handles to class and
// instance names.

#include "core.h"

namespace {

using HandleLookupClauses = ClauseList<Same<rti1516::NameNotFound>,
                                       Same<rti1516::FederateNotExecutionMember>,
                                       Same<rti1516::RTIinternalError>>;

// The clauses every name lookup ends with.
template <class Head>
using NameLookupClauses =
    ClauseList<Head, Same<rti1516::FederateNotExecutionMember>, Same<rti1516::RTIinternalError>>;

using ObjectClassNameClauses =
    NameLookupClauses<Internal<rti1516::InvalidObjectClassHandle, ExceptionName<rti1516::ObjectClassNotDefined>>>;
using InteractionClassNameClauses = NameLookupClauses<
    Internal<rti1516::InvalidInteractionClassHandle, ExceptionName<rti1516::InteractionClassNotDefined>>>;
using ObjectInstanceNameClauses = NameLookupClauses<Same<rti1516::ObjectInstanceNotKnown>>;

// A handle lookup by name: the RTI's handle as Java bytes (see
// handleNative). `parameter` is the Java parameter
// of the name.
template <class Handle, class Lookup>
jbyteArray handleByName(JNIEnv* env, jobject self, jstring name, const char* parameter, Lookup lookup) {
    // The lambda returns the RTI handle, and handleNative turns it into the native's byte array.
    // HandleLookupClauses covers the NameNotFound, membership and internal errors that the lookup
    // raises.
    return handleNative<HandleLookupClauses, Handle>(env, self, [&](rti1516::RTIambassador& rti) {
        // The name is checked before it is copied, so a null name fails with an exception that
        // names the Java parameter and no copy is attempted.
        requireNonNull(env, name, parameter);
        JavaStringWrapper text(env, name);
        // Void natives can simply return here. This lambda must yield a handle, so it has nothing
        // to return when the copy fails and throws instead, leaving the copy's Java exception
        // pending.
        if (!text.valid) throw JavaExceptionPending{};
        // The RTI receives the copy's wide string, and the caller's lambda picks the class of
        // lookup.
        return lookup(rti, text.c_str());
    });
}

// A name lookup by handle bytes: the RTI's name, narrowed byte-wise.
// `parameter` is the Java parameter of the handle.
template <class Clauses, class Lookup>
jstring nameByHandle(JNIEnv* env, jobject self, jbyteArray handle, const char* parameter, Lookup lookup) {
    // The null jstring{} passed ahead of the lambda gives serviceNative a jstring result type,
    // unlike the void natives that pass only a lambda.
    return serviceNative<Clauses>(env, self, jstring{}, [&](rti1516::RTIambassador& rti) {
        // This check has to come before the lookup, because the caller's lambda decodes the handle
        // bytes itself.
        requireNonNull(env, handle, parameter);
        // The lookup returns the RTI's wide name, toString narrows it, and newJavaString builds
        // the returned Java string.
        return newJavaString(toString(lookup(rti, handle)));
    });
}

}  // namespace

// A class name the RTI does not know surfaces as NameNotFound through HandleLookupClauses.
KELVORAN_NATIVE(jbyteArray, getObjectClassHandle)(JNIEnv* env, jobject self, jstring objectClassName) {
    return handleByName<rti1516::ObjectClassHandle>(
        env, self, objectClassName, "objectClassName",
        [](rti1516::RTIambassador& rti, const std::wstring& text) { return rti.getObjectClassHandle(text); });
}

// Same route as getObjectClassHandle, for interaction class names.
KELVORAN_NATIVE(jbyteArray, getInteractionClassHandle)(JNIEnv* env, jobject self, jstring interactionClassName) {
    return handleByName<rti1516::InteractionClassHandle>(
        env, self, interactionClassName, "interactionClassName",
        [](rti1516::RTIambassador& rti, const std::wstring& text) { return rti.getInteractionClassHandle(text); });
}

// If the RTI rejects the decoded handle, ObjectClassNameClauses reports it through Internal, with
// ObjectClassNotDefined given as its ExceptionName.
KELVORAN_NATIVE(jstring, getObjectClassName)(JNIEnv* env, jobject self, jbyteArray objectClass) {
    return nameByHandle<ObjectClassNameClauses>(
        env, self, objectClass, "objectClass", [env](rti1516::RTIambassador& rti, jbyteArray bytes) {
            // The lambda captures env by value because decoding needs it. The decoder also
            // receives this ambassador's address along with the bytes.
            return rti.getObjectClassName(decodeObjectClassHandle(env, &rti, bytes));
        });
}

// Same route as getObjectClassName, with the interaction-class clauses.
KELVORAN_NATIVE(jstring, getInteractionClassName)(JNIEnv* env, jobject self, jbyteArray interactionClass) {
    return nameByHandle<InteractionClassNameClauses>(
        env, self, interactionClass, "interactionClass", [env](rti1516::RTIambassador& rti, jbyteArray bytes) {
            // The decoded handle goes straight into the RTI's name lookup.
            return rti.getInteractionClassName(decodeInteractionClassHandle(env, &rti, bytes));
        });
}

// Instance names carry no handle-validity clause. An instance the federate does not know raises
// ObjectInstanceNotKnown.
KELVORAN_NATIVE(jstring, getObjectInstanceName)(JNIEnv* env, jobject self, jbyteArray objectInstance) {
    return nameByHandle<ObjectInstanceNameClauses>(
        env, self, objectInstance, "objectInstance", [env](rti1516::RTIambassador& rti, jbyteArray bytes) {
            // Decoding and lookup run inside the serviceNative guard, so RTI exceptions from
            // either reach the clauses.
            return rti.getObjectInstanceName(decodeObjectInstanceHandle(env, &rti, bytes));
        });
}
