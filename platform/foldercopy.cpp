#include "platform/foldercopy.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ql {

namespace {

// The walk carries the top destination so that no level copies it into itself.
void copyTree(const QString &source, const QString &destination, const QString &topDestination, QStringList &failed)
{
    QDir().mkpath(destination);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = withTrailingSlash(destination) + entry.fileName();
        if (entry.isDir()) {
            if (entry.isSymLink() || sameFile(entry.absoluteFilePath(), topDestination))
                continue;
            copyTree(entry.absoluteFilePath(), target, topDestination, failed);
        } else if (!copyFileReplacing(entry.absoluteFilePath(), target)) {
            failed << entry.absoluteFilePath();
        }
    }
}

} // namespace

QStringList CopyFolderTree(const QString &source, const QString &destination)
{
    QStringList failed;
    if (source.isEmpty() || destination.isEmpty() || !QFileInfo(source).isDir())
        return failed;
    if (sameFile(source, destination))
        return failed;
    copyTree(source, destination, destination, failed);
    return failed;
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
