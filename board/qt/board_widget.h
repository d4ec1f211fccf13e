#pragma once
// The painted face: background colour, background picture, then every visible
// element back to front. Only what changed since the last refresh is repainted.

#include <QPixmap>
#include <QRectF>
#include <QRegion>
#include <QWidget>
#include <array>
#include <optional>
#include <utility>

#include "board/board_view.h"
#include "board/qt/label_text.h"
#include "board/qt/placed_pictures.h"

namespace sorayu {

class PictureStore;

class BoardWidget final : public QWidget {
  public:
    BoardWidget(const BoardView& board, PictureStore& pictures, QWidget* parent = nullptr);

    // Schedules a repaint of what the model marked dirty, then clears the marks.
    void refresh(BoardView& board);

    // Where an element is drawn, in logical pixels; empty when it is not drawn.
    QRectF paintedRect(ElementId e) const;

    // Scales every picture the face can show, at every size it can show it, so
    // play never scales one on first use and memory is settled before play starts.
    void prepareScaledPictures();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void paintPart(QPainter& p, const QRect& r);
    // The button face and the background inside `r`, the painter's clip.
    void paintBackground(QPainter& p, const QRect& r, qreal ratio);
    // The elements from place `from` to `to` of the paint order, inside `r`,
    // which is the painter's clip.
    void paintLayers(QPainter& p, const QRect& r, std::size_t from, std::size_t to);
    // The place in the paint order, from `from` on, of the opaque element that
    // covers most of `r`, and the part of `r` it covers; nothing below it shows there.
    std::optional<std::pair<std::size_t, QRect>> opaqueCover(const QRect& r, qreal ratio,
                                                             std::size_t from);
    // Marks the backdrop stale wherever a layer it keeps changed since it was drawn.
    void forgetChangedBackdrop();
    // Draws the backdrop again where it is stale inside `r`.
    void updateBackdrop(const QRect& r, qreal ratio);
    const QPixmap& backgroundPixmap(AssetId a, qreal ratio);
    void paintElement(QPainter& p, ElementId id, const Element& e);
    void paintPicture(QPainter& p, const Element& e, const QRectF& box);
    void paintLabel(QPainter& p, ElementId id, const Element& e, const QRectF& box);
    static void paintShape(QPainter& p, const Element& e, const QRectF& box);
    void rememberAll();

    const BoardView& board_;
    PictureStore& pictures_;
    // The rect each element was last painted in, so a move repaints where it was.
    std::array<QRectF, kElementCount> lastRects_{};
    std::array<QRect, kElementCount> paintRects_{};  // during a paint: where each repaints
    std::array<LabelText, kElementCount> labelTexts_{};
    PlacedPictures placed_;
    // The background on show, in the screen's format at the device's pixels.
    struct ShownBackground {
        AssetId asset;
        qreal ratio;
        QRect area;  // the face's own rect when it was made
    };
    std::optional<ShownBackground> shownBackground_;
    QPixmap backgroundPixmap_;
    // The background and every layer below the reels, at the device's pixels: the
    // scenery, the titles and the board change seldom, while the reels and the
    // parade above them move every frame. Where it is current, and where each
    // layer it keeps was when drawn into it.
    QPixmap backdrop_;
    QRegion backdropValid_;
    std::array<QRectF, kElementCount> backdropRects_{};
};

}  // namespace sorayu
