// Support services: class names to handles, and handles to class, instance
// and federate names.

#include "core.h"

namespace {

using HandleLookupClauses = ClauseList<Same<rti1516e::NameNotFound>,
                                       Same<rti1516e::FederateNotExecutionMember>,
                                       Same<rti1516e::NotConnected>,
                                       Same<rti1516e::RTIinternalError>>;

// The clauses every name lookup ends with.
using NameLookupTail = ClauseList<Same<rti1516e::FederateNotExecutionMember>,
                                  Same<rti1516e::NotConnected>,
                                  Same<rti1516e::RTIinternalError>>;

// Each name-lookup clause list opens with CouldNotDecode as internal, since the adapter decodes
// the handle bytes. Then come the lookup's own clauses, then the shared tail. For example,
// ObjectClassNameClauses runs CouldNotDecode, InvalidObjectClassHandle,
// FederateNotExecutionMember, NotConnected and RTIinternalError.
template <class... Head>
using NameLookupClauses = typename JoinClauses<ClauseList<Internal<rti1516e::CouldNotDecode>, Head...>,
                                               NameLookupTail>::type;

using ObjectClassNameClauses =
    NameLookupClauses<Internal<rti1516e::InvalidObjectClassHandle, ExceptionName<rti1516e::ObjectClassNotDefined>>>;
using InteractionClassNameClauses = NameLookupClauses<
    Internal<rti1516e::InvalidInteractionClassHandle, ExceptionName<rti1516e::InteractionClassNotDefined>>>;
using ObjectInstanceNameClauses = NameLookupClauses<Same<rti1516e::ObjectInstanceNotKnown>>;
using FederateNameClauses =
    NameLookupClauses<Internal<rti1516e::FederateHandleNotKnown>, Same<rti1516e::InvalidFederateHandle>>;

// A handle lookup by name: the RTI's handle as Java bytes. `parameter` is
// the Java parameter of the name.
template <class Lookup>
jbyteArray handleByName(JNIEnv* env, jobject self, jstring name, const char* parameter, Lookup lookup) {
    // jbyteArray{} is the null result that Java gets when a clause catches the RTI's exception or
    // the body stops early.
    return serviceNative<HandleLookupClauses>(env, self, jbyteArray{}, [&](rti1516e::RTIambassador& rti) {
        // This check comes before the wrapper so that a null reports this parameter's name rather
        // than the wrapper's generic "string argument".
        requireNonNull(env, name, parameter);
        JavaStringWrapper text(env, name);
        // A failed copy leaves the wrapper's Java exception pending, and null is returned without
        // asking the RTI.
        if (!text.valid) return jbyteArray{};
        return encodeResult(lookup(rti, text.c_str()));
    });
}

// A name lookup by handle bytes: the RTI's name, narrowed byte-wise.
// `parameter` is the Java parameter of the handle.
template <class Clauses, class Lookup>
jstring nameByHandle(JNIEnv* env, jobject self, jbyteArray handle, const char* parameter, Lookup lookup) {
    // Unlike handleByName, which shares HandleLookupClauses, each caller here picks its own
    // clauses, because which handle errors count as the adapter's and which as Java's differs from
    // lookup to lookup.
    return serviceNative<Clauses>(env, self, jstring{}, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, handle, parameter);
        // The handle bytes are decoded inside lookup, so a decode failure surfaces as
        // CouldNotDecode within the same clauses.
        return newJavaString(toString(lookup(rti, handle)));
    });
}

}  // namespace

KELVORAN_NATIVE(jbyteArray, getObjectClassHandle)(JNIEnv* env, jobject self, jstring objectClassName) {
    // The lambda receives the copied wide name and returns the RTI's handle, which handleByName
    // encodes for Java.
    return handleByName(
        env, self, objectClassName, "objectClassName",
        [](rti1516e::RTIambassador& rti, const std::wstring& text) { return rti.getObjectClassHandle(text); });
}

KELVORAN_NATIVE(jbyteArray, getInteractionClassHandle)(JNIEnv* env, jobject self, jstring interactionClassName) {
    return handleByName(
        env, self, interactionClassName, "interactionClassName",
        [](rti1516e::RTIambassador& rti, const std::wstring& text) { return rti.getInteractionClassHandle(text); });
}

KELVORAN_NATIVE(jstring, getObjectClassName)(JNIEnv* env, jobject self, jbyteArray objectClass) {
    return nameByHandle<ObjectClassNameClauses>(
        env, self, objectClass, "objectClass", [env](rti1516e::RTIambassador& rti, jbyteArray bytes) {
            // The RTI is passed to the decoder along with the bytes. An InvalidObjectClassHandle
            // from the RTI is treated as internal.
            return rti.getObjectClassName(decodeObjectClassHandle(env, &rti, bytes));
        });
}

KELVORAN_NATIVE(jstring, getInteractionClassName)(JNIEnv* env, jobject self, jbyteArray interactionClass) {
    return nameByHandle<InteractionClassNameClauses>(
        env, self, interactionClass, "interactionClass", [env](rti1516e::RTIambassador& rti, jbyteArray bytes) {
            return rti.getInteractionClassName(decodeInteractionClassHandle(env, &rti, bytes));
        });
}

KELVORAN_NATIVE(jstring, getObjectInstanceName)(JNIEnv* env, jobject self, jbyteArray objectInstance) {
    return nameByHandle<ObjectInstanceNameClauses>(
        env, self, objectInstance, "objectInstance", [env](rti1516e::RTIambassador& rti, jbyteArray bytes) {
            // Here an unknown instance is Java's concern, so ObjectInstanceNotKnown passes through
            // as itself.
            return rti.getObjectInstanceName(decodeObjectInstanceHandle(env, &rti, bytes));
        });
}

KELVORAN_NATIVE(jstring, getFederateName)(JNIEnv* env, jobject self, jbyteArray federate) {
    return nameByHandle<FederateNameClauses>(
        env, self, federate, "federate", [env](rti1516e::RTIambassador& rti, jbyteArray bytes) {
            // FederateHandleNotKnown counts as internal, while InvalidFederateHandle reaches Java
            // as itself.
            return rti.getFederateName(decodeFederateHandle(env, &rti, bytes));
        });
}
