// The design state of the whole face: every element where and as the window opens,
// and the fixed stacking order.

#include <string>
#include <utility>

#include "board/face_design.h"

#include "board/printed_figures.h"
#include "board/scoreboard_cells.h"

namespace sorayu {

namespace {

struct LabelRow {
    int index;
    std::string_view caption;
    Geometry geo;
};

Element picture(Geometry geo, bool visible, bool border = false) {
    Element e;
    e.kind = ElementKind::Picture;
    e.geo = geo;
    e.visible = visible;
    e.border = border;
    return e;
}

Element label(std::string_view caption, Geometry geo, Rgb fore, FontSpec font) {
    Element e;
    e.kind = ElementKind::Label;
    e.caption = std::string(caption);
    e.geo = geo;
    e.fore = fore;
    e.font = font;
    return e;
}

Element store() {
    return picture({}, false);
}

// The scoreboard's labels: a value reads "0" until play counts something.
Element scoreboardLabel(std::string_view caption, Geometry geo, ScoreboardTone tone) {
    if (tone == ScoreboardTone::Premium) {
        return label(caption, geo, kRed, {kFontPGothic, 12.0, true, false});
    }
    const Rgb fore = tone == ScoreboardTone::ReLottery ? kLightRed : kLightYellow;
    return label(caption, geo, fore, {kFontPGothic, 11.25, false, false});
}

constexpr FontSpec kTitleSquare{kFontSquareGothicS, 26.25, false, true};
constexpr FontSpec kTitleGothic{kFontPGothic, 21.75, true, true};

constexpr LabelRow kTitleRows[] = {
    {0, "パチンコ", {135, 540, 2325, 525}},
    {1, "スーパーソラユ", {510, 1110, 3405, 525}},
    {2, "Ver.2.2", {2250, 1680, 1635, 435}},
    {3, "名物群予告", {6840, 540, 2475, 435}},
    {4, "ソラユ晴れ予告", {5400, 1110, 2925, 435}},
    {5, "プレミアムS", {6120, 1680, 2565, 435}},
    {6, "二段階当り、再抽選機能", {3690, 2250, 5385, 435}},
};

constexpr Geometry kSpecGeos[] = {
    {840, 120, 3495, 225},
    {6240, 120, 2565, 225},
    {9030, 120, 1305, 225},
};

// Name labels are sized to their text: 19 px a full-width character at 14.25 pt.
constexpr Twips kMeiCharTwips = 285;
constexpr Twips kMeiHeightTwips = 300;
constexpr std::pair<Twips, std::string_view> kMeiRows[] = {
    {3930, "ぶた丼"},   {5040, "メークイン"}, {2580, "牧草ロール"},
    {3990, "えぞリス"}, {2520, "極上水"},     {4020, "とうきび"},
};
constexpr int kMeiChars[] = {3, 5, 5, 4, 3, 4};

constexpr Geometry kGunHome[] = {
    {kGunHomeLeft[0], 4230, 1605, 885}, {kGunHomeLeft[1], 2520, 555, 1425},
    {kGunHomeLeft[2], 5310, 1395, 885}, {kGunHomeLeft[3], 4050, 1275, 825},
    {kGunHomeLeft[4], 4290, 975, 1515}, {kGunHomeLeft[5], 2880, 1395, 945},
};

constexpr Geometry kSunPlaces[] = {
    {1950, 2010, 1455, 1455}, {3120, 5280, 1455, 1455}, {4200, 1080, 1455, 1455},
    {8100, 2460, 1455, 1455}, {6600, 5640, 1455, 1455},
};

constexpr Geometry kSquares[] = {
    {1500, 3390, 2055, 2055}, {4290, 3390, 2055, 2055}, {7080, 3420, 2055, 2055}};

constexpr FontSpec kButtonFont{kFontPGothic, 9.75, true, false};

Element button(std::string_view caption, Twips top) {
    Element e = label(caption, {9840, top, 675, 375}, kBlack, kButtonFont);
    e.kind = ElementKind::Button;
    e.back = kGreen;
    e.opaque = true;
    return e;
}

}  // namespace

FaceDesign designFace() {
    FaceDesign face;
    auto set = [&face](ElementId id, Element e) { face.elements[id.index] = std::move(e); };
    auto load = [&face](ElementId id, AssetId asset) { face.loads.push_back({id, asset}); };

    // Symbol stores first, so the reels can take their pictures.
    for (int k = 0; k < kSymbolCount; ++k) {
        set(el::Youso(k), store());
        load(el::Youso(k), symbolAsset(k));
    }
    for (int i = 0; i < 3; ++i) {
        set(el::Waku(i), picture({kReelHomeLeft[i], kReelTop, kReelSize, kReelSize}, true, true));
        face.shares.push_back(
            {el::Waku(i), el::Youso(kOpeningSymbols[static_cast<std::size_t>(i)])});

        Element square = label("", kSquares[i], kBlack, {});
        square.opaque = true;
        square.back = kPink;
        square.visible = false;
        set(el::Waku2(i), std::move(square));
    }
    for (const ScoreboardCell& b : kScoreboardCells) {
        set(el::Date1(b.caption), scoreboardLabel(b.text, b.captionGeo, b.tone));
        set(el::Date1(b.value), scoreboardLabel("0", b.valueGeo, b.tone));
    }
    for (const LabelRow& row : kTitleRows) {
        set(el::Tai(row.index),
            label(row.caption, row.geo, kBlue, row.index < 2 ? kTitleSquare : kTitleGothic));
    }
    const std::string specCaptions[] = {
        "大当たり確率 " + std::string(kPrintedHitOdds[0]) + " ＆ " +
            std::string(kPrintedHitOdds[1]),
        "確率変動割合 " + std::string(kPrintedKakuhenShare),
        "ポイント 370",
    };
    for (int i = 0; i < 3; ++i) {
        set(el::Siyou(i), label(specCaptions[i], kSpecGeos[i], kBlue, {kFontPGothic, 11.25, true}));
    }
    {
        Element kaku = label("確  変  中", {4485, 6090, 1665, 315}, kYellow,
                             {kFontSquareGothic, 15.75, false, true});
        kaku.visible = false;
        set(el::Kaku, std::move(kaku));
    }
    for (int i = 0; i < 6; ++i) {
        const auto [top, caption] = kMeiRows[i];
        set(el::Mei(i),
            label(caption, {kMeiHomeLeft[i], top, kMeiChars[i] * kMeiCharTwips, kMeiHeightTwips},
                  kDarkPurple, {kFontPop, 14.25}));
        set(el::Gun(i), picture(kGunHome[i], true));
        load(el::Gun(i), gunAsset(i));
    }

    set(el::niji(0), picture({3630, 2730, 3375, 3375}, false));
    set(el::niji(1), store());
    set(el::niji(2), store());
    load(el::niji(1), nijiAsset(1));
    load(el::niji(2), nijiAsset(2));
    // The shown rainbow loads the vivid pixels as a picture object of its own.
    load(el::niji(0), nijiAsset(2));

    for (int i = 0; i < 2; ++i) {
        set(el::Hre(i), store());
        set(el::ame(i), store());
        load(el::Hre(i), hreAsset(i));
        load(el::ame(i), ameAsset(i));
    }
    for (int i = 0; i < 5; ++i) {
        set(el::Sun(i), picture(kSunPlaces[i], false));
        // Sun(0) and Sun(3) carry the flat sun, the others the outlined one.
        load(el::Sun(i), hreAsset(i == 0 || i == 3 ? 1 : 0));
    }
    for (int k = 0; k < 20; ++k) {
        set(el::Image1(k), store());
        load(el::Image1(k), sceneAsset(k));
    }

    set(el::S, label("S", {4920, 30, 795, 1200}, kBlack, {kFontPMincho, 60.0, true}));
    {
        Element disc;
        disc.kind = ElementKind::Shape;
        disc.geo = {4620, 30, 1395, 1245};
        disc.fill = kGray;
        set(el::S2, std::move(disc));
    }
    {
        Element cover = label("", {11100, 540, 7125, 6225}, kBlack, {});
        cover.opaque = true;
        cover.back = kButtonFace;
        set(el::Label1, std::move(cover));
    }
    set(el::Start, button("Start", 600));
    set(el::End, button("End", 1065));
    set(el::Command1, button("H P", 1530));

    face.background = el::Image1(kOpeningScene);
    return face;
}

namespace {

// Front to back as the design lists them; painted in reverse.
constexpr ElementId kFrontToBack[] = {
    el::Date1(27), el::Date1(26), el::Date1(25), el::Date1(24), el::S,         el::Label1,
    el::Mei(5),    el::Mei(4),    el::Mei(3),    el::Mei(2),    el::Mei(1),    el::Mei(0),
    el::Gun(5),    el::Gun(4),    el::Gun(3),    el::Gun(2),    el::Gun(1),    el::Gun(0),
    el::Date1(6),  el::Date1(13), el::Waku(2),   el::Waku(1),   el::Waku(0),   el::Date1(23),
    el::Date1(22), el::Tai(6),    el::Tai(0),    el::Tai(5),    el::Tai(4),    el::Tai(3),
    el::Tai(2),    el::Tai(1),    el::Kaku,      el::Siyou(2),  el::Siyou(1),  el::Siyou(0),
    el::Date1(21), el::Date1(20), el::Date1(19), el::Date1(18), el::Date1(17), el::Date1(16),
    el::Date1(15), el::Date1(14), el::Date1(12), el::Date1(11), el::Date1(10), el::Date1(9),
    el::Date1(8),  el::Date1(7),  el::Date1(5),  el::Date1(4),  el::Date1(3),  el::Date1(2),
    el::Date1(1),  el::Date1(0),  el::Waku2(0),  el::Waku2(1),  el::Waku2(2),  el::niji(0),
    el::Sun(2),    el::Sun(3),    el::Sun(0),    el::Sun(1),    el::Sun(4),    el::S2,
};

constexpr auto makeBackToFront() {
    constexpr std::size_t n = std::size(kFrontToBack);
    std::array<ElementId, n> out{};
    for (std::size_t i = 0; i < n; ++i)
        out[i] = kFrontToBack[n - 1 - i];
    return out;
}

constexpr auto kBackToFront = makeBackToFront();

}  // namespace

std::span<const ElementId> designBackToFront() {
    return kBackToFront;
}

}  // namespace sorayu
