#pragma once
// The program's icon at every size it is drawn in, for each of its windows.

#include <QIcon>

namespace sorayu {

QIcon programIcon();

}  // namespace sorayu
