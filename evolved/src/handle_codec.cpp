#include "handle_codec.h"

#include <iostream>
#include <string>

#include "conversions.h"
#include "java_exceptions.h"
#include "wrappers.h"

namespace {

template <class Handle>
struct HandleTraits;
template <>
struct HandleTraits<rti1516e::ObjectInstanceHandle> {
    static constexpr const char* word = "ObjectInstanceHandle";
};
template <>
struct HandleTraits<rti1516e::FederateHandle> {
    static constexpr const char* word = "FederateHandle";
};
template <>
struct HandleTraits<rti1516e::InteractionClassHandle> {
    static constexpr const char* word = "InteractionClassHandle";
};
template <>
struct HandleTraits<rti1516e::ObjectClassHandle> {
    static constexpr const char* word = "ObjectClassHandle";
};

// Encodes `handle`. On CouldNotEncode writes the diagnostic line, sets
// `failed` and `text`, and returns null.
template <class Handle>
jbyteArray encodeHandle(const Handle& handle, bool& failed, std::string& text) {
    if (!handle.isValid()) return nullptr;
    try {
        return getByteArray(handle.encode());
    } catch (const rti1516e::CouldNotEncode& e) {
        text = toString(e.what());
        failed = true;
        std::cerr << "Internal Exception in FederateAmbassador callback. Failed to encode " << HandleTraits<Handle>::word
                  << ": \"" << text << "\"" << std::endl;
        return nullptr;
    }
}

template <class Handle>
jbyteArray encodeHandle(const Handle& handle) {
    bool failed = false;
    std::string text;
    return encodeHandle(handle, failed, text);
}

template <class Handle>
jbyteArray encodeHandleResult(const Handle& handle) {
    bool failed = false;
    std::string text;
    jbyteArray bytes = encodeHandle(handle, failed, text);
    if (failed) {
        throwInternalJavaException("CouldNotEncode", text);
        throw JavaExceptionPending{};
    }
    if (bytes == nullptr && handle.isValid()) throw JavaExceptionPending{};  // the VM could not make the array
    return bytes;
}

// Copies the Java bytes and hands them to the RTI's decode service.
template <class Decode>
auto decodeHandle(JNIEnv* env, jbyteArray bytes, Decode decode) {
    requireNonNull(env, bytes, "handle");
    JavaByteArrayWrapper copy(env, bytes);
    if (!copy.valid) throw JavaExceptionPending{};
    return decode(copy.c_data());
}

}  // namespace

jbyteArray encode(rti1516e::ObjectInstanceHandle handle) { return encodeHandle(handle); }
jbyteArray encode(rti1516e::FederateHandle handle) { return encodeHandle(handle); }
jbyteArray encode(rti1516e::InteractionClassHandle handle) { return encodeHandle(handle); }
jbyteArray encode(rti1516e::ObjectClassHandle handle) { return encodeHandle(handle); }

jbyteArray encodeResult(rti1516e::ObjectInstanceHandle handle) { return encodeHandleResult(handle); }
jbyteArray encodeResult(rti1516e::FederateHandle handle) { return encodeHandleResult(handle); }
jbyteArray encodeResult(rti1516e::InteractionClassHandle handle) { return encodeHandleResult(handle); }
jbyteArray encodeResult(rti1516e::ObjectClassHandle handle) { return encodeHandleResult(handle); }

rti1516e::ObjectInstanceHandle decodeObjectInstanceHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes) {
    return decodeHandle(env, bytes, [rti](const rti1516e::VariableLengthData& data) {
        return rti->decodeObjectInstanceHandle(data);
    });
}

rti1516e::ObjectClassHandle decodeObjectClassHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes) {
    return decodeHandle(env, bytes, [rti](const rti1516e::VariableLengthData& data) {
        return rti->decodeObjectClassHandle(data);
    });
}

rti1516e::InteractionClassHandle decodeInteractionClassHandle(JNIEnv* env, rti1516e::RTIambassador* rti,
                                                              jbyteArray bytes) {
    return decodeHandle(env, bytes, [rti](const rti1516e::VariableLengthData& data) {
        return rti->decodeInteractionClassHandle(data);
    });
}

rti1516e::FederateHandle decodeFederateHandle(JNIEnv* env, rti1516e::RTIambassador* rti, jbyteArray bytes) {
    return decodeHandle(env, bytes, [rti](const rti1516e::VariableLengthData& data) {
        return rti->decodeFederateHandle(data);
    });
}
