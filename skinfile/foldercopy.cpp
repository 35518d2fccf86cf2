/*
 * Copies a folder tree or a single file, and deletes the files directly inside a folder. The tree
 * copy checks its two ends, then walks the source recursively and hands each non-folder entry to
 * the single-file copy. That one writes through QSaveFile, so the destination changes only on
 * commit, and it alone reports success or failure.
 */
#include "skinfile/foldercopy.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ql {

namespace {

constexpr qint64 kChunk = 64 * 1024;

// A missing entry has an empty canonical path; without the emptiness test two missing paths would
// count as one entry.
bool SameEntry(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The walk carries the top destination so that no level copies it into itself.
void CopyTree(const QString &source, const QString &destination, const QString &topDestination)
{
    QDir().mkpath(destination);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = WithTrailingSlash(destination) + entry.fileName();
        if (entry.isDir()) {
            // When A is copied to A/B, mkpath has already made B, so the walk meets it here;
            // without the skip it would descend into its own output. Linked folders are skipped
            // too, so a link cycle cannot trap the recursion.
            if (entry.isSymLink() || SameEntry(entry.absoluteFilePath(), topDestination))
                continue;
            CopyTree(entry.absoluteFilePath(), target, topDestination);
        } else {
            CopyFileReplacing(entry.absoluteFilePath(), target);
        }
    }
}

} // namespace

bool CopyFileReplacing(const QString &source, const QString &destination)
{
    if (SameEntry(source, destination))
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size())
            break;
    }
    // A failed read or write leaves bytes unread; then nothing is committed.
    if (!in.atEnd() || in.error() != QFileDevice::NoError || !out.flush() || !out.commit()) {
        out.cancelWriting();
        return false;
    }
    return true;
}

void CopyFolderTree(const QString &source, const QString &destination)
{
    if (source.isEmpty() || destination.isEmpty() || !QFileInfo(source).isDir())
        return;
    if (SameEntry(source, destination))
        return;
    CopyTree(source, destination, destination);
}

void DeleteFolderFiles(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // isDir() follows links, so the link test comes first: a link to a folder is removed like
        // a file, while real subfolders stay.
        if (entry.isSymLink() || !entry.isDir())
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace ql
