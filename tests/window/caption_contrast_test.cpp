// Every caption of the face readable on every background, at 1x and 2x: painted
// offscreen from the real pictures with the model's boxes, fonts and colours.

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>
#include <sstream>

#include "board/face_design.h"
#include "caption_contrast.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

constexpr int kSceneCount = 20;

// The maps the picture generator's check reads, committed beside this test.
const QString kCommittedDir = QStringLiteral(SORAYU_CAPTION_GLYPHS_DIR);
// Where this run writes the maps it found, to be copied over the committed ones.
const QString kFreshDir = QStringLiteral(SORAYU_CAPTION_GLYPHS_OUT);

QString mapName(int ratio) {
    return ratio == 1 ? QStringLiteral("glyphs.png") : QStringLiteral("glyphs@%1x.png").arg(ratio);
}

const QImage& glyphsAt(int ratio) {
    static std::map<int, QImage> maps;
    QImage& map = maps[ratio];
    if (map.isNull()) map = glyphMap(storeAt(ratio), ratio);
    return map;
}

std::string colourText(Rgb c) {
    std::ostringstream s;
    s << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

struct LuminanceCase {
    Rgb a;
    Rgb b;
    double contrast;
};

// Known pairs: the extremes, the grey that just misses 4.5:1 on white, and the
// title lights' two colours on the grey between them.
TEST(CaptionContrast, RatiosAreWcagContrastOfRelativeLuminance) {
    const LuminanceCase cases[] = {
        {{255, 255, 255}, {0, 0, 0}, 21.0},      {{119, 119, 119}, {255, 255, 255}, 4.48},
        {{255, 255, 255}, {255, 255, 255}, 1.0}, {kBlue, {144, 144, 144}, 2.69},
        {kLightCyan, {144, 144, 144}, 2.69},
    };
    for (const LuminanceCase& c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.contrast, 0.01)
            << colourText(c.a) << " on " << colourText(c.b);
        EXPECT_DOUBLE_EQ(contrastRatio(c.a, c.b), contrastRatio(c.b, c.a));
    }
}

// Of 100 glyph pixels, 5 may lie on a ground that fails; the sixth decides.
TEST(CaptionContrast, TheFigureIsWhatNinetyFivePercentOfTheGlyphPixelsReach) {
    for (const int light : {5, 6}) {
        QImage glyphs(20, 10, QImage::Format_Grayscale8);
        glyphs.fill(0);
        QImage ground(20, 10, QImage::Format_RGB32);
        ground.fill(qRgb(0, 0, 0));
        for (int y = 0; y < 10; ++y)
            std::fill_n(glyphs.scanLine(y), 10, uchar{3});  // caption index 2
        for (int x = 0; x < light; ++x)
            ground.setPixel(x, 0, qRgb(255, 255, 255));
        // Pixels of other captions, on the light ground, do not count.
        for (int x = 10; x < 20; ++x)
            ground.setPixel(x, 0, qRgb(255, 255, 255));
        const double figure = readableContrast(glyphs, 2, ground, {255, 255, 255});
        EXPECT_DOUBLE_EQ(figure, light == 5 ? 21.0 : 1.0) << light << " pixels on white";
    }
}

class CommittedGlyphs : public ::testing::TestWithParam<int> {};

