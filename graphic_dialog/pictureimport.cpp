/*
 * Reads picture sizes from file headers, tells which TGA files cannot be used, and deletes or
 * renames pictures in the work folder. The header readers look at a fixed number of leading bytes
 * and decode no pixels, so a size says nothing about whether the picture itself can be read.
 * Deleting and renaming go through the caller's file gate.
 */
#include "graphic_dialog/pictureimport.h"

#include "platform/desktop/desktop.h"
#include "platform/filegate.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace ql {

namespace {

constexpr std::array<unsigned char, 8> PngSignature{137, 80, 78, 71, 13, 10, 26, 10};

int bigEndian16(const QByteArray &bytes, int offset)
{
    // The cast to unsigned char matters where char is signed: a byte of 128 or more would
    // otherwise turn negative and spoil the sum. Bytes 1 and 44 give 300.
    return int(static_cast<unsigned char>(bytes[offset])) << 8 | int(static_cast<unsigned char>(bytes[offset + 1]));
}

constexpr int TgaHeaderBytes = 18;

int littleEndian16(const QByteArray &bytes, int offset)
{
    return int(static_cast<unsigned char>(bytes[offset])) | int(static_cast<unsigned char>(bytes[offset + 1])) << 8;
}

QByteArray readHead(const QString &path, int bytes)
{
    QFile file(path);
    // A folder or a file that cannot be opened gives an empty array, and a short file gives fewer
    // bytes than asked, so callers must check the size before indexing.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bytes);
}

} // namespace

bool ShowFileInShell(Desktop &desktop, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    desktop.showFileInFileManager(path);
    return true;
}

QString FileUrlToPath(const QString &url)
{
    const QString scheme = QStringLiteral("file:///");
    if (!url.startsWith(scheme))
        return url;
    QString path = url.mid(scheme.size());
    path.replace(u'/', u'\\');
    path.replace(QStringLiteral("%20"), QStringLiteral(" "));
    if (!path.endsWith(u'\\'))
        path += u'\\';
    return path;
}

QSize ReadPngSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    const QByteArray head = file.read(24);
    if (head.size() < 24 || !std::equal(PngSignature.begin(), PngSignature.end(), head.begin(),
                                        [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
        return {0, 0};
    // PNG stores width and height as four big-endian bytes each, at offsets 16 and 20; these are
    // the lower halves, so a width of 70000 would read as 4464.
    return {bigEndian16(head, 18), bigEndian16(head, 22)};
}

bool isTgaName(QStringView name)
{
    return name.endsWith(u".tga", Qt::CaseInsensitive);
}

QSize ReadTgaSize(const QString &path)
{
    const QByteArray head = readHead(path, TgaHeaderBytes);
    if (head.size() < TgaHeaderBytes)
        return {0, 0};
    // TGA keeps width and height as two little-endian bytes each at these offsets.
    return {littleEndian16(head, 12), littleEndian16(head, 14)};
}

QSize ReadPictureSize(const QString &path)
{
    return isTgaName(path) ? ReadTgaSize(path) : ReadPngSize(path);
}

QString tgaRefusal(const QString &path)
{
    if (!isTgaName(path))
        return {};
    const QByteArray head = readHead(path, TgaHeaderBytes);
    if (head.size() < TgaHeaderBytes)
        return QCoreApplication::translate("ql::PictureImport", "файл короче заголовка TGA");
    const int type = static_cast<unsigned char>(head[2]);
    if (type != 2 && type != 10)
        return QCoreApplication::translate("ql::PictureImport",
                                           "TGA типа %1, а Miranda читает только типы 2 и 10 (цветной рисунок без "
                                           "сжатия или со сжатием RLE)")
            .arg(type);
    const int bits = static_cast<unsigned char>(head[16]);
    if (bits != 32)
        return QCoreApplication::translate(
                   "ql::PictureImport", "в нём %1 бит на точку, а Miranda читает только 32-битные TGA с прозрачностью")
            .arg(bits);
    return {};
}

qint64 QueryFileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

QString fileSizeText(qint64 bytes)
{
    // Integer division rounds towards zero, which is why -1 comes out as 0.
    return QStringLiteral("~%1 kb").arg(bytes / 1024);
}

QString pixelSizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

void deleteUnusedPicture(const FileGate &gate, const QString &workFolder, const QString &name,
                         const QStringList &namesInUse, const QString &keep)
{
    if (name == NoPicture || !isBareName(name) || namesInUse.contains(name, Qt::CaseInsensitive))
        return;
    // The file the element shows, found whatever its case.
    const QString path = pictureFileIn(workFolder, name);
    // Checked on the path that was found rather than on the name, so nothing outside the folder,
    // nor the folder itself, reaches the removal.
    if (path.isEmpty() || !isStrictlyInside(path, workFolder))
        return;
    // Compares files, not spellings, so a file to keep is recognised even when its path is written
    // differently.
    if (!keep.isEmpty() && sameFile(path, keep))
        return;
    gate.removeFile(path);
}

bool renameWorkPicture(const FileGate &gate, const QString &workFolder, const QString &from, const QString &to,
                       const QStringList &namesInUse)
{
    // Anything already at the target stops the rename, a folder as well as a file.
    if (entryKind(workFolder + to) != EntryKind::Missing)
        return false;
    // A move would leave the other element naming a file that is gone, so a shared picture is
    // copied and both names stay valid.
    if (namesInUse.contains(from, Qt::CaseInsensitive))
        return gate.copyFile(workFolder + from, workFolder + to);
    return gate.rename(workFolder + from, workFolder + to);
}

} // namespace ql
