// A library that keeps a block in its own static data and never frees it, as a
// graphics driver may: the block is reachable while the library is loaded and
// pointed to by nothing once the library is unloaded.

#include <cstdlib>

extern "C" {

// Exported, so the store cannot be dropped as never read.
__attribute__((visibility("default"))) void* planted_block = nullptr;

__attribute__((visibility("default"))) void plantBlock() {
    planted_block = std::malloc(128);
}
}
