#include "graphic_dialog/pictureimport.h"

#include "platform/desktop/desktop.h"
#include "platform/folders.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace ql {

const QString NoPicture = QStringLiteral("none.png");

namespace {

// Far above any picture a skin uses; a larger file is not read at all.
constexpr qint64 MaxPictureFileBytes = qint64(256) << 20;

constexpr std::array<unsigned char, 8> PngSignature{137, 80, 78, 71, 13, 10, 26, 10};

int BigEndian16(const QByteArray &bytes, int offset)
{
    return int(static_cast<unsigned char>(bytes[offset])) << 8 | int(static_cast<unsigned char>(bytes[offset + 1]));
}

} // namespace

bool ShowFileInShell(Desktop &desktop, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    desktop.ShowFileInFileManager(path);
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
    return {BigEndian16(head, 18), BigEndian16(head, 22)};
}

qint64 QueryFileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

QString FileSizeText(qint64 bytes)
{
    return QStringLiteral("~%1 kb").arg(bytes / 1024);
}

QString PixelSizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

PictureRead ReadPictureFile(const QString &path, QImage &picture)
{
    picture = QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo(path).isFile() ? PictureRead::Unreadable : PictureRead::Missing;
    const qint64 size = file.size();
    if (size > MaxPictureFileBytes)
        return PictureRead::Unreadable;
    // Decoded from memory: by name the reader would try other files with the
    // same stem when the name has no suffix.
    QByteArray bytes = file.read(size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.read(&picture) || picture.isNull()) {
        picture = QImage();
        return PictureRead::Unreadable;
    }
    return PictureRead::Ok;
}

bool SameFile(const QString &a, const QString &b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

bool CopyReplacing(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    while (!(chunk = source.read(1 << 16)).isEmpty()) {
        if (target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    if (source.error() != QFileDevice::NoError) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

void DeleteUnusedPicture(const QString &workFolder, const QString &name, const QStringList &namesInUse,
                         const QString &keep)
{
    if (name == NoPicture || !IsBareName(name) || namesInUse.contains(name, Qt::CaseInsensitive))
        return;
    const QString path = workFolder + name;
    if (!QFileInfo(path).isFile() || !IsStrictlyInside(path, workFolder))
        return;
    if (!keep.isEmpty() && SameFile(path, keep))
        return;
    QFile::remove(path);
}

} // namespace ql
