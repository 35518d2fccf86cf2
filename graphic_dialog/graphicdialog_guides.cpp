#include "graphic_dialog/guideline.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/spinfield.h"
#include "graphic_dialog/graphicdialog.h"

namespace ql {

int GraphicDialog::pictureExtent(PictureGuideSide side) const
{
    return IsVertical(side) ? m_picture->width() : m_picture->height();
}

void GraphicDialog::PlaceGuide(PictureGuideSide side)
{
    guide(side)->setPosition(GuideFromMargin(side, marginField(side)->value(), pictureExtent(side)));
}

void GraphicDialog::PlaceGuidesAtEdges()
{
    guide(PictureGuideSide::Left)->setPosition(0);
    guide(PictureGuideSide::Top)->setPosition(0);
    guide(PictureGuideSide::Right)->setPosition(m_picture->width() - PictureGuideThickness);
    guide(PictureGuideSide::Bottom)->setPosition(m_picture->height() - PictureGuideThickness);
}

void GraphicDialog::SizeGuides()
{
    guide(PictureGuideSide::Left)->setLength(m_picture->height());
    guide(PictureGuideSide::Right)->setLength(m_picture->height());
    guide(PictureGuideSide::Top)->setLength(m_picture->width());
    guide(PictureGuideSide::Bottom)->setLength(m_picture->width());
}

void GraphicDialog::MarginChange(PictureGuideSide side)
{
    PlaceGuide(side);
    DrawSample();
}

void GraphicDialog::MarginStep(PictureGuideSide side, bool up)
{
    SpinField *field = marginField(side);
    if (up) {
        const PictureGuideSide near = IsFarSide(side) ? PartnerOf(side) : side;
        if (GuidesAdjacent(guide(near)->position(), guide(PartnerOf(near))->position()))
            return;
        field->setValue(field->value() + 1);
    } else {
        if (field->value() == 0)
            return;
        field->setValue(field->value() - 1);
    }
    PlaceGuide(side);
}

void GraphicDialog::GuideMouseDown(GuideLine *line, Qt::MouseButton button, QPoint pos)
{
    m_dragged = button == Qt::LeftButton ? line : nullptr;
    m_pressPos = pos;
}

void GraphicDialog::GuideMouseMove(GuideLine *line, QPoint pos)
{
    if (line != m_dragged)
        return;
    const PictureGuideSide side = line->side();
    const int delta = IsVertical(side) ? pos.x() - m_pressPos.x() : pos.y() - m_pressPos.y();
    const int extent = pictureExtent(side);
    const int position = DragGuide(side, line->position(), guide(PartnerOf(side))->position(), delta, extent);
    line->setPosition(position);
    // The field clamps; a changed value places the guide again from it.
    marginField(side)->setValue(MarginFromGuide(side, position, extent));
}

void GraphicDialog::GuideMouseUp()
{
    m_dragged = nullptr;
}

} // namespace ql
