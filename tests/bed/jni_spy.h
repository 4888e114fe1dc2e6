// A spy on the copies that the adapter makes of Java data: GetStringRegion
// and GetByteArrayRegion reach the VM through a copy of the test thread's
// JNI function table, which counts them and lets the test decide about each:
// deliver it, or fail it with an error raised instead of the copy (the
// region's own out-of-bounds exception, or an OutOfMemoryError). It also notes
// what happened after a failed copy: the RTI calls logged by then (as the
// stand-in RTI that `rtiCalls` counts them) and the copies asked for
// afterwards. Each library's tests give it their stand-in's call count.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include <jni.h>

#include "jvm.h"

namespace kt {

// Puts the spy's pass-through for the JNI function `name` into its table.
#define KT_SPY_NESTED(name) \
    table_.name = &Nested<decltype(table_.name)>::template call<&JNINativeInterface_::name>

class CopySpyBase {
public:
    enum Kind { String, ByteArray };
    struct Copy {
        Kind kind;
        int number;      // 1 for the first copy of its kind while the spy is active
        jobject source;  // the string or the byte array
    };
    enum Outcome {
        Deliver,          // the VM's own copy
        Fail,             // no copy; the region's out-of-bounds exception pending
        FailWithVmError,  // no copy; OutOfMemoryError pending
    };

    // Decides about each copy; delivers all by default.
    std::function<Outcome(const Copy&)> decide = [](const Copy&) { return Deliver; };

    int strings = 0;     // GetStringRegion calls seen
    int byteArrays = 0;  // GetByteArrayRegion calls seen

    // After the first failed copy: the RTI calls logged when it failed, and
    // the copies asked for after it.
    bool failed = false;
    std::size_t rtiCallsAtFailure = 0;
    int copiesAfterFailure = 0;

    explicit CopySpyBase(std::function<std::size_t()> rtiCalls) : rtiCalls_(std::move(rtiCalls)) {
        JNIEnv* e = env();
        original_ = e->functions;
        table_ = *original_;
        table_.GetStringRegion = &getStringRegion;
        table_.GetByteArrayRegion = &getByteArrayRegion;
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
    ~CopySpyBase() {
        env()->functions = original_;
        active_ = nullptr;
    }
    CopySpyBase(const CopySpyBase&) = delete;
    CopySpyBase& operator=(const CopySpyBase&) = delete;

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
    // Whether the copy goes ahead; on a failure, raises what the VM would.
    bool proceed(JNIEnv* e, Kind kind, int number, jobject source) {
        if (failed) ++copiesAfterFailure;
        const Outcome outcome = decide(Copy{kind, number, source});
        if (outcome == Deliver) return true;
        if (!failed) {
            failed = true;
            rtiCallsAtFailure = rtiCalls_();
        }
        const char* error = outcome == FailWithVmError ? "java/lang/OutOfMemoryError"
                            : kind == String           ? "java/lang/StringIndexOutOfBoundsException"
                                                       : "java/lang/ArrayIndexOutOfBoundsException";
        jclass cls = table_.FindClass(e, error);
        table_.ThrowNew(e, cls, "spy: no copy");
        original_->DeleteLocalRef(e, cls);
        return false;
    }

    static void JNICALL getStringRegion(JNIEnv* e, jstring string, jsize start, jsize length, jchar* buffer) {
        CopySpyBase& spy = *active_;
        if (spy.nested_ == 0 && !spy.proceed(e, String, ++spy.strings, string)) return;
        spy.original_->GetStringRegion(e, string, start, length, buffer);
    }
    static void JNICALL getByteArrayRegion(JNIEnv* e, jbyteArray array, jsize start, jsize length, jbyte* buffer) {
        CopySpyBase& spy = *active_;
        if (spy.nested_ == 0 && !spy.proceed(e, ByteArray, ++spy.byteArrays, array)) return;
        spy.original_->GetByteArrayRegion(e, array, start, length, buffer);
    }

    static inline CopySpyBase* active_ = nullptr;
    std::function<std::size_t()> rtiCalls_;
    const JNINativeInterface_* original_ = nullptr;
    int nested_ = 0;  // calls of the original table under way
    JNINativeInterface_ table_{};
};

#undef KT_SPY_NESTED

}  // namespace kt
