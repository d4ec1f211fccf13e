#pragma once
// The top-level window: the painted face with the three real push buttons above
// it, and the clock driver that Start sets going.

#include <QUrl>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board/element_id.h"

class QAction;
class QPushButton;

namespace sorayu {

class BoardWidget;
class ClockDriver;
class CounterWindow;
class DataCounter;
class FaceMenu;
class Machine;
class PictureStore;

class BoardWindow final : public QWidget {
  public:
    using UrlOpener = std::function<void(const QUrl&)>;

    // Real milliseconds for the clock driver; by default its own elapsed timer's.
    using ElapsedMs = std::function<std::int64_t()>;

    // `openHomePage` is what H P does with `homePage`; the program passes the desktop's opener.
    BoardWindow(Machine& machine, PictureStore& pictures, QUrl homePage, UrlOpener openHomePage,
                QWidget* parent = nullptr, ElapsedMs elapsedMs = {});
    ~BoardWindow() override;

    // Repaints what changed in the model and mirrors it onto the buttons.
    void refresh();
    // Puts another machine's face on the window (a showing's) in place of the
    // player's, or the player's again for null. Play is not its business: the
    // caller holds the player's clock meanwhile.
    void showMachine(Machine* other);
    // Brings the data counter up to date, the face left as it is.
    void refreshCounter();

    // Gives the face its data counter: the D key and the face's menu open and close
    // it. Without one, the face has no counter.
    void attachCounter(DataCounter& counter);
    // Opens the counter, or closes it when it is open.
    void toggleCounter();

    BoardWidget* face() const { return face_; }
    QPushButton* button(ElementId e) const;
    ClockDriver* driver() const { return driver_; }
    FaceMenu* faceMenu() const { return faceMenu_; }
    // The counter's window, built when first asked for; null without a counter.
    CounterWindow* counterWindow();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPushButton* makeButton(ElementId e);
    void syncButtons();

    Machine& machine_;
    Machine* onFace_;  // whose face is painted: the player's machine or a showing's
    BoardWidget* face_;
    ClockDriver* driver_;
    QPushButton* start_;
    QPushButton* end_;
    QPushButton* homePage_;
    FaceMenu* faceMenu_;
    DataCounter* counter_ = nullptr;
    CounterWindow* counterWindow_ = nullptr;
    // What each button was last given, so a frame that changed none of them
    // converts no caption and asks Qt nothing.
    struct Shown {
        bool enabled;
        bool visible;
        std::string caption;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::array<std::optional<Shown>, 3> shown_{};  // empty until first given
};

// The window's client size at 96 dpi.
QSize designClientSize();

}  // namespace sorayu
