// The federate ambassador's object and ownership callbacks: discovery,
// reflections, interactions, removals, update requests and the ownership
// notifications, and the object callbacks Java does not receive. Each
// callback that reaches Java is recorded with copies of what the RTI passed;
// settling it, after the RTI's tick, asks the RTI for the names that Java
// receives in place of the attribute and parameter handles. A lookup that
// throws drops the callback with the callback diagnostic line.
#include "FederateAmbassador.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include "callback_sets.h"
#include "conversions.h"
#include "generation.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"
#include "kelvoran/java_call.h"
#include "rti_text.h"

using namespace callback_signatures;

namespace {

// The numbers of the callback diagnostic line of the lookups here.
constexpr int kReflectClassLookup = 376;
constexpr int kReflectAttributeLookup = 385;
constexpr int kReceiveParameterLookup = 483;
// The owner handed to Java when no federate owns the attribute.
constexpr jint kNoOwner = -1;

// The size of a set as the length of Java arrays; false, after the callback
// diagnostic line with `line`, when no Java array can be that long.
bool arrayLength(int line, std::uint32_t size, int& length) {
    if (size > static_cast<std::uint32_t>(std::numeric_limits<jsize>::max())) {
        Hla13Rti::callbackDiagnostic(line, "set too large for a Java array");
        return false;
    }
    length = static_cast<int>(size);
    return true;
}

// What a reflection or an interaction hands Java besides its names: its
// handle, the pairs of its set, its tag, and the set's order and transport
// type (which the RTI's set answers only during the callback).
template <class Set>
void receivedValues(CallbackRecord& made, CallbackBatch& batch, RTI::ULong handle, const Set& set,
                    const char* theTag) {
    made.handle = handle;
    made.orderType = getFirstOrderType(set);
    made.transportType = getFirstTransportType(set);
    made.text = batch.text(theTag);
    batch.pairsOf(set, made);
}

}  // namespace

// What one settling has asked the RTI: the classes of instances, and the
// names of attributes and parameters, each kept in the batch's texts. The
// keys carry the RTI ambassador asked (a batch may hold the records of
// federate ambassadors of two).
struct MyFederateAmbassador::SettleCache {
    struct Key {
        const void* rti;
        RTI::ULong scope;  // the class; for instances 0
        RTI::ULong handle;
        bool operator==(const Key& other) const {
            return rti == other.rti && scope == other.scope && handle == other.handle;
        }
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            const std::size_t h = std::hash<const void*>()(key.rti);
            return (h * 31 + std::hash<RTI::ULong>()(key.scope)) * 1000003u ^ std::hash<RTI::ULong>()(key.handle);
        }
    };
    std::unordered_map<Key, RTI::ObjectClassHandle, Hash> classes;
    std::unordered_map<Key, const char*, Hash> attributeNames;
    std::unordered_map<Key, const char*, Hash> parameterNames;
};

// Ask the RTI first: the instance's current class. Only when the RTI no
// longer knows the instance (a removal in the same tick) does the class its
// discovery named serve, and that answer is not kept for other records.
bool MyFederateAmbassador::classOf(CallbackRecord& record, SettleCache& cache, RTI::ObjectClassHandle& objectClass) {
    const SettleCache::Key key{rtiAmbassador, 0, record.handle};
    const auto found = cache.classes.find(key);
    if (found != cache.classes.end()) {
        objectClass = found->second;
        return true;
    }
    bool asked = true;
    const bool looked = callbackLookup<Hla13Rti>(record.classLine, [&] {
        try {
            objectClass = rtiAmbassador->getObjectClass(record.handle);
        } catch (const RTI::ObjectNotKnown&) {
            if (!record.known.found) throw;
            objectClass = record.known.objectClass;
            asked = false;
        }
    });
    if (looked && asked) cache.classes.emplace(key, objectClass);
    return looked;
}

