#pragma once

#include "platform/filegate.h"

#include <QString>
#include <QStringList>

namespace ql {

struct FolderCopy {
    QStringList failed;  // regular files that could not be copied
    QStringList skipped; // links and special files, never followed or opened
};

// Does nothing unless `source` is a folder that `from` reaches without a
// link. Creates `destination` with any missing parents, then copies every
// regular file of `source` into it, replacing files of the same name, and
// every subfolder recursively. What cannot be copied is reported (source
// paths), so that a caller for whom a missing copy matters can stop; files
// already in the destination under other names stay. Links are never
// followed and FIFOs, devices and sockets never opened: both are skipped and
// reported. A destination that lies inside the source is not copied into
// itself, so the walk always ends.
// `mode` is how each file is written (Scratch for a copy of files that stay).
FolderCopy CopyFolderTree(const FileGate &from, const QString &source, const FileGate &to, const QString &destination,
                          FileGate::Write mode = FileGate::Write::Replace);

// Deletes every file directly inside `folder` (a link is removed, never
// followed); subfolders and their contents stay. An empty path names no
// folder and deletes nothing. Failures are ignored.
void deleteFolderFiles(const QString &folder);

} // namespace ql
