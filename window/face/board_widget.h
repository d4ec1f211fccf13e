#pragma once
// The painted face: the background picture (the button face's colour where it does
// not reach), then every visible element back to front. Only what changed since
// the last refresh is repainted; board_widget.cpp says how, in order.

#include <QPixmap>
#include <QRectF>
#include <QRegion>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "board/board_view.h"
#include "window/face/face_view.h"
#include "window/face/kept_parts.h"
#include "window/face/label_text.h"
#include "window/face/placed_pictures.h"

namespace sorayu {

class PictureStore;

class BoardWidget final : public QWidget {
  public:
    BoardWidget(const BoardView& board, PictureStore& pictures, QWidget* parent = nullptr);

    // Paints what the model marked dirty, at once, then clears the marks.
    void refresh(BoardView& board);
    // Paints `board` from now on, all of it at once: the face of another machine
    // (a showing's), or the player's again.
    void showBoard(BoardView& board);

    // How large the face is painted: plain (the design's) or zoomed. Repaints it
    // all when it changes.
    void setView(const FaceView& view);
    // Paints from `pictures` from now on: a store read for the ratio the face is
    // painted at, so a zoomed face draws from the twice-the-pixels set.
    void setPictures(PictureStore& pictures);
    PictureStore& pictures() const { return *pictures_; }
    const FaceView& view() const { return view_; }

    // Where an element is drawn, in the face's logical pixels; empty when it is not drawn.
    QRectF paintedRect(ElementId e) const;

    // Scales every picture the face can show, at every size it can show it, so
    // play never scales one on first use and memory is settled before play starts.
    void prepareScaledPictures();

    // Runs `then` once, from the event loop, after the next frame has been painted:
    // for work that can wait until the face is on screen. Each call adds one.
    void afterNextPaint(std::function<void()> then);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Leaves the painter's clip changed: paintEvent sets it again for each part.
    void paintPart(QPainter& p, const QRect& r);
    // Whether `r` is exactly where a caption repaints: a title blinking where it
    // stands, kept whole (a moving caption's part spans where it was as well).
    bool isCaptionPart(const QRect& r) const;
    // Paints `r` from the kept pixels of the scene it shows, made first if new.
    void paintKeptPart(QPainter& p, const QRect& r, qreal ratio);
    // Paints the background (when asked) and the elements from place `from` of
    // the paint order on, inside `r`, which is the painter's clip.
    void paintLayers(QPainter& p, const QRect& r, bool background, std::size_t from);
    void paintBackground(QPainter& p, const QRect& r);
    // The place in the paint order of the opaque element that covers most of `r`
    // and the part of `r` it covers; nothing below it shows there.
    std::optional<std::pair<std::size_t, QRect>> opaqueCover(const QRect& r, qreal ratio);
    const QPixmap& backgroundPixmap(AssetId a, qreal ratio);
    // Each paints under `clip`, the rect paintLayers was given, which is the
    // painter's clip.
    void paintElement(QPainter& p, const QRect& clip, ElementId id, const Element& e);
    void paintPicture(QPainter& p, const Element& e, const QRectF& box);
    void paintLabel(QPainter& p, const QRect& clip, ElementId id, const Element& e,
                    const QRectF& box);
    static void paintShape(QPainter& p, const Element& e, const QRectF& box);
    void rememberAll();
    // The face's own area, in its logical pixels: what the widget shows of it.
    QRect faceArea() const;
    // A rect of the widget in the face's pixels, and a region of the face in the
    // widget's, each covering at least what it was given.
    QRect toFace(const QRect& r) const;
    QRegion toWidget(const QRegion& faceRegion) const;

    const BoardView* board_;
    PictureStore* pictures_;
    FaceView view_;
    qreal paintRatio_ = 1.0;  // during a paint: device pixels to one of the face's
    // The rect each element was last painted in, so a move repaints where it was.
    std::array<QRectF, kElementCount> lastRects_{};
    std::vector<std::function<void()>> afterPaint_;
    std::array<QRect, kElementCount> paintRects_{};  // during a paint: where each repaints
    std::array<LabelText, kElementCount> labelTexts_{};
    KeptParts keptParts_;
    PlacedPictures placed_;
    // The background on show, opaque 32-bit at the device's pixels.
    struct ShownBackground {
        AssetId asset;
        qreal ratio;
        QRect area;  // the face's own rect when it was made
    };
    std::optional<ShownBackground> shownBackground_;
    QPixmap backgroundPixmap_;
};

}  // namespace sorayu
