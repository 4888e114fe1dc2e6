// The road of one update of the DLC library (libKelvoranDLC), measured as
// bench.cpp measures the HLA Evolved library's: Java calling the natives of a
// federate joined through them, against the DLC stand-in RTI in bare mode,
// beside C++ loops that make the same RTI calls (resolving the names on each
// call, or once), and reflections delivered to the library's federate
// ambassador beside an empty C++ one and one that looks up the names and
// copies names and values. Paths: dlc-update (10 x 16 bytes), dlc-update1k,
// dlc-reflect, dlc-interaction; the command line is bench.h's.

#include <jni.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <RTI/RTI1516.h>
#include <standin1516/Control.h>

#include "bench.h"
#include "dlc_empty_ambassador.h"
#include "joined_adapter.h"

namespace {

using namespace bench;

using Bytes = StackBytes<rti1516::VariableLengthData>;

constexpr const char* kAdapter = "krelvo/orvane/impl/hlaDlcCpp/Kelvoran";
constexpr const char* kLoopSignature = "(Lkrelvo/orvane/impl/hlaDlcCpp/Kelvoran;[B[Ljava/lang/String;[[B[BI)J";

// A C++ federate ambassador that does for each reflection the RTI work the
// library does: the class lookup, one name lookup per attribute, and a copy
// of every name and value.
class LookingUpAmbassador : public EmptyDlcAmbassador {
public:
    rti1516::RTIambassador* rti = nullptr;
    std::size_t seen = 0;  // bytes of names and values copied, so that no copy can be left out

    void reflectAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                rti1516::AttributeHandleValueMap const& theAttributeValues,
                                rti1516::VariableLengthData const&, rti1516::OrderType,
                                rti1516::TransportationType) override {
        const rti1516::ObjectClassHandle objectClass = rti->getKnownObjectClassHandle(theObject);
        std::vector<std::string> names, values;
        names.reserve(theAttributeValues.size());
        values.reserve(theAttributeValues.size());
        for (const auto& entry : theAttributeValues) {
            const std::wstring name = rti->getAttributeName(objectClass, entry.first);
            names.emplace_back(name.begin(), name.end());
            const auto* bytes = static_cast<const char*>(entry.second.data());
            values.emplace_back(bytes, bytes + entry.second.size());
        }
        for (std::size_t i = 0; i < names.size(); ++i) seen += names[i].size() + values[i].size();
    }
};

// An RTI ambassador of the C++ baselines, joined with `federate`; `number`
// becomes the stand-in's number of it (for queued callbacks).
std::unique_ptr<rti1516::RTIambassador> joinedRti(rti1516::FederateAmbassador& federate, const wchar_t* type,
                                                  int& number) {
    rti1516::RTIambassadorFactory factory;
    std::vector<std::wstring> arguments;
    auto created = factory.createRTIambassador(arguments);
    std::unique_ptr<rti1516::RTIambassador> rti(created.release());
    number = standin1516::ambassadorCount() - 1;
    rti->joinFederationExecution(type, L"Bench", federate);
    return rti;
}

struct Bench {
    Options options;
    jobject sender;    // the library's federate that updates and sends
    jobject receiver;  // the library's federate that reflects
    int receiverNumber;
    jclass loops;
    rti1516::RTIambassador* rti;  // the C++ baselines' sender, with an empty federate ambassador
    int emptyNumber;
    rti1516::RTIambassador* lookingUp;  // the C++ baseline whose federate ambassador looks names up
    int lookingUpNumber;
    std::vector<unsigned char> tag{1, 2, 3, 4};

    template <class Body>
    double each(Body&& body) {
        return median(options.rounds, [&] { return timeLoop(options.count, body); });
    }

    double javaLoop(const char* method, jbyteArray handle, const Payload& p) {
        return bench::javaLoop(options, loops, method, kLoopSignature,
                               {jobjectValue(sender), jobjectValue(handle), jobjectValue(javaNames(p)),
                                jobjectValue(javaValues(p)), jobjectValue(javaBytes(tag))});
    }

    void update(const char* label, const Payload& p) {
        const auto instanceBytes = standin1516::bytes(standin1516::objectInstanceHandle(1).encode());
        const double library = javaLoop("updates", javaBytes(instanceBytes), p);
        const double resolving = each([&] {
            auto object = rti->decodeObjectInstanceHandle(Bytes(instanceBytes, false).data);
            auto objectClass = rti->getKnownObjectClassHandle(object);
            rti1516::AttributeHandleValueMap map;
            for (std::size_t i = 0; i < p.names.size(); ++i) {
                map[rti->getAttributeHandle(objectClass, p.names[i])].setDataPointer(bytesOf(p, i), p.values[i].size());
            }
            rti->updateAttributeValues(object, map, Bytes(tag, true).data);
        });
        auto object =
            rti->decodeObjectInstanceHandle(Bytes(instanceBytes, false).data);
        auto objectClass = rti->getKnownObjectClassHandle(object);
        std::vector<rti1516::AttributeHandle> handles;
        for (const auto& name : p.names) handles.push_back(rti->getAttributeHandle(objectClass, name));
        const double resolvedOnce = each([&] {
            rti1516::AttributeHandleValueMap map;
            for (std::size_t i = 0; i < handles.size(); ++i) {
                map[handles[i]].setDataPointer(bytesOf(p, i), p.values[i].size());
            }
            rti->updateAttributeValues(object, map, Bytes(tag, true).data);
        });
        printSending(label, library, resolving, resolvedOnce);
    }

