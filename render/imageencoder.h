#pragma once

#include <QByteArray>
#include <QList>

namespace ql {

// One image writer: the MIME type it writes and the format name that
// selects it (QImageWriter::setFormat).
struct ImageEncoder {
    QByteArray mimeType;
    QByteArray format;
};

// Qt's image writers, one entry per format name, in Qt's order.
QList<ImageEncoder> imageEncoders();

// The index in `encoders` of the writer whose MIME type equals `mimeType`
// exactly (case matters), the last one when several do, and its format name
// in `format`; -1 with `format` untouched when none does.
int FindImageEncoder(const QList<ImageEncoder> &encoders, const QByteArray &mimeType, QByteArray &format);

// The same over imageEncoders().
int FindImageEncoder(const QByteArray &mimeType, QByteArray &format);

} // namespace ql
