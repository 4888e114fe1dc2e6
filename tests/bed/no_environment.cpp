#include "no_environment.h"

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "callback_lines.h"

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

// The exit statuses of the process whose VM is destroyed.
enum VmGone { kLineWritten, kOtherOutput, kVmNotGone, kTimedOut };

// Runs in the death test's process and ends it with a VmGone status.
[[noreturn]] void destroyTheVmAndCall(const std::function<void()>& callback, const std::string& head, int number) {
    // DestroyJavaVM waits for the VM's other non-daemon threads, and a JNI
    // call on a destroyed VM may never return.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(20));
        std::cerr << "not done within 20 seconds" << std::endl;
        std::_Exit(kTimedOut);
    }).detach();
    const auto written = [&] {
        testing::internal::CaptureStderr();
        callback();
        return testing::internal::GetCapturedStderr();
    };
    const std::string alive = written();
    if (!alive.empty()) {
        std::cerr << "while the VM lived, the callback wrote: \"" << alive << "\"" << std::endl;
        std::_Exit(kOtherOutput);
    }
    JavaVM* vm = nullptr;
    env()->GetJavaVM(&vm);
    if (vm == nullptr || vm->DestroyJavaVM() != JNI_OK) std::_Exit(kVmNotGone);
    JNIEnv* gone = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&gone), JNI_VERSION_1_2) != JNI_EDETACHED ||
        vm->AttachCurrentThread(reinterpret_cast<void**>(&gone), nullptr) == JNI_OK) {
        std::cerr << "the destroyed VM still attaches this thread" << std::endl;
        std::_Exit(kVmNotGone);
    }
    const std::string after = written();
    const std::vector<int> numbers = diagnosticNumbers(after, head, kNoEnvironmentTail);
    if (numbers.size() != 1 || numbers.front() < 0 || (number != 0 && numbers.front() != number)) {
        std::cerr << "after DestroyJavaVM, the callback wrote: \"" << after << "\"" << std::endl;
        std::_Exit(kOtherOutput);
    }
    std::_Exit(kLineWritten);
}

}  // namespace

void* copiedNativeSymbol(const char* name) {
    env();  // the VM has loaded the library under test, so the copy is the second one
    static void* const copy = openCopy();
    if (copy == nullptr) return nullptr;
    return dlsym(copy, (std::string(kAdapter.nativePrefix) + name).c_str());
}

void expectLineAfterTheVmIsDestroyed(const std::function<void()>& callback, const std::string& head, int number) {
    // Not forked: a child without the VM's threads could not destroy it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(destroyTheVmAndCall(callback, head, number), testing::ExitedWithCode(kLineWritten), "");
}

}  // namespace kt
