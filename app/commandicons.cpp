/*
 * Draws the command bar's icons with painter calls on a grid of 24 by 24 units and keeps them in
 * an array indexed by the enum. makeCommandIcon looks in that array first; an empty place makes
 * drawCommandIcon paint the icon in two sizes through drawIcon, which picks the shape. The array
 * is emptied when the application object goes, since pixmaps depend on it.
 */
#include "app/commandicons.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <array>

namespace ql {

namespace {

const QColor kInk(0x2b, 0x4f, 0x7e);
const QColor kAccent(0x3f, 0x8f, 0xd8);

// The two outlines mirror each other about x = 12: each x of one is 24 minus that of the other, as
// 4 and 20. Keep them so when changing a point.
void drawArrow(QPainter &p, bool forward)
{
    QPainterPath path;
    if (forward) {
        path.moveTo(4, 9);
        path.lineTo(12, 9);
        path.lineTo(12, 4);
        path.lineTo(20, 12);
        path.lineTo(12, 20);
        path.lineTo(12, 15);
        path.lineTo(4, 15);
    } else {
        path.moveTo(20, 9);
        path.lineTo(12, 9);
        path.lineTo(12, 4);
        path.lineTo(4, 12);
        path.lineTo(12, 20);
        path.lineTo(12, 15);
        path.lineTo(20, 15);
    }
    path.closeSubpath();
    p.setBrush(kAccent);
    p.drawPath(path);
}

// A hooked arrow turning back (undo) or on (redo).
void drawTurn(QPainter &p, bool forward)
{
    // Turns x into 24 - x, so the arrow tip at 2.5 lands at 21.5 and one set of points serves both
    // directions. The transform is not undone, so nothing else should be drawn with this painter
    // afterwards.
    if (forward) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kAccent, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath hook;
    hook.moveTo(6, 10);
    hook.lineTo(15, 10);
    hook.cubicTo(22, 10, 22, 20, 15, 20);
    hook.lineTo(10, 20);
    p.drawPath(hook);
    QPainterPath head;
    head.moveTo(2.5, 10);
    head.lineTo(8.5, 4.5);
    head.lineTo(8.5, 15.5);
    head.closeSubpath();
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kAccent);
    p.drawPath(head);
}

void drawGear(QPainter &p)
{
    p.setBrush(kAccent);
    p.translate(12, 12);
    // Eight teeth, 45 degrees apart, reach from radius 5 to 10. The disc of radius 6.5 is painted
    // after them and hides their inner ends.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-1.8, -10, 3.6, 5));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 6.5, 6.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 2.6, 2.6);
}

void drawIcon(QPainter &p, CommandIcon which)
{
    // The common outline pen; a case that needs another sets it after its outlined shapes are
    // drawn.
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (which) {
    case CommandIcon::Settings:
        drawGear(p);
        break;
    case CommandIcon::About:
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        // With a round cap a single point becomes a dot as wide as the pen, 2.6 units.
        p.drawPoint(QPointF(12, 7.5));
        p.drawLine(QPointF(12, 11), QPointF(12, 17));
        break;
    case CommandIcon::Create:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 2.5, 13, 18));
        p.setPen(QPen(QColor(0x2e, 0x9d, 0x4a), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 13), QPointF(17, 21));
        p.drawLine(QPointF(13, 17), QPointF(21, 17));
        break;
    case CommandIcon::loadSkin:
        p.setBrush(QColor(0xf2, 0xc1, 0x4e));
        p.drawRect(QRectF(2.5, 6.5, 19, 13));
        p.drawRect(QRectF(2.5, 4.5, 8, 3));
        break;
    case CommandIcon::Next:
        drawArrow(p, true);
        break;
    case CommandIcon::Return:
        drawArrow(p, false);
        break;
    case CommandIcon::savePng:
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3.5, 10, 6));
        p.drawRect(QRectF(6.5, 13, 11, 7.5));
        break;
    case CommandIcon::Undo:
        drawTurn(p, false);
        break;
    case CommandIcon::Redo:
        drawTurn(p, true);
        break;
    case CommandIcon::Close:
        p.setBrush(QColor(0xd9, 0x3f, 0x3f));
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
        break;
    }
}

} // namespace

namespace {

QIcon drawCommandIcon(CommandIcon which)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(24 * scale, 24 * scale);
        // Set before the painter opens, so that drawing stays in 24 units on both pixmaps while
        // the second has 48 pixels a side.
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        drawIcon(p, which);
        // Painting ends before the icon takes the pixmap, which must not be shared while a painter
        // is still at work on it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

using IconCache = std::array<QIcon, static_cast<size_t>(CommandIcon::Close) + 1>;

// The array's size is reckoned from Close, so Close has to stay the last enumerator, or a later
// one would index past the end.
IconCache &iconCache()
{
    static IconCache cache;
    static const bool clearedWithApp = [] {
        // Pixmaps must not outlive the application object.
        qAddPostRoutine([] { iconCache().fill(QIcon()); });
        return true;
    }();
    Q_UNUSED(clearedWithApp);
    return cache;
}

} // namespace

QIcon makeCommandIcon(CommandIcon which)
{
    // Drawn once a run: the main window and the preview dialog share them.
    QIcon &icon = iconCache()[static_cast<size_t>(which)];
    // A null icon marks a place not drawn yet, so no separate flag is needed.
    if (icon.isNull())
        icon = drawCommandIcon(which);
    return icon;
}

} // namespace ql
