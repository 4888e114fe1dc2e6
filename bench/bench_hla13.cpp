// The road of one update of the HLA 1.3 library (libKelvoran), measured as
// bench.cpp measures the HLA Evolved library's: Java calling the natives of a
// federate joined through them, against the HLA 1.3 stand-in RTI in bare
// mode, beside C++ loops that make the same RTI calls (resolving the names
// on each call, or once), and reflections delivered to the library's
// federate ambassador beside an empty C++ one, one that looks up the names
// and copies names and values, and one that records each reflection during
// the RTI's tick and looks the names up after it, as a C++ federate on an RTI
// that refuses calls from inside its callbacks must. Paths: hla13-update (10 x 16 bytes),
// hla13-update1k, hla13-reflect, hla13-interaction; the command line is
// bench.h's.

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include <RTI.hh>
#include <standin13/Control.h>

#include "bench.h"
#include "hla13_empty_ambassador.h"
#include "joined_adapter.h"

namespace {

using namespace bench;

constexpr const char* kAdapter = "krelvo/orvane/impl/hlaNgCpp/Kelvoran";
constexpr const char* kLoopSignature = "(Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;I[Ljava/lang/String;[[B[BI)J";
constexpr RTI::ObjectHandle kInstance = 1;
constexpr RTI::InteractionClassHandle kInteractionClass = 2;

const char* valueBytes(const std::vector<unsigned char>& value) { return reinterpret_cast<const char*>(value.data()); }

RTI::ULong valueLength(const std::vector<unsigned char>& value) { return static_cast<RTI::ULong>(value.size()); }

// A C++ federate ambassador that does for each reflection the RTI work the
// library does: the class lookup, one name lookup per attribute (each name a
// new text that it frees, as every federate must), and a copy of every name
// and value. In bare mode the stand-in lets it look names up inside the
// callback.
class LookingUpAmbassador : public EmptyHla13Ambassador {
public:
    RTI::RTIambassador* rti = nullptr;
    std::size_t seen = 0;  // bytes of names and values copied, so that no copy can be left out

    void reflectAttributeValues(RTI::ObjectHandle theObject, const RTI::AttributeHandleValuePairSet& theAttributes,
                                const char*) override {
        const RTI::ObjectClassHandle objectClass = rti->getObjectClass(theObject);
        std::vector<std::string> names, values;
        names.reserve(theAttributes.size());
        values.reserve(theAttributes.size());
        for (RTI::ULong i = 0; i < theAttributes.size(); ++i) {
            const std::unique_ptr<char[]> name(rti->getAttributeName(theAttributes.getHandle(i), objectClass));
            names.emplace_back(name.get());
            RTI::ULong length = 0;
            const char* bytes = theAttributes.getValuePointer(i, length);
            values.emplace_back(bytes, bytes + length);
        }
        for (std::size_t i = 0; i < names.size(); ++i) seen += names[i].size() + values[i].size();
    }
};

// The C++ federate ambassador of an RTI that refuses calls from inside its
// callbacks: during the RTI's tick each reflection is recorded (instance,
// tag, handles and values copied); after the tick lookUp() asks for the
// class and for each attribute's name (a new text that it frees), and
// copies names and values as LookingUpAmbassador does.
class RecordingAmbassador : public EmptyHla13Ambassador {
public:
    RTI::RTIambassador* rti = nullptr;
    std::size_t seen = 0;

    void reflectAttributeValues(RTI::ObjectHandle theObject, const RTI::AttributeHandleValuePairSet& theAttributes,
                                const char* theTag) override {
        Reflection reflection{theObject, theTag, {}, {}};
        reflection.handles.reserve(theAttributes.size());
        reflection.values.reserve(theAttributes.size());
        for (RTI::ULong i = 0; i < theAttributes.size(); ++i) {
            reflection.handles.push_back(theAttributes.getHandle(i));
            RTI::ULong length = 0;
            const char* bytes = theAttributes.getValuePointer(i, length);
            reflection.values.emplace_back(bytes, bytes + length);
        }
        recorded.push_back(std::move(reflection));
    }

