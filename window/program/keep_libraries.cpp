// The sanitizer build only: a library loaded at run time is never unloaded again.
//
// LeakSanitizer looks for leaks as the process exits, after Qt has torn its
// platform down. Under Wayland, Qt's EGL integration (which tells Qt it may draw
// the window's own decorations) brings in Mesa, and Mesa unloads its driver at that
// teardown; a block the driver took and keeps in its own static data (on some
// processors only) is then pointed to by nothing that is still mapped, and is
// reported as a leak "from an unknown module" that no suppression can name. With
// every library kept, the driver's data is scanned to the end as any library's is,
// and every frame of a report keeps its library's name; a block the program itself
// loses is reported as before.

#include <dlfcn.h>

extern "C" int dlclose(void* handle) noexcept {
    static_cast<void>(handle);
    return 0;
}
