// Support services: class names to handles, and class and instance handles
// to names.

#include <string>

#include "core.h"
#include "rti_text.h"
#include "service_clauses.h"

namespace {

using HandleLookupClauses = LookupClauses<Same<RTI::NameNotFound>>;
using InstanceNameClauses = ClauseList<Same<RTI::ObjectNotKnown>,
                                       Same<RTI::FederateNotExecutionMember>,
                                       Internal<RTI::ConcurrentAccessAttempted>,
                                       Same<RTI::RTIinternalError>>;
using ObjectClassNameClauses = LookupClauses<Same<RTI::ObjectClassNotDefined>>;
using InteractionClassNameClauses = LookupClauses<Same<RTI::InteractionClassNotDefined>>;

// A handle by name: the handle's bits as a Java int; -1 after any failure.
// `parameter` is the name's Java parameter, `word` the handle's type.
template <class Lookup>
jint handleByName(JNIEnv* env, jobject self, jstring name, const char* parameter, const char* word, Lookup lookup) {
    return serviceNative<HandleLookupClauses>(env, self, kNoHandle, [&](RTI::RTIambassador& rti) -> jint {
        NarrowStringWrapper text(env, name, parameter);
        if (!text.valid) return kNoHandle;
        return handleResult(lookup(rti, text.c_str()), word);
    });
}

// A name by handle, as Java text; null after any failure. The RTI's text is
// the caller's, freed on every way out.
template <class Clauses, class Lookup>
jstring nameByHandle(JNIEnv* env, jobject self, jint handle, Lookup lookup) {
    return serviceNative<Clauses>(env, self, jstring{}, [&](RTI::RTIambassador& rti) -> jstring {
        const RtiText text(lookup(rti, toHandle(handle)));
        jstring result = newJavaString(std::string(text.get() != nullptr ? text.get() : ""));
        if (result == nullptr) throw JavaExceptionPending{};
        return result;
    });
}

}  // namespace

KELVORAN_NATIVE(jstring, getObjectInstanceName)(JNIEnv* env, jobject self, jint objectInstance) {
    return nameByHandle<InstanceNameClauses>(env, self, objectInstance, [](RTI::RTIambassador& rti, RTI::ULong h) {
        return rti.getObjectInstanceName(h);
    });
}

KELVORAN_NATIVE(jint, getObjectClassHandle)(JNIEnv* env, jobject self, jstring objectClassName) {
    return handleByName(env, self, objectClassName, "objectClassName", "ObjectClassHandle",
                        [](RTI::RTIambassador& rti, const char* name) { return rti.getObjectClassHandle(name); });
}

KELVORAN_NATIVE(jint, getInteractionClassHandle)(JNIEnv* env, jobject self, jstring interactionClassName) {
    return handleByName(env, self, interactionClassName, "interactionClassName", "InteractionClassHandle",
                        [](RTI::RTIambassador& rti, const char* name) { return rti.getInteractionClassHandle(name); });
}

KELVORAN_NATIVE(jstring, getObjectClassName)(JNIEnv* env, jobject self, jint objectClass) {
    return nameByHandle<ObjectClassNameClauses>(env, self, objectClass, [](RTI::RTIambassador& rti, RTI::ULong h) {
        return rti.getObjectClassName(h);
    });
}

KELVORAN_NATIVE(jstring, getInteractionClassName)(JNIEnv* env, jobject self, jint interactionClass) {
    return nameByHandle<InteractionClassNameClauses>(
        env, self, interactionClass, [](RTI::RTIambassador& rti, RTI::ULong h) { return rti.getInteractionClassName(h); });
}
