#include "board/board_view.h"

#include <algorithm>

#include "board/face_design.h"

namespace sorayu {

BoardView::BoardView() {
    FaceDesign face = designFace();
    elements_ = std::move(face.elements);
    pictureAssets_.push_back(AssetId{});  // handle 0 means "no picture"
    for (const auto& [e, asset] : face.loads)
        elements_[e.index].picture = load(asset);
    for (const auto& [e, store] : face.shares)
        elements_[e.index].picture = elements_[store.index].picture;
    background_ = elements_[face.background.index].picture;
}

std::span<const ElementId> BoardView::paintOrder() {
    return designBackToFront();
}

PictureHandle BoardView::load(AssetId asset) {
    pictureAssets_.push_back(asset);
    return PictureHandle{static_cast<std::uint16_t>(pictureAssets_.size() - 1)};
}

void BoardView::takePicture(ElementId to, ElementId from) {
    const PictureHandle p = at(from).picture;
    if (at(to).picture == p) return;
    touch(to).picture = p;
}

void BoardView::takeBackground(ElementId store) {
    const PictureHandle p = at(store).picture;
    if (background_ == p) return;
    background_ = p;
    backgroundDirty_ = true;
    ++changes_;
}

bool BoardView::samePicture(ElementId a, ElementId b) const {
    return at(a).picture == at(b).picture;
}

void BoardView::setLeft(ElementId e, Twips v) {
    if (at(e).geo.left != v) touch(e).geo.left = v;
}
void BoardView::setTop(ElementId e, Twips v) {
    if (at(e).geo.top != v) touch(e).geo.top = v;
}
void BoardView::setWidth(ElementId e, Twips v) {
    if (at(e).geo.width != v) touch(e).geo.width = v;
}
void BoardView::setHeight(ElementId e, Twips v) {
    if (at(e).geo.height != v) touch(e).geo.height = v;
}
void BoardView::setGeometry(ElementId e, Geometry g) {
    if (at(e).geo != g) touch(e).geo = g;
}
void BoardView::setVisible(ElementId e, bool v) {
    if (at(e).visible != v) touch(e).visible = v;
}
void BoardView::setCaption(ElementId e, std::string_view text) {
    if (at(e).caption != text) touch(e).caption.assign(text);
}
void BoardView::setForeColor(ElementId e, Rgb c) {
    if (at(e).fore != c) touch(e).fore = c;
}
void BoardView::setBackColor(ElementId e, Rgb c) {
    if (at(e).back != c) touch(e).back = c;
}
void BoardView::setFillColor(ElementId e, Rgb c) {
    if (at(e).fill != c) touch(e).fill = c;
}
void BoardView::setEnabled(ElementId e, bool v) {
    if (at(e).enabled != v) touch(e).enabled = v;
}

void BoardView::restore(const BoardView& saved) {
    // Assigned element by element, so captions reuse the storage they have.
    elements_ = saved.elements_;
    pictureAssets_ = saved.pictureAssets_;
    background_ = saved.background_;
    dirty_.set();
    backgroundDirty_ = true;
    changes_ = std::max(changes_, saved.changes_) + 1;
}

}  // namespace sorayu
