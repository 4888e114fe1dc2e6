#include "library_copy.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace kt {
namespace {

// The copy, opened: the loader maps a file at another path anew (a second
// dlopen of the same path would return the VM's), and finds the RTI
// libraries it needs already loaded. The file goes once it is mapped.
void* openCopy() {
    std::string directory = "/tmp/kelvoran-copy-XXXXXX";
    if (mkdtemp(&directory[0]) == nullptr) {
        std::cerr << "library copy: no temporary directory" << std::endl;
        return nullptr;
    }
    const std::string source = kAdapter.library;
    const std::string path = directory + "/" + source.substr(source.rfind('/') + 1);
    {
        std::ifstream in(source, std::ios::binary);
        std::ofstream out(path, std::ios::binary);
        out << in.rdbuf();
        if (!in || !out) std::cerr << "library copy: could not copy " << source << " to " << path << std::endl;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) std::cerr << "library copy: " << dlerror() << std::endl;
    unlink(path.c_str());
    rmdir(directory.c_str());
    return handle;
}

}  // namespace

void* copiedNativeSymbol(const char* name) {
    env();  // the VM has loaded the library under test, so the copy is the second one
    static void* const copy = openCopy();
    if (copy == nullptr) return nullptr;
    return dlsym(copy, (std::string(kAdapter.nativePrefix) + name).c_str());
}

}  // namespace kt
