// The shared part of the benchmark programs (bench.h).

#include "bench.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vm_start.h"

namespace bench {

// start() sets this to the started JVM's environment. Every helper below calls through it, so
// start() must run before any of them.
JNIEnv* env = nullptr;

// The check fails either on a false condition or on a pending Java exception. Because of that,
// check(true, what) after a JNI call tests only for an exception. On failure it prints the
// exception, names `what` and exits with status 1.
void check(bool ok, const char* what) {
    if (ok && !env->ExceptionCheck()) return;
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    std::fprintf(stderr, "benchmark setup failed: %s\n", what);
    std::exit(1);
}

jclass findClass(const char* name) {
    jclass cls = env->FindClass(name);
    check(cls != nullptr, name);
    return cls;
}

jobject newObject(const char* className) {
    jclass cls = findClass(className);
    // The class needs a constructor that takes no arguments, because the lookup uses the signature
    // "()V".
    jobject object = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
    check(object != nullptr, className);
    return object;
}

jbyteArray javaBytes(const std::vector<unsigned char>& bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

// Byte b of value i is (b + i) truncated to a byte. For example, payload(L"attribute", 10, 16)
// gives the names attribute0 to attribute9, and value 3 holds the bytes 3 through 18.
Payload payload(const wchar_t* prefix, int count, std::size_t size) {
    Payload p;
    for (int i = 0; i < count; ++i) {
        p.names.push_back(prefix + std::to_wstring(i));
        std::vector<unsigned char> value(size);
        for (std::size_t b = 0; b < size; ++b) value[b] = static_cast<unsigned char>(b + i);
        p.values.push_back(value);
    }
    return p;
}

// Each wide character is copied into one char, which keeps ASCII names such as attribute0
// unchanged.
std::vector<std::string> narrowNames(const Payload& p) {
    std::vector<std::string> names;
    for (const auto& name : p.names) names.emplace_back(name.begin(), name.end());
    return names;
}

jobjectArray javaNames(const Payload& p) {
    const std::vector<std::string> narrow = narrowNames(p);
    jobjectArray names = env->NewObjectArray(static_cast<jsize>(narrow.size()), findClass("java/lang/String"), nullptr);
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        env->SetObjectArrayElement(names, static_cast<jsize>(i), env->NewStringUTF(narrow[i].c_str()));
    }
    return names;
}

jobjectArray javaValues(const Payload& p) {
    // "[B" is the class of byte[], so the result is a byte[][] with one array for each value.
    jobjectArray values = env->NewObjectArray(static_cast<jsize>(p.values.size()), findClass("[B"), nullptr);
    for (std::size_t i = 0; i < p.values.size(); ++i) {
        env->SetObjectArrayElement(values, static_cast<jsize>(i), javaBytes(p.values[i]));
    }
    return values;
}

// A bare argument sets the number of rounds, and a non-number gives at least 1. --only and --count
// take the next argument only if one follows. Unknown options are ignored. After that it starts
// the JVM with a 256 MB initial heap, loads the adapter library and prints the header.
Options start(int argc, char** argv, const char* library) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) != 0) {
            options.rounds = std::max(1, std::atoi(argv[i]));
        } else if (std::strcmp(argv[i], "--no-header") == 0) {
            options.header = false;
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            options.only = argv[++i];
        } else if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
            options.count = std::max(1, std::atoi(argv[++i]));
        }
    }
    env = startJvm(KELVORAN_JAVA_JAR, {{const_cast<char*>("-Xms256m"), nullptr}});
    loadAdapterLibrary(env, library);
    if (options.header) std::printf("%-36s %-34s %10s %9s\n", "path", "", "ns/op", "library/");
    return options;
}

// The arguments are taken by value, so appending options.count as the last argument leaves the
// caller's list unchanged. Each round divides the returned nanoseconds by the count: 2,000,000 ns
// over 10,000 calls gives 200 ns/op. The median of the rounds is returned.
double javaLoop(const Options& options, jclass loops, const char* method, const char* signature,
                std::vector<jvalue> arguments) {
    jmethodID loop = env->GetStaticMethodID(loops, method, signature);
    check(loop != nullptr, method);
    arguments.push_back(jintValue(options.count));
    return median(options.rounds, [&] {
        jlong ns = env->CallStaticLongMethodA(loops, loop, arguments.data());
        check(true, method);
        return static_cast<double>(ns) / options.count;
    });
}

// Callbacks are queued again before each round, outside the timed Java call. The Java tick method
// must take the adapter and return elapsed nanoseconds.
double javaTicks(const Options& options, jclass loops, const char* signature, jobject adapter,
                 const std::function<void()>& queue) {
    jmethodID tick = env->GetStaticMethodID(loops, "tick", signature);
    check(tick != nullptr, "tick");
    return median(options.rounds, [&] {
        queue();
        jlong ns = env->CallStaticLongMethod(loops, tick, adapter);
        check(true, "tick");
        return static_cast<double>(ns) / options.count;
    });
}

jvalue jobjectValue(jobject object) {
    jvalue value;
    value.l = object;
    return value;
}

jvalue jintValue(jint number) {
    jvalue value;
    value.i = number;
    return value;
}

void printRow(const char* path, const char* what, double ns, double library) {
    // The library's own row passes its time twice, so the ratio column is left blank. Every other
    // row prints library / ns: for a library time of 300 against 150, it prints 2.00x.
    if (ns == library) {
        std::printf("%-36s %-34s %10.0f\n", path, what, ns);
    } else {
        std::printf("%-36s %-34s %10.0f %8.2fx\n", path, what, ns, library / ns);
    }
}

void printSending(const char* label, double library, double resolving, double resolvedOnce) {
    printRow(label, "Java -> library -> RTI", library, library);
    printRow("", "C++, names resolved each call", resolving, library);
    printRow("", "C++, handles resolved once", resolvedOnce, library);
}

void printReflecting(const char* label, double library, double empty, double looking) {
    printRow(label, "RTI -> library -> Java method", library, library);
    printRow("", "RTI -> empty C++ ambassador", empty, library);
    printRow("", "RTI -> C++ ambassador, names", looking, library);
}

// The JNI part is the sum of the parts' times, and the rest is whatever remains of library minus
// base. For library 900, base 400 and parts of 100 and 3 x 50, JNI is 250 and the rest is 250.
void printExtra(const char* baseline, double library, double base, const std::vector<Part>& parts) {
    double jni = 0;
    std::string list;
    for (const Part& part : parts) {
        jni += part.ns;
        // Each part's text is limited to 96 bytes, and snprintf cuts off anything longer.
        char item[96];
        if (part.count == 1) {
            std::snprintf(item, sizeof item, "%s %.0f", part.what, part.ns);
        } else {
            std::snprintf(item, sizeof item, "%s %d x %.0f", part.what, part.count, part.ns / part.count);
        }
        if (!list.empty()) list += ", ";
        list += item;
    }
    std::printf("%-36s extra over %s %.0f = JNI %.0f (%s) + the rest %.0f\n", "", baseline, library - base, jni,
                list.c_str(), library - base - jni);
}

}  // namespace bench
