#include "graphic_dialog/guides.h"

namespace ql {

bool IsVertical(GuideSide side)
{
    return side == GuideSide::Left || side == GuideSide::Right;
}

bool IsFarSide(GuideSide side)
{
    return side == GuideSide::Right || side == GuideSide::Bottom;
}

GuideSide PartnerOf(GuideSide side)
{
    switch (side) {
    case GuideSide::Left:
        return GuideSide::Right;
    case GuideSide::Right:
        return GuideSide::Left;
    case GuideSide::Top:
        return GuideSide::Bottom;
    case GuideSide::Bottom:
        return GuideSide::Top;
    }
    return side;
}

int GuideFromMargin(GuideSide side, int margin, int extent)
{
    return IsFarSide(side) ? extent - margin - GuideThickness : margin;
}

int MarginFromGuide(GuideSide side, int position, int extent)
{
    return IsFarSide(side) ? extent - position - GuideThickness : position;
}

bool GuidesAdjacent(int near, int far)
{
    return near + 1 == far;
}

bool GuidesAdjacentOrCrossed(int near, int far)
{
    return near + 1 >= far;
}

int DragGuide(GuideSide side, int position, int partner, int delta, int extent)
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
