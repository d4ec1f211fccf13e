// The sound module: found beside the program and loaded on the sound thread; a
// program that cannot load it plays on, silent, having said why.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <string>

#include "qt_print.h"
#include "window/sound/sound_player.h"

namespace sorayu::test {
namespace {

// Only hangs hit this: the sound thread loads the module in milliseconds.
constexpr int kCeilingMs = 20000;

// Standard error into a file while it lives, readable at any time, for what the
// sound thread says while the test waits.
class StderrCapture {
  public:
    StderrCapture() {
        if (!file_.open()) return;
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    std::string said() {
        std::fflush(stderr);
        QFile f(file_.fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

  private:
    QTemporaryFile file_;
    int saved_ = -1;
};

bool moduleMapped(const QString& module) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(QFileInfo(module).canonicalFilePath().toLocal8Bit());
}

// No sound server is needed: the module loads all the same, and what it says of the
// missing server is Qt's, not a failure to load. A copy is loaded, so that another
// test's player having loaded the module already proves nothing here.
TEST(SoundModule, TheOneBesideTheProgramLoads) {
    const QString module = SoundPlayer::besideProgram();
    ASSERT_TRUE(QFileInfo(module).isFile()) << "no module at " << module.toStdString();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("sorayu-sound.so"));
    ASSERT_TRUE(dir.isValid() && QFile::copy(module, copy));
    StderrCapture err;
    SoundPlayer sound(false, copy);
    sound.play(Cue::SpinStart);
    EXPECT_TRUE(QTest::qWaitFor([&] { return moduleMapped(copy); }, kCeilingMs))
        << copy.toStdString() << " was not loaded; said: " << err.said();
    EXPECT_TRUE(sound.stop());
    EXPECT_EQ(err.said().find("sorayu: no sound"), std::string::npos) << err.said();
}

TEST(SoundModule, OneThatWillNotLoadIsSaidAndPlayGoesOnSilent) {
    const std::string missing = "/nonexistent/sorayu-sound.so";
    const std::string line = "sorayu: no sound: " + missing;
    StderrCapture err;
    SoundPlayer sound(false, QString::fromStdString(missing));
    sound.warmUp();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return err.said().find(line) != std::string::npos; }, kCeilingMs))
        << "said instead: " << err.said();
    for (const Cue c : {Cue::SpinStart, Cue::ReelStopLeft, Cue::ReelStopRight})
        sound.play(c);
    sound.setMuted(true);
    sound.setMuted(false);
    EXPECT_TRUE(sound.stop()) << "the sound thread ends";
}

// Started muted, the first unmute loads the module.
TEST(SoundModule, StartedMutedTheFirstUnmuteLoadsIt) {
    const std::string missing = "/nonexistent/muted/sorayu-sound.so";
    StderrCapture err;
    SoundPlayer sound(true, QString::fromStdString(missing));
    sound.warmUp();
    sound.play(Cue::SpinStart);
    sound.setMuted(false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return err.said().find("no sound: " + missing) != std::string::npos; }, kCeilingMs))
        << "the unmute loads it; said: " << err.said();
    EXPECT_TRUE(sound.stop());
}

}  // namespace
}  // namespace sorayu::test
