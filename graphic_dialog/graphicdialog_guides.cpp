#include "graphic_dialog/guideline.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/spinfield.h"
#include "graphic_dialog/graphicdialog.h"

namespace ql {

int GraphicDialog::pictureExtent(PictureGuideSide side) const
{
    return isVertical(side) ? m_picture->width() : m_picture->height();
}

void GraphicDialog::placeGuide(PictureGuideSide side)
{
    guide(side)->setPosition(guideFromMargin(side, marginField(side)->value(), pictureExtent(side)));
}

void GraphicDialog::placeGuidesAtEdges()
{
    guide(PictureGuideSide::Left)->setPosition(0);
    guide(PictureGuideSide::Top)->setPosition(0);
    guide(PictureGuideSide::Right)->setPosition(m_picture->width() - PictureGuideThickness);
    guide(PictureGuideSide::Bottom)->setPosition(m_picture->height() - PictureGuideThickness);
}

void GraphicDialog::sizeGuides()
{
    guide(PictureGuideSide::Left)->setLength(m_picture->height());
    guide(PictureGuideSide::Right)->setLength(m_picture->height());
    guide(PictureGuideSide::Top)->setLength(m_picture->width());
    guide(PictureGuideSide::Bottom)->setLength(m_picture->width());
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
    const int delta = isVertical(side) ? pos.x() - m_pressPos.x() : pos.y() - m_pressPos.y();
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
