#pragma once

#include <QByteArray>
#include <QImage>

namespace ql {

// Decodes a PNG file's bytes straight into Format_ARGB32, with the same
// pixels as Qt's reader gives for the same file. The picture is only drawn,
// so the checksums of its chunks and of its compressed data are not checked:
// a damaged file decodes to wrong pixels or fails, as in a web browser.
// False, with `picture` null, for anything else: bytes that are no PNG, a
// PNG this decoder fails on, or one too large for Qt's allocation limit, so
// that the caller asks Qt, which decides and warns as it always does.
bool decodePng(const QByteArray &bytes, QImage &picture);

} // namespace ql
