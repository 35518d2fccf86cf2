#pragma once

#include <QString>

namespace ql {

// Which of the names a save turns into paths.
enum class SaveName { Skin, PictureFolder, Preview };

// Raises ql::Error naming `name` when it cannot be one part of a path (see
// isBareName): BadSkinName, BadPictureFolderName or BadPreviewName by `which`.
// A picture-folder name is also refused when the skin file cannot record it
// as spelled (UnsavablePictureFolderName, see skinFileNameFault).
void requireBareName(const QString &name, SaveName which);

// The names a save turns into paths. Raises ql::Error when the target
// folder is empty (NoSaveFolder), the skin name is empty (NoSkinName) or not
// bare, or the picture-folder name or the preview name is neither empty nor
// bare.
void checkSaveNames(const QString &targetFolder, const QString &skinName, const QString &pictureFolderName,
                    const QString &previewName);

inline constexpr SaveName PreviewNameWhat = SaveName::Preview;
inline constexpr SaveName PictureFolderWhat = SaveName::PictureFolder;

} // namespace ql
