#include "skinfile/skinsave.h"

#include "platform/folders.h"
#include "platform/textfile.h"
#include "platform/foldercopy.h"
#include "skinfile/savenames.h"

#include <QDir>

namespace ql {

SkinSavePaths savePathsFor(const QString &targetFolder, const QString &skinName, const QString &pictureFolderName)
{
    const QString target = withTrailingSlash(QDir::fromNativeSeparators(targetFolder));
    const QString folderName = pictureFolderName.isEmpty() ? skinName : pictureFolderName;
    return {target + skinName + QStringLiteral(".msf"), target + folderName + u'/'};
}

SavedSkin WriteSkinFile(const QString &targetFolder, const QString &skinName, const QString &workFolder,
                        const SkinWriterInput &input)
{
    checkSaveNames(targetFolder, skinName, input.description.skinFolder, input.previewName);

    SavedSkin saved;
    saved.paths = savePathsFor(targetFolder, skinName, input.description.skinFolder);
    QDir().mkpath(saved.paths.skinFolder); // a failure shows when copying or writing
    CopyFolderTree(workFolder, saved.paths.skinFolder);

    const SkinFileText text = buildSkinFile(input);
    writeLines(saved.paths.skinFile, text.lines);
    saved.memo = text.memo;
    return saved;
}

} // namespace ql
