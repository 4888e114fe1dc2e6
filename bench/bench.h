// What the benchmark programs of the three libraries share (runner.cpp): the
// started JVM, Java data made from C++ payloads, the timing (median of several
// rounds after a warm-up), the Java loop runner and the printer of the rows.
// Each library has a program of its own (bench.cpp, bench_dlc.cpp,
// bench_hla13.cpp), since the RTI headers of its interface clash with the
// others' on the include path.
#pragma once

#include <cstring>
#include <cstdlib>
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// The JNI environment of the started JVM.
extern JNIEnv* env;

// Exits the process with a message when `ok` is false or a Java exception is pending.
void check(bool ok, const char* what);
jclass findClass(const char* name);
// A new object of `className` made by its constructor without arguments.
jobject newObject(const char* className);
jbyteArray javaBytes(const std::vector<unsigned char>& bytes);

// One set of named values: what an update or an interaction carries.
struct Payload {
    std::vector<std::wstring> names;
    std::vector<std::vector<unsigned char>> values;
};

// The bytes of value i, for a map entry that refers to them as the library's
// entries refer to its copies of the Java values (setDataPointer takes them
// as non-const; the RTI does not write them).
inline void* bytesOf(const Payload& p, std::size_t i) { return const_cast<unsigned char*>(p.values[i].data()); }

// Bytes handed to the RTI the way the library hands handle bytes and tags:
// a copy on the stack (with a zero byte after a tag) that the RTI's buffer
// `Data` refers to.
template <class Data>
struct StackBytes {
    StackBytes(const std::vector<unsigned char>& source, bool zeroByte) {
        if (source.size() + 1 > sizeof bytes) std::abort();
        std::memcpy(bytes, source.data(), source.size());
        bytes[source.size()] = 0;
        data.setDataPointer(bytes, source.size() + (zeroByte ? 1 : 0));
    }
    StackBytes(const StackBytes&) = delete;
    StackBytes& operator=(const StackBytes&) = delete;

    unsigned char bytes[64];
    Data data;
};

// `count` names prefix0, prefix1, ... with values of `size` bytes.
Payload payload(const wchar_t* prefix, int count, std::size_t size);
// The names as Java strings, narrowed as the HLA 1.3 interface takes them.
std::vector<std::string> narrowNames(const Payload& p);
jobjectArray javaNames(const Payload& p);
jobjectArray javaValues(const Payload& p);

// Median of `rounds` measurements of ns per operation, after one warm-up round.
template <class NsPerOp>
double median(int rounds, NsPerOp&& nsPerOp) {
    nsPerOp();
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) samples.push_back(nsPerOp());
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Median ns per callback of `rounds` measurements, after one warm-up round:
// each round queue() queues `count` callbacks, then deliver() is called until
// it answers that it delivered none.
template <class Queue, class Deliver>
double deliverAll(int rounds, int count, Queue&& queue, Deliver&& deliver) {
    return median(rounds, [&] {
        queue();
        const auto start = Clock::now();
        while (deliver()) {
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / count;
    });
}

template <class Body>
double timeLoop(int count, Body&& body) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) body();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / count;
}

// The command line: kelvoran_bench[_dlc|_hla13] [rounds] [--only PATH] [--count N] [--no-header]
// (rounds: measured rounds, default 7; the options in any order)
struct Options {
    int rounds = 7;
    int count = 100000;
    std::string only;
    bool header = true;
    bool runs(const char* path) const { return only.empty() || only == path; }
};

// Reads the command line, starts the JVM, loads the adapter library at
// `library` into it and prints the table's header (unless --no-header).
Options start(int argc, char** argv, const char* library);

// Median ns per call of the static Java loop `method` of `loops`, which
// takes `arguments` and then the number of calls, makes them and returns
// the nanoseconds they took.
double javaLoop(const Options& options, jclass loops, const char* method, const char* signature,
                std::vector<jvalue> arguments);

// Median ns per reflection of the library's tick: `queue` queues
// options.count reflections for the library's ambassador, then the static
// `tick` of `loops` (which takes `adapter` and returns the nanoseconds of one
// tick) delivers them.
double javaTicks(const Options& options, jclass loops, const char* signature, jobject adapter,
                 const std::function<void()>& queue);

jvalue jobjectValue(jobject object);
jvalue jintValue(jint value);

// One row of the table: the path's label (empty under the first row), what
// was measured, its ns per operation and, for a baseline, the ratio of the
// library's ns to it.
void printRow(const char* path, const char* what, double ns, double library);

// The three rows of an update or interaction path.
void printSending(const char* label, double library, double resolving, double resolvedOnce);
// The three rows of a reflection path.
void printReflecting(const char* label, double library, double empty, double looking);

// One group of the JNI calls that the library makes for one operation:
// `count` times the same calls, `ns` for all of them.
struct Part {
    const char* what;
    int count;
    double ns;
};

// "extra over <baseline> X = JNI Y (part n x each, ...) + the rest Z".
void printExtra(const char* baseline, double library, double base, const std::vector<Part>& parts);

}  // namespace bench
