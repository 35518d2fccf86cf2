#pragma once

#include "render/renderelement.h" // readPictureFile

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ql {

class FileGate;

class Desktop;

// False when no file exists at `path`; otherwise shows the file selected in
// the system file manager (or at least its folder) and gives true.
bool ShowFileInShell(Desktop &desktop, const QString &path);

// A shell window's location URL as a folder path ending with "\": drops
// "file:///", turns "/" into "\" and "%20" into a space, and decodes nothing
// else. Any other URL comes back unchanged.
QString FileUrlToPath(const QString &url);

// Width and height from a PNG file's header (the low 16 bits of each);
// 0 x 0 when the file is no PNG or cannot be read.
QSize ReadPngSize(const QString &path);

// Whether a file name is a TGA picture's: ".tga" in any case, as the
// renderer tells TGA from other pictures.
bool isTgaName(QStringView name);

// Width and height from a TGA file's header; 0 x 0 when the file is shorter
// than one or cannot be read.
QSize ReadTgaSize(const QString &path);

// ReadTgaSize for a TGA by its name, ReadPngSize for any other.
QSize ReadPictureSize(const QString &path);

// Why the contact list would not draw the TGA at `path`, in words for a
// message; empty for a header it reads (32-bit pixels, uncompressed or
// run-length) and for a file that is no TGA by its name. Whether the pixels
// decode is left to the decoder.
QString tgaRefusal(const QString &path);

// The size of the file in bytes; -1 when there is no such file.
qint64 QueryFileSize(const QString &path);

// "~N kb", N the whole kilobytes, truncated; -1 bytes shows "~0 kb".
QString fileSizeText(qint64 bytes);
// "W x H".
QString pixelSizeText(QSize size);

// Deletes the picture `name` from the work folder, found as pictureFileIn
// finds it, unless it is the no-picture name, not a bare file name, a name
// another element still uses (compared without case: when in doubt, keep),
// or the file `keep`. Only what `gate` allows is deleted.
void deleteUnusedPicture(const FileGate &gate, const QString &workFolder, const QString &name,
                         const QStringList &namesInUse, const QString &keep = QString());

// Gives the work folder's picture `from` the name `to`, never replacing a
// file: copied while another element still names `from` (compared without
// case), moved otherwise, as far as `gate` allows. Returns whether `to` was made.
bool renameWorkPicture(const FileGate &gate, const QString &workFolder, const QString &from, const QString &to,
                       const QStringList &namesInUse);

} // namespace ql
