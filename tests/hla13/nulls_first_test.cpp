// A null tag or attribute name is found before the RTI is asked anything:
// the natives that look the instance's class and the names up first would
// otherwise answer with the RTI's refusal of the lookup (an unknown instance,
// an unknown name) instead of the NullPointerException naming the argument.

#include <functional>
#include <string>
#include <vector>

#include <standin13/Control.h>

#include "fixture.h"

namespace {

class NullsFirst : public ConnectedHla13Test {};

TEST_F(NullsFirst, NullTagOrNameRaisesNullPointerExceptionWithoutAskingTheRti) {
    struct Case {
        const char* native;
        const char* parameter;
        std::function<void(jobject)> call;
    };
    const jint unknown = 99;  // no instance, no class: any lookup would be refused
    const std::vector<Case> cases = {
        {"updateAttributeValues0", "tag",
         [&](jobject k) {
             kt::callVoid(k, "updateAttributeValues0", "(I[Ljava/lang/String;[[B[B[B)V", unknown,
                          kt::strings({"Nope"}), kt::byteArrays({{1}}), nullptr, nullptr);
         }},
        {"sendInteraction0", "tag",
         [&](jobject k) {
             kt::callVoid(k, "sendInteraction0", "(I[Ljava/lang/String;[[B[B[B)V", unknown, kt::strings({"Nope"}),
                          kt::byteArrays({{1}}), nullptr, nullptr);
         }},
        {"attributeOwnershipAcquisition0", "tag",
         [&](jobject k) {
             kt::callVoid(k, "attributeOwnershipAcquisition0", "(I[Ljava/lang/String;[B)V", unknown,
                          kt::strings({"Nope"}), nullptr);
         }},
        {"queryAttributeOwnership", "attributeName",
         [&](jobject k) { kt::callVoid(k, "queryAttributeOwnership", "(ILjava/lang/String;)V", unknown, nullptr); }},
        {"isAttributeOwnedByFederate", "attributeName",
         [&](jobject k) {
             EXPECT_FALSE(kt::callBoolean(k, "isAttributeOwnedByFederate", "(ILjava/lang/String;)Z", unknown, nullptr));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        const std::size_t before = standin13::calls().size();
        c.call(kelvoran);
        EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", (std::string(c.parameter) + " must not be null").c_str());
        EXPECT_EQ(standin13::calls().size(), before) << "the RTI was asked";
    }
}

}  // namespace
