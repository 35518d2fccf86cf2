/*
 * Whole-number zoom arithmetic: the range, the fit and pointer movements.
 */
#include "graphic_dialog/picturezoom.h"

#include <algorithm>
#include <cmath>

namespace ql {

int clampZoom(int zoom)
{
    return std::clamp(zoom, MinZoom, MaxZoom);
}

int fittingZoom(QSize picture, QSize room)
{
    if (picture.isEmpty())
        return MinZoom;
    // Integer division rounds down: 100 x 60 in 450 x 200 gives min(4, 3) = 3.
    return clampZoom(std::min(room.width() / picture.width(), room.height() / picture.height()));
}

int pictureDelta(int screenDelta, int zoom)
{
    return int(std::floor(double(screenDelta) / zoom + 0.5));
}

} // namespace ql
