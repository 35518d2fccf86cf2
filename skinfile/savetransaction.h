#pragma once

#include "platform/filegate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ql {

// A save that leaves either the old skin or the new one. Everything new is
// staged in a hidden folder beside the skin file (same file system), the
// pictures it replaces are moved aside into it, and the skin file is renamed
// into place last. Until then a failure, or the next meeting with the folder
// after the program was killed, puts every old picture back; afterwards only
// the staging folder is left to remove.

// Called before every step that changes the disk, with the step's number
// from 0; returning false makes that step fail. For fault-injection tests.
using SaveStepHook = std::function<bool(int step)>;
void setSaveStepHook(SaveStepHook hook);

struct SaveFailure {
    QString what; // the file or folder the step acted on
    GateError cause = GateError::Io;
    QStringList notRestored; // old pictures that could not be put back (left in the staging folder)
    QString stagingFolder;   // that staging folder's path
};

struct StagedSave {
    QString skinFileName;      // bare, in the gate's root
    QString pictureFolderName; // bare, in the gate's root
    QByteArray skinBytes;
    // Relative paths ("a.png", "sub/b.png") of the regular files of `source`.
    QStringList pictures;
    const FileGate *source = nullptr;
    QString sourceFolder; // ends with "/"
};

// Where the program keeps a record of each save it is running (its own
// data, never beside a skin): a staging folder is this program's only when a
// record names it, and a save in progress holds the record's lock. Tests
// point it elsewhere; empty means the program folder's "Saves/".
void setSaveRecordFolder(const QString &folder);
QString saveRecordFolder();

// Whether `name` has the form of a staging folder's name.
bool isStagingFolderName(const QString &name);

// Stages and places; on failure everything is put back as it was (or left
// for the next recovery when even that fails) and the failure is returned.
// `check` runs once the new pictures are staged (given the staged picture
// folder) and may raise to stop the save before the old skin is touched.
std::optional<SaveFailure> runSave(const FileGate &target, const StagedSave &save,
                                   const std::function<void(const QString &stagedPictures)> &check);

struct Recovered {
    enum class Outcome {
        Finished,    // the new skin was in place: only the staging folder was removed
        RolledBack,  // the old skin is back as it was
        NotRestored, // some old pictures could not go back; they stay in the staging folder
        Pending,     // an interrupted save of this program, left for a recovering caller
        Running,     // a save that a running program holds: not touched
        LeftAlone,   // no save this program can prove it made, or changed since: not touched
    };
    Outcome outcome = Outcome::LeftAlone;
    QString stagingFolder;   // the staging folder's name in the target folder
    QString skinFileName;    // the skin file the save was writing; empty when unknown
    QStringList notRestored; // pictures whose old copy could not be put back
};

// Whether recovery may act, or only tell what it found.
enum class RecoveryMode { Act, Report };

// Finishes or rolls back every save in `target` that a killed run of this
// program left behind (with Report, only names them). Every staging folder
// there is told of; one the program cannot prove its own, or one a running
// save holds, is left alone.
QList<Recovered> recoverInterruptedSaves(const FileGate &target, RecoveryMode mode = RecoveryMode::Act);

// The regular files below `folder` of `gate`, as relative paths, sorted;
// links and special files are left out.
QStringList filesBelow(const FileGate &gate, const QString &folder);

} // namespace ql
