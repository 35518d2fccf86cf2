#include "app/workfolder.h"

#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/foldercopy.h"
#include "skinfile/savenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ql {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void initWorkFolder(AppState &state)
{
    state.workRoot = state.env.programFolder + QStringLiteral("WorkDir/");
    // Failing here is silent; later file operations fail where they happen.
    QDir().mkpath(state.workRoot);
    state.workFolder = state.workRoot;
}

void requirePictureFolderName(const QString &pictureFolderName)
{
    if (!pictureFolderName.isEmpty())
        requireBareName(pictureFolderName, PictureFolderWhat);
}

void enterLoadedSkinWorkFolder(AppState &state, const QString &pictureFolderName)
{
    requirePictureFolderName(pictureFolderName);
    const QFileInfo skin(state.loadedSkinPath);
    const QString workCopy = state.workRoot + skin.fileName();
    if (sameFile(skin.absoluteFilePath(), workCopy)) {
        state.loadedSkinWorkCopy.clear();
    } else {
        copyFileReplacing(skin.absoluteFilePath(), workCopy);
        state.loadedSkinWorkCopy = workCopy;
    }

    const QString name = pictureFolderName.isEmpty() ? skin.completeBaseName() : pictureFolderName;
    state.workFolder = state.workRoot + name + u'/';
    QDir().mkpath(state.workFolder);
    CopyFolderTree(state.sourceSkinFolder, state.workFolder);
}

bool EnterDesignPageWorkFolder(AppState &state, const QString &pictureFolderName)
{
    requirePictureFolderName(pictureFolderName);

    const QString name = pictureFolderName.isEmpty() ? QStringLiteral("Temp") : pictureFolderName;
    const QString folder = state.workRoot + name + u'/';
    QDir().mkpath(folder);
    state.workFolder = folder;

    if (state.previewPath.isEmpty() || !QFileInfo(state.previewPath).isFile())
        return false;
    const QString target = folder + QFileInfo(state.previewPath).fileName();
    if (sameFile(state.previewPath, target)) {
        state.previewPath = target;
        return true;
    }
    QFile::remove(target);
    if (!QFile::copy(state.previewPath, target))
        return false;
    state.previewPath = target;
    return true;
}

void ClearWorkFolderAfterSave(AppState &state)
{
    const QString folder = state.workFolder;
    if (!QFileInfo(folder).isDir())
        throw IoError(QStringLiteral("Ошибка ввода-вывода: рабочая папка \"%1\" не найдена, удалить её "
                                     "нельзя.")
                          .arg(shown(folder)));
    if (!isStrictlyInside(folder, state.workRoot))
        throw IoError(QStringLiteral("Рабочая папка \"%1\" лежит вне \"%2\"; она не очищается.")
                          .arg(shown(folder), shown(state.workRoot)));

    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link is removed itself, never followed; real subfolders stay.
        if (entry.isSymLink() || entry.isFile())
            QFile::remove(entry.absoluteFilePath());
    }

    if (!state.loadedSkinWorkCopy.isEmpty()) {
        const QFileInfo copy(state.loadedSkinWorkCopy);
        if (copy.isFile() && sameFile(copy.absolutePath(), state.workRoot))
            QFile::remove(copy.absoluteFilePath());
    }

    if (!QDir().rmdir(folder))
        throw IoError(QStringLiteral("Ошибка ввода-вывода: не удалось удалить рабочую папку \"%1\". "
                                     "В ней остались вложенные папки.")
                          .arg(shown(folder)));
}

} // namespace ql