void MyFederateAmbassador::settle(CallbackRecord& record, CallbackBatch& batch, SettleCache& cache) noexcept {
    if (record.classLine == 0 && record.nameLine == 0) return;  // a callback without names
    try {
        try {
            RTI::ULong scope = record.handle;  // an interaction's parameters belong to its class
            const bool parameters = record.callback == JavaCallback::ReceiveInteraction;
            if (!parameters) {
                RTI::ObjectClassHandle objectClass = 0;
                if (!classOf(record, cache, objectClass)) {
                    record.dropped = true;
                    return;
                }
                scope = objectClass;
            }
            auto& names = parameters ? cache.parameterNames : cache.attributeNames;
            RecordEntry* const first = batch.entries.data() + record.first;
            for (RecordEntry* entry = first; entry != first + record.count; ++entry) {
                const SettleCache::Key key{rtiAmbassador, scope, entry->handle};
                const auto found = names.find(key);
                if (found != names.end()) {
                    entry->name = found->second;
                    continue;
                }
                RtiText name;
                const bool looked = callbackLookup<Hla13Rti>(record.nameLine, [&] {
                    name = parameters ? rtiAmbassador->getParameterName(entry->handle, scope)
                                      : rtiAmbassador->getAttributeName(entry->handle, scope);
                });
                if (looked && name.get() == nullptr) {
                    Hla13Rti::callbackDiagnostic(record.nameLine, "the RTI gave no name");
                }
                if (!looked || name.get() == nullptr) {
                    record.dropped = true;
                    return;
                }
                batch.texts.push_back(std::move(name));
                entry->name = batch.texts.back().get();
                names.emplace(key, entry->name);
            }
        } catch (const RTI::Exception& e) {
            record.dropped = true;
            Hla13Rti::callbackDiagnostic(record.line, e);
        } catch (const std::exception& e) {
            record.dropped = true;
            Hla13Rti::callbackDiagnostic(record.line, e.what());
        }
    } catch (...) {
        record.dropped = true;  // no memory left even for the diagnostic line
    }
}

void settleRecorded(RecordedCallbacks& recorded) {
    recorded.settle([](CallbackBatch& batch) {
        MyFederateAmbassador::SettleCache cache;
        for (CallbackRecord& record : batch.records) record.owner->settle(record, batch, cache);
    });
}

void deliverRecorded(RecordedCallbacks& recorded) noexcept {
    recorded.deliver([](const CallbackRecord& record, const CallbackBatch& batch) {
        if (record.dropped) return;
        deliverCallback<Hla13Rti>(record.line, [&](JNIEnv* env) { record.owner->deliver(env, record, batch); });
    });
}

void MyFederateAmbassador::discoverObjectInstance(RTI::ObjectHandle theObject, RTI::ObjectClassHandle theObjectClass,
                                                  const char* theObjectName)
    KELVORAN13_THROWS(RTI::CouldNotDiscover, RTI::ObjectClassNotKnown, RTI::FederateInternalError) {
    record(__LINE__, JavaCallback::DiscoverObjectInstance,
           [&](CallbackRecord& made, CallbackBatch& batch) {
               made.handle = theObject;
               made.other = theObjectClass;
               made.text = batch.text(theObjectName);
               recorded.known.discovered(theObject, theObjectClass);
           });
}

// Reflections: the timed overload reaches the plain one through the object's
// own table, without its time and retraction handle; Java's time is null.

void MyFederateAmbassador::reflectAttributeValues(RTI::ObjectHandle theObject,
                                                  const RTI::AttributeHandleValuePairSet& theAttributes,
                                                  const RTI::FedTime&, const char* theTag, RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateOwnsAttributes,
                      RTI::InvalidFederationTime, RTI::FederateInternalError) {
    reflectAttributeValues(theObject, theAttributes, theTag);
}

void MyFederateAmbassador::reflectAttributeValues(RTI::ObjectHandle theObject,
                                                  const RTI::AttributeHandleValuePairSet& theAttributes,
                                                  const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateOwnsAttributes,
                      RTI::FederateInternalError) {
    record(__LINE__, JavaCallback::ReflectAttributeValues,
           [&](CallbackRecord& made, CallbackBatch& batch) {
               made.known = recorded.known.find(theObject);
               made.classLine = kReflectClassLookup;
               made.nameLine = kReflectAttributeLookup;
               receivedValues(made, batch, theObject, theAttributes, theTag);
           });
}

// Interactions, the same way.

void MyFederateAmbassador::receiveInteraction(RTI::InteractionClassHandle theInteraction,
                                              const RTI::ParameterHandleValuePairSet& theParameters,
                                              const RTI::FedTime&, const char* theTag, RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::InteractionClassNotKnown, RTI::InteractionParameterNotKnown, RTI::InvalidFederationTime,
                      RTI::FederateInternalError) {
    receiveInteraction(theInteraction, theParameters, theTag);
}

void MyFederateAmbassador::receiveInteraction(RTI::InteractionClassHandle theInteraction,
                                              const RTI::ParameterHandleValuePairSet& theParameters,
                                              const char* theTag)
    KELVORAN13_THROWS(RTI::InteractionClassNotKnown, RTI::InteractionParameterNotKnown,
                      RTI::FederateInternalError) {
    record(__LINE__, JavaCallback::ReceiveInteraction,
           [&](CallbackRecord& made, CallbackBatch& batch) {
               made.nameLine = kReceiveParameterLookup;
               receivedValues(made, batch, theInteraction, theParameters, theTag);
           });
}

