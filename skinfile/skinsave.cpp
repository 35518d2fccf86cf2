#include "skinfile/skinsave.h"

#include "model/element.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "platform/foldercopy.h"
#include "skinfile/savenames.h"

#include <QDir>
#include <QFileInfo>

namespace ql {

SkinSavePaths savePathsFor(const QString &targetFolder, const QString &skinName, const QString &pictureFolderName)
{
    const QString target = withTrailingSlash(QDir::fromNativeSeparators(targetFolder));
    const QString folderName = pictureFolderName.isEmpty() ? skinName : pictureFolderName;
    return {target + skinName + QStringLiteral(".msf"), target + folderName + u'/'};
}

void requireOutsideWorkRoot(const SkinSavePaths &paths, const QString &workRoot)
{
    const QString folder = QFileInfo(paths.skinFile).absolutePath();
    for (const QString &path : {folder, paths.skinFolder}) {
        if (sameFile(path, workRoot) || isStrictlyInside(path, workRoot))
            throw Error(QStringLiteral("Скин нельзя сохранить в рабочую папку программы \"%1\" или внутрь неё: "
                                       "при очистке рабочей папки он был бы потерян.\n"
                                       "Выберите другую папку для сохранения скина.")
                            .arg(QDir::toNativeSeparators(workRoot)));
    }
}

QStringList picturesMissingIn(const QStringList &skinLines, const QString &folder)
{
    static const QString image = QStringLiteral("=sGlyph,Image,");
    QStringList missing;
    for (const QString &line : skinLines) {
        const qsizetype at = line.indexOf(image, 0, Qt::CaseInsensitive);
        if (!line.startsWith(u'$') || at < 0)
            continue;
        const QString name = line.mid(at + image.size()).section(u',', 0, 0);
        // "none.png" stands for no picture; the host draws nothing for it.
        if (name.isEmpty() || name.compare(NoPicture, Qt::CaseInsensitive) == 0 || missing.contains(name))
            continue;
        if (pictureFileIn(folder, name).isEmpty())
            missing << name;
    }
    return missing;
}

SavedSkin WriteSkinFile(const QString &targetFolder, const QString &skinName, const QString &workFolder,
                        const SkinWriterInput &input)
{
    checkSaveNames(targetFolder, skinName, input.description.skinFolder, input.previewName);

    SavedSkin saved;
    saved.paths = savePathsFor(targetFolder, skinName, input.description.skinFolder);
    if (!QDir().mkpath(saved.paths.skinFolder) || !QFileInfo(saved.paths.skinFolder).isDir())
        throw Error(QStringLiteral("Не удалось создать папку скина \"%1\". Скин не сохранён.")
                        .arg(QDir::toNativeSeparators(saved.paths.skinFolder)));
    if (const QStringList failed = CopyFolderTree(workFolder, saved.paths.skinFolder).failed; !failed.isEmpty())
        throw Error(QStringLiteral("Не удалось скопировать рисунок \"%1\" в папку скина \"%2\" (нет места или нет "
                                   "прав на запись). Скин не сохранён.")
                        .arg(QDir::toNativeSeparators(failed.front()),
                             QDir::toNativeSeparators(saved.paths.skinFolder)));

    const SkinFileText text = buildSkinFile(input);
    if (const QStringList missing = picturesMissingIn(text.lines.mid(0, text.ownLines), saved.paths.skinFolder); !missing.isEmpty())
        throw Error(QStringLiteral("В папке скина \"%1\" нет рисунков, которые называет скин: %2.\n"
                                   "Скин не сохранён.")
                        .arg(QDir::toNativeSeparators(saved.paths.skinFolder), missing.join(QStringLiteral(", "))));
    writeLines(saved.paths.skinFile, text.lines);
    saved.memo = text.memo;
    return saved;
}

} // namespace ql
