#include "jni_references.h"

namespace {

// Counts the JNI roots among the references that FollowReferences reports
// and follows none of them further: only the roots are of interest.
jint JNICALL countRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong, jlong*,
                       jlong*, jint, void* data) {
    auto* count = static_cast<JniReferenceCount*>(data);
    if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) ++count->global;
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++count->local;
    return 0;
}

}  // namespace

JniReferenceCounter::JniReferenceCounter(JavaVM* vm) {
    jvmtiEnv* jvmti = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) return;
    jvmtiCapabilities capabilities{};
    capabilities.can_tag_objects = 1;
    if (jvmti->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE) return;
    jvmti_ = jvmti;
}

JniReferenceCount JniReferenceCounter::count(jclass ofClass) const {
    JniReferenceCount count;
    if (jvmti_ == nullptr) return count;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = &countRoot;
    jvmti_->FollowReferences(0, ofClass, nullptr, &callbacks, &count);
    return count;
}
