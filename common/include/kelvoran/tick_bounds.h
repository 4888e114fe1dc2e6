// What every library's tick refuses before it asks the RTI for callbacks,
// and how deep ticks nest in callbacks of one adapter.
//
// - A time that is NaN: an RTI may turn it into a wait that never ends, so
//   tick raises java.lang.IllegalArgumentException naming the parameter, as
//   a null argument raises NullPointerException naming it. Negative and
//   infinite times reach the RTI as they are.
// - A tick nested more than kDeliveringDepth deep in callbacks of its
//   adapter: in the libraries whose RTI calls Java from inside its evoke
//   (DLC, HLA Evolved), such a tick evokes nothing and raises
//   RTIinternalError naming the bound, so the stack stays bounded and every
//   callback stays with the RTI for a tick less deep. HLA 1.3, whose RTI
//   only records during its tick, ticks the RTI and leaves the records to
//   the tick at that depth (recorded_callbacks.h).
#pragma once

#include <jni.h>

// How deep ticks nest in callbacks of one adapter and still deliver.
constexpr unsigned kDeliveringDepth = 16;

// One tick of the calling thread on one adapter (`adapter` is any address
// that stands for it), from its start to its return: made on the tick's
// stack. Its depth is the number of ticks of that adapter that run on this
// thread, itself included: 1 for a tick that no callback of the adapter made.
class TickNesting {
public:
    explicit TickNesting(const void* adapter)
        : adapter_(adapter), outer_(innermost()), enclosing_(innermostOn(adapter)) {
        if (enclosing_ != nullptr) depth_ = enclosing_->depth_ + 1;
        innermost() = this;
    }
    ~TickNesting() { innermost() = outer_; }
    TickNesting(const TickNesting&) = delete;
    TickNesting& operator=(const TickNesting&) = delete;

    unsigned depth() const { return depth_; }
    // Whether the tick is nested no deeper than kDeliveringDepth.
    bool delivers() const { return depth_ <= kDeliveringDepth; }

protected:
    // The tick of the same adapter that this one runs inside; null for the
    // outermost.
    TickNesting* enclosing() const { return enclosing_; }

    // The calling thread's innermost tick on `adapter`; null outside them.
    static TickNesting* innermostOn(const void* adapter) {
        for (TickNesting* tick = innermost(); tick != nullptr; tick = tick->outer_) {
            if (tick->adapter_ == adapter) return tick;
        }
        return nullptr;
    }

private:
    static TickNesting*& innermost() {
        static thread_local TickNesting* tick = nullptr;
        return tick;
    }

    const void* adapter_;
    TickNesting* outer_;      // the thread's tick, of any adapter, that this one runs inside
    TickNesting* enclosing_;  // the same, of this adapter
    unsigned depth_ = 1;
};

// Raises IllegalArgumentException "minimumSeconds must not be NaN" (or
// maximumSeconds, the names of tick's Java parameters) and stops the native
// (JavaExceptionPending) when either time is NaN.
void requireWaitableTimes(JNIEnv* env, jdouble minimum, jdouble maximum);

// Raises RTIinternalError naming the bound and stops the native when
// `nesting` is deeper than kDeliveringDepth: the tick must not evoke.
void requireEvokingDepth(const TickNesting& nesting);
