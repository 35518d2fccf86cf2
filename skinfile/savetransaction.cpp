#include "skinfile/savetransaction.h"

#include "platform/errors.h"
#include "platform/folders.h"

#include <QCryptographicHash>

#include <algorithm>

namespace ql {

namespace {

const QString StagingPrefix = QStringLiteral(".quiverleaf-save-");
const QString ManifestName = QStringLiteral("manifest");
const QString StagedSkinName = QStringLiteral("skin.msf");
const QByteArray ManifestHeader = "quiverleaf-save 1";

SaveStepHook &stepHook()
{
    static SaveStepHook hook;
    return hook;
}

// What the staging folder says was about to be placed. Written before the
// first old file is touched, so a recovery knows what to undo.
struct Manifest {
    QString pictureFolder;
    QString skinFile;
    QStringList madeFolders;                 // relative to the target, made by the save, parents first
    QList<QPair<QString, QByteArray>> files; // relative to the picture folder, with the new bytes' digest
};

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A path of bare parts below a folder: what a manifest may name.
bool isRelativePath(const QString &path)
{
    const QStringList parts = path.split(u'/');
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &p) { return isBareName(p); });
}

QByteArray serialize(const Manifest &m)
{
    QByteArray text = ManifestHeader + '\n';
    text += "folder " + m.pictureFolder.toUtf8() + '\n';
    text += "skin " + m.skinFile.toUtf8() + '\n';
    for (const QString &folder : m.madeFolders)
        text += "made " + folder.toUtf8() + '\n';
    for (const auto &[path, hash] : m.files)
        text += "file " + hash + ' ' + path.toUtf8() + '\n';
    return text;
}

std::optional<Manifest> parse(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.value(0) != ManifestHeader)
        return std::nullopt;
    Manifest m;
    for (const QByteArray &line : lines.mid(1)) {
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space);
        QString value = QString::fromUtf8(line.mid(space + 1));
        if (space < 0)
            return std::nullopt;
        if (key == "folder" && isBareName(value))
            m.pictureFolder = value;
        else if (key == "skin" && isBareName(value))
            m.skinFile = value;
        else if (key == "made" && isRelativePath(value))
            m.madeFolders << value;
        else if (key == "file" && value.indexOf(u' ') == 64 && isRelativePath(value.mid(65)))
            m.files.append({value.mid(65), value.left(64).toLatin1()});
        else
            return std::nullopt;
    }
    if (m.pictureFolder.isEmpty() || m.skinFile.isEmpty())
        return std::nullopt;
    return m;
}

// Counts the steps of one save and lets a test fail any of them.
struct Steps {
    int next = 0;
    bool allow() { return !stepHook() || stepHook()(next++); }
};

// A failed step: which path and why.
struct StepError {
    QString what;
    GateError cause;
};

// Runs one gate call as a step; raises StepError when it does not act.
template <typename Call> void step(Steps &steps, const FileGate &gate, const QString &what, Call call)
{
    if (!steps.allow())
        throw StepError{what, GateError::Io};
    if (!call())
        throw StepError{what, gate.lastError()};
}

bool removeTree(const FileGate &gate, const QString &folder, Steps *steps = nullptr)
{
    const std::optional<QList<GateEntry>> entries = gate.list(folder);
    if (!entries)
        return false;
    bool all = true;
    for (const GateEntry &entry : *entries) {
        const QString path = folder + entry.name;
        if (steps && !steps->allow())
            return false;
        if (entry.kind == EntryKind::Folder)
            all = removeTree(gate, path + u'/', steps) && all;
        else
            all = gate.removeFile(path) && all;
    }
    if (steps && !steps->allow())
        return false;
    return gate.removeEmptyFolder(folder.chopped(1)) && all;
}

bool makeParents(const FileGate &gate, const QString &path)
{
    return gate.makeFolder(parentFolderOf(path));
}

// Puts every old picture of `m` back and removes the new ones; what cannot
// be put back is named.
QStringList rollBack(const FileGate &gate, const QString &staging, const Manifest &m)
{
    QStringList notRestored;
    const QString folder = gate.root() + m.pictureFolder + u'/';
    for (auto it = m.files.crbegin(); it != m.files.crend(); ++it) {
        const QString &path = it->first;
        const QString fresh = staging + QStringLiteral("new/") + path;
        const QString old = staging + QStringLiteral("old/") + path;
        const QString placed = folder + path;
        const bool oldAside = gate.kind(old) == EntryKind::File;
        if (gate.kind(fresh) == EntryKind::File) {
            // Not placed yet; its old picture may already be aside.
            if (oldAside && (gate.kind(placed) != EntryKind::Missing || !gate.rename(old, placed)))
                notRestored << path;
            continue;
        }
        const std::optional<QByteArray> bytes = gate.readFile(placed);
        if (!bytes || digest(*bytes) != it->second) {
            // Not the file this save put there: left as it is.
            if (oldAside)
                notRestored << path;
            continue;
        }
        if (!(oldAside ? gate.replace(old, placed) : gate.removeFile(placed)))
            notRestored << path;
    }
    for (auto it = m.madeFolders.crbegin(); it != m.madeFolders.crend(); ++it)
        gate.removeEmptyFolder(gate.root() + *it);
    return notRestored;
}

