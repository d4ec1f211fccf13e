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
    void takePicture(ElementId to, ElementId from) {
        const PictureHandle p = at(from).picture;
        if (at(to).picture != p) touch(to).picture = p;
    }
    // Where a run of takePicture(to, ...) calls ends: `to` shows `from`'s picture, and
    // the run changed it `changes` times (marked and counted as those calls would).
    void endPictureRun(ElementId to, ElementId from, std::uint64_t changes) {
        elements_[to.index].picture = at(from).picture;
        if (changes == 0) return;
        dirty_.set(to.index);
        changes_ += changes;
    }
    void takeBackground(ElementId store);
    bool samePicture(ElementId a, ElementId b) const { return at(a).picture == at(b).picture; }
    PictureHandle background() const { return background_; }
    AssetId assetOf(PictureHandle p) const { return pictureAssets_[p.id]; }

    // --- geometry
    Twips left(ElementId e) const { return at(e).geo.left; }
    Twips top(ElementId e) const { return at(e).geo.top; }
    Twips width(ElementId e) const { return at(e).geo.width; }
    Twips height(ElementId e) const { return at(e).geo.height; }
    void setLeft(ElementId e, Twips v) {
        if (at(e).geo.left != v) touch(e).geo.left = v;
    }
    void setTop(ElementId e, Twips v) {
        if (at(e).geo.top != v) touch(e).geo.top = v;
    }
    void setWidth(ElementId e, Twips v) {
        if (at(e).geo.width != v) touch(e).geo.width = v;
    }
    void setHeight(ElementId e, Twips v) {
        if (at(e).geo.height != v) touch(e).geo.height = v;
    }
    void setGeometry(ElementId e, Geometry g) {
        if (at(e).geo != g) touch(e).geo = g;
    }

    // --- visibility, captions, colours
    bool visible(ElementId e) const { return at(e).visible; }
    void setVisible(ElementId e, bool v) {
        if (at(e).visible != v) touch(e).visible = v;
    }
    const std::string& caption(ElementId e) const { return at(e).caption; }
    void setCaption(ElementId e, std::string_view text);
    Rgb foreColor(ElementId e) const { return at(e).fore; }
    void setForeColor(ElementId e, Rgb c) {
        if (at(e).fore != c) touch(e).fore = c;
    }
    // setForeColor on every element of `g`, with the marks and counts gathered first
    // and written once (the title lights recolour seven labels ten times a second).
    void setForeColors(Group g, Rgb c) {
        const GroupInfo& info = groupInfo(g);
        DirtySet marks;
        std::uint64_t changed = 0;
        for (std::size_t i = info.first; i < std::size_t{info.first} + info.count; ++i) {
            if (elements_[i].fore == c) continue;
            elements_[i].fore = c;
            marks.set(i);
            ++changed;
        }
        if (changed == 0) return;
        dirty_ |= marks;
        changes_ += changed;
    }
    Rgb backColor(ElementId e) const { return at(e).back; }
    void setBackColor(ElementId e, Rgb c) {
        if (at(e).back != c) touch(e).back = c;
    }
    Rgb fillColor(ElementId e) const { return at(e).fill; }
    void setFillColor(ElementId e, Rgb c) {
        if (at(e).fill != c) touch(e).fill = c;
    }

    // --- buttons
    bool enabled(ElementId e) const { return at(e).enabled; }
    void setEnabled(ElementId e, bool v) {
        if (at(e).enabled != v) touch(e).enabled = v;
    }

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
