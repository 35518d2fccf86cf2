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
    const QString previous = state.newSkinWorkFolder;
    if (!previous.isEmpty() && !sameFile(previous, folder) && isStrictlyInside(previous, state.workRoot) &&
        QFileInfo(previous).isDir()) {
        if (QFileInfo::exists(folder) || !QDir().rename(previous, folder))
            CopyFolderTree(previous, folder);
        if (state.previewPath.startsWith(previous))
            state.previewPath = folder + state.previewPath.mid(previous.size());
    }
    QDir().mkpath(folder);
    state.workFolder = folder;
    state.newSkinWorkFolder = folder;

    if (state.previewPath.isEmpty() || !QFileInfo(state.previewPath).isFile())
        return false;
    const QString target = folder + QFileInfo(state.previewPath).fileName();
    if (sameFile(state.previewPath, target)) {
        state.previewPath = target;
        return true;
    }
    if (!copyFileReplacing(state.previewPath, target))
        return false;
    state.previewPath = target;
    return true;
}

void ClearWorkFolderAfterSave(AppState &state, const QString &savedSkinFolder)
{
    const QString folder = state.workFolder;
    if (!state.loadedSkinWorkCopy.isEmpty()) {
        const QFileInfo copy(state.loadedSkinWorkCopy);
        if (copy.isFile() && !copy.isSymLink() && sameFile(copy.absolutePath(), state.workRoot))
            QFile::remove(copy.absoluteFilePath());
    }
    if (savedSkinFolder.isEmpty() || !QFileInfo(folder).isDir() || !isStrictlyInside(folder, state.workRoot))
        return;
    // A skin loaded from the work root works in its own picture folder: those are the author's files.
    if (!state.sourceSkinFolder.isEmpty() && sameFile(folder, state.sourceSkinFolder))
        return;

    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        const QString saved = withTrailingSlash(savedSkinFolder) + entry.fileName();
        // The saved copy must be a copy: a skin saved into its own work folder is that folder.
        if (!QFileInfo(saved).isFile() || sameFile(saved, entry.absoluteFilePath()) ||
            !sameContent(saved, entry.absoluteFilePath()))
            continue;
        QFile::remove(entry.absoluteFilePath());
    }
    QDir().rmdir(folder); // only when nothing is left in it
}

} // namespace ql
