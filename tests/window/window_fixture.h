#pragma once
// A real window over a scripted machine, rendered offscreen, and the pixel checks
// the paint tests share.

#include <gtest/gtest.h>

#include <QImage>
#include <QUrl>
#include <memory>
#include <vector>

#include "qt_print.h"
#include "scripted_draw.h"
#include "window/face/picture_store.h"
#include "window/program/board_window.h"

namespace sorayu::test {

class WindowTest : public ::testing::Test {
  protected:
    WindowTest();

    // The whole window painted from scratch, at one device pixel per logical pixel.
    QImage render();
    // Applies what the model changed, the way the clock driver does after a tick.
    void refresh() { window->refresh(); }
    // Saves a full-window grab under the build directory for a person to look at.
    void saveGrab(const QImage& img, const char* name) const;

    // The picture an element shows, scaled to its painted box, as the face draws it.
    QImage expectedPicture(ElementId e);
    // The background picture's pixel at a window position.
    QColor backgroundAt(QPoint p) const;
    bool hasAsset(AssetId a) const { return pictures.has(a); }

    // Read once for all tests, after the application exists.
    static PictureStore& sharedPictures();

    PictureStore& pictures = sharedPictures();
    ScriptedMachine s;
    std::vector<QUrl> opened;  // what H P asked the desktop to open
    std::unique_ptr<BoardWindow> window;
};

// The embedded pictures read for a screen of `ratio`, one store per ratio for all
// tests: reading the 2x set takes a while.
PictureStore& storeAt(qreal ratio);

// The face alone (no push buttons) painted from scratch at `dpr`, in device pixels.
QImage renderFace(const BoardView& b, PictureStore& store, qreal dpr);

// Largest per-channel difference of two colours.
int colorDistance(QColor a, QColor b);

// The pictures are compiled into the test program: one it lacks is a broken build.
#define ASSERT_ASSET(asset) \
    ASSERT_TRUE(hasAsset(asset)) << "picture " << assetPath(asset) << " is not in the build"

}  // namespace sorayu::test
