/*
 * Copies the byte[] elements of a values argument into storage the object owns, so their bytes
 * outlive the Java arrays. The constructor refuses an array shorter than the number of names. copy
 * then fetches one element, checks its type when the parameter is declared as Objects, and copies
 * its bytes into space that reserve hands out from large blocks.
 */
#include "kelvoran/value_copies.h"

#include <string>

#include "kelvoran/arrays.h"

ValueCopies::ValueCopies(JNIEnv* env, jobjectArray values, jsize count, Declared declared)
    : env_(env),
      values_(values),
      count_(count),
      checked_(declared == Declared::Objects),
      held_(count > 0 && count <= kHeldElements),
      byteArrayType_(env, values, KnownClass::ByteArray, "byte[]", "values") {
    const jsize available = env->GetArrayLength(values);
    if (available < count) {
        throwInternalJavaException("values has " + std::to_string(available) + " elements for " +
                                   std::to_string(count) + " names");
        throw JavaExceptionPending{};
    }
}

jbyte* ValueCopies::reserve(std::size_t size) {
    if (size > left_) {
        // A value larger than a block gets a block of its own; the current
        // block keeps its rest for the values after it.
        if (size >= kBlock / 4) {
            blocks_.emplace_back(new jbyte[size]);
            return blocks_.back().get();
        }
        // A smaller value that does not fit starts a new block, and the rest of the old block goes
        // unused.
        blocks_.emplace_back(new jbyte[kBlock]);
        free_ = blocks_.back().get();
        left_ = kBlock;
    }
    jbyte* bytes = free_;
    free_ += size;
    left_ -= size;
    return bytes;
}

ValueCopies::Bytes ValueCopies::copy(jsize index) {
    auto array = static_cast<jbyteArray>(env_->GetObjectArrayElement(values_, index));
    if (array == nullptr) nullElement(env_, "values", index);
    const ElementReference release{env_, array, held_};
    if (checked_ && !byteArrayType_.fits(array, index)) throw JavaExceptionPending{};
    const jsize length = env_->GetArrayLength(array);
    // blocks_ owns each block through its own pointer, so bytes already handed out stay in place
    // while blocks_ grows.
    jbyte* bytes = reserve(static_cast<std::size_t>(length));
    env_->GetByteArrayRegion(array, 0, length, bytes);  // never fails (see wrappers.h)
    return Bytes{bytes, length};
}
