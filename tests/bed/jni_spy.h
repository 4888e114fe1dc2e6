// A spy on the copies that the adapter makes of Java data: GetStringUTFChars
// and GetByteArrayElements reach the VM through a copy of the test thread's
// JNI function table, which counts them and lets the test decide about each:
// deliver it, fail it the way the VM fails it (null, with or without an
// OutOfMemoryError pending), or run code of its own first. It also notes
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

class CopySpyBase {
public:
    enum Kind { String, ByteArray };
    struct Copy {
        Kind kind;
        int number;      // 1 for the first copy of its kind while the spy is active
        jobject source;  // the string or the byte array
    };
    enum Outcome {
        Deliver,          // the VM's own answer
        Fail,             // null, nothing pending
        FailWithVmError,  // null with OutOfMemoryError pending, as the VM fails
    };

    // Decides about each copy; delivers all by default.
    std::function<Outcome(const Copy&)> decide = [](const Copy&) { return Deliver; };

    int strings = 0;     // GetStringUTFChars calls seen
    int byteArrays = 0;  // GetByteArrayElements calls seen

    // After the first failed copy: the RTI calls logged when it failed, and
    // the copies asked for after it.
    bool failed = false;
    std::size_t rtiCallsAtFailure = 0;
    int copiesAfterFailure = 0;

    explicit CopySpyBase(std::function<std::size_t()> rtiCalls) : rtiCalls_(std::move(rtiCalls)) {
        JNIEnv* e = env();
        original_ = e->functions;
        table_ = *original_;
        table_.GetStringUTFChars = &getStringUTFChars;
        table_.GetByteArrayElements = &getByteArrayElements;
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
    // Whether the copy goes ahead; on a failure, raises what the VM would.
    bool proceed(JNIEnv* e, Kind kind, int number, jobject source) {
        if (failed) ++copiesAfterFailure;
        const Outcome outcome = decide(Copy{kind, number, source});
        if (outcome == Deliver) return true;
        if (!failed) {
            failed = true;
            rtiCallsAtFailure = rtiCalls_();
        }
        if (outcome == FailWithVmError) {
            jclass error = original_->FindClass(e, "java/lang/OutOfMemoryError");
            original_->ThrowNew(e, error, "spy: no memory for the copy");
            original_->DeleteLocalRef(e, error);
        }
        return false;
    }

    static const char* JNICALL getStringUTFChars(JNIEnv* e, jstring string, jboolean* isCopy) {
        CopySpyBase& spy = *active_;
        if (!spy.proceed(e, String, ++spy.strings, string)) return nullptr;
        return spy.original_->GetStringUTFChars(e, string, isCopy);
    }
    static jbyte* JNICALL getByteArrayElements(JNIEnv* e, jbyteArray array, jboolean* isCopy) {
        CopySpyBase& spy = *active_;
        if (!spy.proceed(e, ByteArray, ++spy.byteArrays, array)) return nullptr;
        return spy.original_->GetByteArrayElements(e, array, isCopy);
    }

    static inline CopySpyBase* active_ = nullptr;
    std::function<std::size_t()> rtiCalls_;
    const JNINativeInterface_* original_ = nullptr;
    JNINativeInterface_ table_{};
};

}  // namespace kt
