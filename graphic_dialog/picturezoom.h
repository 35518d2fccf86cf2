#pragma once

#include <QSize>

namespace ql {

// The picture pane shows each picture pixel as a square of `zoom` x `zoom`
// screen pixels, so that guides always lie on whole picture pixels.
constexpr int MinZoom = 1;
constexpr int MaxZoom = 16;
// From this zoom on the pane draws the edges between picture pixels.
constexpr int PixelGridZoom = 4;

int clampZoom(int zoom);

// The largest zoom at which the whole picture fits in `room`; an empty
// picture, or one larger than the room, is shown at 1.
int fittingZoom(QSize picture, QSize room);

// A pointer movement of `screenDelta` screen pixels as a movement in whole
// picture pixels: the pixel edge nearest to where the pointer went.
int pictureDelta(int screenDelta, int zoom);

} // namespace ql
