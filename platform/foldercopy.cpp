#include "platform/foldercopy.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ql {

namespace {

// The walk carries the top destination so that no level copies it into itself.
void copyTree(const QString &source, const QString &destination, const QString &topDestination)
{
    QDir().mkpath(destination);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = withTrailingSlash(destination) + entry.fileName();
        if (entry.isDir()) {
            if (entry.isSymLink() || sameFile(entry.absoluteFilePath(), topDestination))
                continue;
            copyTree(entry.absoluteFilePath(), target, topDestination);
        } else {
            copyFileReplacing(entry.absoluteFilePath(), target);
        }
    }
}

} // namespace

void CopyFolderTree(const QString &source, const QString &destination)
{
    if (source.isEmpty() || destination.isEmpty() || !QFileInfo(source).isDir())
        return;
    if (sameFile(source, destination))
        return;
    copyTree(source, destination, destination);
}

void deleteFolderFiles(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isDir())
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace ql
