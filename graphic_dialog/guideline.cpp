/*
 * Draws one guide and passes its mouse events on as signals. Position, span and zoom are kept
 * apart, and the widget's rectangle is worked out afresh when one of them changes, so zooming in
 * and out loses nothing. The guide does not move itself on a drag; its owner sets the position.
 */
#include "graphic_dialog/guideline.h"

#include <QMouseEvent>
#include <QPainter>

namespace ql {

GuideLine::GuideLine(const char *name, PictureGuideSide side, QWidget *parent) : QWidget(parent), m_side(side)
{
    setObjectName(QLatin1String(name));
    setCursor(isVertical(side) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void GuideLine::setPosition(int position)
{
    m_position = position;
    place();
}

void GuideLine::setSpan(int start, int length)
{
    m_start = start;
    m_length = length;
    place();
}

void GuideLine::setZoom(int zoom)
{
    m_zoom = zoom;
    place();
}

void GuideLine::place()
{
    // At zoom 3 a guide at position 98 starts at screen pixel 294 and is 6 thick.
    const int along = m_position * m_zoom;
    const int thickness = PictureGuideThickness * m_zoom;
    const int across = m_start * m_zoom;
    if (isVertical(m_side))
        setGeometry(along, across, thickness, m_length * m_zoom);
    else
        setGeometry(across, along, m_length * m_zoom, thickness);
}

void GuideLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_zoom == 1) {
        painter.fillRect(rect(), Qt::red);
        return;
    }
    // Zoomed, a solid guide would hide the pixels it lies on: they show
    // through, and a line of the usual width marks the margin's own edge.
    painter.fillRect(rect(), QColor(255, 0, 0, 50));
    QRect edge = rect();
    if (isVertical(m_side))
        edge.setWidth(PictureGuideThickness);
    else
        edge.setHeight(PictureGuideThickness);
    // A right or bottom margin ends at the guide's outer edge, so the solid line goes there. At
    // zoom 4 the right guide is 8 wide and its last 2 columns are solid.
    if (isFarSide(m_side))
        edge.moveBottomRight(rect().bottomRight());
    painter.fillRect(edge, Qt::red);
}

void GuideLine::mousePressEvent(QMouseEvent *event)
{
    emit pressed(this, event->button(), event->position().toPoint());
}

void GuideLine::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(this, event->position().toPoint());
}

void GuideLine::mouseReleaseEvent(QMouseEvent *)
{
    emit released(this);
}

} // namespace ql
