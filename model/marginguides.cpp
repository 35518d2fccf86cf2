/*
 * Converts between margins and guide places, and limits how far a guide can be dragged. A right or
 * bottom guide's thickness lies between its place and the margin, so it is subtracted both ways.
 */
#include "model/marginguides.h"

#include "model/mockupsize.h"

#include <algorithm>

namespace ql {

int guideXForRight(int right)
{
    return MockupWidth - right - GuideThickness;
}

int guideYForBottom(int bottom)
{
    return MockupHeight - bottom - GuideThickness;
}

int rightForGuideX(int x)
{
    return MockupWidth - x - GuideThickness;
}

int bottomForGuideY(int y)
{
    return MockupHeight - y - GuideThickness;
}

int draggedGuidePlace(const GuideDrag &d)
{
    const int against = d.isFirst ? d.otherPlace - GuideThickness : d.otherPlace + GuideThickness;
    const int first = d.isFirst ? d.place : d.otherPlace;
    const int second = d.isFirst ? d.otherPlace : d.place;
    const bool touching = first + GuideThickness >= second;
    const bool towards = d.isFirst ? d.delta > 0 : d.delta < 0;
    if (touching && towards)
        return against;
    const int place = d.place + d.delta;
    // Checked before the clamp below, so a move past the edge is dropped whole, even where the
    // other guide would have stopped it.
    if (place < 0 || place > d.last)
        return d.place;
    if (!towards)
        return place;
    return d.isFirst ? std::min(place, against) : std::max(place, against);
}

} // namespace ql
