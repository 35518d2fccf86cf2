#pragma once

#include "tests/platform/filehelpers.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qltest {

// Relative path -> content for every file and folder ("/" at the end) under
// `root`, links included as links. A file's content is its digest, or its
// bytes when `wholeBytes` is set.
using Snapshot = QMap<QString, QByteArray>;

inline Snapshot snapshot(const QString &root, bool wholeBytes = false)
{
    Snapshot shot;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            shot[relative] = "link:" + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            shot[relative + u'/'] = QByteArray();
        else if (!info.isFile())
            shot[relative] = "not a file"; // never opened: a FIFO would block
        else if (wholeBytes)
            shot[relative] = readBytes(path);
        else
            shot[relative] = QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha1);
    }
    return shot;
}

struct Changes {
    QStringList created, changed, deleted;
};

inline Changes compare(const Snapshot &before, const Snapshot &after)
{
    Changes c;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            c.created << it.key();
        else if (before.value(it.key()) != it.value())
            c.changed << it.key();
    }
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            c.deleted << it.key();
    return c;
}

} // namespace qltest
