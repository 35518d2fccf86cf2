#include "skinfile/savenames.h"

#include "model/objectline.h"
#include "platform/errors.h"
#include "platform/folders.h"

namespace ql {

void requireBareName(const QString &name, SaveName which)
{
    // A fault of the skin file is told first: Windows refuses a name ending in
    // a blank as well, and that message says why.
    if (!isBareName(name) && (which != SaveName::PictureFolder || !skinFileNameFault(name))) {
        const ErrorCode code = which == SaveName::Skin            ? ErrorCode::BadSkinName
                               : which == SaveName::PictureFolder ? ErrorCode::BadPictureFolderName
                                                                  : ErrorCode::BadPreviewName;
        throw Error(code, {name});
    }
    // The picture folder's name is also recorded in the skin file (SkinFolder=):
    // refused rather than trimmed or turned into "?", so that it loads back.
    if (which == SaveName::PictureFolder) {
        if (const NameFault fault = skinFileNameFault(name))
            throw Error(ErrorCode::UnsavablePictureFolderName, {name}, fault);
    }
}

void checkSaveNames(const QString &targetFolder, const QString &skinName, const QString &pictureFolderName,
                    const QString &previewName)
{
    if (targetFolder.trimmed().isEmpty())
        throw Error(ErrorCode::NoSaveFolder);
    if (skinName.isEmpty())
        throw Error(ErrorCode::NoSkinName);
    requireBareName(skinName, SaveName::Skin);
    if (!pictureFolderName.isEmpty())
        requireBareName(pictureFolderName, SaveName::PictureFolder);
    if (!previewName.isEmpty())
        requireBareName(previewName, SaveName::Preview);
}

} // namespace ql
