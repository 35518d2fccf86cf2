/*
 * Lists Qt's image writers as pairs of MIME type and format name, and finds one by its MIME type
 * in a given or freshly built list.
 */
#include "render/imageencoder.h"

#include <QImageWriter>

namespace ql {

QList<ImageEncoder> imageEncoders()
{
    QList<ImageEncoder> encoders;
    for (const QByteArray &mimeType : QImageWriter::supportedMimeTypes())
        for (const QByteArray &format : QImageWriter::imageFormatsForMimeType(mimeType))
            encoders.append({mimeType, format});
    return encoders;
}

int FindImageEncoder(const QList<ImageEncoder> &encoders, const QByteArray &mimeType, QByteArray &format)
{
    // Going from the back makes the last match win: with matches at 1 and 3, the result is 3.
    for (qsizetype i = encoders.size() - 1; i >= 0; --i) {
        if (encoders[i].mimeType == mimeType) {
            format = encoders[i].format;
            return int(i);
        }
    }
    return -1;
}

int FindImageEncoder(const QByteArray &mimeType, QByteArray &format)
{
    return FindImageEncoder(imageEncoders(), mimeType, format);
}

} // namespace ql
