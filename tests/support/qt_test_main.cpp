// Offscreen Qt tests: a real QApplication and the design's font substitutes.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "window/face/font_faces.h"

int main(int argc, char** argv) {
    // CTest sets this too; the default lets the binary run by hand on a desktop.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    sorayu::installFontSubstitutes();
    return RUN_ALL_TESTS();
}
