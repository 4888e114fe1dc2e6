// The copy check of one native, shared by the libraries' tests: the native
// runs under the copy spy (jni_spy.h) with its ordinary arguments, and then
// with each parameter that holds Java strings or arrays replaced, in turn,
// by empty ones and by ones longer than any buffer that the libraries keep
// on the stack; every copy it makes must take the whole string or array.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <jni.h>

namespace kt {

// The long lengths: a string of kLongString units (more than the 128 units
// a string copy keeps on the stack, and its modified UTF-8 bytes more than
// the 256 of a name's bytes), byte arrays of kLongBytes bytes (more than the
// 256 bytes of a tag, handle or time copy, more than the 2048 bytes that
// values share on the stack, and a heap block of its own), int arrays of
// kLongInts ints.
constexpr jsize kLongString = 300;
constexpr jsize kLongBytes = 5000;
constexpr jsize kLongInts = 300;

// The lengths at the edges of those stack buffers: each buffer's own length
// and one beyond. Byte arrays: 255 and 256 (a tag with its added zero byte
// fills the 256 bytes of its copy, or needs one more), 256 and 257 (handle
// bytes and times, copied as they are), 2048 and 2049 (values). Strings, of
// 7-bit units: 128 and 129 (the units a string copy keeps on the stack),
// 255 and 256 (a name's bytes with their terminating zero).
const std::vector<jsize>& edgeBytes();
const std::vector<jsize>& edgeUnits();

// A Java string of `length` units, ASCII and not (one, two and three bytes
// of modified UTF-8 in turn), and a byte array of `length` bytes, every byte
// value among them.
jstring sizedString(jsize length);
jbyteArray sizedBytes(jsize length);

// One call of the native, and what the spy saw.
struct CopyRun {
    std::string what;    // "ordinary arguments", "parameter 2 empty", "parameter 2 long", "parameter 2 of 256"
    int parameter = -1;  // the parameter replaced; -1 for none
    bool empty = false;
    jsize edge = -1;  // the length of a run at a buffer's edge (edgeBytes, edgeUnits); -1 for the others
    int strings = 0;  // the copies seen
    int byteArrays = 0;
    int intArrays = 0;
    int copiesOfTheReplacement = 0;  // copies of the replacing string or array or of its elements
};

// Checks the copies of the native of JNI signature `signature`: calls it
// once unwatched (the VM links a native on its first call, copying strings
// of its own through the same function table), then watched with
// `ordinary()` and with each parameter of type String, byte[], int[],
// byte[][], String[] or Object[] (of strings or of byte arrays, as the
// ordinary argument's first element shows) replaced as above, and by
// strings and byte arrays of each edge length (int arrays are copied to the
// heap: no edge), the others ordinary. The sanitizer build runs the same
// calls, so a copy that writes or reads past a stack buffer's end at its
// edge is caught there. `prepare` runs before each call, `call` makes it in the test's
// own way; the Java exception it leaves is dropped. Each watched call must
// copy only whole strings and arrays and copy something, and one with long
// data must copy the long data. Returns the runs, for further checks.
std::vector<CopyRun> expectEveryCopyWhole(const std::string& signature, const std::function<void()>& prepare,
                                          const std::function<std::vector<jvalue>()>& ordinary,
                                          const std::function<void(const std::vector<jvalue>&)>& call);

}  // namespace kt
