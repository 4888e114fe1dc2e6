/*
 * Turns a table of natives into gtest parameter cases and offers the helpers the sweeps share.
 * cases() pairs each letter of a row with the parameter index positions() gives for that native.
 * It expands each letter into the variants variantsOf() returns and drops those keep() rejects.
 * caseName() turns a case into a test name, isAdapterException() sorts thrown classes, and
 * nullIsAChoice() names the parameters where null is accepted input.
 */
#include "sweep.h"

#include <cctype>
#include <set>
#include <utility>

namespace sweep {

// Only the variant's text is rewritten; the native is used as it stands, so it must already be
// letters, digits and underscores. For example, native "tick", parameter 1 and what "NaN value"
// give "tick_1_NaN_value".
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.native + "_" + std::to_string(info.param.parameter) + "_";
    for (char c : info.param.variant.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

std::vector<Case> cases(const std::map<std::string, std::string>& kinds,
                        const std::function<std::vector<int>(const std::string& native)>& positions,
                        const std::function<std::vector<Variant>(char kind)>& variantsOf,
                        const std::function<bool(const std::string& native, int parameter, const Variant&)>& keep) {
    std::vector<Case> all;
    for (const auto& row : kinds) {
        const std::vector<int> at = positions(row.first);
        // Letters and positions are paired by index up to the shorter of the two: letters "ri"
        // with positions {0,2,3} give cases at 0 and 2, and position 3 is left unused.
        for (std::size_t k = 0; k < row.second.size() && k < at.size(); ++k) {
            for (const Variant& variant : variantsOf(row.second[k])) {
                // An empty keep keeps every variant.
                if (keep && !keep(row.first, at[k], variant)) continue;
                all.push_back({row.first, at[k], variant});
            }
        }
    }
    return all;
}

bool isAdapterException(const std::string& className) {
    // rfind from position 0 is a prefix test, so any class in that package or below it matches.
    return className.rfind("krelvo.orvane.api.exceptions.", 0) == 0 || className == "java.lang.NullPointerException";
}

jvalue ref(jobject object) {
    // Value-initialized so that the union's bytes beyond the member set below are zero.
    jvalue v{};
    v.l = object;
    return v;
}

jvalue integer(jint value) {
    jvalue v{};
    v.i = value;
    return v;
}

bool nullIsAChoice(const std::string& native, const std::string& parameter) {
    // Built once on the first call; the key is the pair, so a parameter name counts only together
    // with its native.
    static const std::set<std::pair<std::string, std::string>> choices = {
        {"registerFederationSynchronizationPoint0", "federates"},
        {"requestFederationSave", "time"},
        {"registerObjectInstance", "objectInstanceName"},
        {"updateAttributeValues0", "time"},
        {"sendInteraction0", "time"},
        {"deleteObjectInstance", "time"},
    };
    return choices.count({native, parameter}) != 0;
}

}  // namespace sweep
