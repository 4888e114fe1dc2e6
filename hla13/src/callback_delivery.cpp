// Settling and delivery of the federate ambassador's records: after each RTI
// tick the records it made get the names that Java receives in place of the
// attribute and parameter handles, asked of the RTI (a lookup that throws
// drops the record with the callback diagnostic line); then each settled
// record's Java arguments are made and its Java method called.
#include "FederateAmbassador.h"

#include <cstddef>
#include <functional>

#include "callback_sets.h"
#include "conversions.h"
#include "generation.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"
#include "rti_text.h"

namespace {

// The owner handed to Java when no federate owns the attribute.
constexpr jint kNoOwner = -1;

// The tag of an attribute-set callback whose Java method takes none.
struct NoTag {};

// Java's call of an attribute-set callback, by what it hands Java as the
// tag: nothing, the RTI's tag (a text), or null.
template <class Method>
void callWithTag(const Method& method, JNIEnv* env, const CallbackTarget& target, jint instance, jobjectArray names,
                 NoTag) {
    method.call(env, target, instance, names);
}
template <class Method>
void callWithTag(const Method& method, JNIEnv* env, const CallbackTarget& target, jint instance, jobjectArray names,
                 const char* tag) {
    method.call(env, target, instance, names, getByteArray(env, tag));
}
template <class Method>
void callWithTag(const Method& method, JNIEnv* env, const CallbackTarget& target, jint instance, jobjectArray names,
                 std::nullptr_t) {
    method.call(env, target, instance, names, nullptr);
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

void MyFederateAmbassador::settle(CallbackRecord& record, CallbackBatch& batch, SettleCache& cache,
                                  RTI::RTIambassador& ticked) noexcept {
    if (record.classLine == 0 && record.nameLine == 0) return;  // a callback without names
    try {
        if (rtiAmbassador != &ticked) {
            // Made outside a tick by an RTI ambassador that is no longer
            // ticked: nothing says it still answers.
            record.dropped = true;
            Hla13Rti::callbackDiagnostic(record.line, "its RTI ambassador is no longer the adapter's");
            return;
        }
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

void settleRecorded(RecordedCallbacks& recorded, RTI::RTIambassador& rti) noexcept {
    recorded.settle(
        [&](CallbackBatch& batch) {
            MyFederateAmbassador::SettleCache cache;
            for (CallbackRecord& record : batch.records) record.owner->settle(record, batch, cache, rti);
        },
        [](CallbackBatch& batch) { batch.dropAll(); });
}

void deliverRecorded(RecordedCallbacks& recorded, const RecordedCallbacks::Tick& tick) noexcept {
    recorded.deliver(tick, [](const CallbackBatch& batch, std::size_t index) {
        const CallbackRecord& record = batch.records[index];
        if (record.dropped) return;
        deliverCallback<Hla13Rti>(record.line, [&](JNIEnv* env) { record.owner->deliver(env, record, batch); });
    });
}

// Makes the names and values arrays, fills them in the set's order and
// calls Java's `method` with (handle, names, values, tag, order type,
// transport type, null).
template <class Method>
void MyFederateAmbassador::deliverValues(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch,
                                         const Method& method) {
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
    method.call(env, callbackTarget, handle, names, values, tag, r.orderType, r.transportType, nullptr);
}

// The tag is made once the names are.
template <class Method, class Tag>
void MyFederateAmbassador::deliverNames(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch,
                                        const Method& method, Tag tag) {
    const jint instance = toJavaHandle(r.handle);
    jobjectArray names = namesOf(env, r, batch);
    if (names == nullptr) return;
    callWithTag(method, env, callbackTarget, instance, names, tag);
}

// Delivery: Java's arguments from a settled record, then its Java method.
void MyFederateAmbassador::deliver(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
    const char* const text = batch.text(r.text);
    switch (r.callback) {
        case JavaCallback::SynchronizationPointRegistrationSucceeded:
            methods.synchronizationPointRegistrationSucceeded.call(env, callbackTarget, javaText(text));
            break;
        case JavaCallback::SynchronizationPointRegistrationFailed:
            methods.synchronizationPointRegistrationFailed.call(env, callbackTarget, javaText(text));
            break;
        case JavaCallback::AnnounceSynchronizationPoint: {
            jstring javaLabel = javaText(text);
            jbyteArray javaTag = getByteArray(env, batch.text(r.otherText));
            methods.announceSynchronizationPoint.call(env, callbackTarget, javaLabel, javaTag);
            break;
        }
        case JavaCallback::FederationSynchronized:
            methods.federationSynchronized.call(env, callbackTarget, javaText(text));
            break;
        case JavaCallback::InitiateFederateSave:
            methods.initiateFederateSave.call(env, callbackTarget, javaText(text));
            break;
        case JavaCallback::FederationSaved:
            methods.federationSaved.call(env, callbackTarget);
            break;
        case JavaCallback::FederationNotSaved:
            methods.federationNotSaved.call(env, callbackTarget);
            break;
        case JavaCallback::RequestFederationRestoreSucceeded:
            methods.requestFederationRestoreSucceeded.call(env, callbackTarget, javaText(text));
            break;
        case JavaCallback::RequestFederationRestoreFailed: {
            jstring javaLabel = javaText(text);
            jstring javaReason = javaText(batch.text(r.otherText));
            methods.requestFederationRestoreFailed.call(env, callbackTarget, javaLabel, javaReason);
            break;
        }
        case JavaCallback::FederationRestoreBegun:
            methods.federationRestoreBegun.call(env, callbackTarget);
            break;
        case JavaCallback::InitiateFederateRestore:
            methods.initiateFederateRestore.call(env, callbackTarget, javaText(text), toJavaHandle(r.handle));
            break;
        case JavaCallback::FederationRestored:
            methods.federationRestored.call(env, callbackTarget);
            break;
        case JavaCallback::FederationNotRestored:
            methods.federationNotRestored.call(env, callbackTarget);
            break;
        case JavaCallback::DiscoverObjectInstance: {
            jstring javaName = javaText(text);
            methods.discoverObjectInstance.call(env, callbackTarget, toJavaHandle(r.handle), toJavaHandle(r.other),
                                                javaName);
            break;
        }
        case JavaCallback::ReflectAttributeValues:
            deliverValues(env, r, batch, methods.reflectAttributeValues);
            break;
        case JavaCallback::RemoveObjectInstance:
            methods.removeObjectInstance.call(env, callbackTarget, toJavaHandle(r.handle), getByteArray(env, text),
                                              nullptr);
            break;
        case JavaCallback::ProvideAttributeValueUpdate:
            deliverNames(env, r, batch, methods.provideAttributeValueUpdate, NoTag{});
            break;
        case JavaCallback::ReceiveInteraction:
            deliverValues(env, r, batch, methods.receiveInteraction);
            break;
        case JavaCallback::RequestAttributeOwnershipRelease:
            deliverNames(env, r, batch, methods.requestAttributeOwnershipRelease, text);
            break;
        case JavaCallback::AttributeOwnershipAcquisitionNotification:
            // The RTI gives this notification no tag; Java's tag is null.
            deliverNames(env, r, batch, methods.attributeOwnershipAcquisitionNotification, nullptr);
            break;
        case JavaCallback::RequestAttributeOwnershipAssumption:
            deliverNames(env, r, batch, methods.requestAttributeOwnershipAssumption, text);
            break;
        case JavaCallback::AttributeOwnershipUnavailable:
            deliverNames(env, r, batch, methods.attributeOwnershipUnavailable, NoTag{});
            break;
        case JavaCallback::InformAttributeOwnership: {
            const jint instance = toJavaHandle(r.handle);
            const jint owner = r.hasOwner ? toJavaHandle(r.other) : kNoOwner;
            jstring javaName = newNameString(env, batch.entriesOf(r)->name);
            if (javaName == nullptr) return;
            methods.informAttributeOwnership.call(env, callbackTarget, instance, javaName, r.ownedByRti, owner);
            break;
        }
    }
}

jobjectArray MyFederateAmbassador::namesOf(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
    int count = 0;
    if (!arrayLength(r.line, r.count, count)) return nullptr;
    jobjectArray names = getStringArray(env, count);
    if (names == nullptr) return nullptr;
    if (!fillNames<const char*>(env, SettledNames(batch, r), names, nameStrings, settledName)) return nullptr;
    return names;
}
