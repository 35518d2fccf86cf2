#include "graphic_dialog/pictureview.h"

#include <QPainter>

namespace ql {

PictureView::PictureView(const char *name, Mode mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    setObjectName(QLatin1String(name));
}

void PictureView::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (m_mode == Mode::Natural && !picture.isNull())
        resize(picture.size());
    update();
}

void PictureView::clearPicture()
{
    m_picture = QImage();
    update();
}

void PictureView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_mode == Mode::Natural) {
        painter.drawImage(QPoint(0, 0), m_picture);
        return;
    }
    QSize shown = m_picture.size();
    if (shown.width() > width() || shown.height() > height())
        shown.scale(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

} // namespace ql
