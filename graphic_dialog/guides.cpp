/*
 * Stateless arithmetic that turns margins into guide positions and back, and limits drags.
 * Positions here count from the start of the area, so callers take its origin off first.
 */
#include "graphic_dialog/guides.h"

namespace ql {

bool isVertical(PictureGuideSide side)
{
    return side == PictureGuideSide::Left || side == PictureGuideSide::Right;
}

bool isFarSide(PictureGuideSide side)
{
    return side == PictureGuideSide::Right || side == PictureGuideSide::Bottom;
}

PictureGuideSide partnerOf(PictureGuideSide side)
{
    switch (side) {
    case PictureGuideSide::Left:
        return PictureGuideSide::Right;
    case PictureGuideSide::Right:
        return PictureGuideSide::Left;
    case PictureGuideSide::Top:
        return PictureGuideSide::Bottom;
    case PictureGuideSide::Bottom:
        return PictureGuideSide::Top;
    }
    return side;
}

int guideFromMargin(PictureGuideSide side, int margin, int extent)
{
    // With extent 100, a right margin of 5 gives 93, and marginFromGuide turns 93 back into 5.
    return isFarSide(side) ? extent - margin - PictureGuideThickness : margin;
}

int marginFromGuide(PictureGuideSide side, int position, int extent)
{
    return isFarSide(side) ? extent - position - PictureGuideThickness : position;
}

bool guidesAdjacent(int near, int far)
{
    return near + 1 == far;
}

bool guidesAdjacentOrCrossed(int near, int far)
{
    return near + 1 >= far;
}

int dragGuide(PictureGuideSide side, int position, int partner, int delta, int extent)
{
    if (isFarSide(side)) {
        // A left guide at 50 and a right one at 51 already touch, so dragging the right one by -4
        // returns 51 again.
        if (delta < 0 && guidesAdjacentOrCrossed(partner, position))
            return partner + 1;
    } else if (delta > 0 && guidesAdjacentOrCrossed(position, partner)) {
        return partner - 1;
    }
    const int moved = position + delta;
    // A step that would leave the range is dropped whole, not cut at the limit: from 3, a delta of
    // -5 stays at 3.
    return moved >= 0 && moved <= extent ? moved : position;
}

} // namespace ql
