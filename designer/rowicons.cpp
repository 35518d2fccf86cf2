/*
 * Draws the small row pictures with QPainter instead of loading image files. paintRowIcon()
 * prepares a clear canvas and hands its painter to the helper for the wanted kind. Each helper
 * sets its own pen and brush before drawing.
 */
#include "designer/rowicons.h"

#include <QPainter>
#include <QPainterPath>

namespace ql {

namespace {

constexpr int IconSize = 16;

// A folder tab with an arrow: pointing right while the group is closed,
// down while it is open.
void paintGroup(QPainter &p, bool open)
{
    // The left, right and bottom edges lie on half coordinates, so the 1 wide pen fills whole
    // pixels instead of blurring over two.
    p.setPen(QPen(QColor(0x8a, 0x64, 0x1c), 1));
    p.setBrush(QColor(0xf3, 0xc6, 0x5a));
    QPainterPath folder;
    folder.moveTo(1.5, 3.5);
    folder.lineTo(6.5, 3.5);
    folder.lineTo(8.0, 5.0);
    folder.lineTo(14.5, 5.0);
    folder.lineTo(14.5, 13.5);
    folder.lineTo(1.5, 13.5);
    folder.closeSubpath();
    p.drawPath(folder);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x3e, 0x0c));
    QPolygonF arrow;
    if (open)
        arrow << QPointF(5, 7.5) << QPointF(11, 7.5) << QPointF(8, 11.5);
    else
        arrow << QPointF(6.5, 6.5) << QPointF(10.5, 9.25) << QPointF(6.5, 12);
    p.drawPolygon(arrow);
}

// A person with a green status light: a contact that is online.
void paintContactOnline(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x7f, 0xc1));
    p.drawEllipse(QRectF(4.5, 1.5, 6, 6));
    QPainterPath body;
    body.moveTo(1.5, 15);
    // The control points at y 9 only pull the curve: the shoulders peak at 10.5, clear of the
    // head, which ends at 7.5.
    body.cubicTo(1.5, 9, 13.5, 9, 13.5, 15);
    body.closeSubpath();
    p.drawPath(body);
    // The white ring sets the light off from the body it overlaps.
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0x3c, 0xb9, 0x3c));
    p.drawEllipse(QRectF(10, 9.5, 5.5, 5.5));
}

// A speech bubble: a contact with an unread message.
void paintContactMessage(QPainter &p)
{
    p.setPen(QPen(QColor(0x2f, 0x5c, 0x94), 1));
    p.setBrush(QColor(0xe8, 0xf1, 0xfc));
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 2.5, 13, 9), 3, 3);
    bubble.moveTo(4.5, 11.5);
    bubble.lineTo(4, 14.5);
    bubble.lineTo(8, 11.5);
    // The tail meets the bubble along y 11.5. Merging them into one outline keeps the pen from
    // drawing a line across the joint.
    p.drawPath(bubble.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x5c, 0x94));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(4.5 + 3 * i, 6, 1.8, 1.8));
}

} // namespace

QImage paintRowIcon(IconArt art)
{
    QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (art) {
    case IconArt::ClosedGroup:
        paintGroup(p, false);
        break;
    case IconArt::OpenGroup:
        paintGroup(p, true);
        break;
    case IconArt::ContactOnline:
        paintContactOnline(p);
        break;
    case IconArt::ContactMessage:
        paintContactMessage(p);
        break;
    }
    return image;
}

} // namespace ql
