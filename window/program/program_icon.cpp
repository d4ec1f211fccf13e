/*
 * Builds one icon from the embedded PNG of each listed size, leaving out any that does not load.
 */
#include "window/program/program_icon.h"

#include <QPixmap>

#include "board/picture_assets.h"

namespace sorayu {

QIcon programIcon() {
    QIcon icon;
    for (int px : kIconSizesPx) {
        const QPixmap pm(QStringLiteral(":/assets/icon/sorayu_%1.png").arg(px));
        if (!pm.isNull()) icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace sorayu