// Removals: Java's time is null.

void MyFederateAmbassador::removeObjectInstance(RTI::ObjectHandle theObject, const RTI::FedTime&, const char* theTag,
                                                RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::InvalidFederationTime, RTI::FederateInternalError) {
    removeObjectInstance(theObject, theTag);
}

// The records before this one took the instance's class already.
void MyFederateAmbassador::removeObjectInstance(RTI::ObjectHandle theObject, const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::FederateInternalError) {
    record(__LINE__, JavaCallback::RemoveObjectInstance,
           [&](CallbackRecord& made, CallbackBatch& batch) {
               made.handle = theObject;
               made.text = batch.text(theTag);
               recorded.known.forget(theObject);
           });
}

void MyFederateAmbassador::attributesInScope(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ni("attributesInScope");
}

void MyFederateAmbassador::attributesOutOfScope(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ni("attributesOutOfScope");
}

void MyFederateAmbassador::provideAttributeValueUpdate(RTI::ObjectHandle theObject,
                                                       const RTI::AttributeHandleSet& theAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {442, 447}, JavaCallback::ProvideAttributeValueUpdate, theObject, theAttributes,
                         nullptr);
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOffForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    ni("turnUpdatesOffForObjectInstance");
}

// Ownership management.

void MyFederateAmbassador::requestAttributeOwnershipAssumption(RTI::ObjectHandle theObject,
                                                               const RTI::AttributeHandleSet& offeredAttributes,
                                                               const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAlreadyOwned,
                      RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {603, 608}, JavaCallback::RequestAttributeOwnershipAssumption, theObject,
                         offeredAttributes, theTag);
}

void MyFederateAmbassador::attributeOwnershipDivestitureNotification(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::AttributeDivestitureWasNotRequested, RTI::FederateInternalError) {
    ni("void attributeOwnershipDivestitureNotification");
}

void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(RTI::ObjectHandle theObject,
                                                                     const RTI::AttributeHandleSet& securedAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::AttributeAlreadyOwned, RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {569, 574}, JavaCallback::AttributeOwnershipAcquisitionNotification, theObject,
                         securedAttributes, nullptr);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(RTI::ObjectHandle theObject,
                                                         const RTI::AttributeHandleSet& theAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                      RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {639, 644}, JavaCallback::AttributeOwnershipUnavailable, theObject, theAttributes,
                         nullptr);
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(RTI::ObjectHandle theObject,
                                                            const RTI::AttributeHandleSet& candidateAttributes,
                                                            const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {533, 538}, JavaCallback::RequestAttributeOwnershipRelease, theObject,
                         candidateAttributes, theTag);
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle,
                                                                            const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                      RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotCanceled,
                      RTI::FederateInternalError) {
    ni("confirmAttributeOwnershipAcquisitionCancellation");
}

void MyFederateAmbassador::attributeSetCallback(int frameLine, const LookupLines& lines, JavaCallback callback,
                                                RTI::ObjectHandle theObject,
                                                const RTI::AttributeHandleSet& theAttributes,
                                                const char* theTag) noexcept {
    record(frameLine, callback, [&](CallbackRecord& made, CallbackBatch& batch) {
        made.handle = theObject;
        made.known = recorded.known.find(theObject);
        made.classLine = lines.classLookup;
        made.nameLine = lines.attributeLookup;
        made.text = batch.text(theTag);
        batch.handlesOf(theAttributes, made);
    });
}

void MyFederateAmbassador::informAttributeOwnership(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute,
                                                    RTI::FederateHandle theOwner)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {666, 669}, theObject, theAttribute, JNI_FALSE, theOwner, true);
}

void MyFederateAmbassador::attributeIsNotOwned(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {685, 688}, theObject, theAttribute, JNI_FALSE, 0, false);
}

void MyFederateAmbassador::attributeOwnedByRTI(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {704, 707}, theObject, theAttribute, JNI_TRUE, 0, false);
}

