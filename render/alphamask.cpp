/*
 * Takes a picture apart into an opaque colour image and an 8-bit alpha image, and puts such a pair
 * back together. Both directions go row by row over unpremultiplied 32-bit pixels. The grey ramp
 * links them: a mask index expands to a grey whose channel mean is that index, so merging the two
 * halves gives the same alpha back.
 */
#include "render/alphamask.h"

#include "platform/errors.h"

#include <QList>

#include <algorithm>

namespace ql {

namespace {

QList<QRgb> greyRamp()
{
    QList<QRgb> ramp(256);
    // Entry 128 is 0xFF000000 + 0x80 * 0x010101 = 0xFF808080, an opaque grey.
    for (int i = 0; i < 256; ++i)
        ramp[i] = 0xFF000000u + QRgb(i) * 0x010101u;
    return ramp;
}

// `image` as 32-bit pixels whose low 24 bits are its red, green and blue,
// unpremultiplied; alpha, if any, is left in the top byte.
QImage thirtyTwoBit(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return image;
    default:
        return image.convertToFormat(QImage::Format_ARGB32);
    }
}

} // namespace

ColourAndMask SplitAlphaMask(const QImage &source)
{
    if (source.isNull())
        throw Error(ErrorCode::PictureUnreadable);
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    ColourAndMask out{QImage(argb.size(), QImage::Format_RGB32), QImage(argb.size(), QImage::Format_Indexed8)};
    out.mask.setColorTable(greyRamp());
    for (int y = 0; y < argb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        auto *colour = reinterpret_cast<QRgb *>(out.colour.scanLine(y));
        uchar *mask = out.mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            // RGB32 wants 0xFF in its top byte: 0x40102030 gives colour 0xFF102030 and mask index
            // 0x40.
            colour[x] = in[x] | 0xFF000000u;
            mask[x] = uchar(qAlpha(in[x]));
        }
    }
    return out;
}

QImage MergeAlphaMask(const QImage &colour, const QImage &mask)
{
    if (colour.isNull())
        throw Error(QStringLiteral("No Bitmap assigned"));
    if (mask.isNull())
        throw Error(QStringLiteral("No Mask assigned"));
    const QImage c = thirtyTwoBit(colour);
    // Conversion looks indexed masks up in their colour table, so the loop can read three channels
    // whatever format came in.
    const QImage m = mask.convertToFormat(QImage::Format_RGB32);
    QImage out(c.size(), QImage::Format_ARGB32);
    const int width = std::min(c.width(), m.width());
    const int height = std::min(c.height(), m.height());
    for (int y = 0; y < c.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(c.constScanLine(y));
        auto *result = reinterpret_cast<QRgb *>(out.scanLine(y));
        const auto *alpha = y < height ? reinterpret_cast<const QRgb *>(m.constScanLine(y)) : nullptr;
        for (int x = 0; x < c.width(); ++x) {
            // Three channels sum to 765 at most, so the mean fits in the top byte; 10, 20 and 31
            // give 61 / 3 = 20.
            const QRgb a = alpha && x < width ? QRgb(qRed(alpha[x]) + qGreen(alpha[x]) + qBlue(alpha[x])) / 3 : 0;
            result[x] = a << 24 | (in[x] & 0xFFFFFFu);
        }
    }
    return out;
}

} // namespace ql
