#pragma once
// The face's size and the game's end, in the face's menu: zoom in, out and back to
// the design's size, full screen, and quit.

namespace sorayu {

class BoardWindow;
class FaceMenu;

void addViewActions(FaceMenu& menu, BoardWindow& window);

}  // namespace sorayu