// The owner stays the RTI's handle until the delivery converts it, inside
// the callback frame.
void MyFederateAmbassador::ownershipInformation(int frameLine, const LookupLines& lines, RTI::ObjectHandle theObject,
                                                RTI::AttributeHandle theAttribute, jboolean ownedByRti,
                                                RTI::FederateHandle owner, bool hasOwner) noexcept {
    record(frameLine, JavaCallback::InformAttributeOwnership, [&](CallbackRecord& made, CallbackBatch& batch) {
               made.handle = theObject;
               made.known = recorded.known.find(theObject);
               made.classLine = lines.classLookup;
               made.nameLine = lines.attributeLookup;
               made.ownedByRti = ownedByRti;
               made.other = owner;
               made.hasOwner = hasOwner;
               made.first = static_cast<std::uint32_t>(batch.entries.size());
               made.count = 1;
               batch.entries.push_back(RecordEntry{theAttribute, 0, 0, nullptr});
           });
}

// Delivery: Java's arguments from a settled record, then its Java method.
void MyFederateAmbassador::deliver(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
    const char* const text = batch.text(r.text);
    switch (r.callback) {
        case JavaCallback::SynchronizationPointRegistrationSucceeded:
            callJava<kLabel>(callbackTarget, env, synchronizationPointRegistrationSucceeded_methodID, javaText(text));
            break;
        case JavaCallback::SynchronizationPointRegistrationFailed:
            callJava<kLabel>(callbackTarget, env, synchronizationPointRegistrationFailed_methodID, javaText(text));
            break;
        case JavaCallback::AnnounceSynchronizationPoint: {
            jstring javaLabel = javaText(text);
            jbyteArray javaTag = getByteArray(env, batch.text(r.otherText));
            callJava<kLabelAndTag>(callbackTarget, env, announceSynchronizationPoint_methodID, javaLabel, javaTag);
            break;
        }
        case JavaCallback::FederationSynchronized:
            callJava<kLabel>(callbackTarget, env, federationSynchronized_methodID, javaText(text));
            break;
        case JavaCallback::InitiateFederateSave:
            callJava<kLabel>(callbackTarget, env, initiateFederateSave_methodID, javaText(text));
            break;
        case JavaCallback::FederationSaved:
            callJava<kNothing>(callbackTarget, env, federationSaved_methodID);
            break;
        case JavaCallback::FederationNotSaved:
            callJava<kNothing>(callbackTarget, env, federationNotSaved_methodID);
            break;
        case JavaCallback::RequestFederationRestoreSucceeded:
            callJava<kLabel>(callbackTarget, env, requestFederationRestoreSucceeded_methodID, javaText(text));
            break;
        case JavaCallback::RequestFederationRestoreFailed: {
            jstring javaLabel = javaText(text);
            jstring javaReason = javaText(batch.text(r.otherText));
            callJava<kLabelAndReason>(callbackTarget, env, requestFederationRestoreFailed_methodID, javaLabel,
                                      javaReason);
            break;
        }
        case JavaCallback::FederationRestoreBegun:
            callJava<kNothing>(callbackTarget, env, federationRestoreBegun_methodID);
            break;
        case JavaCallback::InitiateFederateRestore:
            callJava<kLabelAndFederate>(callbackTarget, env, initiateFederateRestore_methodID, javaText(text),
                                        toJavaHandle(r.handle));
            break;
        case JavaCallback::FederationRestored:
            callJava<kNothing>(callbackTarget, env, federationRestored_methodID);
            break;
        case JavaCallback::FederationNotRestored:
            callJava<kNothing>(callbackTarget, env, federationNotRestored_methodID);
            break;
        case JavaCallback::DiscoverObjectInstance: {
            jstring javaName = javaText(text);
            callJava<kDiscovery>(callbackTarget, env, discoverObjectInstance_methodID, toJavaHandle(r.handle),
                                 toJavaHandle(r.other), javaName);
            break;
        }
        case JavaCallback::ReflectAttributeValues:
            deliverValues(env, r, batch, reflectAttributeValues_methodID);
            break;
        case JavaCallback::RemoveObjectInstance:
            callJava<kRemoval>(callbackTarget, env, removeObjectInstance_methodID, toJavaHandle(r.handle),
                               getByteArray(env, text), nullptr);
            break;
        case JavaCallback::ProvideAttributeValueUpdate: {
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = namesOf(env, r, batch);
            if (names == nullptr) return;
            callJava<kNames>(callbackTarget, env, provideAttributeValueUpdate_methodID, instance, names);
            break;
        }
        case JavaCallback::ReceiveInteraction:
            deliverValues(env, r, batch, receiveInteraction_methodID);
            break;
        case JavaCallback::RequestAttributeOwnershipRelease: {
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = namesOf(env, r, batch);
            if (names == nullptr) return;
            callJava<kNamesAndTag>(callbackTarget, env, requestAttributeOwnershipRelease_methodID, instance, names,
                                   getByteArray(env, text));
            break;
        }
        case JavaCallback::AttributeOwnershipAcquisitionNotification: {
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = namesOf(env, r, batch);
            if (names == nullptr) return;
            // The RTI gives this notification no tag; Java's tag is null.
            callJava<kNamesAndTag>(callbackTarget, env, attributeOwnershipAcquisitionNotification_methodID, instance,
                                   names, nullptr);
            break;
        }
        case JavaCallback::RequestAttributeOwnershipAssumption: {
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = namesOf(env, r, batch);
            if (names == nullptr) return;
            callJava<kNamesAndTag>(callbackTarget, env, requestAttributeOwnershipAssumption_methodID, instance, names,
                                   getByteArray(env, text));
            break;
        }
        case JavaCallback::AttributeOwnershipUnavailable: {
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = namesOf(env, r, batch);
            if (names == nullptr) return;
            callJava<kNames>(callbackTarget, env, attributeOwnershipUnavailable_methodID, instance, names);
            break;
        }
        case JavaCallback::InformAttributeOwnership: {
            const jint instance = toJavaHandle(r.handle);
            const jint owner = r.hasOwner ? toJavaHandle(r.other) : kNoOwner;
            jstring javaName = newNameString(env, batch.entriesOf(r)->name);
            if (javaName == nullptr) return;
            callJava<kOwnership>(callbackTarget, env, informAttributeOwnership_methodID, instance, javaName,
                                 r.ownedByRti, owner);
            break;
        }
    }
}

