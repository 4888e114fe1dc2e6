// A text that the HLA 1.3 RTI handed over: the names its lookups return
// (getObjectClassName, getInteractionClassName, getObjectInstanceName,
// getAttributeName, getParameterName) are new texts that the caller owns and
// frees with delete[]. Holding each in an RtiText frees it exactly once, on
// every way out, a conversion that fails part-way and an exception included.
#pragma once

#include <memory>

class RtiText {
public:
    RtiText() = default;
    explicit RtiText(char* text) : text_(text) {}

    // Takes over `text`, freeing the one held before.
    RtiText& operator=(char* text) {
        text_.reset(text);
        return *this;
    }

    // The text, or null when the RTI gave none.
    const char* get() const { return text_.get(); }

private:
    std::unique_ptr<char[]> text_;
};
