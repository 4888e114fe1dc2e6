// Object management: attribute updates, interactions and requests for
// attribute value updates, the library's road for data. Attributes and
// parameters cross by name; values are byte[] paired with the names by index.

#include "core.h"
#include "instance_attributes.h"
#include "kelvoran/value_frames.h"
#include "service_clauses.h"
#include "tag_and_time.h"

namespace {

using UpdateClauses = MemberServiceClauses<Same<rti1516::NameNotFound>, InvalidObjectClass,
                                           Same<rti1516::ObjectInstanceNotKnown>,
                                           Same<rti1516::AttributeNotDefined>, Same<rti1516::AttributeNotOwned>>;
using SendClauses =
    MemberServiceClauses<Same<rti1516::NameNotFound>, InvalidInteractionClass,
                         Same<rti1516::InteractionClassNotDefined>, Same<rti1516::InteractionClassNotPublished>,
                         Same<rti1516::InteractionParameterNotDefined>>;
using RequestUpdateClauses = MemberServiceClauses<Same<rti1516::NameNotFound>, InvalidObjectClass,
                                                  Same<rti1516::ObjectInstanceNotKnown>,
                                                  Same<rti1516::AttributeNotDefined>>;

}  // namespace

// A null time updates without a time; the retraction handle of the timed
// update does not reach Java.
KELVORAN_NATIVE(void, updateAttributeValues0)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                              jobjectArray attributeNames, jobjectArray values, jbyteArray tag,
                                              jbyteArray time) {
    withValues<UpdateClauses>(
        env, self, objectInstance, "objectInstance", attributeNames, "attributeNames", values, tag,
        [&](rti1516::RTIambassador& rti, ValueCopies& copies) {
            const rti1516::ObjectInstanceHandle instance = decodeObjectInstanceHandle(env, &rti, objectInstance);
            const rti1516::ObjectClassHandle cls = rti.getKnownObjectClassHandle(instance);
            const auto map = toValueMap<rti1516::AttributeHandleValueMap>(
                env, attributeNames, "attributeNames", copies,
                [&](const std::wstring& name) { return rti.getAttributeHandle(cls, name); });
            withTagAndTime(env, tag, time, [&](const rti1516::VariableLengthData& userTag, const auto&... when) {
                rti.updateAttributeValues(instance, map, userTag, when...);
            });
        });
}

// As updateAttributeValues0, for the parameters of an interaction class.
KELVORAN_NATIVE(void, sendInteraction0)(JNIEnv* env, jobject self, jbyteArray interactionClass,
                                        jobjectArray parameterNames, jobjectArray values, jbyteArray tag,
                                        jbyteArray time) {
    withValues<SendClauses>(
        env, self, interactionClass, "interactionClass", parameterNames, "parameterNames", values, tag,
        [&](rti1516::RTIambassador& rti, ValueCopies& copies) {
            const rti1516::InteractionClassHandle cls = decodeInteractionClassHandle(env, &rti, interactionClass);
            const auto map = toValueMap<rti1516::ParameterHandleValueMap>(
                env, parameterNames, "parameterNames", copies,
                [&](const std::wstring& name) { return rti.getParameterHandle(cls, name); });
            withTagAndTime(env, tag, time, [&](const rti1516::VariableLengthData& userTag, const auto&... when) {
                rti.sendInteraction(cls, map, userTag, when...);
            });
        });
}

// Asks the owners of the named attributes of one instance to provide their
// values (provideAttributeValueUpdate at the owners).
KELVORAN_NATIVE(void, requestObjectAttributeValueUpdate0)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                                          jobjectArray attributeNames, jbyteArray tag) {
    serviceNative<RequestUpdateClauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, tag, "tag");
        const InstanceAttributes named = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        JavaTagWrapper userTag(env, tag);
        if (!userTag.valid) return;
        rti.requestAttributeValueUpdate(named.instance, named.attributes, userTag.c_data());
    });
}
