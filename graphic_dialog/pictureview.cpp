/*
 * Paints a picture in one of two ways, chosen once in the constructor. In Natural mode the
 * control's size follows the natural size and the zoom, and painting maps the exposed screen area
 * back to picture pixels. In Fitted mode the control's size leads and the picture is shrunk into
 * it.
 */
#include "graphic_dialog/pictureview.h"

#include "graphic_dialog/picturezoom.h"

#include <QPaintEvent>
#include <QPainter>

namespace ql {

PictureView::PictureView(const char *name, Mode mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    setObjectName(QLatin1String(name));
}

void PictureView::setPicture(const QImage &picture)
{
    m_picture = picture;
    // A null picture leaves the natural size alone, as clearPicture does.
    if (m_mode == Mode::Natural && !picture.isNull())
        setNaturalSize(picture.size());
    update();
}

void PictureView::clearPicture()
{
    m_picture = QImage();
    update();
}

void PictureView::setNaturalSize(QSize size)
{
    // Stored unzoomed, so that setZoom can work out the control's size afresh and no rounding
    // builds up.
    m_naturalSize = size;
    resize(size * m_zoom);
}

void PictureView::setZoom(int zoom)
{
    m_zoom = clampZoom(zoom);
    resize(m_naturalSize * m_zoom);
    update();
}

void PictureView::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_mode == Mode::Natural) {
        paintNatural(painter, event->rect());
        return;
    }
    QSize shown = m_picture.size();
    // Scaled only when too large, so a small picture keeps its own size.
    if (shown.width() > width() || shown.height() > height())
        shown.scale(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

void PictureView::paintNatural(QPainter &painter, const QRect &exposed)
{
    // Only the picture pixels under the exposed part: a large picture at
    // 16 x would otherwise be scaled whole for every repaint.
    const QRect source = QRect(QPoint(exposed.left() / m_zoom, exposed.top() / m_zoom),
                               QPoint(exposed.right() / m_zoom, exposed.bottom() / m_zoom))
                             .intersected(m_picture.rect());
    if (source.isEmpty())
        return;
    // Whole picture pixels are drawn even when partly exposed: at 4 x, screen columns 5 to 10 give
    // picture columns 1 to 2 and fill 4 to 11.
    const QRect target(source.topLeft() * m_zoom, source.size() * m_zoom);
    painter.drawImage(target, m_picture, source);
    if (m_zoom >= PixelGridZoom)
        paintPixelGrid(painter, source);
}

void PictureView::paintPixelGrid(QPainter &painter, const QRect &source)
{
    // Grey with some alpha shows on light and dark pictures alike.
    const QColor line(128, 128, 128, 110);
    const int top = source.top() * m_zoom;
    const int left = source.left() * m_zoom;
    const int height = source.height() * m_zoom;
    const int width = source.width() * m_zoom;
    // One step past right(), which is inclusive, draws the closing edge of the last column.
    for (int x = source.left(); x <= source.right() + 1; ++x)
        painter.fillRect(x * m_zoom, top, 1, height, line);
    for (int y = source.top(); y <= source.bottom() + 1; ++y)
        painter.fillRect(left, y * m_zoom, width, 1, line);
}

} // namespace ql
