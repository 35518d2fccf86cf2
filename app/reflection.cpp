/*
 * Draws two kinds of off-screen picture: an image with a fading mirror strip joined below it, and
 * one line of text cropped to its inked rows. Both return a premultiplied ARGB image and keep no
 * state, so a text picture can be passed on to be reflected.
 */
#include "app/reflection.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace ql {

QImage withReflection(const QImage &picture, int reflectionHeight, qreal startOpacity)
{
    const int width = picture.width();
    const int height = picture.height();
    // The strip cannot be taller than the picture: for a height of 40, a request of 60 gives 40
    // rows and a negative one gives 0.
    const int rows = qBound(0, reflectionHeight, height);

    QImage reflection =
        picture.convertToFormat(QImage::Format_ARGB32_Premultiplied).mirrored(false, true).copy(0, 0, width, rows);
    if (rows > 0) {
        QPainter fade(&reflection);
        // DestinationIn multiplies the strip by the gradient's alpha and ignores its black. With
        // 0.35 the fade starts at qRound(89.25) = 89 of 255.
        fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient opacity(0, 0, 0, rows);
        opacity.setColorAt(0, QColor(0, 0, 0, qRound(255 * startOpacity)));
        opacity.setColorAt(1, QColor(0, 0, 0, 0));
        fade.fillRect(reflection.rect(), opacity);
    }

    QImage result(width, height + rows, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.drawImage(0, 0, picture);
    p.drawImage(0, height, reflection);
    return result;
}

QImage textPicture(const QString &text, const QFont &font, const QColor &color)
{
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(text);
    // At least 1 x 1, since empty text would otherwise give a null image. The two extra columns
    // leave one on each side.
    QImage image(qMax(1, bounds.width() + 2), qMax(1, bounds.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(color);
        p.drawText(1 - bounds.left(), -bounds.top(), text);
    }
    // Cut to the rows the letters touch, so that a reflection starts right
    // under them rather than under the font's empty descent.
    const auto inked = [&image](int y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        return std::any_of(line, line + image.width(), [](QRgb px) { return qAlpha(px) != 0; });
    };
    int top = 0;
    int bottom = image.height() - 1;
    // Both loops stop at one remaining row, so a blank image keeps its last row.
    while (top < bottom && !inked(top))
        ++top;
    while (bottom > top && !inked(bottom))
        --bottom;
    return image.copy(0, top, image.width(), bottom - top + 1);
}

} // namespace ql
