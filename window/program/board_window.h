#pragma once
// The top-level window: the painted face with the three real push buttons above
// it, and the clock driver that Start sets going.

#include <QUrl>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/element_id.h"
#include "window/face/face_view.h"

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

    // The zoom of the whole face, buttons included, on top of the screen's own
    // ratio; the window takes the zoomed size. The steps the keys go through.
    qreal zoom() const;
    void setZoom(qreal zoom);
    // `wanted`, or the largest step below it whose window fits the screen.
    qreal fittingZoom(qreal wanted) const;
    // Up (positive) or down one step from the zoom as it is; whether there is one.
    void stepZoom(int steps);
    bool canZoom(int steps) const;
    // The face alone on the screen, as large as fits with its shape kept, centred
    // on the button face's colour.
    void setFullScreen(bool on);
    // Told whenever full screen begins or ends, by the program or by the desktop.
    void whenFullScreenChanges(std::function<void(bool)> tell);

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
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* makeButton(ElementId e);
    // Lays the face and the buttons out for the zoom or the full screen.
    void layOut();
    PictureStore& picturesFor(qreal ratio);
    // The next step up or down from the zoom as it is, if any fits the screen.
    std::optional<qreal> nextStep(int steps) const;
    bool fitsScreen(qreal zoom) const;
    // A screen of another ratio: the zoomed face is laid out for it again.
    void screenMoved();
    void syncButtons();

    Machine& machine_;
    PictureStore& screenPictures_;
    std::unique_ptr<PictureStore> zoomedPictures_;
    qreal zoom_ = 1.0;
    bool wasFullScreen_ = false;
    QPoint normalPos_;  // where the window stood before full screen
    std::vector<std::function<void(bool)>> fullScreenListeners_;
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

}  // namespace sorayu
