/*
 * Builds the table of the adapter's natives from the list included through the KELVORAN_NATIVE
 * macro, and gives tests three ways to reach them: the Java method through JNI, the exported
 * symbol found with dlsym, and reflection for the parameter names. allNatives parses each
 * signature once into parameter types and a result letter. implementedNatives filters that table
 * by what the library exports, and ordinaryArguments fills one jvalue per parameter.
 * callThroughJava and callExported both return a Result, which isFailureValue judges by the result
 * letter. callExported makes the call only where canCallExported is true.
 */
#include "natives.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include <standin13/Control.h>

#include "jvm.h"

namespace h13 {
namespace {

// The JNI short-name prefix for the adapter class, with its slashes written as underscores; the
// method name is appended to it.
const char kPrefix[] = "Java_krelvo_orvane_impl_hlaNgCpp_Kelvoran_";

}  // namespace

const std::vector<Native>& allNatives() {
    // Built on the first call; later calls return the same vector.
    static const std::vector<Native> natives = [] {
        std::vector<Native> list;
        auto add = [&](const char* name, const char* signature) {
            // Starts with no parameters and 'V'. Both are overwritten below from the signature.
            Native native{name, signature, {}, 'V'};
            const std::string text = signature;
            native.parameters = kt::signatureParameters(text);
            // The result letter is the first character after ')'. For example,
            // "(I[Ljava/lang/String;)[Ljava/lang/String;" gives '[' and "(DD)V" gives 'V'.
            native.result = text[text.find(')') + 1];
            list.push_back(native);
        };
// Each KELVORAN_NATIVE(name, signature) entry of the included list becomes one add call, so the
// table keeps the list's order.
#define KELVORAN_NATIVE(name, signature) add(name, signature);
#include <kelvoran/natives_hla13.inc>
#undef KELVORAN_NATIVE
        return list;
    }();
    return natives;
}

std::vector<Native> implementedNatives() {
    std::vector<Native> implemented;
    for (const Native& native : allNatives()) {
        // A native counts as implemented exactly when its symbol resolves in the library.
        if (nativeSymbol(native.name) != nullptr) implemented.push_back(native);
    }
    return implemented;
}

// Called for the side effect of kt::env(); the returned env is discarded.
void loadLibrary() { kt::env(); }

void* nativeSymbol(const std::string& name) {
    // Opened without the VM, so that test tables can ask before main; the
    // VM's System.load opens the same library later.
    static void* library = dlopen(KELVORAN_HLA13_LIBRARY, RTLD_LAZY);
    // If the library cannot be opened, every lookup gives null, and implementedNatives is then
    // empty.
    if (library == nullptr) return nullptr;
    // The empty name selects JNI_OnLoad. Any other name is looked up after kPrefix, so "tick"
    // becomes Java_krelvo_orvane_impl_hlaNgCpp_Kelvoran_tick.
    return dlsym(library, (name.empty() ? std::string("JNI_OnLoad") : kPrefix + name).c_str());
}

std::vector<jvalue> ordinaryArguments(const Native& native) {
    JNIEnv* env = kt::env();
    std::vector<jvalue> arguments;
    for (const std::string& type : native.parameters) {
        jvalue v{};
        if (type == "I") {
            v.i = 1;
        } else if (type == "D") {
            v.d = 0.0;
        } else if (type == "Z") {
            v.z = JNI_FALSE;
        } else if (type == "Ljava/lang/String;") {
            v.l = kt::str("Name");
        } else if (type == "[Ljava/lang/String;") {
            v.l = kt::strings({"Name"});
        } else if (type == "[[B") {
            v.l = kt::byteArrays({{1}});
        } else if (type == "[B") {
            const std::string time = standin13::encodeTime(1.0);
            v.l = kt::bytes(std::vector<std::uint8_t>(time.begin(), time.end()));
        } else if (type == "[I") {
            // JNI fills a new int array with zeros, so this array holds the single value 0.
            v.l = env->NewIntArray(1);
        } else if (type == "Ljava/lang/Object;") {
            v.l = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
        } else {
            ADD_FAILURE() << "no ordinary argument for " << type;
        }
        // After ADD_FAILURE the zeroed value is still pushed. This keeps arguments index-aligned
        // with native.parameters, which callExported reads by the same index.
        arguments.push_back(v);
    }
    return arguments;
}

// Judged by the native's result letter. A void native has no result, so any call counts. An int
// native fails with -1, a boolean native with false, and any reference or array result with null.
bool Result::isFailureValue(char result) const {
    switch (result) {
        case 'V':
            return true;
        case 'I':
            return value.i == -1;
        case 'Z':
            return value.z == JNI_FALSE;
        default:
            return value.l == nullptr;
    }
}

Result callThroughJava(jobject adapter, const Native& native, const std::vector<jvalue>& arguments) {
    JNIEnv* env = kt::env();
    jclass cls = env->FindClass("krelvo/orvane/impl/hlaNgCpp/Kelvoran");
    // Looked up by the Java name and signature in the list. A list entry that differs from the
    // compiled class gives null here.
    jmethodID method = env->GetMethodID(cls, native.name.c_str(), native.signature.c_str());
    env->DeleteLocalRef(cls);
    Result result;
    // Without the method, the default Result is returned. Its value is all zeros, so an int native
    // reads 0 here, not -1.
    if (method == nullptr) {
        ADD_FAILURE() << "no method " << native.name << native.signature;
        return result;
    }
    // The call variant follows the result letter. The 'A' variants read one jvalue per parameter
    // from arguments.
    switch (native.result) {
        case 'V':
            env->CallVoidMethodA(adapter, method, arguments.data());
            break;
        case 'I':
            result.value.i = env->CallIntMethodA(adapter, method, arguments.data());
            break;
        case 'Z':
            result.value.z = env->CallBooleanMethodA(adapter, method, arguments.data());
            break;
        default:
            result.value.l = env->CallObjectMethodA(adapter, method, arguments.data());
            break;
    }
    // ExceptionCheck clears nothing, so any exception is still pending when this returns. The
    // value in result is whatever the call gave alongside it.
    env->ExceptionCheck();  // the caller looks at the exception
    return result;
}

// True exactly when the x86-64 Linux branch of callExported is compiled. Elsewhere, callExported
// returns an all-zero Result without calling anything.
bool canCallExported() {
#if defined(__x86_64__) && defined(__linux__)
    return true;
#else
    return false;
#endif
}

// On x86-64 Linux, integer and pointer arguments take the integer registers
// (and then the stack) in order, doubles the vector registers in order,
// each class independently of the other; the result comes back in rax. So
// any native of these signatures is called as a function taking all its
// integer-class arguments first, as words, then its doubles.
Result callExported(jobject self, const Native& native, const std::vector<jvalue>& arguments) {
    Result result;
#if defined(__x86_64__) && defined(__linux__)
    loadLibrary();  // the VM has called JNI_OnLoad
    void* symbol = nativeSymbol(native.name);
    if (symbol == nullptr) {
        ADD_FAILURE() << "not exported: " << native.name;
        return result;
    }
    // The first two words are the JNIEnv* and the object, which every JNI native takes before its
    // declared parameters.
    std::vector<std::uintptr_t> words = {reinterpret_cast<std::uintptr_t>(kt::env()),
                                         reinterpret_cast<std::uintptr_t>(self)};
    std::vector<double> doubles;
    // For example, (I[Ljava/lang/String;[B)V with 5, names and a time becomes the words {env,
    // self, 5, names, time} and no doubles. tick's (DD)V becomes the words {env, self} and two
    // doubles.
    for (std::size_t i = 0; i < native.parameters.size(); ++i) {
        const std::string& type = native.parameters[i];
        if (type == "D") {
            doubles.push_back(arguments[i].d);
        } else if (type == "I") {
            // The int passes through uint32_t first, so -2 becomes 0x00000000FFFFFFFE: its 32 bits
            // are zero-extended, not sign-extended to 64.
            words.push_back(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(arguments[i].i)));
        } else if (type == "Z") {
            words.push_back(arguments[i].z);
        } else {
            words.push_back(reinterpret_cast<std::uintptr_t>(arguments[i].l));
        }
    }
    using W = std::uintptr_t;
    // Padded to eight words and two doubles so that the single function type below fits every
    // native. resize also cuts a longer list down to those sizes.
    words.resize(8, 0);
    doubles.resize(2, 0.0);
    // Extra words and doubles are ignored by the callee.
    auto function = reinterpret_cast<W (*)(W, W, W, W, W, W, W, W, double, double)>(symbol);
    // By the convention described above, the first six words go in the integer registers, words 6
    // and 7 on the stack, and the two doubles in the first two vector registers.
    const W raw = function(words[0], words[1], words[2], words[3], words[4], words[5], words[6], words[7],
                           doubles[0], doubles[1]);
    switch (native.result) {
        case 'I':
            // Only the low 32 bits of rax are kept, the width of a jint.
            result.value.i = static_cast<jint>(raw);
            break;
        case 'Z':
            // Only the low byte is kept, the width of a jboolean.
            result.value.z = static_cast<jboolean>(raw);
            break;
        case 'V':
            break;
        default:
            result.value.l = reinterpret_cast<jobject>(raw);
            break;
    }
#else
    (void)self;
    (void)native;
    (void)arguments;
#endif
    return result;
}

