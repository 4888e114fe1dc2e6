#include "kelvoran/standin_rti.h"

#include <string>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/library.h"

#if defined(__ELF__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

// The path of the loaded object that the loader knows by `file` (its needed
// name), or `file` when there is none.
std::string loadedPath(const char* file) {
    std::string path = file;
#if defined(__ELF__)
    // RTLD_NOLOAD only finds an object that is already loaded; it never loads one.
    void* handle = dlopen(file, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return path;
    struct link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr &&
        map->l_name[0] != '\0') {
        path = map->l_name;
    }
    // Closing balances the dlopen above, so the object's reference count is left as it was.
    dlclose(handle);
#endif
    return path;
}

}  // namespace

bool requireStandinRti() {
    if (kStandinRti.name == nullptr || kStandinRti.mark != nullptr) return true;
    throwInternalJavaException(std::string(kLibrary.name) + " was built against " + kStandinRti.name + ", but the " +
                               kStandinRti.file + " it loaded is another RTI's: " + loadedPath(kStandinRti.file) +
                               ". Keep the stand-in's libraries beside " + kLibrary.name +
                               ", or build it against that RTI");
    return false;
}
