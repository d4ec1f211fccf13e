/*
 * When neither the environment nor the user's own socket names a session bus, sets the bus address
 * to kNoSessionBusAddress until lift or the destructor removes it.
 */
#include "window/program/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace sorayu {

namespace {
constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
}

bool sessionBusNamed() {
    if (std::getenv(kAddressVariable) != nullptr) return true;
    // The same test libdbus makes before it falls back to autolaunching.
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeDir == nullptr || *runtimeDir == '\0') return false;
    const std::string socket = std::string(runtimeDir) + "/bus";
    struct stat st {};
    // A socket that belongs to another user does not count.
    return ::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
}

BusAutolaunchHold::BusAutolaunchHold() {
    if (sessionBusNamed()) return;
    // Only a setenv that worked sets held_, so lift never removes an address that was there
    // before.
    held_ = ::setenv(kAddressVariable, kNoSessionBusAddress, 1) == 0;
}

BusAutolaunchHold::~BusAutolaunchHold() {
    lift();
}

void BusAutolaunchHold::lift() {
    if (!held_) return;
    ::unsetenv(kAddressVariable);
    held_ = false;
}

}  // namespace sorayu
