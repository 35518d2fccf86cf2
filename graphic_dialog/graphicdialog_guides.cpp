/*
 * Keeps each margin field and its guide in step, both ways: a changed field places the guide, and
 * a dragged guide writes its margin back to the field. Guides store positions in the whole
 * picture, while the conversions between margin and position count from the start of the margin
 * area, so the origin is added or taken off at each crossing. A drag relies on the guide and press
 * point stored at mouse down.
 */
#include "graphic_dialog/graphicdialog.h"
#include "graphic_dialog/guideline.h"
#include "graphic_dialog/picturepane.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/picturezoom.h"
#include "graphic_dialog/spinfield.h"

namespace ql {

// Guides lie on the area the margins count in: a fragment's rectangle, or
// the whole picture area. Positions stay in the area's picture pixels.
int GraphicDialog::pictureExtent(PictureGuideSide side) const
{
    const QRect area = marginArea();
    return isVertical(side) ? area.width() : area.height();
}

int GraphicDialog::guideOrigin(PictureGuideSide side) const
{
    const QRect area = marginArea();
    return isVertical(side) ? area.x() : area.y();
}

void GraphicDialog::placeGuide(PictureGuideSide side)
{
    guide(side)->setPosition(guideOrigin(side) +
                             guideFromMargin(side, marginField(side)->value(), pictureExtent(side)));
}

void GraphicDialog::placeGuidesAtEdges()
{
    // Places the guides as for zero margins without touching the fields. In an area 100 wide that
    // starts at 20, left goes to 20 and right to 118.
    for (PictureGuideSide side :
         {PictureGuideSide::Left, PictureGuideSide::Top, PictureGuideSide::Right, PictureGuideSide::Bottom})
        guide(side)->setPosition(guideOrigin(side) + guideFromMargin(side, 0, pictureExtent(side)));
}

void GraphicDialog::sizeGuides()
{
    const QRect area = marginArea();
    guide(PictureGuideSide::Left)->setSpan(area.y(), area.height());
    guide(PictureGuideSide::Right)->setSpan(area.y(), area.height());
    guide(PictureGuideSide::Top)->setSpan(area.x(), area.width());
    guide(PictureGuideSide::Bottom)->setSpan(area.x(), area.width());
}

void GraphicDialog::marginFieldChanged(PictureGuideSide side)
{
    placeGuide(side);
    drawSample();
}

void GraphicDialog::marginStep(PictureGuideSide side, bool up)
{
    SpinField *field = marginField(side);
    if (up) {
        // Raising either margin of a pair brings the two guides together, so the test needs the
        // left or top guide first, whichever side is stepped.
        const PictureGuideSide near = isFarSide(side) ? partnerOf(side) : side;
        if (guidesAdjacent(guide(near)->position(), guide(partnerOf(near))->position()))
            return;
        field->setValue(field->value() + 1);
    } else {
        if (field->value() == 0)
            return;
        field->setValue(field->value() - 1);
    }
    placeGuide(side);
}

void GraphicDialog::guideMouseDown(GuideLine *line, Qt::MouseButton button, QPoint pos)
{
    m_dragged = button == Qt::LeftButton ? line : nullptr;
    // This point is in the guide's own coordinates. The guide follows the pointer, so the point
    // stays the reference for later moves and each delta is only what the guide still lags behind.
    m_pressPos = pos;
}

void GraphicDialog::guideMouseMove(GuideLine *line, QPoint pos)
{
    if (line != m_dragged)
        return;
    const PictureGuideSide side = line->side();
    // The pointer moves in screen pixels, the guide in whole picture pixels.
    const int screenDelta = isVertical(side) ? pos.x() - m_pressPos.x() : pos.y() - m_pressPos.y();
    const int delta = pictureDelta(screenDelta, m_pane->zoom());
    const int extent = pictureExtent(side);
    const int origin = guideOrigin(side);
    // For a right guide at 118 with origin 20 and extent 100, a delta of -5 takes 98 to 93; the
    // guide is set to 113 and the margin becomes 5.
    const int position =
        dragGuide(side, line->position() - origin, guide(partnerOf(side))->position() - origin, delta, extent);
    line->setPosition(origin + position);
    // The field clamps; a changed value places the guide again from it.
    marginField(side)->setValue(marginFromGuide(side, position, extent));
}

void GraphicDialog::guideMouseUp()
{
    m_dragged = nullptr;
}

} // namespace ql
