#pragma once

#include <QByteArray>
#include <QImage>

namespace ql {

// Decodes a TGA file's bytes into Format_ARGB32 the way the contact list
// reads its skins' pictures, so that the preview shows what the host shows:
// only 32-bit pixels (B, G, R, A), uncompressed or run-length, rows taken
// bottom-up whatever the origin bit says (a top-left file comes out upside
// down, as the host draws it). The id field and colour map are skipped.
// False, with `picture` null, for anything else, for a file cut short or
// with sizes that do not fit its bytes, and for sizes past the PNG
// decoder's limits.
bool decodeTga(const QByteArray &bytes, QImage &picture);

} // namespace ql
