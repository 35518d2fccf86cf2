#include "graphic_dialog/guideline.h"
#include "graphic_dialog/picturepane.h"
#include "graphic_dialog/picturezoom.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/spinfield.h"
#include "graphic_dialog/graphicdialog.h"

namespace ql {

int GraphicDialog::pictureExtent(PictureGuideSide side) const
{
    const QSize area = m_picture->naturalSize();
    return isVertical(side) ? area.width() : area.height();
}

void GraphicDialog::placeGuide(PictureGuideSide side)
{
    guide(side)->setPosition(guideFromMargin(side, marginField(side)->value(), pictureExtent(side)));
}

void GraphicDialog::placeGuidesAtEdges()
{
    guide(PictureGuideSide::Left)->setPosition(0);
    guide(PictureGuideSide::Top)->setPosition(0);
    guide(PictureGuideSide::Right)->setPosition(pictureExtent(PictureGuideSide::Right) - PictureGuideThickness);
    guide(PictureGuideSide::Bottom)->setPosition(pictureExtent(PictureGuideSide::Bottom) - PictureGuideThickness);
}

void GraphicDialog::sizeGuides()
{
    const QSize area = m_picture->naturalSize();
    guide(PictureGuideSide::Left)->setLength(area.height());
    guide(PictureGuideSide::Right)->setLength(area.height());
    guide(PictureGuideSide::Top)->setLength(area.width());
    guide(PictureGuideSide::Bottom)->setLength(area.width());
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
    const int position = dragGuide(side, line->position(), guide(partnerOf(side))->position(), delta, extent);
    line->setPosition(position);
    // The field clamps; a changed value places the guide again from it.
    marginField(side)->setValue(marginFromGuide(side, position, extent));
}

void GraphicDialog::guideMouseUp()
{
    m_dragged = nullptr;
}

} // namespace ql
