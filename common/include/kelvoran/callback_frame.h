// The frame every callback from the RTI into Java runs in.
#pragma once

#include <exception>

#include <jni.h>

#include "kelvoran/jni_env.h"

// Runs body(env) with the calling thread's JNI environment inside one local
// frame, popped on every exit. A Java exception of an earlier callback of the
// same tick is kept aside, so this callback may use JNI, and raised again
// unless a newer one replaced it. Nothing escapes to the RTI: whatever body
// throws is reported with the generation's callback diagnostic line,
//   Generation::callbackDiagnostic(int line, const Generation::Exception&)
//   Generation::callbackDiagnostic(int line, const char* text)
// and a failure of the report itself is dropped.
template <class Generation, class Body>
void deliverCallback(Body&& body) noexcept {
    JNIEnv* env = getThisTreadsEnv();
    if (env == nullptr) return;
    jthrowable earlier = env->ExceptionOccurred();
    if (earlier != nullptr) env->ExceptionClear();
    {
        LocalFrame frame(env, 16);
        if (frame.pushed()) {
            try {
                try {
                    body(env);
                } catch (const typename Generation::Exception& e) {
                    Generation::callbackDiagnostic(__LINE__, e);
                } catch (const std::exception& e) {
                    Generation::callbackDiagnostic(__LINE__, e.what());
                } catch (...) {
                    Generation::callbackDiagnostic(__LINE__, "unknown exception");
                }
            } catch (...) {
                // No memory left even for the diagnostic line.
            }
        }
    }
    if (earlier != nullptr) {
        if (!env->ExceptionCheck()) env->Throw(earlier);
        env->DeleteLocalRef(earlier);
    }
}