// Makes the names and values arrays, fills them in the set's order and
// calls Java's `method` with (handle, names, values, tag, order type,
// transport type, null).
void MyFederateAmbassador::deliverValues(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch,
                                         jmethodID method) {
    const jint handle = toJavaHandle(r.handle);
    int count = 0;
    if (!arrayLength(r.line, r.count, count)) return;
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    if (!getStringArrays(env, count, names, values)) return;
    if (!fillNamesAndValues<const char*>(env, SettledEntries(batch, r), names, values, nameStrings, settledName)) {
        return;
    }
    jbyteArray tag = getByteArray(env, batch.text(r.text));
    callJava<kNamesAndValues>(callbackTarget, env, method, handle, names, values, tag, r.orderType, r.transportType,
                              nullptr);
}

jobjectArray MyFederateAmbassador::namesOf(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
    int count = 0;
    if (!arrayLength(r.line, r.count, count)) return nullptr;
    jobjectArray names = getStringArray(env, count);
    if (names == nullptr) return nullptr;
    if (!fillNames<const char*>(env, SettledNames(batch, r), names, nameStrings, settledName)) return nullptr;
    return names;
}

// The batch's storage and the kept classes.

TextSpan CallbackBatch::text(const char* text) {
    if (text == nullptr) return TextSpan{0, -1};
    const std::size_t length = std::strlen(text);
    const auto begin = static_cast<std::uint32_t>(bytes.size());
    bytes.append(text, length + 1);  // with its terminating zero
    return TextSpan{begin, static_cast<std::int32_t>(length)};
}

void CallbackBatch::append(CallbackBatch&& later) {
    const auto entryBase = static_cast<std::uint32_t>(entries.size());
    const auto byteBase = static_cast<std::uint32_t>(bytes.size());
    records.reserve(records.size() + later.records.size());
    entries.reserve(entries.size() + later.entries.size());
    bytes.reserve(bytes.size() + later.bytes.size());
    texts.reserve(texts.size() + later.texts.size());
    for (RecordEntry entry : later.entries) {
        entry.valueBegin += byteBase;
        entries.push_back(entry);
    }
    bytes.append(later.bytes);
    for (RtiText& text : later.texts) texts.push_back(std::move(text));  // the names' addresses stay
    for (CallbackRecord record : later.records) {
        record.first += entryBase;
        if (record.text.length >= 0) record.text.begin += byteBase;
        if (record.otherText.length >= 0) record.otherText.begin += byteBase;
        records.push_back(record);
    }
    later.clear();
}

// Their entries and bytes stay until the batch is cleared.
void CallbackBatch::forget(const void* owner) {
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [owner](const CallbackRecord& record) { return record.owner == owner; }),
                  records.end());
}

void KnownClasses::discovered(RTI::ObjectHandle instance, RTI::ObjectClassHandle objectClass) {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_[instance] = objectClass;
}

void KnownClasses::forget(RTI::ObjectHandle instance) {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.erase(instance);
}

void KnownClasses::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.clear();
}

KeptClass KnownClasses::find(RTI::ObjectHandle instance) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = classes_.find(instance);
    return known != classes_.end() ? KeptClass{true, known->second} : KeptClass{false, 0};
}
