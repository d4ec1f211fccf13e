// A caption laid out once and drawn from the layout or from a kept image lands on
// exactly the pixels QPainter::drawText gives it, over a background that is not
// flat, at every ratio.

#include <gtest/gtest.h>

#include <QPainter>

#include "board/board_view.h"
#include "board/face_design.h"
#include "case_name.h"
#include "window/face/font_faces.h"
#include "window/face/label_text.h"
#include "window/face/picture_store.h"
#include "window/face/qt_convert.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

struct LabelCase {
    const char* name;
    ElementId id;
    double ratio;
};

// The face's hints; the box's surroundings from the first background, so edge
// pixels blend with something that varies.
QImage canvasAtRatio(const BoardView& board, PictureStore& pictures, double ratio) {
    const QImage& bg = pictures.image(board.assetOf(board.background()));
    QImage img(QSize(720, 720) * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 720, 720), toColor(kButtonFace));
    if (!bg.isNull()) p.drawImage(QPointF(0, 0), bg);
    return img;
}

void prepare(QPainter& p, const QRectF& box) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(box);
}

class LabelTextPixels : public WindowTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTextPixels, DrawnAgainFromTheLayoutAsDrawTextDrawsIt) {
    const LabelCase c = GetParam();
    BoardView& board = s.m->board;
    board.setVisible(c.id, true);
    const Element& e = board.element(c.id);
    const QRectF box = toRectF(e.geo);
    const QString text = toQString(e.caption);

    auto drawnByDrawText = [&] {
        QImage img = canvasAtRatio(board, pictures, c.ratio);
        QPainter p(&img);
        prepare(p, box);
        p.setFont(fittedFont(fontFor(e.font), text, box.width()));
        p.setPen(toColor(e.fore));
        p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
        return img;
    };
    // Laid out on the first pass and kept after; the title lights blink between
    // two colours, so the kept pixels must follow the colour both ways.
    const Rgb design = e.fore;
    const Rgb colours[] = {design, design, kLightCyan, design, kLightCyan};
    LabelText label;
    PlacedPictures placed;
    for (std::size_t pass = 0; pass < std::size(colours); ++pass) {
        board.setForeColor(c.id, colours[pass]);
        const QImage expected = drawnByDrawText();
        QImage got = canvasAtRatio(board, pictures, c.ratio);
        {
            QPainter p(&got);
            prepare(p, box);
            label.draw(p, e, box, c.ratio, placed);
        }
        int differing = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                if (got.pixel(x, y) != expected.pixel(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << "pass " << pass;
    }
}

// A face Qt blends with gamma correction onto an opaque face (a CFF face when
// FreeType darkens its stems, as the window_caption_gamma_blended test asks) comes
// out plainly blended on a clear image: that caption must be drawn directly. Run
// without that FreeType setting it checks the kept image as any other caption.
TEST_F(WindowTest, CaptionBlendedWithGammaIsDrawnAsDrawTextDrawsIt) {
    Element e;
    e.geo = {600, 600, 3600, 600};
    e.caption = "名物群予告 メークイン";
    e.fore = {40, 200, 90};
    e.font = {"Noto Sans CJK JP", 12.0, false, false};
    const QRectF box = toRectF(e.geo);
    for (const double ratio : {1.0, 2.0}) {
        QImage expected = canvasAtRatio(s.m->board, pictures, ratio);
        QImage got = expected.copy();
        {
            QPainter p(&expected);
            prepare(p, box);
            p.setFont(fittedFont(fontFor(e.font), toQString(e.caption), box.width()));
            p.setPen(toColor(e.fore));
            p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, toQString(e.caption));
        }
        LabelText label;
        PlacedPictures placed;
        for (int pass = 0; pass < 2; ++pass) {  // the second from what the first kept
            QImage drawn = got.copy();
            {
                QPainter p(&drawn);
                prepare(p, box);
                label.draw(p, e, box, ratio, placed);
            }
            EXPECT_EQ(drawn, expected) << "ratio " << ratio << ", pass " << pass;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelTextPixels,
                         ::testing::Values(LabelCase{"LargeTitle1x", el::Tai(0), 1.0},
                                           LabelCase{"LargeTitleFilledAsOutlines2x", el::Tai(1),
                                                     2.0},
                                           LabelCase{"BoldItalicTitle2x", el::Tai(6), 2.0},
                                           LabelCase{"HugeBoldLetter1x", el::S, 1.0},
                                           LabelCase{"HugeBoldLetter2x", el::S, 2.0},
                                           LabelCase{"ParadeName1x", el::Mei(1), 1.0},
                                           LabelCase{"ParadeName1_5x", el::Mei(1), 1.5},
                                           LabelCase{"ParadeName2x", el::Mei(1), 2.0},
                                           LabelCase{"CondensedCaption1x", el::Date1(5), 1.0},
                                           LabelCase{"CondensedCaption2x", el::Date1(5), 2.0},
                                           LabelCase{"HiddenIndicator2x", el::Kaku, 2.0}),
                         CaseName{});

}  // namespace
}  // namespace sorayu::test
