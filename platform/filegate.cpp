#include "platform/filegate.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ql {

namespace {

// The path with every link of its existing part resolved; the missing tail
// is kept as written. Empty when no part of it exists.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString tail;
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            return QString();
        tail = u'/' + QFileInfo(existing).fileName() + tail;
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical + tail;
}

} // namespace

EntryKind entryKind(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return EntryKind::Link;
    if (!info.exists())
        return EntryKind::Missing;
    if (info.isDir())
        return EntryKind::Folder;
    if (info.isFile())
        return EntryKind::File;
    return EntryKind::Special;
}

FileGate::FileGate(const QString &root)
{
    const QString canonical = QFileInfo(root).canonicalFilePath();
    if (!canonical.isEmpty())
        m_root = withTrailingSlash(canonical);
}

bool FileGate::contains(const QString &path) const
{
    if (m_root.isEmpty() || path.isEmpty())
        return false;
    // ".." after a link leads where the link leads, not where the text says.
    const QStringList parts = QDir::fromNativeSeparators(path).split(u'/');
    if (parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
        return false;
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (info.fileName().isEmpty())
        return false;
    // The entry itself is not resolved: a link is judged by where it lies.
    const QString parent = resolved(info.absolutePath());
    return !parent.isEmpty() && withTrailingSlash(parent).startsWith(m_root);
}

bool FileGate::removeFile(const QString &path) const
{
    const EntryKind kind = entryKind(path);
    return (kind == EntryKind::File || kind == EntryKind::Link) && contains(path) && QFile::remove(path);
}

bool FileGate::removeEmptyFolder(const QString &path) const
{
    return entryKind(path) == EntryKind::Folder && contains(path) && QDir().rmdir(path);
}

bool FileGate::rename(const QString &from, const QString &to) const
{
    const EntryKind kind = entryKind(from);
    if ((kind != EntryKind::File && kind != EntryKind::Folder) || entryKind(to) != EntryKind::Missing ||
        !contains(from) || !contains(to))
        return false;
    return kind == EntryKind::File ? QFile::rename(from, to) : QDir().rename(from, to);
}

bool FileGate::makeFolder(const QString &path) const
{
    const EntryKind kind = entryKind(path);
    if (kind == EntryKind::Folder)
        return contains(path) || withTrailingSlash(QFileInfo(path).canonicalFilePath()) == m_root;
    if (kind != EntryKind::Missing || !contains(path))
        return false;
    const QString target = resolved(path);
    if (target.isEmpty() || !target.startsWith(m_root))
        return false;
    // mkpath may fail part-way (a name too long for the disk) after making
    // the first folders; a refused call must leave none of them behind.
    QStringList made;
    for (QString p = target; entryKind(p) == EntryKind::Missing; p = QFileInfo(p).absolutePath())
        made.prepend(p);
    if (QDir().mkpath(target))
        return true;
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        QDir().rmdir(*it);
    return false;
}

bool FileGate::copyFile(const QString &source, const QString &destination) const
{
    if (entryKind(source) != EntryKind::File)
        return false;
    const EntryKind kind = entryKind(destination);
    if ((kind != EntryKind::Missing && kind != EntryKind::File) || !contains(destination))
        return false;
    return copyFileReplacing(source, destination);
}

} // namespace ql
