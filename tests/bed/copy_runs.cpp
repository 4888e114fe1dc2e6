/*
 * Builds the runs and the replacement arguments for the copy check, and drives it.
 * expectEveryCopyWhole first calls the native once, unwatched, and uses holds on the ordinary
 * arguments to learn what each parameter carries. It then lists an ordinary run and, for each
 * parameter, empty, long and edge-length runs, and applies drops those whose kind the parameter
 * cannot take. Each remaining run gets fresh arguments from ordinary() in a local frame of its
 * own, with one argument swapped for replacement's output. A CopySpy counts the copies, and
 * through copied the copies of the replacing objects, into the returned CopyRun.
 */
#include "copy_runs.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jni_spy.h"
#include "jvm.h"
#include "sweep.h"

namespace kt {

// Cycles through units of one, two and three modified UTF-8 bytes: a length of 4 gives x, é, €, x,
// which is 1 + 2 + 3 + 1 = 7 bytes.
jstring sizedString(jsize length) {
    static const char16_t units[] = {u'x', u'\u00e9', u'\u20ac'};
    std::u16string text;
    for (jsize i = 0; i < length; ++i) text += units[i % 3];
    return str16(text);
}

const std::vector<jsize>& edgeBytes() {
    static const std::vector<jsize> lengths = {255, 256, 257, 2048, 2049};
    return lengths;
}

const std::vector<jsize>& edgeUnits() {
    static const std::vector<jsize> lengths = {128, 129, 255, 256};
    return lengths;
}

jbyteArray sizedBytes(jsize length) {
    std::vector<std::uint8_t> values(static_cast<std::size_t>(length));
    // The value is i * 131 + 7 truncated to 8 bits. 131 is odd, so any 256 consecutive indices
    // give all 256 byte values; index 0 gives 7 and index 1 gives 138.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(i * 131 + 7);
    return bytes(values);
}

namespace {

// Holds 1, 2, 3 and so on. For a zero length no region is set and the array stays empty.
jintArray sizedInts(jsize length) {
    std::vector<jint> values(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<jint>(i + 1);
    jintArray array = env()->NewIntArray(length);
    if (length > 0) env()->SetIntArrayRegion(array, 0, length, values.data());
    return array;
}


// What a parameter holds for the copies: a string, a byte array, an int
// array, or an array of strings or of byte arrays; nothing copied otherwise.
enum class Holds { Nothing, String, Bytes, Ints, Strings, ByteArrays };

// `type` is the parameter's JNI descriptor. For Object[] only element 0 of the ordinary argument
// decides: a String gives Strings and a byte[] gives ByteArrays. A null element, an empty or null
// array, or anything else gives Nothing.
Holds holds(const std::string& type, jobject ordinary) {
    if (type == "Ljava/lang/String;") return Holds::String;
    if (type == "[B") return Holds::Bytes;
    if (type == "[I") return Holds::Ints;
    if (type == "[[B") return Holds::ByteArrays;
    if (type == "[Ljava/lang/String;") return Holds::Strings;
    if (type != "[Ljava/lang/Object;" || ordinary == nullptr) return Holds::Nothing;
    JNIEnv* e = env();
    auto array = static_cast<jobjectArray>(ordinary);
    if (e->GetArrayLength(array) == 0) return Holds::Nothing;
    jobject first = e->GetObjectArrayElement(array, 0);
    jclass stringClass = e->FindClass("java/lang/String");
    jclass bytesClass = e->FindClass("[B");
    const Holds result = first == nullptr                      ? Holds::Nothing
                         : e->IsInstanceOf(first, stringClass) ? Holds::Strings
                         : e->IsInstanceOf(first, bytesClass)  ? Holds::ByteArrays
                                                               : Holds::Nothing;
    // Drops the three local references, so that each parameter's check leaves no slots taken in
    // the caller's frame.
    for (jobject ref : {first, static_cast<jobject>(stringClass), static_cast<jobject>(bytesClass)}) {
        e->DeleteLocalRef(ref);
    }
    return result;
}

// A string of `length` 7-bit units, so that its modified UTF-8 bytes are as many.
jstring asciiString(jsize length) { return str(std::string(static_cast<std::size_t>(length), 'e').c_str()); }

// Whether a run's replacement is made for a parameter that holds `what`: an
// edge run only of its own kind (strings or bytes).
bool applies(const CopyRun& run, Holds what) {
    if (what == Holds::Nothing) return false;
    // Ordinary, empty and long runs (edge -1) apply to any held kind. An edge run from edgeUnits,
    // whose text contains " units", applies only to strings, and any other edge run only to byte
    // arrays, so Ints never gets an edge run.
    if (run.edge < 0) return true;
    const bool strings = what == Holds::String || what == Holds::Strings;
    const bool bytes = what == Holds::Bytes || what == Holds::ByteArrays;
    const bool unitsRun = run.what.find(" units") != std::string::npos;
    return unitsRun ? strings : bytes;
}

// A replacement for an argument of the parameter type `type` that holds
// `what`: as many elements as the ordinary argument (one when it has none),
// each string or array empty, long or of the run's edge length. `copied`
// receives the objects whose copies count as copies of the replacement.
jobject replacement(const std::string& type, Holds what, jobject ordinary, const CopyRun& run,
                    std::vector<jobject>& copied) {
    JNIEnv* e = env();
    const bool empty = run.empty;
    // An edge length wins over empty. Otherwise empty gives 0 and a long run gives kLongString or
    // kLongBytes. Edge strings are all 'e', so a 256-unit edge string is exactly 256 modified
    // UTF-8 bytes.
    const jsize stringLength = run.edge >= 0 ? run.edge : empty ? 0 : kLongString;
    const jsize bytesLength = run.edge >= 0 ? run.edge : empty ? 0 : kLongBytes;
    auto newString = [&] { return run.edge >= 0 ? asciiString(stringLength) : sizedString(stringLength); };
    switch (what) {
        case Holds::String:
            copied.push_back(newString());
            return copied.back();
        case Holds::Bytes:
            copied.push_back(sizedBytes(bytesLength));
            return copied.back();
        case Holds::Ints:
            // Int arrays have no edge length: they are either empty or kLongInts long.
            copied.push_back(sizedInts(empty ? 0 : kLongInts));
            return copied.back();
        case Holds::Strings:
        case Holds::ByteArrays: {
            // Keeps the ordinary argument's element count, with at least one element, so a null or
            // empty String[] still carries one replaced string.
            jsize count = ordinary == nullptr ? 0 : e->GetArrayLength(static_cast<jarray>(ordinary));
            if (count == 0) count = 1;
            // The array's own type: String[] and byte[][] as declared, Object[] for Object[].
            const std::string elementType = type.substr(1);
            // "[Ljava/lang/String;" leaves "Ljava/lang/String;", which is trimmed to
            // "java/lang/String" for FindClass. "[[B" leaves "[B", which FindClass takes as it is.
            jclass elementClass =
                e->FindClass(elementType[0] == 'L' ? elementType.substr(1, elementType.size() - 2).c_str()
                                                   : elementType.c_str());
            jobjectArray array = e->NewObjectArray(count, elementClass, nullptr);
            e->DeleteLocalRef(elementClass);
            for (jsize i = 0; i < count; ++i) {
                jobject element = what == Holds::Strings ? static_cast<jobject>(newString())
                                                         : static_cast<jobject>(sizedBytes(bytesLength));
                e->SetObjectArrayElement(array, i, element);
                // Each element is recorded in copied, not the array, so copiesOfTheReplacement
                // counts copies taken from the elements.
                copied.push_back(element);
            }
            return array;
        }
        case Holds::Nothing:
            break;
    }
    // Reached only for Nothing, which applies already keeps from being replaced.
    return nullptr;
}

}  // namespace

std::vector<CopyRun> expectEveryCopyWhole(const std::string& signature, const std::function<void()>& prepare,
                                          const std::function<std::vector<jvalue>()>& ordinary,
                                          const std::function<void(const std::vector<jvalue>&)>& call) {
    JNIEnv* e = env();
    const std::vector<std::string> types = signatureParameters(signature);
    const sweep::QuietStderr quiet;
    prepare();
    // What each parameter holds, from the ordinary arguments (the same in every run).
    std::vector<Holds> held;
    // The unwatched first call runs in its own frame, and its exception is taken. If no frame can
    // be pushed, held stays empty, every replacing run is skipped below, and only the ordinary run
    // remains.
    if (e->PushLocalFrame(256) == 0) {
        const std::vector<jvalue> arguments = ordinary();
        // holds reads the argument only for an Object[] type, so a primitive's jvalue is never
        // used as a reference.
        for (std::size_t k = 0; k < types.size(); ++k) held.push_back(holds(types[k], arguments[k].l));
        call(arguments);
        takeException();
        e->PopLocalFrame(nullptr);
    }

    // Each parameter adds 2 + 5 + 4 = 11 runs, so a native of two parameters lists 1 + 22 = 23
    // runs before applies filters them.
    std::vector<CopyRun> runs = {{"ordinary arguments"}};
    for (std::size_t k = 0; k < types.size(); ++k) {
        for (const bool empty : {true, false}) {
            const std::string what = "parameter " + std::to_string(k) + (empty ? " empty" : " long");
            runs.push_back({what, static_cast<int>(k), empty});
        }
        for (const jsize length : edgeBytes()) {
            runs.push_back({"parameter " + std::to_string(k) + " of " + std::to_string(length) + " bytes",
                            static_cast<int>(k), false, length});
        }
        for (const jsize length : edgeUnits()) {
            runs.push_back({"parameter " + std::to_string(k) + " of " + std::to_string(length) + " units",
                            static_cast<int>(k), false, length});
        }
    }
    std::vector<CopyRun> made;
    // run is a reference so that the counts written below stay in the run copied into made.
    for (CopyRun& run : runs) {
        if (run.parameter >= 0 && (static_cast<std::size_t>(run.parameter) >= held.size() ||
                                   !applies(run, held[static_cast<std::size_t>(run.parameter)]))) {
            continue;
        }
        prepare();
        // A failed frame ends the check with the runs made so far, after prepare has already run
        // for this run.
        if (e->PushLocalFrame(256) != 0) {
            ADD_FAILURE() << "no local frame";
            return made;
        }
        std::vector<jvalue> arguments = ordinary();
        std::vector<jobject> copied;
        if (run.parameter >= 0) {
            const auto k = static_cast<std::size_t>(run.parameter);
            const Holds what = held[k];
            arguments[k].l = replacement(types[k], what, arguments[k].l, run, copied);
            // Global references: the spy compares them inside the native's own frame.
            for (jobject& object : copied) object = e->NewGlobalRef(object);
        }
        SCOPED_TRACE(run.what);
        {
            CopySpy spy;
            // The replacing objects are distinct, so each spied copy adds at most one.
            spy.atCopy = [&](const CopySpy::Copy& copy) {
                for (jobject object : copied) {
                    if (e->IsSameObject(copy.source, object)) ++run.copiesOfTheReplacement;
                }
            };
            call(arguments);
            // The counts are read inside the block, while the spy still exists.
            run.strings = spy.strings;
            run.byteArrays = spy.byteArrays;
            run.intArrays = spy.intArrays;
            EXPECT_TRUE(spy.everyCopyWhole());
        }
        takeException();
        // A native that throws must still have copied something, because its exception is simply
        // dropped.
        EXPECT_GT(run.strings + run.byteArrays + run.intArrays, 0) << "the native copies nothing";
        // Empty runs are exempt, so a native may skip copying an empty string or array.
        if (run.parameter >= 0 && !run.empty) {
            EXPECT_GT(run.copiesOfTheReplacement, 0) << "the replacing data is not copied";
        }
        // copied now holds global references, which replaced the local ones at creation. Only
        // these are deleted here; the locals go with the frame.
        for (jobject object : copied) e->DeleteGlobalRef(object);
        e->PopLocalFrame(nullptr);
        // Skipped runs are absent from made, so its length depends on the parameters' kinds.
        made.push_back(run);
    }
    return made;
}

}  // namespace kt
