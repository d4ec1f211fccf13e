#pragma once
// F1's window of every key and menu item, and the About window: the version, the
// program's licence and the licences of its pictures and sounds.

#include <QString>

namespace sorayu {

class FaceMenu;

void addHelpActions(FaceMenu& menu, const QString& version);

}  // namespace sorayu
