#pragma once

#include <QByteArray>
#include <QImage>

namespace qltest {

// An uncompressed 32-bit TGA as common writers lay it out: bottom row first,
// pixels B, G, R, A.
inline QByteArray tgaBytes(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray out(18, '\0');
    out[2] = 2;
    out[12] = char(image.width() & 0xFF);
    out[13] = char(image.width() >> 8);
    out[14] = char(image.height() & 0xFF);
    out[15] = char(image.height() >> 8);
    out[16] = 32;
    out[17] = 8;
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            out.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p))).append(char(qAlpha(p)));
        }
    return out;
}

} // namespace qltest
