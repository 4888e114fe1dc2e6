// Which module files the DLC stand-in reads as another interface's object
// model, by their root: an HLA Evolved module and an HLA 1.3 FED file are
// refused with ErrorReadingFDD however their start is dressed (declaration,
// comments, byte order mark, a namespace prefix); an IEEE 1516-2000 FDD and
// a file whose root is not an object model are taken.
#include <RTI/RTI1516.h>

#include <standin1516/Control.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
TEST(DlcStandinModuleRoots, AnotherGenerationsRootIsRefused) {
    struct Row
    {
        char const* what;
        std::string text;
        bool refused;
    };
    std::string const evolved = "<objectModel xmlns=\"http://standards.ieee.org/IEEE1516-2010\">";
    std::vector<Row> const rows = {
        {"an HLA Evolved module", "<?xml version=\"1.0\"?>\n<!-- a FOM -->\n" + evolved + "</objectModel>", true},
        {"behind a byte order mark", "\xef\xbb\xbf" + evolved + "</objectModel>", true},
        {"with a namespace prefix",
         "<om:objectModel xmlns:om=\"http://standards.ieee.org/IEEE1516-2010\"></om:objectModel>", true},
        {"behind a document type", "<!DOCTYPE objectModel>\n" + evolved, true},
        {"an HLA 1.3 FED file", ";; a FED file\n;; of two comment lines\n(FED\n  (Federation Cars))\n", true},
        {"an IEEE 1516-2000 FDD", "<?xml version=\"1.0\"?>\n<objectModel DTDversion=\"1516.2\" name=\"Cars\">", false},
        {"another root element", "<federation xmlns=\"http://standards.ieee.org/IEEE1516-2010\"/>", false},
        {"plain text", "a module file the stand-in does not read\n", false},
        {"an empty file", "", false},
    };
    standin1516::reset();
    std::vector<std::wstring> args;
    std::unique_ptr<rti1516::RTIambassador> rti = rti1516::RTIambassadorFactory().createRTIambassador(args);
    int number = 0;
    for (Row const& row : rows) {
        SCOPED_TRACE(row.what);
        std::string const file = "module-root-" + std::to_string(++number) + ".xml";
        std::ofstream(file, std::ios::binary) << row.text;
        std::wstring const path(file.begin(), file.end());
        std::wstring const federation = L"Roots" + std::to_wstring(number);
        if (row.refused) {
            EXPECT_THROW(rti->createFederationExecution(federation, path), rti1516::ErrorReadingFDD);
        } else {
            EXPECT_NO_THROW(rti->createFederationExecution(federation, path));
        }
        std::remove(file.c_str());
    }
}
}  // namespace
