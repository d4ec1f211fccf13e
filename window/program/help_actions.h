#pragma once
// F1's window of every key and menu item, and the About window: the version, the
// program's licence and the licences of its pictures and sounds.

#include <QString>

namespace sorayu {

class FaceMenu;

void addHelpActions(FaceMenu& menu, const QString& version);

// What the keys' window lists, as rich text: every item of `menu` by the name and
// the keys it has there, and the keys that are no menu item's.
QString keysListing(const FaceMenu& menu);

// The licence files the About window shows, as embedded: the tab's title and the path.
struct LicenceFile {
    const char* tab;
    const char* path;
};
inline constexpr LicenceFile kLicenceFiles[] = {
    {"絵と音", ":/licences/NOTICE.md"},
    {"Sorayu (MIT)", ":/licences/MIT-sorayu.txt"},
    {"Noto Emoji (Apache-2.0)", ":/licences/Apache-2.0-noto-emoji.txt"},
    {"Fluent Emoji (MIT)", ":/licences/MIT-fluent-emoji.txt"},
};

}  // namespace sorayu
