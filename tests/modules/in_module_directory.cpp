// Linked into every test program that creates federation executions: the
// program starts in the directory of module files (KELVORAN_MODULE_DIR), so
// the FOM, FDD and FED names its tests give are files the stand-ins can open.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
const bool kInModuleDirectory = [] {
    if (chdir(KELVORAN_MODULE_DIR) != 0) {
        std::perror("chdir " KELVORAN_MODULE_DIR);
        std::exit(1);
    }
    return true;
}();
}  // namespace
