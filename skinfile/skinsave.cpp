/*
 * Writes a skin to disk as an ".msf" file with a picture folder beside it, and answers the
 * questions a caller can ask before that. savePathsFor fixes both paths, and the save and the look
 * at neighbouring skins both build on it. picturesNamedBy reads picture names out of skin lines;
 * the search for missing pictures and the comparison with other skins rest on it. WriteSkinFile
 * joins the parts: it settles the target folder, builds the text, and hands text and work pictures
 * to a staged save that calls back to check the pictures. The functions share no state, so what
 * was known of the disk earlier comes in as a parameter.
 */
#include "skinfile/skinsave.h"

#include "model/element.h"
#include "platform/errors.h"
#include "platform/filegate.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "skinfile/savenames.h"
#include "skinfile/savetransaction.h"
#include "skinfile/skinreader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

namespace ql {

// With target "C:/Skins", skin "Leaf" and no picture-folder name this gives "C:/Skins/Leaf.msf"
// and "C:/Skins/Leaf/".
SkinSavePaths savePathsFor(const QString &targetFolder, const QString &skinName, const QString &pictureFolderName)
{
    const QString target = withTrailingSlash(QDir::fromNativeSeparators(targetFolder));
    const QString folderName = pictureFolderName.isEmpty() ? skinName : pictureFolderName;
    return {target + skinName + QStringLiteral(".msf"), target + folderName + u'/'};
}

void requireOutsideWorkRoot(const SkinSavePaths &paths, const QString &workRoot)
{
    const QString folder = QFileInfo(paths.skinFile).absolutePath();
    // The picture folder needs its own test: for target "C:/Temp" and picture folder "work", the
    // skin file lies outside a work root "C:/Temp/work" while the pictures would land right in it.
    for (const QString &path : {folder, paths.skinFolder}) {
        if (sameFile(path, workRoot) || isStrictlyInside(path, workRoot))
            throw Error(ErrorCode::SaveIntoWorkFolder, {workRoot});
    }
}

QStringList picturesMissingIn(const QStringList &skinLines, const QString &folder)
{
    QStringList missing;
    // An empty result from pictureFileIn means the folder has no such file. Names that stand for
    // no file on disk were already dropped by picturesNamedBy.
    for (const QString &name : picturesNamedBy(skinLines))
        if (pictureFileIn(folder, name).isEmpty())
            missing << name;
    return missing;
}

QStringList picturesNamedBy(const QStringList &skinLines)
{
    static const QString image = QStringLiteral("=sGlyph,Image,");
    static const QString fragment = QStringLiteral("=sGlyph,Fragment,");
    QStringList names;
    // Compares exact spelling, so "A.png" and "a.png" are both listed; the list beside it keeps
    // the order of the lines.
    QSet<QString> seen;
    // A description line is text, whatever it starts with.
    const DescriptionLines text = locateDescription(skinLines);
    for (qsizetype k = 0; k < skinLines.size(); ++k) {
        if (text.continues(k))
            continue;
        // Files from people indent their lines and space out their "="; the host reads past both.
        const QString line = skinLineAsRead(skinLines[k].trimmed());
        // For "$Glyph1=sGlyph,Image,a.png,0" the marker is found at 7 and is 14 long, so the name
        // starts at 21 and ends before the next comma. `type` holds the length of whichever marker
        // matched.
        qsizetype at = line.indexOf(image, 0, Qt::CaseInsensitive);
        qsizetype type = image.size();
        if (at < 0) {
            at = line.indexOf(fragment, 0, Qt::CaseInsensitive);
            type = fragment.size();
        }
        if (!line.startsWith(u'$') || at < 0)
            continue;
        const QString name = line.mid(at + type).section(u',', 0, 0);
        // "none.png" stands for no picture; the host draws nothing for it,
        // and a built-in picture is none of the skin's files.
        if (name.isEmpty() || name.compare(NoPicture, Qt::CaseInsensitive) == 0 || isBuiltInPicture(name) ||
            seen.contains(name))
            continue;
        seen.insert(name);
        names << name;
    }
    return names;
}

QList<OtherSkinPictures> otherSkinsPictures(const QString &targetFolder, const QString &skinName,
                                            const QString &pictureFolderName, const QString &workFolder)
{
    QList<OtherSkinPictures> others;
    const SkinSavePaths paths = savePathsFor(targetFolder, skinName, pictureFolderName);
    const FileGate gate(QFileInfo(paths.skinFile).absolutePath());
    const std::optional<QList<GateEntry>> entries = gate.isValid() ? gate.list(gate.root()) : std::nullopt;
    // Without an existing picture folder there is nothing to replace, so no other skin can be
    // affected.
    if (!entries || gate.kind(paths.skinFolder) != EntryKind::Folder)
        return others;
    const FileGate pictures(paths.skinFolder);
    const FileGate work(workFolder);
    for (const GateEntry &entry : *entries) {
        if (entry.kind != EntryKind::File || !entry.name.endsWith(QStringLiteral(".msf"), Qt::CaseInsensitive) ||
            entry.name == QFileInfo(paths.skinFile).fileName())
            continue;
        const std::optional<QByteArray> bytes = gate.readFile(gate.root() + entry.name);
        if (!bytes)
            continue;
        // Its picture folder by the rule a load of it would follow.
        const QString path = gate.root() + entry.name;
        QString folder;
        try {
            folder = pictureFolderNameOf(readSkinDescription(path).description.skinFolder);
        } catch (const std::exception &) {
            // A neighbour whose description cannot be read is passed over, so one bad file does
            // not stop the search.
            continue;
        }
        // An empty SkinFolder falls back to the file's base name, as in sourceSkinFolder:
        // "Old.msf" without one uses "Old/".
        if (!isBareName(folder.isEmpty() ? QFileInfo(entry.name).completeBaseName() : folder) ||
            !sameFile(sourceSkinFolder(path, folder), paths.skinFolder))
            continue;
        const QStringList lines = decodeText(*bytes).lines;
        OtherSkinPictures other{path, {}};
        for (const QString &name : picturesNamedBy(lines)) {
            const QString placed = pictureFileIn(paths.skinFolder, name);
            const QString fresh = pictureFileIn(withTrailingSlash(workFolder), name);
            if (placed.isEmpty() || fresh.isEmpty() || QFileInfo(placed).fileName() != QFileInfo(fresh).fileName())
                continue;
            const std::optional<QByteArray> now = pictures.readFile(placed);
            const std::optional<QByteArray> then = work.readFile(fresh);
            // Equal bytes change nothing for the other skin, and a picture that cannot be read on
            // either side is not reported.
            if (now && then && *now != *then)
                other.pictures << QFileInfo(placed).fileName();
        }
        if (!other.pictures.isEmpty())
            others << other;
    }
    return others;
}

// Keys are paths relative to the folder, the same form picturesChangedOnDisk looks up. A file that
// cannot be read gets no entry.
QMap<QString, QByteArray> pictureDigestsBelow(const QString &folder)
{
    QMap<QString, QByteArray> digests;
    const FileGate gate(folder);
    if (!gate.isValid())
        return digests;
    for (const QString &path : filesBelow(gate, gate.root()))
        if (const std::optional<QByteArray> bytes = gate.readFile(gate.root() + path))
            digests.insert(path, QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256));
    return digests;
}