    void lookUp() {
        for (const Reflection& reflection : recorded) {
            const RTI::ObjectClassHandle objectClass = rti->getObjectClass(reflection.instance);
            std::vector<std::string> names;
            names.reserve(reflection.handles.size());
            for (RTI::AttributeHandle handle : reflection.handles) {
                const std::unique_ptr<char[]> name(rti->getAttributeName(handle, objectClass));
                names.emplace_back(name.get());
            }
            for (std::size_t i = 0; i < names.size(); ++i) seen += names[i].size() + reflection.values[i].size();
        }
        recorded.clear();
    }

private:
    struct Reflection {
        RTI::ObjectHandle instance;
        std::string tag;
        std::vector<RTI::AttributeHandle> handles;
        std::vector<std::string> values;
    };
    std::vector<Reflection> recorded;
};

// An RTI ambassador of the C++ baselines, joined with `federate`; `number`
// becomes the stand-in's number of it (for queued callbacks).
std::unique_ptr<RTI::RTIambassador> joinedRti(RTI::FederateAmbassador& federate, const char* type, int& number) {
    std::unique_ptr<RTI::RTIambassador> rti(new RTI::RTIambassador());
    rti->joinFederationExecution(type, "Bench", &federate);
    number = standin13::ambassadorCount() - 1;
    return rti;
}

struct Bench {
    Options options;
    jobject sender;    // the library's federate that updates and sends
    jobject receiver;  // the library's federate that reflects
    int receiverNumber;
    jclass loops;
    RTI::RTIambassador* rti;  // the C++ baselines' sender, with an empty federate ambassador
    int emptyNumber;
    RTI::RTIambassador* lookingUp;  // the C++ baseline whose federate ambassador looks names up
    int lookingUpNumber;
    RTI::RTIambassador* recording;  // the C++ baseline that looks names up after the RTI's tick
    RecordingAmbassador* recordingAmbassador;
    int recordingNumber;
    std::vector<unsigned char> tag{1, 2, 3, 4};

    template <class Body>
    double each(Body&& body) {
        return median(options.rounds, [&] { return timeLoop(options.count, body); });
    }

    double javaLoop(const char* method, jint handle, const Payload& p) {
        return bench::javaLoop(options, loops, method, kLoopSignature,
                               {jobjectValue(sender), jintValue(handle), jobjectValue(javaNames(p)),
                                jobjectValue(javaValues(p)), jobjectValue(javaBytes(tag))});
    }

    // The tag as the library hands it to the RTI: a zero-terminated copy.
    std::string tagCopy() const { return std::string(tag.begin(), tag.end()); }

    void update(const char* label, const Payload& p) {
        const std::vector<std::string> names = narrowNames(p);
        const auto count = static_cast<RTI::ULong>(names.size());
        const double library = javaLoop("updates", static_cast<jint>(kInstance), p);
        const double resolving = each([&] {
            const RTI::ObjectClassHandle objectClass = rti->getObjectClass(kInstance);
            std::unique_ptr<RTI::AttributeHandleValuePairSet> set(RTI::AttributeSetFactory::create(count));
            for (RTI::ULong i = 0; i < count; ++i) {
                set->add(rti->getAttributeHandle(names[i].c_str(), objectClass), valueBytes(p.values[i]),
                         valueLength(p.values[i]));
            }
            const std::string userTag = tagCopy();
            rti->updateAttributeValues(kInstance, *set, userTag.c_str());
        });
        const RTI::ObjectClassHandle objectClass = rti->getObjectClass(kInstance);
        std::vector<RTI::AttributeHandle> handles;
        for (const auto& name : names) handles.push_back(rti->getAttributeHandle(name.c_str(), objectClass));
        const double resolvedOnce = each([&] {
            std::unique_ptr<RTI::AttributeHandleValuePairSet> set(RTI::AttributeSetFactory::create(count));
            for (RTI::ULong i = 0; i < count; ++i) {
                set->add(handles[i], valueBytes(p.values[i]), valueLength(p.values[i]));
            }
            const std::string userTag = tagCopy();
            rti->updateAttributeValues(kInstance, *set, userTag.c_str());
        });
        printSending(label, library, resolving, resolvedOnce);
    }

    void interaction(const Payload& p) {
        const std::vector<std::string> names = narrowNames(p);
        const auto count = static_cast<RTI::ULong>(names.size());
        const double library = javaLoop("interactions", static_cast<jint>(kInteractionClass), p);
        const double resolving = each([&] {
            std::unique_ptr<RTI::ParameterHandleValuePairSet> set(RTI::ParameterSetFactory::create(count));
            for (RTI::ULong i = 0; i < count; ++i) {
                set->add(rti->getParameterHandle(names[i].c_str(), kInteractionClass), valueBytes(p.values[i]),
                         valueLength(p.values[i]));
            }
            const std::string userTag = tagCopy();
            rti->sendInteraction(kInteractionClass, *set, userTag.c_str());
        });
        std::vector<RTI::ParameterHandle> handles;
        for (const auto& name : names) handles.push_back(rti->getParameterHandle(name.c_str(), kInteractionClass));
        const double resolvedOnce = each([&] {
            std::unique_ptr<RTI::ParameterHandleValuePairSet> set(RTI::ParameterSetFactory::create(count));
            for (RTI::ULong i = 0; i < count; ++i) {
                set->add(handles[i], valueBytes(p.values[i]), valueLength(p.values[i]));
            }
            const std::string userTag = tagCopy();
            rti->sendInteraction(kInteractionClass, *set, userTag.c_str());
        });
        printSending("HLA 1.3: interaction, 5 x 16 bytes", library, resolving, resolvedOnce);
    }

