#include "graphic_dialog/guideline.h"

#include <QMouseEvent>
#include <QPainter>

namespace ql {

GuideLine::GuideLine(const char *name, PictureGuideSide side, QWidget *parent) : QWidget(parent), m_side(side)
{
    setObjectName(QLatin1String(name));
    setCursor(isVertical(side) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

int GuideLine::position() const
{
    return isVertical(m_side) ? x() : y();
}

void GuideLine::setPosition(int position)
{
    if (isVertical(m_side))
        move(position, y());
    else
        move(x(), position);
}

void GuideLine::setLength(int length)
{
    if (isVertical(m_side))
        resize(PictureGuideThickness, length);
    else
        resize(length, PictureGuideThickness);
}

void GuideLine::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::red);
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
