#include "platform/foldercopy.h"

#include "platform/filegate.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ql {

namespace {

// The walk carries the top destination so that no level copies it into itself.
void copyTree(const QString &source, const QString &destination, const QString &topDestination,
              FolderCopy &result)
{
    QDir().mkpath(destination);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        const QString target = withTrailingSlash(destination) + entry.fileName();
        switch (entryKind(path)) {
        case EntryKind::Folder:
            if (!sameFile(path, topDestination))
                copyTree(path, target, topDestination, result);
            break;
        case EntryKind::File:
            if (!copyFileReplacing(path, target))
                result.failed << path;
            break;
        case EntryKind::Link:
        case EntryKind::Special:
            // A folder from a stranger may link anywhere or block a reader.
            result.skipped << path;
            break;
        case EntryKind::Missing:
            break;
        }
    }
}

} // namespace

FolderCopy CopyFolderTree(const QString &source, const QString &destination)
{
    FolderCopy result;
    if (source.isEmpty() || destination.isEmpty() || !QFileInfo(source).isDir())
        return result;
    if (sameFile(source, destination))
        return result;
    copyTree(source, destination, destination, result);
    return result;
}

void deleteFolderFiles(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const FileGate gate(folder);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        gate.removeFile(entry.absoluteFilePath()); // files and links; folders and special files stay
}

} // namespace ql
