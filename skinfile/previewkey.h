#pragma once

#include <QString>

namespace ql {

// The name a chosen picture is recorded under: its file name without folder.
QString previewNameOf(const QString &picturePath);

// Where the preview lands in the skin folder: preview folder + preview name.
QString previewDestination(const QString &previewFolder, const QString &previewName);

// What bringing the chosen picture into the skin folder would meet there.
enum class PreviewPlace {
    NoCopy,      // nothing to copy: no picture, or the picture already is the destination
    Free,        // no entry of the skin folder holds the name, in any letter case
    Taken,       // an entry holds it: replaced only when the author agrees
    SkinPicture, // a line of the saved skin names it: never replaced
};
PreviewPlace previewPlace(const QString &savedSkinPath, const QString &previewFolder, const QString &previewName,
                          const QString &previewPath);

enum class PreviewResult {
    Recorded,   // the key written, nothing copied
    Copied,     // the picture copied, then the key written
    Refused,    // the place is the skin's own picture, or taken without `replace`: nothing changed
    CopyFailed, // the picture could not be copied: nothing changed
};

// Records the preview in the saved skin file and brings the picture into the
// skin folder, the picture first:
// - a preview name that is neither empty nor a bare name raises ql::Error
//   and nothing is written or copied;
// - when `previewPath` names a file other than the destination, it is copied
//   there; a taken name is replaced only with `replace`, a picture the skin
//   names never;
// - only then the key "Preview" of section "Skin_Description_Section" gets
//   the name, every other line of the file staying as it was. A refused
//   write raises ql::Error naming the file and the cause, and the copy is
//   undone: a new file goes, a replaced one gets its bytes back.
PreviewResult applyPreview(const QString &savedSkinPath, const QString &previewFolder, const QString &previewName,
                           const QString &previewPath, bool replace = false);

} // namespace ql
