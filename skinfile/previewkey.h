#pragma once

#include <QString>

namespace ql {

// The name a chosen picture is recorded under: its file name without folder.
QString previewNameOf(const QString &picturePath);

// Where the preview lands in the skin folder: preview folder + preview name.
QString previewDestination(const QString &previewFolder, const QString &previewName);

// Records the preview in the saved skin file and brings the picture into the
// skin folder:
// - a preview name that is neither empty nor a bare name raises ql::Error
//   and nothing is written or copied;
// - the key "Preview" of section "Skin_Description_Section" gets the name,
//   every other line of the file staying as it was; a refused write raises
//   ql::Error naming the file and the cause, and nothing is copied;
// - when `previewPath` names a file other than the destination, it is copied
//   there, replacing a file of that name; a failed copy is skipped.
// Returns whether a picture was copied.
bool applyPreview(const QString &savedSkinPath, const QString &previewFolder, const QString &previewName,
                  const QString &previewPath);

} // namespace ql
