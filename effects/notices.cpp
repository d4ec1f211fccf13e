// Notices: the weather notice (and its premium rain), the parade of specialties
// and the premium emblem.

#include "board/face_design.h"
#include "flow/steps.h"

namespace sorayu {

namespace {

constexpr int kParadeItems = 6;
constexpr Twips kParadeStepTwips = 130;

void hideSuns(BoardView& board) {
    for (int i = 0; i < kSunPlaces; ++i)
        board.setVisible(el::Sun(i), false);
}

void restoreSunnyPictures(BoardView& board) {
    board.takePicture(el::Sun(0), el::Hre(1));
    board.takePicture(el::Sun(1), el::Hre(0));
    board.takePicture(el::Sun(2), el::Hre(0));
    board.takePicture(el::Sun(3), el::Hre(1));
    board.takePicture(el::Sun(4), el::Hre(0));
}

void paradeHome(BoardView& board) {
    for (int i = 0; i < kParadeItems; ++i) {
        board.setLeft(el::Gun(i), kGunHomeLeft[i]);
        board.setLeft(el::Mei(i), kMeiHomeLeft[i]);
    }
}

}  // namespace

void startWeatherNotice(Machine& m) {
    m.on(TimerId::Sun1);
    m.on(TimerId::Sun2);
}

namespace step {

void Sun1(Machine& m) {
    hideSuns(m.board);
    m.board.setVisible(el::Sun(m.draw(kSunPlaces)), true);
}

void Sun2(Machine& m) {
    m.off(TimerId::Sun1);
    hideSuns(m.board);
    if (m.board.samePicture(el::Sun(0), el::ame(0))) {  // the notice showed rain
        restoreSunnyPictures(m.board);
        m.score.credit(cell::kPremiumRains, 1);
    }
    m.off(TimerId::Sun2);
}

// The procession goes on until its last picture, Gun(4), has left the face.
void Gungo(Machine& m) {
    BoardView& b = m.board;
    for (int i = 0; i < kParadeItems; ++i) {
        if (b.left(el::Gun(4)) > -b.width(el::Gun(4))) {
            b.setVisible(el::Gun(i), true);
            b.setLeft(el::Gun(i), b.left(el::Gun(i)) - kParadeStepTwips);
            b.setLeft(el::Mei(i), b.left(el::Mei(i)) - kParadeStepTwips);
        } else {
            paradeHome(b);
            m.off(TimerId::Gungo);
        }
    }
}

void Pre1(Machine& m) {
    m.on(TimerId::Pre2);
    m.off(TimerId::Pre1);
    m.board.setForeColor(el::S, kRed);
    m.score.credit(cell::kPremiumEmblems, 1);
}

void Pre2(Machine& m) {
    const bool gray = m.board.fillColor(el::S2) == kGray;
    m.board.setFillColor(el::S2, gray ? kYellow : kGray);
}

}  // namespace step
}  // namespace sorayu
