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

void BoardView::takeBackground(ElementId store) {
    const PictureHandle p = at(store).picture;
    if (background_ == p) return;
    background_ = p;
    backgroundDirty_ = true;
    ++changes_;
}

void BoardView::setCaption(ElementId e, std::string_view text) {
    if (at(e).caption != text) touch(e).caption.assign(text);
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