Recovered recoverOne(const FileGate &gate, const QString &staging)
{
    Recovered result;
    const std::optional<QByteArray> bytes = gate.readFile(staging + ManifestName);
    if (!bytes) {
        // Killed before the first old file was touched: the staged copies go.
        if (gate.kind(staging + ManifestName) == EntryKind::Missing)
            removeTree(gate, staging);
        return result;
    }
    const std::optional<Manifest> manifest = parse(*bytes);
    if (!manifest)
        return result;
    result.skinFileName = manifest->skinFile;
    result.finished = gate.kind(staging + StagedSkinName) == EntryKind::Missing;
    if (!result.finished)
        result.notRestored = rollBack(gate, staging, *manifest);
    // Old pictures that could not go back stay in the staging folder.
    if (result.notRestored.isEmpty())
        removeTree(gate, staging);
    return result;
}

} // namespace

void setSaveStepHook(SaveStepHook hook)
{
    stepHook() = std::move(hook);
}

QString stagingFolderName(const QString &skinFileName)
{
    // A digest keeps the name short whatever the skin is called.
    return StagingPrefix +
           QString::fromLatin1(
               QCryptographicHash::hash(skinFileName.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QStringList filesBelow(const FileGate &gate, const QString &folder)
{
    QStringList files;
    const std::function<void(const QString &, const QString &)> walk = [&](const QString &path, const QString &prefix) {
        const std::optional<QList<GateEntry>> entries = gate.list(path);
        if (!entries)
            return;
        for (const GateEntry &entry : *entries) {
            if (entry.kind == EntryKind::File)
                files << prefix + entry.name;
            else if (entry.kind == EntryKind::Folder)
                walk(path + entry.name + u'/', prefix + entry.name + u'/');
        }
    };
    walk(withTrailingSlash(folder), QString());
    files.sort();
    return files;
}

std::optional<SaveFailure> runSave(const FileGate &gate, const StagedSave &save,
                                   const std::function<void(const QString &)> &check)
{
    Steps steps;
    const QString root = gate.root();
    const QString staging = root + stagingFolderName(save.skinFileName) + u'/';
    const QString folder = root + save.pictureFolderName + u'/';
    Manifest manifest{save.pictureFolderName, save.skinFileName, {}, {}};
    bool placing = false;
    try {
        // A staging folder of an earlier save is finished or undone first.
        if (gate.kind(staging) != EntryKind::Missing) {
            recoverOne(gate, staging);
            if (gate.kind(staging) != EntryKind::Missing)
                throw StepError{staging, GateError::Exists};
        }
        step(steps, gate, staging, [&] { return gate.makeFolder(staging + QStringLiteral("new")); });
        for (const QString &path : save.pictures) {
            const QString copy = staging + QStringLiteral("new/") + path;
            const std::optional<QByteArray> bytes = save.source->readFile(save.sourceFolder + path);
            if (!bytes)
                throw StepError{save.sourceFolder + path, save.source->lastError()};
            step(steps, gate, save.sourceFolder + path,
                 [&] { return makeParents(gate, copy) && gate.writeFile(copy, *bytes); });
            manifest.files.append({path, digest(*bytes)});
        }
        if (check)
            check(staging + QStringLiteral("new/"));
        step(steps, gate, root + save.skinFileName,
             [&] { return gate.writeFile(staging + StagedSkinName, save.skinBytes); });

        // Folders the placing will make, parents first, so a roll-back can take them away.
        QStringList needed{save.pictureFolderName};
        for (const QString &path : save.pictures)
            for (qsizetype slash = path.indexOf(u'/'); slash >= 0; slash = path.indexOf(u'/', slash + 1))
                needed << save.pictureFolderName + u'/' + path.left(slash);
        needed.removeDuplicates();
        for (const QString &made : needed)
            if (gate.kind(root + made) == EntryKind::Missing)
                manifest.madeFolders << made;
        step(steps, gate, staging + ManifestName,
             [&] { return gate.writeFile(staging + ManifestName, serialize(manifest)); });

        placing = true;
        for (const QString &made : manifest.madeFolders)
            step(steps, gate, root + made, [&] { return gate.makeFolder(root + made); });
        for (const QString &path : save.pictures) {
            const QString target = folder + path;
            const QString old = staging + QStringLiteral("old/") + path;
            if (gate.kind(target) == EntryKind::File)
                step(steps, gate, target, [&] { return makeParents(gate, old) && gate.rename(target, old); });
            step(steps, gate, target, [&] { return gate.rename(staging + QStringLiteral("new/") + path, target); });
        }
        // The new skin is in place with this one rename.
        step(steps, gate, root + save.skinFileName,
             [&] { return gate.replace(staging + StagedSkinName, root + save.skinFileName); });
    } catch (const StepError &error) {
        SaveFailure failure{error.what, error.cause, {}};
        if (placing)
            failure.notRestored = rollBack(gate, staging, manifest);
        if (failure.notRestored.isEmpty())
            removeTree(gate, staging);
        return failure;
    } catch (...) {
        // The check refused the save: nothing was placed yet.
        removeTree(gate, staging);
        throw;
    }
    // Saved. What is left is tidying; a failure here is finished at the next meeting.
    removeTree(gate, staging, &steps);
    return std::nullopt;
}

QList<Recovered> recoverInterruptedSaves(const FileGate &gate)
{
    QList<Recovered> recovered;
    const std::optional<QList<GateEntry>> entries = gate.list(gate.root());
    if (!entries)
        return recovered;
    for (const GateEntry &entry : *entries) {
        if (entry.kind != EntryKind::Folder || !entry.name.startsWith(StagingPrefix))
            continue;
        const Recovered one = recoverOne(gate, gate.root() + entry.name + u'/');
        if (!one.skinFileName.isEmpty())
            recovered << one;
    }
    return recovered;
}

} // namespace ql
