// Reach effects: the center's pulse, the flashing squares and the turning rainbow.

#include "board/face_design.h"
#include "flow/steps.h"

namespace sorayu {

namespace {
constexpr Geometry kPulsedCenter{4480, 3550, 1755, 1755};
}

void startSuperEffects(Machine& m) {
    m.on(TimerId::Sp);
    m.on(TimerId::Act1);
    // The rainbow shows at once; the squares wait for the first flash (flashSquares).
    m.board.setVisible(el::niji(0), true);
}

void stopSuperEffects(Machine& m) {
    m.off(TimerId::Sp);
    m.off(TimerId::Act1);
    m.board.setVisible(el::niji(0), false);
    hideSquares(m.board);
}

// The squares only ever hold the two pinks: each flash shows them and swaps them.
void flashSquares(BoardView& board) {
    for (int i = 0; i < 3; ++i) {
        const ElementId square = el::Waku2(i);
        board.setVisible(square, true);
        board.setBackColor(square, board.backColor(square) == kPink ? kLightPink : kPink);
    }
}

void hideSquares(BoardView& board) {
    for (int i = 0; i < 3; ++i)
        board.setVisible(el::Waku2(i), false);
}

namespace step {

void Timer22(Machine& m) {
    m.board.setGeometry(el::Waku(1), kPulsedCenter);
    m.off(TimerId::Timer22);
}

void Sp(Machine& m) {
    flashSquares(m.board);
}

// Compares picture identity: niji(0)'s own first copy counts as neither frame.
void Act1(Machine& m) {
    const bool pastel = m.board.samePicture(el::niji(0), el::niji(1));
    m.board.takePicture(el::niji(0), pastel ? el::niji(2) : el::niji(1));
}

}  // namespace step
}  // namespace sorayu
