#include "jni_references.h"

#include <map>
#include <vector>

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

// The referees of JNI global references, tagged 1, 2, ... as they are met,
// and how many references each has.
struct Referees {
    jlong lastTag = 0;
    std::map<jlong, long> references;
};

jint JNICALL tagGlobalReferee(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                              jlong* tag, jlong*, jint, void* data) {
    auto* referees = static_cast<Referees*>(data);
    if (kind != JVMTI_HEAP_REFERENCE_JNI_GLOBAL) return 0;
    if (*tag == 0) *tag = ++referees->lastTag;
    ++referees->references[*tag];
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

long JniReferenceCounter::globalsToStrings(JNIEnv* env, const std::set<std::string>& texts) const {
    if (jvmti_ == nullptr) return -1;
    jclass string = env->FindClass("java/lang/String");
    Referees referees;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = &tagGlobalReferee;
    jvmti_->FollowReferences(0, string, nullptr, &callbacks, &referees);
    env->DeleteLocalRef(string);
    std::vector<jlong> tags;
    for (const auto& referee : referees.references) tags.push_back(referee.first);
    if (tags.empty()) return 0;
    // GetObjectsWithTags hands back every string as a local reference at
    // once, as many as the process holds strings by global references: a
    // frame of that capacity holds them, and its pop frees them.
    long held = -1;
    if (env->PushLocalFrame(static_cast<jint>(tags.size()) + 8) == 0) {
        jint found = 0;
        jobject* objects = nullptr;
        jlong* objectTags = nullptr;
        if (jvmti_->GetObjectsWithTags(static_cast<jint>(tags.size()), tags.data(), &found, &objects,
                                       &objectTags) == JVMTI_ERROR_NONE) {
            held = 0;
            for (jint i = 0; i < found; ++i) {
                const auto text = static_cast<jstring>(objects[i]);
                const char* chars = env->GetStringUTFChars(text, nullptr);
                if (chars != nullptr) {
                    if (texts.count(chars) != 0) held += referees.references[objectTags[i]];
                    env->ReleaseStringUTFChars(text, chars);
                }
                jvmti_->SetTag(objects[i], 0);
            }
            jvmti_->Deallocate(reinterpret_cast<unsigned char*>(objects));
            jvmti_->Deallocate(reinterpret_cast<unsigned char*>(objectTags));
        }
        env->PopLocalFrame(nullptr);
    }
    return held;
}
