// The generation-independent part of the handle codec: handles cross to Java
// as byte arrays holding the RTI's own encoding of the handle, and come back
// through the RTI ambassador's decode services. The invalid handle crosses as
// null. Each library puts a typed front on these templates, giving the word
// of each handle type for the diagnostic lines.
//
// `Generation` names the RTI's exception base class and its text as the
// clauses do (see clauses.h), and besides:
//   using CouldNotEncode = ...;          the exception of a handle's
//                                        encode(buffer, size)
//   static constexpr bool kInvalidHandleLine   whether encoding an invalid
//                                        handle writes a diagnostic line
#pragma once

#include <iostream>
#include <string>
#include <utility>

#include <jni.h>

#include "kelvoran/encoded_bytes.h"
#include "kelvoran/java_exceptions.h"
#include "kelvoran/java_values.h"
#include "kelvoran/jni_env.h"
#include "kelvoran/wrappers.h"

namespace codec {

// The diagnostic line of a handle of the type `word` that cannot be encoded,
// for the reason `text`.
inline void reportUnencodable(const char* word, const std::string& text) {
    std::cerr << "Internal Exception in FederateAmbassador callback. Failed to encode " << word << ": \"" << text
              << "\"" << std::endl;
}

// Whether encoding writes its diagnostic lines ("Internal Exception in
// FederateAmbassador callback. Failed to encode ..."), or leaves the report
// to the caller's Java exception.
enum class EncodeLines { Written, None };

// Encodes `handle` (through its encode(buffer, size), see encodedBytes);
// null for an invalid handle. When the handle cannot be encoded, writes the
// diagnostic line (unless `lines` is None), sets `failed` and `text`, and
// returns null.
template <class Generation, class Handle>
jbyteArray encode(JNIEnv* env, const Handle& handle, const char* word, bool& failed, std::string& text,
                  EncodeLines lines = EncodeLines::Written) {
    if (!handle.isValid()) {
        if (Generation::kInvalidHandleLine && lines == EncodeLines::Written) {
            std::cerr << "Internal Exception in FederateAmbassador callback. Failed to encode " << word
                      << ", invalid handle" << std::endl;
        }
        return nullptr;
    }
    try {
        return encodedBytes(env, handle);
    } catch (const typename Generation::CouldNotEncode& e) {
        text = Generation::text(e);
        failed = true;
        if (lines == EncodeLines::Written) reportUnencodable(word, text);
        return nullptr;
    }
}

// For callbacks: null for an invalid handle, and null with a diagnostic line
// when the handle cannot be encoded.
template <class Generation, class Handle>
jbyteArray encode(JNIEnv* env, const Handle& handle, const char* word) {
    bool failed = false;
    std::string text;
    return encode<Generation>(env, handle, word, failed, text);
}

// For natives returning a handle the RTI just gave them: as encode(), but a
// handle that cannot be encoded also raises RTIinternalError "CouldNotEncode: "
// and stops the native (JavaExceptionPending), since the caller must learn
// that the service succeeded. `lines` None leaves out the diagnostic lines,
// for a library whose natives write no callback lines.
template <class Generation, class Handle>
jbyteArray encodeResult(const Handle& handle, const char* word, EncodeLines lines = EncodeLines::Written) {
    bool failed = false;
    std::string text;
    jbyteArray bytes = encode<Generation>(getThisTreadsEnv(), handle, word, failed, text, lines);
    if (failed) {
        throwInternalJavaException("CouldNotEncode", text);
        throw JavaExceptionPending{};
    }
    if (bytes == nullptr && handle.isValid()) throw JavaExceptionPending{};  // the VM could not make the array
    return bytes;
}

// Copies the Java bytes into the RTI's buffer type `Data` and returns
// decode(copy). Null bytes raise NullPointerException and stop the native
// with JavaExceptionPending, without calling the RTI; what decode throws
// passes to the caller.
template <class Data, class Decode>
auto decode(JNIEnv* env, jbyteArray bytes, Decode&& decode) -> decltype(decode(std::declval<const Data&>())) {
    requireNonNull(env, bytes, "handle");
    ByteArrayCopy<Data> copy(env, bytes);
    if (!copy.valid) throw JavaExceptionPending{};
    return decode(copy.c_data());
}

}  // namespace codec
