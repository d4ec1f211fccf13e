// The program rules out a D-Bus autolaunch only where no session bus is named, and
// gives the environment back unchanged once Qt has asked the bus.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "case_name.h"
#include "window/program/session_bus.h"

namespace sorayu::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* kRuntimeDir = "XDG_RUNTIME_DIR";

std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
}

void setEnv(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

enum class RuntimeBus { NoDir, EmptyDir, Socket, PlainFile };

struct BusCase {
    const char* name;
    std::optional<std::string> address;
    RuntimeBus runtime;
    bool named;
};

class SessionBus : public ::testing::TestWithParam<BusCase> {
  protected:
    void SetUp() override {
        savedAddress_ = env(kAddress);
        savedRuntime_ = env(kRuntimeDir);
        dir_ = fs::temp_directory_path() / ("sorayu-bus-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (fd_ >= 0) ::close(fd_);
        fs::remove_all(dir_);
        setEnv(kAddress, savedAddress_);
        setEnv(kRuntimeDir, savedRuntime_);
    }

    void arrange(const BusCase& c) {
        setEnv(kAddress, c.address);
        const fs::path bus = dir_ / "bus";
        switch (c.runtime) {
            case RuntimeBus::NoDir:
                ::unsetenv(kRuntimeDir);
                return;
            case RuntimeBus::EmptyDir:
                break;
            case RuntimeBus::Socket: {
                fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
                ASSERT_GE(fd_, 0);
                sockaddr_un addr{};
                addr.sun_family = AF_UNIX;
                ASSERT_LT(bus.string().size(), sizeof addr.sun_path);
                bus.string().copy(addr.sun_path, sizeof addr.sun_path - 1);
                ASSERT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
                break;
            }
            case RuntimeBus::PlainFile:
                std::ofstream(bus) << "not a socket";
                break;
        }
        ::setenv(kRuntimeDir, dir_.c_str(), 1);
    }

  private:
    std::optional<std::string> savedAddress_, savedRuntime_;
    fs::path dir_;
    int fd_ = -1;
};

TEST_P(SessionBus, AutolaunchIsHeldOffOnlyWhereNoBusIsNamed) {
    const BusCase& c = GetParam();
    arrange(c);
    EXPECT_EQ(sessionBusNamed(), c.named);
    {
        BusAutolaunchHold hold;
        EXPECT_EQ(hold.held(), !c.named);
        EXPECT_EQ(env(kAddress), c.named ? c.address : std::string(kNoSessionBusAddress));
        hold.lift();
        EXPECT_FALSE(hold.held());
        EXPECT_EQ(env(kAddress), c.address) << "lifting gives the environment back";
    }
    EXPECT_EQ(env(kAddress), c.address);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionBus,
    ::testing::Values(BusCase{"AddressGiven", "unix:path=/run/user/1000/bus", RuntimeBus::NoDir,
                              true},
                      // libdbus fails at once on an empty address rather than autolaunching.
                      BusCase{"EmptyAddressGiven", "", RuntimeBus::NoDir, true},
                      BusCase{"UserBusSocket", std::nullopt, RuntimeBus::Socket, true},
                      BusCase{"NoRuntimeDir", std::nullopt, RuntimeBus::NoDir, false},
                      BusCase{"RuntimeDirWithoutBus", std::nullopt, RuntimeBus::EmptyDir, false},
                      BusCase{"BusThatIsNoSocket", std::nullopt, RuntimeBus::PlainFile, false}),
    CaseName{});

TEST(SessionBusHold, DestructionLiftsTheHold) {
    const std::optional<std::string> saved = env(kAddress), savedRuntime = env(kRuntimeDir);
    ::unsetenv(kAddress);
    ::unsetenv(kRuntimeDir);
    {
        const BusAutolaunchHold hold;
        EXPECT_TRUE(hold.held());
    }
    EXPECT_EQ(env(kAddress), std::nullopt);
    setEnv(kAddress, saved);
    setEnv(kRuntimeDir, savedRuntime);
}

}  // namespace
}  // namespace sorayu::test
