#pragma once

#include "designer/previewlayout.h"

#include <QImage>

namespace ql {

// The built-in 16 x 16 pictures of the group and contact icons on the rows.
QImage paintRowIcon(IconArt art);

} // namespace ql
