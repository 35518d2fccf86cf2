#include "graphic_dialog/guides.h"

namespace ql {

bool IsVertical(PictureGuideSide side)
{
    return side == PictureGuideSide::Left || side == PictureGuideSide::Right;
}

bool IsFarSide(PictureGuideSide side)
{
    return side == PictureGuideSide::Right || side == PictureGuideSide::Bottom;
}

PictureGuideSide PartnerOf(PictureGuideSide side)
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

int GuideFromMargin(PictureGuideSide side, int margin, int extent)
{
    return IsFarSide(side) ? extent - margin - PictureGuideThickness : margin;
}

int MarginFromGuide(PictureGuideSide side, int position, int extent)
{
    return IsFarSide(side) ? extent - position - PictureGuideThickness : position;
}

bool GuidesAdjacent(int near, int far)
{
    return near + 1 == far;
}

bool GuidesAdjacentOrCrossed(int near, int far)
{
    return near + 1 >= far;
}

int DragGuide(PictureGuideSide side, int position, int partner, int delta, int extent)
{
    if (IsFarSide(side)) {
        if (delta < 0 && GuidesAdjacentOrCrossed(partner, position))
            return partner + 1;
    } else if (delta > 0 && GuidesAdjacentOrCrossed(position, partner)) {
        return partner - 1;
    }
    const int moved = position + delta;
    return moved >= 0 && moved <= extent ? moved : position;
}

} // namespace ql
