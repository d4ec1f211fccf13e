// Loads the library named, has it keep a block in its own data, and closes it, as a
// program's graphics stack does at exit; with --leak-own it also loses a block of
// its own. Run under LeakSanitizer, with and without the program's keeping of every
// library (window/program/keep_libraries.cpp).

#include <dlfcn.h>

#include <cstdio>
#include <string_view>
#include <thread>

namespace {

// On a thread that then ends: no stale copy of the address is left on a stack
// LeakSanitizer scans.
[[gnu::noinline]] void leakOwnBlock() {
    std::thread([] {
        int* volatile lost = new int[32];
        lost[0] = 1;
    }).join();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: unload_probe LIBRARY [--leak-own]\n", stderr);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "unload_probe: %s\n", dlerror());
        return 1;
    }
    auto* plant = reinterpret_cast<void (*)()>(dlsym(library, "plantBlock"));
    if (plant == nullptr) {
        std::fprintf(stderr, "unload_probe: %s has no plantBlock\n", argv[1]);
        return 1;
    }
    plant();
    dlclose(library);
    if (argc > 2 && std::string_view(argv[2]) == "--leak-own") leakOwnBlock();
    return 0;
}
