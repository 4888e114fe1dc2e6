// What the callback tests of every library read: bytes as the recording Java
// callbacks render them, and the numbers in callback diagnostic lines.
#pragma once

#include <cstddef>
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

// The numbers of the lines of `output` when each is `head`, a number and
// `tail`: callback diagnostic lines of one kind (`head` their form up to the
// number, which differs between the libraries); {-1} when a line is not.
inline std::vector<int> diagnosticNumbers(const std::string& output, const std::string& head, const std::string& tail) {
    std::vector<int> numbers;
    for (std::size_t start = 0; start < output.size();) {
        const std::size_t end = output.find('\n', start);
        if (end == std::string::npos) return {-1};
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        if (line.size() <= head.size() + tail.size() || line.compare(0, head.size(), head) != 0 ||
            line.compare(line.size() - tail.size(), tail.size(), tail) != 0) {
            return {-1};
        }
        const std::string digits = line.substr(head.size(), line.size() - head.size() - tail.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return {-1};
        numbers.push_back(std::stoi(digits));
    }
    return numbers;
}

// What a callback diagnostic line says after its number when the callback
// found no JNI environment on its thread.
inline const std::string kNoEnvironmentTail =
    ") : \"the callback did not reach Java: the thread has no JNI environment\"";

}  // namespace kt

// The number of a lookup diagnostic line; -1 when `output` is not exactly one
// such line with this text.
inline int lookupDiagnosticNumber(const std::string& output, const std::string& text) {
    const std::vector<int> numbers =
        kt::diagnosticNumbers(output, "Internal Exception in FederateAmbassador callback. (", ") : \"" + text + "\"");
    return numbers.size() == 1 ? numbers.front() : -1;
}