std::vector<std::string> parameterNames(const Native& native) {
    JNIEnv* env = kt::env();
    jclass cls = env->FindClass("krelvo/orvane/impl/hlaNgCpp/Kelvoran");
    jmethodID method = env->GetMethodID(cls, native.name.c_str(), native.signature.c_str());
    // The reflected Method gives java.lang.reflect.Parameter objects, whose names come from the
    // compiled class file.
    jobject reflected = env->ToReflectedMethod(cls, method, JNI_FALSE);
    auto parameters = static_cast<jobjectArray>(
        kt::callObject(reflected, "getParameters", "()[Ljava/lang/reflect/Parameter;"));
    std::vector<std::string> names;
    const jsize count = env->GetArrayLength(parameters);
    for (jsize i = 0; i < count; ++i) {
        jobject parameter = env->GetObjectArrayElement(parameters, i);
        auto name = static_cast<jstring>(kt::callObject(parameter, "getName", "()Ljava/lang/String;"));
        names.push_back(kt::render(name));
        // The local references to each name and element are deleted inside the loop, so the frame
        // does not grow with the parameter count.
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(parameter);
    }
    env->DeleteLocalRef(parameters);
    env->DeleteLocalRef(reflected);
    env->DeleteLocalRef(cls);
    return names;
}

}  // namespace h13
