#include "app/workfolder.h"

#include "document/picturejournal.h"
#include "platform/errors.h"
#include "platform/filegate.h"
#include "platform/foldercopy.h"
#include "platform/folders.h"
#include "skinfile/savenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace ql {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A work folder is a real folder of the work root, or made there: a link
// would carry every copy and deletion somewhere else.
void requireWorkFolderName(const AppState &state, const QString &name)
{
    requireBareName(name, PictureFolderWhat);
    const EntryKind kind = entryKind(state.workRoot + name);
    if (kind != EntryKind::Folder && kind != EntryKind::Missing)
        throw Error(QCoreApplication::translate("ql::WorkFolder",
                                                "Рабочая папка \"%1\" не папка, а ссылка или особый файл; с ней "
                                                "программа не работает.\nУдалите или переименуйте её.")
                        .arg(shown(state.workRoot + name)));
}

// Another program working on a skin of the same picture-folder name holds
// that folder: this one gets a numbered folder of its own.
WorkFolderLock lockWorkFolder(const AppState &state, const QString &name)
{
    WorkFolderLock lock = state.workFolderLock.keepOrTake(state.workRoot, name);
    requireWorkFolderName(state, lock.name());
    return lock;
}

} // namespace

void initWorkFolder(AppState &state)
{
    state.workRoot = state.env.programFolder + QStringLiteral("WorkDir/");
    // Failing here is silent; later file operations fail where they happen.
    FileGate(state.env.programFolder).makeFolder(state.workRoot);
    sweepStaleJournals(state.workRoot);
    state.workFolder = state.workRoot;
}

void requirePictureFolderName(const QString &pictureFolderName)
{
    if (!pictureFolderName.isEmpty())
        requireBareName(pictureFolderName, PictureFolderWhat);
}

// Without a picture-folder name a loaded skin works in a folder named after its file.
QString loadedWorkFolderName(const AppState &state, const QString &pictureFolderName)
{
    return pictureFolderName.isEmpty() ? QFileInfo(state.loadedSkinPath).completeBaseName() : pictureFolderName;
}

void requireLoadedWorkFolder(const AppState &state, const QString &pictureFolderName)
{
    requireWorkFolderName(state, loadedWorkFolderName(state, pictureFolderName));
}

QStringList enterLoadedSkinWorkFolder(AppState &state, const QString &pictureFolderName)
{
    requireLoadedWorkFolder(state, pictureFolderName);
    const WorkFolderLock lock = lockWorkFolder(state, loadedWorkFolderName(state, pictureFolderName));
    const QFileInfo skin(state.loadedSkinPath);
    const FileGate work(state.workRoot);
    // The package is read through a gate of the skin file's own folder: its
    // picture folder may not lead anywhere else.
    const FileGate package(skin.absolutePath());
    if (sameFile(skin.absoluteFilePath(), state.workRoot + skin.fileName())) {
        state.loadedSkinWorkCopy.clear();
    } else {
        // "Skin.msf", or "Skin (2).msf" while another program has that one.
        const QString file = skin.fileName();
        const QString suffix = file.contains(u'.') ? file.mid(file.lastIndexOf(u'.')) : QString();
        const WorkFolderLock copyLock =
            state.workCopyLock.keepOrTake(state.workRoot, file.chopped(suffix.size()), suffix);
        const QString workCopy = state.workRoot + copyLock.name();
        work.copyFile(package, skin.absoluteFilePath(), workCopy);
        state.loadedSkinWorkCopy = workCopy;
        state.workCopyLock = copyLock;
    }

    state.workFolder = state.workRoot + lock.name() + u'/';
    state.workFolderLock = lock;
    work.makeFolder(state.workFolder);
    // A copy: the skin's own folder stays as it is, so the disk is not waited for.
    const FolderCopy copy =
        CopyFolderTree(package, state.sourceSkinFolder, work, state.workFolder, FileGate::Write::Scratch);
    // The bytes as read: what a later save may replace there without asking.
    state.picturesOnDisk = {state.sourceSkinFolder, pictureDigestsBelow(state.workFolder)};
    return copy.skipped + copy.failed;
}

