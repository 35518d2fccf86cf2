#pragma once

#include "model/catalogue.h"
#include "model/element.h"
#include "model/objecttable.h"
#include "skinfile/savetransaction.h"
#include "skinfile/skinreader.h"
#include "skinfile/skinwriter.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <array>
#include <functional>

namespace ql {

// A preview text that is no bare name is not the skin's picture: it is kept
// only to be written back as it stood.
void keepForeignPreview(LoadedDescription &loaded);

// Where a skin file's pictures are, by the checks the program and the
// command line both make on the names the file gives.
enum class PackageState {
    Ok,
    BadName, // the picture folder's name (or the file's, without one) is no bare name
    Missing, // no such folder beside the skin file
    Link,    // a link or special file: its pictures are not taken
};

struct SkinPackage {
    QString pictureFolderName; // SkinFolder with trailing separators dropped
    QString sourceFolder;      // the skin file's folder + that name (or the file's), ends with "/"
    PackageState state = PackageState::Missing;
    QList<Recovered> recovered; // staging folders met beside the skin file, and what became of them
};

// With RecoveryMode::Act, also finishes or rolls back a save a killed run of
// the program left beside the skin file; with Report it only tells of it.
SkinPackage openSkinPackage(const QString &skinPath, const QString &skinFolderValue,
                            RecoveryMode recovery = RecoveryMode::Report);

// Everything loading a skin file gives, without a window: both stages of the
// program's load, run on a fresh object table.
struct LoadedSkin {
    QString path;
    LoadedDescription read; // after keepForeignPreview
    SkinPackage package;
    QString sourceFolder;           // the skin's picture folder, ends with "/"
    ObjectTable table;              // as loading leaves a fresh one
    QStringList rebuilt;            // the definition lines the reader made, in its order
    RowFlags rows{};                // the group rows it put into the table
    QMap<int, QString> objectLines; // table index -> the line loading puts there (the last match wins)
    std::array<bool, ObjectCount> included{};
    ReadReport report;
    LoadedFile file;
};

// One element of a loaded object's line.
struct LoadedElement {
    int object = 0; // table index
    int slot = 0;   // from 0
    TElement element;
};
// Every element of the lines loading puts into the table, in table order;
// one whose numbers do not read is left out (the design page tells of it).
QList<LoadedElement> loadedElements(const LoadedSkin &skin);

// The stages of a load, for a progress bar.
enum class LoadPhase { Lines, Objects, Buttons };
// Told item `i` of `n` of a phase.
using LoadProgress = std::function<void(LoadPhase phase, int i, int n)>;

// The one load of a skin file, for the program and the command line alike.
// Raises ql::Error when the file cannot be read; a margin that is no number
// is in read.badMargins.
// Looking writes nothing: only RecoveryMode::Act lets it finish or roll back
// an interrupted save beside the file.
LoadedSkin loadSkinFile(const QString &path, const LoadProgress &progress = {},
                        RecoveryMode recovery = RecoveryMode::Report);

// The design page's margins after loading: a margin the file does not give
// keeps the page's value.
ClientMargins withPendingMargins(ClientMargins page, const PendingMargins &pending);

// What saving the loaded skin, unchanged, would write.
SkinWriterInput writerInputFor(const LoadedSkin &skin, const QDateTime &clock);

} // namespace ql
