#pragma once

#include <QString>

namespace ql {

// Raises ql::Error naming `name` when it cannot be one part of a path (see
// isBareName); `what` says in Russian which name it is, e.g. "имя скина".
// A picture-folder name (PictureFolderWhat) is also refused when the skin
// file cannot record it as spelled (see skinFileNameFault).
void requireBareName(const QString &name, const QString &what);

// The names a save turns into paths. Raises ql::Error with a Russian message
// when the target folder is empty, the skin name is empty or not bare, or the
// picture-folder name or the preview name is neither empty nor bare.
void checkSaveNames(const QString &targetFolder, const QString &skinName, const QString &pictureFolderName,
                    const QString &previewName);

extern const QString PreviewNameWhat;   // "имя изображения для пред. просмотра"
extern const QString PictureFolderWhat; // "имя папки с ресурсами скина"

} // namespace ql