// The generator's check measures with the committed maps; they must still be the
// glyphs the face paints, or its figures would no longer be the window's.
TEST_P(CommittedGlyphs, AreTheGlyphsTheFacePaints) {
    const int ratio = GetParam();
    const QImage& fresh = glyphsAt(ratio);
    QDir().mkpath(kFreshDir);
    ASSERT_TRUE(fresh.save(kFreshDir + QLatin1Char('/') + mapName(ratio)));
    const QByteArray json = captionsJson().toJson(QJsonDocument::Indented);
    QFile out(kFreshDir + QStringLiteral("/captions.json"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(json) == json.size());
    out.close();

    const std::string copy = "copy " + kFreshDir.toStdString() + "/* to " +
                             kCommittedDir.toStdString() + " if the face changed on purpose";
    QFile committedJson(kCommittedDir + QStringLiteral("/captions.json"));
    ASSERT_TRUE(committedJson.open(QIODevice::ReadOnly)) << copy;
    EXPECT_EQ(committedJson.readAll(), json) << copy;
    const QImage committed = QImage(kCommittedDir + QLatin1Char('/') + mapName(ratio))
                                 .convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(committed.size(), fresh.size()) << copy;

    // Each caption's glyph pixels, compared as sets: a font built a little
    // differently may move a few edge pixels, a changed caption moves many.
    const auto& captions = facedCaptions();
    std::vector<int> both(captions.size() + 1), either(captions.size() + 1);
    for (int y = 0; y < fresh.height(); ++y) {
        const uchar* f = fresh.constScanLine(y);
        const uchar* c = committed.constScanLine(y);
        for (int x = 0; x < fresh.width(); ++x) {
            if (f[x] == c[x]) {
                ++both[f[x]];
                ++either[f[x]];
            } else {
                ++either[f[x]];
                ++either[c[x]];
            }
        }
    }
    constexpr double kSameShare = 0.97;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_GT(both[i + 1], 0) << captions[i].name << " has no glyph pixels";
        EXPECT_GE(both[i + 1], kSameShare * either[i + 1]) << captions[i].name << "; " << copy;
    }
}

INSTANTIATE_TEST_SUITE_P(AtRatio, CommittedGlyphs, ::testing::Values(1, 2),
                         [](const auto& c) { return std::to_string(c.param) + "x"; });

struct SceneCase {
    int scene;
    int ratio;
};

class CaptionsOnScene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(CaptionsOnScene, EveryCaptionReachesItsContrastInEveryColourItTakes) {
    const auto [scene, ratio] = GetParam();
    PictureStore& store = storeAt(ratio);
    ASSERT_TRUE(store.has(sceneAsset(scene)))
        << "background " << assetPath(sceneAsset(scene)) << " is not in the build";
    const QImage& glyphs = glyphsAt(ratio);

    // What lies under the captions: the face with every caption hidden.
    BoardView b = playedFace();
    for (const Caption& c : facedCaptions())
        b.setVisible(c.id, false);
    b.takeBackground(el::Image1(scene));
    const QImage ground = renderFace(b, store, ratio);

    // The face as a player sees it on this background, for a person to look at.
    BoardView shown = playedFace();
    shown.takeBackground(el::Image1(scene));
    QDir().mkpath(QStringLiteral(SORAYU_GRAB_DIR));
    renderFace(shown, store, ratio)
        .save(QStringLiteral(SORAYU_GRAB_DIR "/captions_on_image1_%1_at%2x.png")
                  .arg(scene, 2, 10, QLatin1Char('0'))
                  .arg(ratio));

    const auto& captions = facedCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        for (Rgb colour : captions[i].colours) {
            const double figure = readableContrast(glyphs, static_cast<int>(i), ground, colour);
            EXPECT_GE(figure, captions[i].minContrast)
                << captions[i].name << " in " << colourText(colour) << ": " << kReadableShare * 100
                << " % of its glyph pixels reach " << figure << ":1";
        }
    }
}

std::vector<SceneCase> everyScene() {
    std::vector<SceneCase> out;
    for (int ratio : {1, 2})
        for (int k = 0; k < kSceneCount; ++k)
            out.push_back({k, ratio});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, CaptionsOnScene, ::testing::ValuesIn(everyScene()),
                         [](const auto& c) {
                             const SceneCase s = c.param;
                             return "Image1_" + std::to_string(s.scene) + "_at" +
                                    std::to_string(s.ratio) + "x";
                         });

}  // namespace
}  // namespace sorayu::test