    // Queues options.count reflections of the payload for the ambassador numbered `number`.
    void queueReflections(const Payload& p, int number) const {
        std::shared_ptr<RTI::AttributeHandleValuePairSet> values(
            RTI::AttributeSetFactory::create(static_cast<RTI::ULong>(p.values.size())));
        for (std::size_t i = 0; i < p.values.size(); ++i) {
            values->add(static_cast<RTI::AttributeHandle>(i + 2), valueBytes(p.values[i]), valueLength(p.values[i]));
        }
        // As the RTI delivers it: receive order (1), reliable transport (1).
        standin13::setReceivedContext(*values, 1, 1);
        for (int i = 0; i < options.count; ++i) {
            standin13::queueCallback(
                [values](RTI::FederateAmbassador& federate) {
                    federate.reflectAttributeValues(kInstance, *values, "\1\2\3\4");
                },
                number);
        }
    }

    // ns per reflection of the queued callbacks of the ambassador `number`, delivered by `ticker`.
    double tickAll(const Payload& p, int number, RTI::RTIambassador* ticker) {
        return deliverAll(
            options.rounds, options.count, [&] { queueReflections(p, number); },
            [&] { return ticker->tick(0.0, 0.0) != 0; });
    }

    void reflect(const Payload& p) {
        const double library = javaTicks(options, loops, "(Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;)J", receiver,
                                         [&] { queueReflections(p, receiverNumber); });
        const double empty = tickAll(p, emptyNumber, rti);
        const double looking = tickAll(p, lookingUpNumber, lookingUp);
        const double recorded = deliverAll(
            options.rounds, options.count, [&] { queueReflections(p, recordingNumber); },
            [&] {
                const bool more = recording->tick(0.0, 0.0) != 0;
                recordingAmbassador->lookUp();
                return more;
            });
        printReflecting("HLA 1.3: reflect, 10 x 16 bytes", library, empty, looking);
        printRow("", "RTI -> C++ recording, names after", recorded, library);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = start(argc, argv, KELVORAN_HLA13_LIBRARY);
    standin13::reset();
    standin13::setBare(true);
    jobject sender = joinedAdapter(env, kAdapter, kJoinReturningInt, "sender", "Bench",
                                   newObject("kelvoran/test/hla13/EmptyCallbacks"));
    jobject received = newObject("kelvoran/test/hla13/EmptyCallbacks");
    jobject receiver = joinedAdapter(env, kAdapter, kJoinReturningInt, "receiver", "Bench", received);
    const int receiverNumber = standin13::ambassadorCount() - 1;

    EmptyHla13Ambassador empty;
    int emptyNumber = -1;
    auto rti = joinedRti(empty, "empty", emptyNumber);
    LookingUpAmbassador lookingUpAmbassador;
    int lookingUpNumber = -1;
    auto lookingUp = joinedRti(lookingUpAmbassador, "lookingUp", lookingUpNumber);
    lookingUpAmbassador.rti = lookingUp.get();
    RecordingAmbassador recordingAmbassador;
    int recordingNumber = -1;
    auto recording = joinedRti(recordingAmbassador, "recording", recordingNumber);
    recordingAmbassador.rti = recording.get();

    Bench bench{options,         sender,          receiver,        receiverNumber,
                findClass("kelvoran/test/hla13/Loops"), rti.get(), emptyNumber, lookingUp.get(),
                lookingUpNumber, recording.get(), &recordingAmbassador, recordingNumber};
    if (options.runs("hla13-update")) bench.update("HLA 1.3: update, 10 x 16 bytes", payload(L"attribute", 10, 16));
    if (options.runs("hla13-update1k")) bench.update("HLA 1.3: update, 1 x 1 KiB", payload(L"attribute", 1, 1024));
    if (options.runs("hla13-reflect")) {
        bench.reflect(payload(L"attribute", 10, 16));
        // Every reflection reached Java, and the C++ ambassador copied names and values.
        const jlong reflections =
            env->GetLongField(received, env->GetFieldID(env->GetObjectClass(received), "reflections", "J"));
        check(reflections == static_cast<jlong>(options.rounds + 1) * options.count && lookingUpAmbassador.seen > 0 &&
                  recordingAmbassador.seen > 0,
              "reflections delivered");
    }
    if (options.runs("hla13-interaction")) bench.interaction(payload(L"parameter", 5, 16));
    return 0;
}
