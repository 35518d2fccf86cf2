#pragma once

#include "platform/folders.h" // copyFileReplacing

#include <QString>
#include <QStringList>

namespace ql {

// Does nothing unless `source` is an existing folder. Creates `destination`
// with any missing parents, then copies every file of `source` into it,
// replacing files of the same name, and every subfolder recursively. What
// cannot be copied is skipped and returned (source paths), so that a caller
// for whom a missing copy matters can stop; files already in the destination
// under other names stay. Linked folders are not entered and a destination
// that lies inside the source is not copied into itself, so the walk always
// ends.
QStringList CopyFolderTree(const QString &source, const QString &destination);

// Deletes every file directly inside `folder` (a link is removed, never
// followed); subfolders and their contents stay. An empty path names no
// folder and deletes nothing. Failures are ignored.
void deleteFolderFiles(const QString &folder);

} // namespace ql
