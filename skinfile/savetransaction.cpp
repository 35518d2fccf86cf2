#include "skinfile/savetransaction.h"

#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/processlock.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace ql {

namespace {

const QString StagingPrefix = QStringLiteral(".quiverleaf-save-");
const QString StagedSkinName = QStringLiteral("skin.msf");
const QString LockSuffix = QStringLiteral(".lock");
const QByteArray RecordHeader = "quiverleaf-save-record 1";
constexpr int IdLength = 32;

SaveStepHook &stepHook()
{
    static SaveStepHook hook;
    return hook;
}

QString &recordFolderSetting()
{
    static QString folder;
    return folder;
}

// What a save is about to do, kept in the program's own data. A staging
// folder beside a skin is only a place; this record is what proves the
// program made it and says what a recovery may undo there.
struct Record {
    QString root;    // the target folder, canonical, ends with "/"
    QString staging; // the staging folder's name in it
    QString pictureFolder;
    QString skinFile;
    // Set just before the first old file moves; from then on the lists below are whole.
    bool placing = false;
    QByteArray skinDigest;                   // of the new skin file
    QStringList madeFolders;                 // relative to the target, made by the save, parents first
    QList<QPair<QString, QByteArray>> files; // relative to the picture folder, with the new bytes' digest
};

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool isDigest(const QByteArray &text)
{
    return text.size() == 64 && std::all_of(text.cbegin(), text.cend(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A path of bare parts below a folder.
bool isRelativePath(const QString &path)
{
    const QStringList parts = path.split(u'/');
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &p) { return isBareName(p); });
}

QString idOf(const QString &stagingName)
{
    return stagingName.mid(StagingPrefix.size());
}

QByteArray serialize(const Record &r)
{
    QByteArray text = RecordHeader + '\n';
    text += "root " + r.root.toUtf8() + '\n';
    text += "staging " + r.staging.toUtf8() + '\n';
    text += "folder " + r.pictureFolder.toUtf8() + '\n';
    text += "skin " + r.skinFile.toUtf8() + '\n';
    if (!r.placing)
        return text;
    text += "placing " + r.skinDigest + '\n';
    for (const QString &folder : r.madeFolders)
        text += "made " + folder.toUtf8() + '\n';
    for (const auto &[path, hash] : r.files)
        text += "file " + hash + ' ' + path.toUtf8() + '\n';
    return text;
}

std::optional<Record> parse(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.value(0) != RecordHeader)
        return std::nullopt;
    Record r;
    for (const QByteArray &line : lines.mid(1)) {
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            return std::nullopt;
        const QByteArray key = line.left(space);
        const QString value = QString::fromUtf8(line.mid(space + 1));
        if (key == "root")
            r.root = value;
        else if (key == "staging" && isStagingFolderName(value))
            r.staging = value;
        else if (key == "folder" && isBareName(value))
            r.pictureFolder = value;
        else if (key == "skin" && isBareName(value))
            r.skinFile = value;
        else if (key == "placing" && isDigest(value.toLatin1())) {
            r.placing = true;
            r.skinDigest = value.toLatin1();
        } else if (key == "made" && isRelativePath(value) &&
                   (value == r.pictureFolder || value.startsWith(r.pictureFolder + u'/')) && !r.pictureFolder.isEmpty())
            r.madeFolders << value;
        else if (key == "file" && value.indexOf(u' ') == 64 && isDigest(value.left(64).toLatin1()) &&
                 isRelativePath(value.mid(65)))
            r.files.append({value.mid(65), value.left(64).toLatin1()});
        else
            return std::nullopt;
    }
    if (r.root.isEmpty() || r.staging.isEmpty() || r.pictureFolder.isEmpty() || r.skinFile.isEmpty())
        return std::nullopt;
    return r;
}

// The records' folder, made when missing; invalid when it cannot be.
FileGate recordGate()
{
    const QString folder = saveRecordFolder();
    const FileGate records(folder);
    if (records.isValid())
        return records;
    FileGate(parentFolderOf(folder.chopped(1))).makeFolder(folder.chopped(1));
    return FileGate(folder);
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

// The folders below the picture folder that `pictures` need, each once,
// parents first: every folder is met once, however deep.
QStringList foldersFor(const QString &pictureFolder, const QStringList &pictures)
{
    QStringList needed{pictureFolder};
    QSet<QString> seen;
    for (const QString &path : pictures) {
        QStringList chain;
        for (qsizetype slash = path.lastIndexOf(u'/'); slash > 0; slash = path.lastIndexOf(u'/', slash - 1)) {
            const QString folder = path.left(slash);
            if (seen.contains(folder))
                break;
            seen.insert(folder);
            chain << folder;
        }
        for (auto it = chain.crbegin(); it != chain.crend(); ++it)
            needed << pictureFolder + u'/' + *it;
    }
    return needed;
}

// Puts every old picture of `r` back and removes the new ones; what cannot
// be put back is named. Touches only the files the record lists.
QStringList rollBack(const FileGate &gate, const QString &staging, const Record &r)
{
    QStringList notRestored;
    const QString folder = gate.root() + r.pictureFolder + u'/';
    for (auto it = r.files.crbegin(); it != r.files.crend(); ++it) {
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
    for (auto it = r.madeFolders.crbegin(); it != r.madeFolders.crend(); ++it)
        gate.removeEmptyFolder(gate.root() + *it);
    return notRestored;
}

// The record of the save whose staging folder is `name` in `gate`, when it
// names exactly that folder of exactly that target.
std::optional<Record> recordFor(const FileGate &records, const FileGate &gate, const QString &name)
{
    if (!records.isValid())
        return std::nullopt;
    const std::optional<QByteArray> bytes = records.readFile(records.root() + idOf(name));
    if (!bytes)
        return std::nullopt;
    std::optional<Record> record = parse(*bytes);
    if (!record || record->staging != name || record->root != gate.root())
        return std::nullopt;
    return record;
}

// Finishes or rolls back the save whose staging folder `name` lies in `gate`.
Recovered recoverOne(const FileGate &gate, const QString &name, RecoveryMode mode)
{
    Recovered result;
    result.stagingFolder = name;
    const FileGate records(saveRecordFolder());
    const std::optional<Record> record = recordFor(records, gate, name);
    if (!record)
        return result;
    result.skinFileName = record->skinFile;
    const QString lockPath = records.root() + idOf(name) + LockSuffix;
    ProcessLock lock = ProcessLock::take(lockPath);
    if (!lock.isHeld()) {
        result.outcome = Recovered::Outcome::Running;
        return result;
    }
    if (mode == RecoveryMode::Report) {
        result.outcome = Recovered::Outcome::Pending;
        return result;
    }
    const QString staging = gate.root() + name + u'/';
    result.outcome = Recovered::Outcome::RolledBack;
    if (record->placing) {
        if (gate.kind(staging + StagedSkinName) == EntryKind::File) {
            result.notRestored = rollBack(gate, staging, *record);
            if (!result.notRestored.isEmpty())
                result.outcome = Recovered::Outcome::NotRestored;
        } else {
            // The skin file went in with its one rename; the old pictures may
            // go only when the new skin there is whole.
            const std::optional<QByteArray> skin = gate.readFile(gate.root() + record->skinFile);
            if (!skin || digest(*skin) != record->skinDigest) {
                result.outcome = Recovered::Outcome::LeftAlone;
                return result;
            }
            result.outcome = Recovered::Outcome::Finished;
        }
    }
    // Old pictures that could not go back stay in the staging folder, and its record with them.
    if (result.notRestored.isEmpty() && removeTree(gate, staging))
        records.removeFile(records.root() + idOf(name));
    return result;
}

// Records of saves into `gate` whose staging folder is gone and whose
// program is gone too: nothing is left for them to undo.
void sweepRecords(const FileGate &gate)
{
    const FileGate records(saveRecordFolder());
    const std::optional<QList<GateEntry>> entries = records.isValid() ? records.list(records.root()) : std::nullopt;
    if (!entries)
        return;
    for (const GateEntry &entry : *entries) {
        if (entry.kind != EntryKind::File || entry.name.size() != IdLength)
            continue;
        const QString name = StagingPrefix + entry.name;
        if (!recordFor(records, gate, name) || gate.kind(gate.root() + name) != EntryKind::Missing)
            continue;
        ProcessLock lock = ProcessLock::take(records.root() + entry.name + LockSuffix);
        if (lock.isHeld())
            records.removeFile(records.root() + entry.name);
    }
}

QString newId()
{
    QString id;
    for (int k = 0; k < IdLength / 16; ++k)
        id += QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
    return id;
}

} // namespace

void setSaveStepHook(SaveStepHook hook)
{
    stepHook() = std::move(hook);
}

void setSaveRecordFolder(const QString &folder)
{
    recordFolderSetting() = folder.isEmpty() ? QString() : withTrailingSlash(folder);
}

QString saveRecordFolder()
{
    return recordFolderSetting().isEmpty() ? programFolder() + QStringLiteral("Saves/") : recordFolderSetting();
}

bool isStagingFolderName(const QString &name)
{
    if (!name.startsWith(StagingPrefix) || name.size() != StagingPrefix.size() + IdLength)
        return false;
    const QString id = idOf(name);
    return std::all_of(id.cbegin(), id.cend(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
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
    const QString id = newId();
    const QString stagingName = StagingPrefix + id;
    const QString staging = root + stagingName + u'/';
    const QString folder = root + save.pictureFolderName + u'/';
    Record record{root, stagingName, save.pictureFolderName, save.skinFileName, false, {}, {}, {}};
    const FileGate records = recordGate();
    const QString recordPath = records.root() + id;
    // Held until the save is over, so that no other program takes it for an interrupted one.
    ProcessLock lock = records.isValid() ? ProcessLock::take(recordPath + LockSuffix) : ProcessLock();
    if (!lock.isHeld())
        return SaveFailure{saveRecordFolder(), GateError::NoPermission, {}, {}};
    bool recorded = false;
    try {
        step(steps, records, recordPath, [&] { return records.writeFile(recordPath, serialize(record)); });
        recorded = true;
        step(steps, gate, staging, [&] { return gate.makeFolder(staging + QStringLiteral("new")); });
        for (const QString &path : save.pictures) {
            const QString copy = staging + QStringLiteral("new/") + path;
            const std::optional<QByteArray> bytes = save.source->readFile(save.sourceFolder + path);
            if (!bytes)
                throw StepError{save.sourceFolder + path, save.source->lastError()};
            step(steps, gate, save.sourceFolder + path,
                 [&] { return makeParents(gate, copy) && gate.writeFile(copy, *bytes); });
            record.files.append({path, digest(*bytes)});
        }
        if (check)
            check(staging + QStringLiteral("new/"));
        step(steps, gate, root + save.skinFileName,
             [&] { return gate.writeFile(staging + StagedSkinName, save.skinBytes); });

        // Folders the placing will make, parents first, so a roll-back can take them away.
        for (const QString &made : foldersFor(save.pictureFolderName, save.pictures))
            if (gate.kind(root + made) == EntryKind::Missing)
                record.madeFolders << made;
        record.placing = true;
        record.skinDigest = digest(save.skinBytes);
        step(steps, records, recordPath, [&] { return records.writeFile(recordPath, serialize(record)); });

        for (const QString &made : record.madeFolders)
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
        SaveFailure failure{error.what, error.cause, {}, staging};
        if (record.placing)
            failure.notRestored = rollBack(gate, staging, record);
        if (failure.notRestored.isEmpty() && (gate.kind(staging) == EntryKind::Missing || removeTree(gate, staging)) &&
            recorded)
            records.removeFile(recordPath);
        return failure;
    } catch (...) {
        // The check refused the save: nothing was placed yet.
        if (removeTree(gate, staging))
            records.removeFile(recordPath);
        throw;
    }
    // Saved. What is left is tidying; a failure here is finished at the next meeting.
    if (removeTree(gate, staging, &steps) && steps.allow())
        records.removeFile(recordPath);
    return std::nullopt;
}

QList<Recovered> recoverInterruptedSaves(const FileGate &gate, RecoveryMode mode)
{
    QList<Recovered> recovered;
    const std::optional<QList<GateEntry>> entries = gate.list(gate.root());
    if (!entries)
        return recovered;
    for (const GateEntry &entry : *entries) {
        if (!entry.name.startsWith(StagingPrefix))
            continue;
        if (entry.kind != EntryKind::Folder || !isStagingFolderName(entry.name)) {
            recovered << Recovered{Recovered::Outcome::LeftAlone, entry.name, {}, {}};
            continue;
        }
        recovered << recoverOne(gate, entry.name, mode);
    }
    if (mode == RecoveryMode::Act)
        sweepRecords(gate);
    return recovered;
}

} // namespace ql
