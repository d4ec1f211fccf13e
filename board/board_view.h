#pragma once
// The element model of the face and the display operations play uses on it.
// Plain data in twips and R,G,B; the window paints it and never decides anything.

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "board/asset_id.h"
#include "board/element.h"
#include "board/element_id.h"

namespace sorayu {

class BoardView {
  public:
    // Every element in its design state, every store loaded with its own picture.
    BoardView();

    // --- pictures
    void takePicture(ElementId to, ElementId from);
    void takeBackground(ElementId store);
    bool samePicture(ElementId a, ElementId b) const;
    PictureHandle background() const { return background_; }
    AssetId assetOf(PictureHandle p) const { return pictureAssets_[p.id]; }

    // --- geometry
    Twips left(ElementId e) const { return at(e).geo.left; }
    Twips top(ElementId e) const { return at(e).geo.top; }
    Twips width(ElementId e) const { return at(e).geo.width; }
    Twips height(ElementId e) const { return at(e).geo.height; }
    void setLeft(ElementId e, Twips v);
    void setTop(ElementId e, Twips v);
    void setWidth(ElementId e, Twips v);
    void setHeight(ElementId e, Twips v);
    void setGeometry(ElementId e, Geometry g);

    // --- visibility, captions, colours
    bool visible(ElementId e) const { return at(e).visible; }
    void setVisible(ElementId e, bool v);
    const std::string& caption(ElementId e) const { return at(e).caption; }
    void setCaption(ElementId e, std::string_view text);
    Rgb foreColor(ElementId e) const { return at(e).fore; }
    void setForeColor(ElementId e, Rgb c);
    Rgb backColor(ElementId e) const { return at(e).back; }
    void setBackColor(ElementId e, Rgb c);
    Rgb fillColor(ElementId e) const { return at(e).fill; }
    void setFillColor(ElementId e, Rgb c);

    // --- buttons
    bool enabled(ElementId e) const { return at(e).enabled; }
    void setEnabled(ElementId e, bool v);

    const Element& element(ElementId e) const { return at(e); }

    // Pictures, labels and the shape that are ever visible, back to front.
    static std::span<const ElementId> paintOrder();

    // --- change tracking for the window: which elements changed since the last take.
    using DirtySet = std::bitset<kElementCount>;
    bool backgroundDirty() const { return backgroundDirty_; }
    const DirtySet& dirty() const { return dirty_; }
    void clearDirty() {
        dirty_.reset();
        backgroundDirty_ = false;
    }
    std::uint64_t changeCount() const { return changes_; }
    // Takes every element and picture of `saved`, a copy of this board taken earlier:
    // all of it is marked changed, and the change count goes on rising.
    void restore(const BoardView& saved);

  private:
    const Element& at(ElementId e) const { return elements_[e.index]; }
    Element& touch(ElementId e) {
        dirty_.set(e.index);
        ++changes_;
        return elements_[e.index];
    }
    PictureHandle load(AssetId asset);

    std::array<Element, kElementCount> elements_;
    std::vector<AssetId> pictureAssets_;  // indexed by PictureHandle::id; slot 0 unused
    PictureHandle background_;
    DirtySet dirty_;
    bool backgroundDirty_ = true;
    std::uint64_t changes_ = 0;
};

}  // namespace sorayu
