// The element model: design state, picture identity, stacking and change tracking.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "board/board_view.h"
#include "board/face_design.h"

namespace sorayu {
namespace {

TEST(BoardView, OpensWithTheReelsShowingSymbolsOneTwoThree) {
    BoardView b;
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_TRUE(b.samePicture(el::Waku(reel), el::Youso(reel + 1))) << reel;
        EXPECT_EQ(b.element(el::Waku(reel)).geo,
                  (Geometry{kReelHomeLeft[reel], kReelTop, kReelSize, kReelSize}));
    }
    EXPECT_EQ(b.background(), b.element(el::Image1(1)).picture);
    EXPECT_FALSE(b.visible(el::Kaku));
    EXPECT_FALSE(b.visible(el::niji(0)));
    EXPECT_EQ(b.caption(el::Kaku), "確  変  中");
    EXPECT_EQ(b.caption(el::Siyou(0)), "大当たり確率 1/58.14 ＆ 1/7.41");
    EXPECT_EQ(b.caption(el::Command1), "H P");
    EXPECT_TRUE(b.enabled(el::Start));
}

TEST(BoardView, TakingAPictureSharesTheHandleAndStoresOfOneFileStayDistinct) {
    BoardView b;
    // Sun(1) and Hre(0) hold the same file, niji(0) and niji(2) too: each its own picture.
    EXPECT_EQ(b.assetOf(b.element(el::Sun(1)).picture), b.assetOf(b.element(el::Hre(0)).picture));
    EXPECT_FALSE(b.samePicture(el::Sun(1), el::Hre(0)));
    EXPECT_EQ(b.assetOf(b.element(el::niji(0)).picture), nijiAsset(2));
    EXPECT_FALSE(b.samePicture(el::niji(0), el::niji(2)));
    EXPECT_FALSE(b.samePicture(el::niji(0), el::niji(1)));

    b.takePicture(el::niji(0), el::niji(2));
    EXPECT_TRUE(b.samePicture(el::niji(0), el::niji(2)));
    b.takePicture(el::Waku(1), el::Youso(7));
    EXPECT_TRUE(b.samePicture(el::Waku(1), el::Youso(7)));
    EXPECT_FALSE(b.samePicture(el::Waku(1), el::Youso(8)));
}

TEST(BoardView, EveryShownElementIsStackedOnceAndButtonsAreNotPainted) {
    std::set<std::uint16_t> seen;
    for (ElementId id : BoardView::paintOrder())
        EXPECT_TRUE(seen.insert(id.index).second);
    const std::set<std::uint16_t> stores = {el::Youso(0).index,  el::niji(1).index,
                                            el::Hre(0).index,    el::ame(1).index,
                                            el::Image1(5).index, el::Start.index};
    for (auto s : stores)
        EXPECT_EQ(seen.count(s), 0u);
    EXPECT_EQ(seen.size(), 3u + 3 + 28 + 7 + 3 + 1 + 6 + 6 + 1 + 5 + 1 + 1 + 1);
    // The letter over its disc, the parade over the reels, reels over squares over rainbow.
    auto rank = [](ElementId e) {
        const auto order = BoardView::paintOrder();
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == e) return i;
        return order.size();
    };
    EXPECT_GT(rank(el::S), rank(el::S2));
    EXPECT_GT(rank(el::Gun(0)), rank(el::Waku(1)));
    EXPECT_GT(rank(el::Waku(1)), rank(el::Waku2(1)));
    EXPECT_GT(rank(el::Waku2(2)), rank(el::niji(0)));
    EXPECT_GT(rank(el::niji(0)), rank(el::Sun(0)));
    EXPECT_GT(rank(el::Label1), rank(el::Mei(5)));
}

TEST(BoardView, ColourReadsReturnExactlyWhatWasSet) {
    BoardView b;
    b.setBackColor(el::Waku2(0), kLightPink);
    EXPECT_EQ(b.backColor(el::Waku2(0)), kLightPink);
    b.setFillColor(el::S2, kYellow);
    EXPECT_EQ(b.fillColor(el::S2), kYellow);
}

TEST(BoardView, OnlyRealChangesMarkElementsForRepaint) {
    BoardView b;
    b.clearDirty();
    b.setLeft(el::Waku(0), kReelHomeLeft[0]);  // unchanged
    b.takePicture(el::Waku(0), el::Youso(1));  // the picture it already shows
    EXPECT_TRUE(b.dirty().none());
    b.setVisible(el::Kaku, true);
    b.takeBackground(el::Image1(4));
    EXPECT_TRUE(b.dirty().test(el::Kaku.index));
    EXPECT_EQ(b.dirty().count(), 1u);
    EXPECT_TRUE(b.backgroundDirty());
}

// Recolouring a whole group leaves what recolouring each of its elements would: the
// colours, the marks and the change count, the labels already in that colour untouched.
TEST(BoardView, AGroupRecolouredAtOnceIsEachElementRecoloured) {
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    BoardView each, group;
    for (BoardView* b : {&each, &group}) {
        b->setForeColor(el::Tai(2), red);
        b->setForeColor(el::Tai(5), red);
        b->clearDirty();
    }
    const std::uint64_t before = each.changeCount();
    ASSERT_EQ(group.changeCount(), before);
    for (int i = 0; i < 7; ++i)
        each.setForeColor(el::Tai(i), red);
    group.setForeColors(Group::Tai, red);
    EXPECT_EQ(group.dirty(), each.dirty());
    EXPECT_EQ(group.dirty().count(), 5u);
    EXPECT_EQ(group.changeCount(), each.changeCount());
    EXPECT_EQ(group.changeCount(), before + 5);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(group.foreColor(el::Tai(i)), red) << i;
    group.clearDirty();
    group.setForeColors(Group::Tai, red);  // already so: nothing changes
    EXPECT_TRUE(group.dirty().none());
    group.setForeColors(Group::Tai, green);
    EXPECT_EQ(group.foreColor(el::Tai(6)), green);
    const ElementId after{static_cast<std::uint16_t>(el::Tai(6).index + 1)};
    EXPECT_EQ(group.foreColor(after), each.foreColor(after));  // the next group's first
}

// A symbol, place or picture drawn from a wrong range fails with its name and index,
// in every build, instead of reaching a neighbouring element.
TEST(BoardView, AnIndexOutsideItsGroupIsReportedByName) {
    struct Outside {
        ElementId (*element)(int);
        int index;
        const char* message;
    };
    const Outside cases[] = {
        {el::Youso, 14, "Youso(14)"}, {el::Youso, -1, "Youso(-1)"}, {el::Image1, 20, "Image1(20)"},
        {el::Sun, 5, "Sun(5)"},       {el::Date1, 28, "Date1(28)"},
    };
    for (const Outside& c : cases) {
        try {
            c.element(c.index);
            ADD_FAILURE() << c.message << " was taken for an element";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(el::Youso(13).index + 1, el::Date1(0).index) << "the last symbol is an element";
}

}  // namespace
}  // namespace sorayu
