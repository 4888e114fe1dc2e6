// What the callback tests of every library read: bytes as the recording Java
// callbacks render them, and the number in a callback diagnostic line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kt {

// Bytes as the recording callbacks render them: "[00 41 ff]".
inline std::string rendered(const std::vector<unsigned char>& bytes) {
    std::string text = "[";
    for (unsigned char b : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02x", b);
        text += (text.size() > 1 ? " " : "") + std::string(pair);
    }
    return text + "]";
}

}  // namespace kt

// The number of a lookup diagnostic line; -1 when `output` is not exactly one
// such line with this text.
inline int lookupDiagnosticNumber(const std::string& output, const std::string& text) {
    const std::string head = "Internal Exception in FederateAmbassador callback. (";
    const std::string tail = ") : \"" + text + "\"\n";
    if (output.size() <= head.size() + tail.size() || output.compare(0, head.size(), head) != 0 ||
        output.compare(output.size() - tail.size(), tail.size(), tail) != 0) {
        return -1;
    }
    const std::string digits = output.substr(head.size(), output.size() - head.size() - tail.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
}
