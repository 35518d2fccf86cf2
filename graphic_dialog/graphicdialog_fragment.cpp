/*
 * Ties a rectangular part of the picture to four number fields, the frame drawn over the picture
 * and the margin guides. The fields hold the rectangle; dragging a frame edge works out a new one
 * from the values stored at the press and writes it back to the fields. The margin area worked out
 * here is what the guide code measures from, so a changed rectangle has to be followed by laying
 * the guides again.
 */
#include "graphic_dialog/graphicdialog.h"

#include "graphic_dialog/fragmentframe.h"
#include "graphic_dialog/picturepane.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/picturezoom.h"
#include "graphic_dialog/spinfield.h"
#include "render/renderelement.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace ql {

namespace {

constexpr int PictureGraphType = 2;

} // namespace

void GraphicDialog::showFragment(bool fragment)
{
    m_fragment = fragment;
    showPictureMarks();
}

void GraphicDialog::showPictureMarks()
{
    const bool picture = m_graphType->currentIndex() == PictureGraphType;
    // Asks whether the panel would show inside this dialog, which also works while the dialog
    // itself is still hidden. The height is fitted only when the panel really appears or
    // disappears.
    if (m_fragmentPanel->isVisibleTo(this) != (picture && m_fragment)) {
        m_fragmentPanel->setVisible(picture && m_fragment);
        fitHeight();
    }
    m_frame->setVisible(picture && m_fragment);
    m_builtInNote->setVisible(picture && isBuiltInPicture(m_fileName->text()));
}

FragmentRect GraphicDialog::fragmentFields() const
{
    return {m_partX->value(), m_partY->value(), m_partWidth->value(), m_partHeight->value()};
}

void GraphicDialog::setFragmentFields(const FragmentRect &part)
{
    // Blocked for the whole update, so no listener sees a rectangle with some sides new and others
    // old. The caller must lay the guides and redraw itself.
    const QSignalBlocker quietX(m_partX);
    const QSignalBlocker quietY(m_partY);
    const QSignalBlocker quietWidth(m_partWidth);
    const QSignalBlocker quietHeight(m_partHeight);
    m_partX->setValue(part.x);
    m_partY->setValue(part.y);
    m_partWidth->setValue(part.width);
    m_partHeight->setValue(part.height);
}

QRect GraphicDialog::marginArea() const
{
    if (!m_fragment)
        return {QPoint(0, 0), m_picture->naturalSize()};
    const FragmentRect part = fragmentFields();
    // The margins count in what the host draws from: the rectangle cut at
    // the atlas's edges. Without the atlas (built in, or not read) as named.
    if (!m_picture->picture().isNull())
        if (const QRect cut = fragmentSource(part, m_picture->picture().size()); !cut.isEmpty())
            return cut;
    return {part.x, part.y, part.width, part.height};
}

void GraphicDialog::layGuides()
{
    m_frame->setRectangle(marginArea());
    sizeGuides();
    for (PictureGuideSide side :
         {PictureGuideSide::Left, PictureGuideSide::Top, PictureGuideSide::Right, PictureGuideSide::Bottom})
        placeGuide(side);
}

void GraphicDialog::fragmentChanged()
{
    layGuides();
    drawSample();
}

void GraphicDialog::frameEdgePressed(FragmentFrame::Edge edge, QPoint canvasPos)
{
    const FragmentRect part = fragmentFields();
    m_draggedEdge = edge;
    m_edgePressPos = canvasPos;
    // The drag is measured from this rectangle, not from the last step, so rounding to whole
    // picture pixels cannot add up.
    m_edgePressRect = QRect(part.x, part.y, part.width, part.height);
}

void GraphicDialog::frameEdgeMoved(QPoint canvasPos)
{
    if (m_draggedEdge == FragmentFrame::Edge::None)
        return;
    const int zoom = m_pane->zoom();
    // Whole picture pixels from the press on, as the guides move.
    const int dx = pictureDelta(canvasPos.x() - m_edgePressPos.x(), zoom);
    const int dy = pictureDelta(canvasPos.y() - m_edgePressPos.y(), zoom);
    const QSize atlas = m_picture->picture().isNull() ? m_picture->naturalSize() : m_picture->picture().size();
    const QRect r = m_edgePressRect;
    int left = r.x();
    int top = r.y();
    int right = r.x() + r.width();
    int bottom = r.y() + r.height();
    // An edge stays on the atlas and keeps at least one pixel between it and
    // the opposite edge.
    switch (m_draggedEdge) {
    case FragmentFrame::Edge::Left:
        // With the left edge at 10 and the right at 30, a move of 25 stops at 29, which leaves a
        // width of 1.
        left = qBound(0, left + dx, right - 1);
        break;
    case FragmentFrame::Edge::Right:
        // The qMax keeps the upper bound from falling below the lower one when the rectangle
        // starts past the atlas: with a width of 64 and left at 70, both bounds are 71.
        right = qBound(left + 1, right + dx, qMax(atlas.width(), left + 1));
        break;
    case FragmentFrame::Edge::Top:
        top = qBound(0, top + dy, bottom - 1);
        break;
    case FragmentFrame::Edge::Bottom:
        bottom = qBound(top + 1, bottom + dy, qMax(atlas.height(), top + 1));
        break;
    case FragmentFrame::Edge::None:
        return;
    }
    setFragmentFields({left, top, right - left, bottom - top});
    fragmentChanged();
}

} // namespace ql