    void interaction(const Payload& p) {
        const auto classBytes = standin1516::bytes(standin1516::interactionClassHandle(2).encode());
        const double library = javaLoop("interactions", javaBytes(classBytes), p);
        const double resolving = each([&] {
            auto cls =
                rti->decodeInteractionClassHandle(Bytes(classBytes, false).data);
            rti1516::ParameterHandleValueMap map;
            for (std::size_t i = 0; i < p.names.size(); ++i) {
                map[rti->getParameterHandle(cls, p.names[i])].setDataPointer(bytesOf(p, i), p.values[i].size());
            }
            rti->sendInteraction(cls, map, Bytes(tag, true).data);
        });
        auto cls = rti->decodeInteractionClassHandle(Bytes(classBytes, false).data);
        std::vector<rti1516::ParameterHandle> handles;
        for (const auto& name : p.names) handles.push_back(rti->getParameterHandle(cls, name));
        const double resolvedOnce = each([&] {
            rti1516::ParameterHandleValueMap map;
            for (std::size_t i = 0; i < handles.size(); ++i) {
                map[handles[i]].setDataPointer(bytesOf(p, i), p.values[i].size());
            }
            rti->sendInteraction(cls, map, Bytes(tag, true).data);
        });
        printSending("DLC: interaction, 5 x 16 bytes", library, resolving, resolvedOnce);
    }

    // Queues options.count reflections of the payload for the ambassador numbered `number`.
    void queueReflections(const Payload& p, int number) const {
        auto map = std::make_shared<rti1516::AttributeHandleValueMap>();
        for (std::size_t i = 0; i < p.values.size(); ++i) {
            (*map)[standin1516::attributeHandle(static_cast<long long>(i + 2))] = standin1516::data(p.values[i]);
        }
        auto tag = std::make_shared<rti1516::VariableLengthData>(standin1516::data({1, 2, 3, 4, 0}));
        const auto object = standin1516::objectInstanceHandle(1);
        for (int i = 0; i < options.count; ++i) {
            standin1516::queueCallback(
                [map, tag, object](rti1516::FederateAmbassador& federate) {
                    federate.reflectAttributeValues(object, *map, *tag, rti1516::RECEIVE, rti1516::RELIABLE);
                },
                number);
        }
    }

    // ns per reflection of the queued callbacks of the ambassador `number`, evoked through `evoker`.
    double evokeAll(const Payload& p, int number, rti1516::RTIambassador* evoker) {
        return deliverAll(
            options.rounds, options.count, [&] { queueReflections(p, number); },
            [&] { return evoker->evokeMultipleCallbacks(0.0, 0.0); });
    }

    void reflect(const Payload& p) {
        const double library = javaTicks(options, loops, "(Lkrelvo/orvane/impl/hlaDlcCpp/Kelvoran;)J", receiver,
                                         [&] { queueReflections(p, receiverNumber); });
        const double empty = evokeAll(p, emptyNumber, rti);
        const double looking = evokeAll(p, lookingUpNumber, lookingUp);
        printReflecting("DLC: reflect, 10 x 16 bytes", library, empty, looking);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = start(argc, argv, KELVORAN_DLC_LIBRARY);
    standin1516::reset();
    standin1516::setBare(true);
    jobject sender = joinedAdapter(env, kAdapter, kJoinReturningBytes, "sender", "Bench",
                                   newObject("kelvoran/test/dlc/EmptyCallbacks"));
    jobject received = newObject("kelvoran/test/dlc/EmptyCallbacks");
    jobject receiver = joinedAdapter(env, kAdapter, kJoinReturningBytes, "receiver", "Bench", received);
    const int receiverNumber = standin1516::ambassadorCount() - 1;

    EmptyDlcAmbassador empty;
    int emptyNumber = -1;
    auto rti = joinedRti(empty, L"empty", emptyNumber);
    LookingUpAmbassador lookingUpAmbassador;
    int lookingUpNumber = -1;
    auto lookingUp = joinedRti(lookingUpAmbassador, L"lookingUp", lookingUpNumber);
    lookingUpAmbassador.rti = lookingUp.get();

    Bench bench{options,     sender,          receiver,        receiverNumber, findClass("kelvoran/test/dlc/Loops"),
                rti.get(),   emptyNumber,     lookingUp.get(), lookingUpNumber};
    if (options.runs("dlc-update")) bench.update("DLC: update, 10 x 16 bytes", payload(L"attribute", 10, 16));
    if (options.runs("dlc-update1k")) bench.update("DLC: update, 1 x 1 KiB", payload(L"attribute", 1, 1024));
    if (options.runs("dlc-reflect")) {
        bench.reflect(payload(L"attribute", 10, 16));
        // Every reflection reached Java, and the C++ ambassador copied names and values.
        const jlong reflections =
            env->GetLongField(received, env->GetFieldID(env->GetObjectClass(received), "reflections", "J"));
        check(reflections == static_cast<jlong>(options.rounds + 1) * options.count && lookingUpAmbassador.seen > 0,
              "reflections delivered");
    }
    if (options.runs("dlc-interaction")) bench.interaction(payload(L"parameter", 5, 16));
    return 0;
}
