#pragma once
// Qt hands every 8-bit text to the system as UTF-8, whatever the locale says; Xlib
// writes a window's WM_NAME in the codeset of the locale. Started without a locale
// (the C locale of an empty environment, a service, a new container), the titles
// of the face and the data counter would reach window managers, task bars and
// xdotool garbled. Qt itself recommends a UTF-8 locale.

#include <string>

namespace sorayu {

// Where the character type's codeset is not UTF-8, switches the character type
// alone to the same locale in UTF-8, or else to C.UTF-8; messages, numbers and
// dates stay as the environment set them. Call it once the application has set the
// locale from the environment and before any window exists. Returns the locale the
// character type now has where it switched, an empty string where it did not need
// to or found no UTF-8 locale.
std::string useUtf8Codeset();

}  // namespace sorayu
