/*
 * Paints a still picture of a contact-list window as the ground for the mock-up. paintBackdrop()
 * fills a rounded outline, clips to it, lets three helpers draw the title, list and status strip
 * at fixed places, and draws the frame last. The helpers share one painter, so a pen, brush or
 * font set by one carries over to the next.
 */
#include "designer/mockup.h"

#include "model/mockupsize.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ql {

namespace {

// Pale enough that every object the author adds stands out against it.
const QColor kFrame(0x8f, 0x9e, 0xb3);
const QColor kFace(0xee, 0xf2, 0xf7);
const QColor kListLine(0xc9, 0xd3, 0xdf);
const QColor kHint(0xa7, 0xb3, 0xc2);

void paintTitle(QPainter &p, const QRect &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xe3, 0xeb, 0xf5));
    g.setColorAt(1, QColor(0xcc, 0xd8, 0xe7));
    p.fillRect(r, g);
    p.setPen(kListLine);
    p.drawLine(r.bottomLeft(), r.bottomRight());

    // A round status light and the window's title, like a running client.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7c, 0xc5, 0x6e));
    p.drawEllipse(QRect(r.left() + 62, r.top() + 10, 7, 7));
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(0x5d, 0x6b, 0x7d));
    p.drawText(QRect(r.left() + 74, r.top(), 110, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Miranda IM"));
}

void paintList(QPainter &p, const QRect &r)
{
    p.fillRect(r, Qt::white);
    // Faint row lines: where contacts and groups will lie.
    p.setPen(QColor(0xf1, 0xf4, 0xf8));
    // For a list from y 30 to 429 the lines fall at 53, 76 and so on up to 421. They stop short of
    // the scroll-bar track.
    for (int y = r.top() + 23; y < r.bottom(); y += 23)
        p.drawLine(r.left() + 1, y, r.right() - 16, y);
    // The scroll-bar track.
    const QRect track(r.right() - 14, r.top() + 1, 14, r.height() - 2);
    p.fillRect(track, QColor(0xf4, 0xf6, 0xf9));
    p.setPen(kListLine);
    p.setBrush(Qt::NoBrush);
    p.drawLine(track.topLeft(), track.bottomLeft());
    // With a one-pixel pen drawRect() covers one pixel more than the given size, so the rectangle
    // is made smaller by one to stay inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));

    QFont f = p.font();
    f.setPixelSize(11);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(kHint);
    p.drawText(r.adjusted(0, 0, -15, 0), Qt::AlignCenter,
               QCoreApplication::translate("ql::Mockup", "Список контактов"));
}

void paintStatusStrip(QPainter &p, const QRect &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xf6, 0xf8, 0xfb));
    g.setColorAt(1, QColor(0xdf, 0xe6, 0xef));
    p.fillRect(r, g);
    p.setPen(kListLine);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7c, 0xc5, 0x6e));
    p.drawEllipse(QRect(r.left() + 6, r.top() + 6, 8, 8));
    QFont f = p.font();
    f.setPixelSize(11);
    // paintList() has left the shared painter's font italic.
    f.setItalic(false);
    p.setFont(f);
    p.setPen(QColor(0x5d, 0x6b, 0x7d));
    p.drawText(r.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QCoreApplication::translate("ql::Mockup", "В сети"));
}

} // namespace

QImage paintBackdrop()
{
    QImage image(MockupWidth + 1, MockupHeight + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The half-pixel offset puts the one-pixel frame on whole pixels, 0 to MockupWidth - 1 across;
    // the image's extra column and row stay transparent.
    const QRectF window(0.5, 0.5, MockupWidth - 1, MockupHeight - 1);
    QPainterPath outline;
    outline.addRoundedRect(window, 5, 5);
    p.fillPath(outline, kFace);
    p.setRenderHint(QPainter::Antialiasing, false);

    p.save();
    // Keeps the square panels out of the rounded corners. The clip must be gone before the frame
    // is drawn, or it would cut off the line's outer half.
    p.setClipPath(outline);
    paintTitle(p, QRect(0, 0, MockupWidth, 27));
    paintList(p, QRect(5, 30, 240, 400));
    // The three bottom panels' band, then the status strip at the very bottom.
    p.fillRect(QRect(5, 432, 240, 36), QColor(0xe6, 0xeb, 0xf2));
    paintStatusStrip(p, QRect(5, 470, 240, 20));
    p.restore();

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFrame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    return image;
}

} // namespace ql