QStringList picturesChangedOnDisk(const QString &skinFolder, const QString &workFolder, const PicturesOnDisk &known)
{
    QStringList changed;
    // Digests taken from another folder say nothing about this one, so the answer is then empty.
    if (known.folder.isEmpty() || !sameFile(skinFolder, known.folder))
        return changed;
    const FileGate disk(skinFolder);
    const FileGate work(workFolder);
    if (!disk.isValid() || !work.isValid())
        return changed;
    // Walks the work files, since a picture that exists only on disk is not replaced by the save.
    for (const QString &path : filesBelow(work, work.root())) {
        const std::optional<QByteArray> now = disk.readFile(disk.root() + path);
        if (!now)
            continue;
        const QByteArray digest = QCryptographicHash::hash(*now, QCryptographicHash::Sha256);
        // A path without a known digest yields an empty array, which equals no SHA-256 digest. A
        // file that appeared since then therefore goes on to the byte comparison.
        if (digest == known.digests.value(path))
            continue;
        const std::optional<QByteArray> brought = work.readFile(work.root() + path);
        if (brought && *brought != *now)
            changed << path;
    }
    return changed;
}

SavedSkin WriteSkinFile(const QString &targetFolder, const QString &skinName, const QString &workFolder,
                        const SkinWriterInput &input, const QStringList &leftOut)
{
    checkSaveNames(targetFolder, skinName, input.description.skinFolder, input.previewName);

    SavedSkin saved;
    saved.paths = savePathsFor(targetFolder, skinName, input.description.skinFolder);
    const QString target = QFileInfo(saved.paths.skinFile).absolutePath();
    // A target folder that does not exist yet is made, from its nearest
    // existing parent, and taken away again when the save fails.
    QString existing = target;
    // Climbs until a folder exists or the path is its own parent, as at a drive root. For
    // "C:/A/B/C" with only "C:/A" present it stops at "C:/A".
    while (!QFileInfo(existing).isDir() && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const FileGate parent(existing);
    if (existing != target && !parent.makeFolder(target))
        throw Error(ErrorCode::SaveFolderNotMade, {target});
    // Runs on every exit by exception from here on. Goes from the deepest folder upwards, because
    // a parent is empty only once its child is gone; a target that already existed is left alone.
    auto unmake = qScopeGuard([&] {
        for (QString folder = target; folder != existing && folder.size() > existing.size();
             folder = QFileInfo(folder).absolutePath())
            parent.removeEmptyFolder(folder);
    });
    const FileGate gate(target);
    if (!gate.isValid())
        throw Error(ErrorCode::SaveFolderMissing, {target});
    // Must come before the kinds are looked at below, since finishing or rolling back an old save
    // can change what stands at those paths.
    recoverInterruptedSaves(gate);

    // Taken from the finished path, so it already holds the skin name when the description gives
    // no folder.
    const QString folderName = QDir(saved.paths.skinFolder).dirName();
    const EntryKind folderKind = gate.kind(saved.paths.skinFolder);
    if (folderKind != EntryKind::Folder && folderKind != EntryKind::Missing)
        throw Error(ErrorCode::SkinFolderNotFolder, {saved.paths.skinFolder});
    const EntryKind fileKind = gate.kind(saved.paths.skinFile);
    if (fileKind != EntryKind::File && fileKind != EntryKind::Missing)
        throw Error(ErrorCode::SkinFileNotFile, {saved.paths.skinFile});

    const SkinFileText text = buildSkinFile(input);
    const FileGate work(workFolder);
    // Holds a pointer to `work`, which must outlive runSave. An unusable work folder gives an
    // empty picture list.
    StagedSave save{QFileInfo(saved.paths.skinFile).fileName(),
                    folderName,
                    encodeTextFile(text.lines, TextEncoding::Ansi),
                    work.isValid() ? filesBelow(work, work.root()) : QStringList(),
                    &work,
                    work.root()};
    // Carried lines are the skin's too: the host draws their pictures alike.
    const std::optional<SaveFailure> failure = runSave(gate, save, [&](const QString &staged) {
        // A picture that is not staged still counts as present when the skin's current folder has
        // it, because the new file can go on using that one.
        QStringList missing;
        for (const QString &name : picturesMissingIn(text.lines, staged))
            if (pictureFileIn(saved.paths.skinFolder, name).isEmpty() && !leftOut.contains(name, Qt::CaseInsensitive))
                missing << name;
        if (!missing.isEmpty())
            throw Error(ErrorCode::PicturesMissing, {saved.paths.skinFolder, missing.join(QStringLiteral(", "))});
    });
    if (failure) {
        // An empty notRestored means the old files are back in place. Otherwise the error lists
        // those that are not, together with the staging folder.
        if (failure->notRestored.isEmpty())
            throw Error(ErrorCode::SaveFailed, {failure->what, target}, failure->cause);
        throw Error(ErrorCode::SaveFailedNotRestored,
                    {failure->what, failure->notRestored.join(QStringLiteral(", ")), failure->stagingFolder},
                    failure->cause);
    }
    // Reached only after success; from here the folders made for the target stay.
    unmake.dismiss();
    return saved;
}

} // namespace ql
