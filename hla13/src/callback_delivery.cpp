// Settling and delivery of the federate ambassador's records: after each RTI
// tick the records it made get the names that Java receives in place of the
// attribute and parameter handles, asked of the RTI (a lookup that throws
// drops the record with the callback diagnostic line); then each settled
// record goes to its own delivery (beside its recording, in the callback's
// file) inside the callback frame, with the arrays of names and values that
// deliveries share.
#include "FederateAmbassador.h"

#include <cstddef>
#include <functional>

#include "callback_sets.h"
#include "conversions.h"
#include "generation.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"
#include "rti_text.h"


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
            const bool parameters = record.parameters;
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
        [](const CallbackBatch& batch) { batch.dropAll("no memory"); });
}

void deliverRecorded(RecordedCallbacks& recorded, const RecordedCallbacks::Tick& tick) {
    recorded.deliver(tick, [](const CallbackBatch& batch, std::size_t index) {
        const CallbackRecord& record = batch.records[index];
        if (record.dropped) return;
        deliverCallback<Hla13Rti>(record.line, [&](JNIEnv* env) { record.deliver(*record.owner, env, record, batch); });
    });
}

// Makes the names and values arrays, fills them in the set's order and
// calls Java's `method` with (handle, names, values, tag, order type,
// transport type, null).
void MyFederateAmbassador::deliverValues(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch,
                                         const ValuesMethod& method, const char* theTag, jint orderType,
                                         jint transportType) {
    const jint handle = toJavaHandle(r.handle);
    int count = 0;
    if (!arrayLength(r.line, r.count, count)) return;
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    if (!getStringArrays(env, count, names, values)) return;
    if (!fillNamesAndValues<const char*>(env, SettledEntries(batch, r), names, values, nameStrings, settledName)) {
        return;
    }
    jbyteArray tag = getByteArray(env, theTag);
    method.call(env, callbackTarget, handle, names, values, tag, orderType, transportType, nullptr);
}

jobjectArray MyFederateAmbassador::namesOf(JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
    int count = 0;
    if (!arrayLength(r.line, r.count, count)) return nullptr;
    jobjectArray names = getStringArray(env, count);
    if (names == nullptr) return nullptr;
    if (!fillNames<const char*>(env, SettledNames(batch, r), names, nameStrings, settledName)) return nullptr;
    return names;
}
