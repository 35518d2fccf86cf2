/*
 * Paints one picture and reports the mouse as signals that carry the control itself, so one slot
 * can serve many controls. A change of picture or stretching only schedules a repaint. The hover
 * variant adds signals for the pointer entering and leaving.
 */
#include "designer/picturecontrol.h"

#include <QMouseEvent>
#include <QPainter>

namespace ql {

PictureControl::PictureControl(QWidget *parent) : QWidget(parent) {}

void PictureControl::setPicture(const QImage &picture)
{
    // Painted premultiplied, the picture is not converted on every paint;
    // the renderer hands it over so already.
    m_picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void PictureControl::clearPicture()
{
    m_picture = QImage();
    update();
}

void PictureControl::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureControl::paintEvent(QPaintEvent *)
{
    // Without a picture nothing is painted, and whatever lies below shows through.
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so the press stays accepted and does not go on to the
    // parent. Qt also sends the second press of a double click here.
    emit mousePressed(this, event->button(), event->position().toPoint());
}

void PictureControl::mouseMoveEvent(QMouseEvent *event)
{
    // Without mouse tracking, moves arrive only while a button is held. The position may then lie
    // outside the control.
    emit mouseMoved(this, event->position().toPoint(), event->modifiers());
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(this, event->button());
}

void HoverPictureControl::enterEvent(QEnterEvent *event)
{
    PictureControl::enterEvent(event);
    emit mouseEntered(this);
}

void HoverPictureControl::leaveEvent(QEvent *event)
{
    PictureControl::leaveEvent(event);
    emit mouseLeft(this);
}

} // namespace ql
