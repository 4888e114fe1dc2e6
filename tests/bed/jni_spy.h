// A spy on the copies that the adapter makes of Java data: GetStringRegion,
// GetByteArrayRegion and GetIntArrayRegion reach the VM through a copy of
// the test thread's JNI function table, which notes each copy on the way:
// its kind, the region asked for, and the real length of the string or the
// array, read through the original table. The libraries check nothing after
// a region copy, which is sound only while every region is the whole source
// (from 0, of the length read from that object: nothing else can raise in a
// region copy); everyCopyWhole() says whether it was. A test may also run
// code of its own at a copy (atCopy), as a Java callback could.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <jni.h>

#include <gtest/gtest.h>

#include "jvm.h"

namespace kt {

// Puts the spy's pass-through for the JNI function `name` into its table.
#define KT_SPY_NESTED(name) \
    table_.name = &Nested<decltype(table_.name)>::template call<&JNINativeInterface_::name>

class CopySpy {
public:
    enum Kind { String, ByteArray, IntArray };
    struct Copy {
        Kind kind;
        int number;          // 1 for the first copy of its kind while the spy is active
        jsize start;         // the region asked for
        jsize length;
        jsize sourceLength;  // the string's or the array's own length
        // The string or the array: a reference of the native's frame, so set
        // only for atCopy, null in `copies`.
        jobject source;

        bool whole() const { return start == 0 && length == sourceLength; }
    };

    // Runs at each copy, before the VM makes it; nothing by default.
    std::function<void(const Copy&)> atCopy;

    std::vector<Copy> copies;  // every copy, in order
    int strings = 0;           // GetStringRegion calls seen
    int byteArrays = 0;        // GetByteArrayRegion calls seen
    int intArrays = 0;         // GetIntArrayRegion calls seen

    CopySpy() {
        JNIEnv* e = env();
        original_ = e->functions;
        table_ = *original_;
        table_.GetStringRegion = &getStringRegion;
        table_.GetByteArrayRegion = &getByteArrayRegion;
        table_.GetIntArrayRegion = &getIntArrayRegion;
        // The VM's own code, run inside these (class loading, exception
        // constructors), copies strings through the same table: its copies
        // are not the adapter's and pass unseen. (The Java methods that the
        // tests call natives through are not among them.)
        KT_SPY_NESTED(FindClass);
        KT_SPY_NESTED(ThrowNew);
        KT_SPY_NESTED(GetMethodID);
        KT_SPY_NESTED(GetFieldID);
        KT_SPY_NESTED(NewObjectV);
        KT_SPY_NESTED(NewObjectA);
        active_ = this;
        e->functions = &table_;
    }
    ~CopySpy() {
        env()->functions = original_;
        active_ = nullptr;
    }
    CopySpy(const CopySpy&) = delete;
    CopySpy& operator=(const CopySpy&) = delete;

    int total() const { return strings + byteArrays + intArrays; }

    // Success when every copy seen took its whole source; otherwise the
    // copies that did not.
    ::testing::AssertionResult everyCopyWhole() const {
        std::string partial;
        for (const Copy& copy : copies) {
            if (copy.whole()) continue;
            partial += std::string("\n  ") + kindName(copy.kind) + " copy " + std::to_string(copy.number) +
                       ": region " + std::to_string(copy.start) + " + " + std::to_string(copy.length) + " of " +
                       std::to_string(copy.sourceLength);
        }
        if (partial.empty()) return ::testing::AssertionSuccess() << copies.size() << " whole copies";
        return ::testing::AssertionFailure() << "copies of less or more than their source:" << partial;
    }

    static const char* kindName(Kind kind) {
        return kind == String ? "string" : kind == ByteArray ? "byte array" : "int array";
    }

private:
    // A function of the original table, called with the spy looking away.
    template <class Function>
    struct Nested;
    template <class R, class... A>
    struct Nested<R(JNICALL*)(JNIEnv*, A...)> {
        template <R(JNICALL* JNINativeInterface_::*member)(JNIEnv*, A...)>
        static R JNICALL call(JNIEnv* e, A... a) {
            struct Away {
                Away() { ++active_->nested_; }
                ~Away() { --active_->nested_; }
            } away;
            return (active_->original_->*member)(e, a...);
        }
    };

    // Notes a copy of the adapter's (none while the VM's own code runs); the
    // source's length comes through the original table, unseen.
    static void note(JNIEnv* e, Kind kind, int& count, jobject source, jsize start, jsize length) {
        CopySpy& spy = *active_;
        if (spy.nested_ > 0) return;
        Copy copy{kind, ++count, start, length, 0, nullptr};
        copy.sourceLength = kind == String ? spy.original_->GetStringLength(e, static_cast<jstring>(source))
                                           : spy.original_->GetArrayLength(e, static_cast<jarray>(source));
        spy.copies.push_back(copy);  // before atCopy, whose natives' copies come after it
        if (spy.atCopy) {
            copy.source = source;
            spy.atCopy(copy);
        }
    }

    static void JNICALL getStringRegion(JNIEnv* e, jstring string, jsize start, jsize length, jchar* buffer) {
        note(e, String, active_->strings, string, start, length);
        active_->original_->GetStringRegion(e, string, start, length, buffer);
    }
    static void JNICALL getByteArrayRegion(JNIEnv* e, jbyteArray array, jsize start, jsize length, jbyte* buffer) {
        note(e, ByteArray, active_->byteArrays, array, start, length);
        active_->original_->GetByteArrayRegion(e, array, start, length, buffer);
    }
    static void JNICALL getIntArrayRegion(JNIEnv* e, jintArray array, jsize start, jsize length, jint* buffer) {
        note(e, IntArray, active_->intArrays, array, start, length);
        active_->original_->GetIntArrayRegion(e, array, start, length, buffer);
    }

    static inline CopySpy* active_ = nullptr;
    const JNINativeInterface_* original_ = nullptr;
    int nested_ = 0;  // calls of the original table under way
    JNINativeInterface_ table_{};
};

#undef KT_SPY_NESTED

}  // namespace kt