void followLoadedWorkFolder(AppState &state, const QString &pictureFolderName)
{
    const QString name = loadedWorkFolderName(state, pictureFolderName);
    requireWorkFolderName(state, name);
    const WorkFolderLock lock = lockWorkFolder(state, name);
    const QString folder = state.workRoot + lock.name() + u'/';
    const QString previous = state.workFolder;
    if (!sameFile(previous, folder)) {
        const FileGate work(state.workRoot);
        // A skin loaded from the work root works in its own picture folder: the author's, never moved.
        const bool authors = !state.sourceSkinFolder.isEmpty() && sameFile(previous, state.sourceSkinFolder);
        if (authors || work.kind(folder) != EntryKind::Missing ||
            !work.rename(previous.chopped(1), folder.chopped(1))) {
            work.makeFolder(folder);
            CopyFolderTree(work, previous, work, folder);
        }
        if (state.previewPath.startsWith(previous))
            state.previewPath = folder + state.previewPath.mid(previous.size());
    }
    state.workFolder = folder;
    state.workFolderLock = lock; // the previous folder's lock goes
}

bool EnterDesignPageWorkFolder(AppState &state, const QString &pictureFolderName)
{
    const QString name = pictureFolderName.isEmpty() ? QStringLiteral("Temp") : pictureFolderName;
    requireWorkFolderName(state, name);
    const WorkFolderLock lock = lockWorkFolder(state, name);
    const QString folder = state.workRoot + lock.name() + u'/';
    const QString previous = state.newSkinWorkFolder;
    const FileGate work(state.workRoot);
    if (!previous.isEmpty() && !sameFile(previous, folder) && work.kind(previous) == EntryKind::Folder) {
        if (work.kind(folder) != EntryKind::Missing || !work.rename(previous.chopped(1), folder.chopped(1)))
            CopyFolderTree(work, previous, work, folder);
        if (state.previewPath.startsWith(previous))
            state.previewPath = folder + state.previewPath.mid(previous.size());
    }
    work.makeFolder(folder);
    state.workFolder = folder;
    state.newSkinWorkFolder = folder;
    state.workFolderLock = lock; // the previous folder's lock goes

    if (state.previewPath.isEmpty() || !QFileInfo(state.previewPath).isFile())
        return false;
    const QString target = folder + QFileInfo(state.previewPath).fileName();
    if (sameFile(state.previewPath, target)) {
        state.previewPath = target;
        return true;
    }
    if (!work.copyFile(state.previewPath, target))
        return false;
    state.previewPath = target;
    return true;
}

void ClearWorkFolderAfterSave(AppState &state, const QString &savedSkinFolder)
{
    // Let go only once cleared: another program may take the folder then.
    const auto letGo = qScopeGuard([&state] {
        state.workFolderLock.release();
        state.workCopyLock.release();
    });
    const QString folder = state.workFolder;
    if (!state.loadedSkinWorkCopy.isEmpty()) {
        const QFileInfo copy(state.loadedSkinWorkCopy);
        if (copy.isFile() && sameFile(copy.absolutePath(), state.workRoot))
            FileGate(state.workRoot).removeFile(copy.absoluteFilePath());
    }
    if (savedSkinFolder.isEmpty() || !QFileInfo(folder).isDir() || !isStrictlyInside(folder, state.workRoot))
        return;
    // A skin loaded from the work root works in its own picture folder: those are the author's files.
    if (!state.sourceSkinFolder.isEmpty() && sameFile(folder, state.sourceSkinFolder))
        return;

    const FileGate gate(state.workRoot);
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        const QString saved = withTrailingSlash(savedSkinFolder) + entry.fileName();
        // The saved copy must be a copy: a skin saved into its own work folder is that folder.
        if (!QFileInfo(saved).isFile() || sameFile(saved, entry.absoluteFilePath()) ||
            !sameContent(saved, entry.absoluteFilePath()))
            continue;
        gate.removeFile(entry.absoluteFilePath());
    }
    gate.removeEmptyFolder(folder); // only when nothing is left in it
}

} // namespace ql
