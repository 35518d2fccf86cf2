/*
 * Brings a chosen preview picture into a skin's folder and records its name in the saved skin
 * file. previewPlace only inspects the disk and classifies the destination; applyPreview acts on
 * that answer. Both build the path through previewDestination, so the place judged is the place
 * written.
 */
#include "skinfile/previewkey.h"

#include "platform/filegate.h"
#include "platform/folders.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "skinfile/savenames.h"
#include "skinfile/skinsave.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace ql {

QString previewNameOf(const QString &picturePath)
{
    return QFileInfo(QDir::fromNativeSeparators(picturePath)).fileName();
}

QString previewDestination(const QString &previewFolder, const QString &previewName)
{
    return withTrailingSlash(QDir::fromNativeSeparators(previewFolder)) + previewName;
}

PreviewPlace previewPlace(const QString &savedSkinPath, const QString &previewFolder, const QString &previewName,
                          const QString &previewPath)
{
    // A picture path that names no existing file also ends here, so applyPreview still writes the
    // key without copying.
    if (previewName.isEmpty() || previewFolder.isEmpty() || !QFileInfo(previewPath).isFile())
        return PreviewPlace::NoCopy;
    const QString destination = previewDestination(previewFolder, previewName);
    // Must precede the checks below: a picture already at its destination would otherwise be found
    // there and reported as Taken or SkinPicture.
    if (sameFile(previewPath, destination))
        return PreviewPlace::NoCopy;
    // The host finds the skin's pictures in any letter case.
    if (QFileInfo(savedSkinPath).isFile() &&
        picturesNamedBy(readLines(savedSkinPath)).contains(previewName, Qt::CaseInsensitive))
        return PreviewPlace::SkinPicture;
    const QStringList entries = QDir(withTrailingSlash(QDir::fromNativeSeparators(previewFolder)))
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // With "Preview.PNG" in the folder, "preview.png" is Taken even where the file system tells
    // the two apart.
    return entries.contains(previewName, Qt::CaseInsensitive) || entryKind(destination) != EntryKind::Missing
               ? PreviewPlace::Taken
               : PreviewPlace::Free;
}

PreviewResult applyPreview(const QString &savedSkinPath, const QString &previewFolder, const QString &previewName,
                           const QString &previewPath, bool replace)
{
    // An empty name is let through: it leads to NoCopy and is written as an empty key value.
    if (!previewName.isEmpty())
        requireBareName(previewName, PreviewNameWhat);

    const PreviewPlace place = previewPlace(savedSkinPath, previewFolder, previewName, previewPath);
    if (place == PreviewPlace::SkinPicture || (place == PreviewPlace::Taken && !replace))
        return PreviewResult::Refused;

    const QString destination = previewDestination(previewFolder, previewName);
    const FileGate gate(previewFolder);
    // Stays empty when no file stands at the exact destination path, for instance when only
    // another letter case is taken; the undo below then removes the copy instead of restoring
    // bytes.
    std::optional<QByteArray> replaced;
    if (place != PreviewPlace::NoCopy) {
        // What is replaced is kept until the key is written, to be put back when it is not.
        if (place == PreviewPlace::Taken && entryKind(destination) == EntryKind::File) {
            replaced = gate.readFile(destination);
            if (!replaced)
                return PreviewResult::CopyFailed;
        }
        const FileGate::Write mode = place == PreviewPlace::Taken ? FileGate::Write::Replace : FileGate::Write::NewOnly;
        if (!gate.copyFile(FileGate(parentFolderOf(previewPath)), previewPath, destination, mode))
            return PreviewResult::CopyFailed;
    }
    try {
        IniFile(savedSkinPath)
            .writeString(QStringLiteral("Skin_Description_Section"), QStringLiteral("Preview"), previewName);
    } catch (...) {
        // After NoCopy the destination may be the author's own picture, so the undo must not touch
        // it.
        if (place != PreviewPlace::NoCopy) {
            if (replaced)
                gate.writeFile(destination, *replaced);
            else
                gate.removeFile(destination);
        }
        throw;
    }
    return place == PreviewPlace::NoCopy ? PreviewResult::Recorded : PreviewResult::Copied;
}

} // namespace ql
