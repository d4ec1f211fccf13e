// Title lights: a light chases along the seven titles while the reels spin,
// and all seven blink from a reach on.

#include "board/face_design.h"
#include "flow/steps.h"

namespace sorayu {

namespace {

constexpr int kTitleCount = groupInfo(Group::Tai).count;

void paintTitles(BoardView& board, Rgb colour) {
    board.setForeColors(Group::Tai, colour);
}

}  // namespace

namespace step {

void Ttai(Machine& m) {
    paintTitles(m.board, kBlue);
    const int lit = m.play.TaiStep % kTitleCount;
    m.board.setForeColor(el::Tai(lit), kLightCyan);
    m.play.TaiStep = lit + 1;  // bounded, and the next tick lights the same title
}

void Ttai2(Machine& m) {
    paintTitles(m.board, m.board.foreColor(el::Tai(0)) == kBlue ? kLightCyan : kBlue);
}

}  // namespace step
}  // namespace sorayu
