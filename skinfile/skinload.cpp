/*
 * Loads a skin file into a LoadedSkin without any window, and turns such a result back into the
 * input for the skin writer. loadSkinFile runs the steps in order: the description first, because
 * its folder value tells openSkinPackage where the pictures are, then the sorted lines, the
 * rebuilt objects and buttons, and the report. The table, objectLines, included and file.objects
 * are filled together for each index and must stay in step. loadedElements and writerInputFor only
 * read the finished result.
 */
#include "skinfile/skinload.h"

#include "model/number.h"
#include "model/objectline.h"
#include "platform/errors.h"
#include "platform/filegate.h"
#include "platform/folders.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace ql {

void keepForeignPreview(LoadedDescription &loaded)
{
    if (isBareName(loaded.previewName))
        return;
    loaded.description.keptPreview = loaded.previewName;
    loaded.previewName.clear();
}

ClientMargins withPendingMargins(ClientMargins m, const PendingMargins &pending)
{
    // The boxes point into `m`, which is a copy, so the caller's margins stay as they are. The
    // test below asks whether a value was read, not whether it is nonzero: "b30" gives 30, and
    // "30" loses its first character and sets 0.
    for (auto [box, value] : {std::pair{&m.top, pending.top}, std::pair{&m.left, pending.left},
                              std::pair{&m.right, pending.right}, std::pair{&m.bottom, pending.bottom}})
        if (value)
            *box = *value;
    return m;
}

SkinPackage openSkinPackage(const QString &skinPath, const QString &skinFolderValue, RecoveryMode recovery)
{
    SkinPackage package;
    const QString name = pictureFolderNameOf(skinFolderValue);
    package.pictureFolderName = name;
    const QFileInfo file(skinPath);
    package.sourceFolder = sourceSkinFolder(skinPath, name);
    const FileGate gate(file.absolutePath());
    // Recovery comes before the folder is looked up, since a rollback may move pictures back and
    // change what is found there.
    if (gate.isValid())
        package.recovered = recoverInterruptedSaves(gate, recovery);
    // Without a SkinFolder the file's own name names the folder: "...msf" would name "..".
    if (!isBareName(name.isEmpty() ? file.completeBaseName() : name)) {
        package.state = PackageState::BadName;
        // sourceFolder is already filled in here although nothing was looked up on disk, so
        // callers must go by `state`.
        return package;
    }
    switch (gate.kind(package.sourceFolder)) {
    case EntryKind::Folder:
        package.state = PackageState::Ok;
        break;
    case EntryKind::Missing:
    // An ordinary file that bears the folder's name holds no pictures, so it counts as missing.
    case EntryKind::File:
        package.state = PackageState::Missing;
        break;
    case EntryKind::Link:
    case EntryKind::Special:
        package.state = PackageState::Link;
        break;
    }
    return package;
}

namespace {

// The author would look for these pictures in the skin's folder in vain.
void noteBuiltInPictures(LoadedSkin &skin)
{
    QStringList names;
    for (const LoadedElement &loaded : loadedElements(skin)) {
        const TElement &e = loaded.element;
        if (e.Method != u"Solid" && isBuiltInPicture(e.FileName) && !names.contains(e.FileName, Qt::CaseInsensitive))
            names << e.FileName;
    }
    for (const QString &name : names)
        skin.report.notes << LoadNote{LoadNote::Kind::BuiltInPicture, name, {}};
}

} // namespace

LoadedSkin loadSkinFile(const QString &path, const LoadProgress &progress, RecoveryMode recovery)
{
    const auto phase = [&progress](LoadPhase which) -> std::function<void(int, int)> {
        // An empty function makes the rebuilding steps skip their reports.
        if (!progress)
            return {};
        return [&progress, which](int i, int n) { progress(which, i, n); };
    };
    LoadedSkin skin;
    skin.path = QFileInfo(path).absoluteFilePath();
    skin.read = readSkinDescription(path);
    keepForeignPreview(skin.read);
    skin.package = openSkinPackage(path, skin.read.description.skinFolder, recovery);
    skin.sourceFolder = skin.package.sourceFolder;

    const QStringList fileLines = readLines(path);
    // Sorting the lines is instant: the bar shows where its last line puts it.
    if (const int count = static_cast<int>(fileLines.size()); count > 0 && progress)
        progress(LoadPhase::Lines, count - 1, count);
    const SkinLines lines = sortSkinLines(fileLines);
    QStringList &rebuilt = skin.rebuilt;
    RowFlags &rows = skin.rows;
    ReadRecord record;
    // Group rows go straight into the table, other lines into `rebuilt`. The record's entries
    // follow places in `rebuilt`, so both calls need the same list and record.
    RebuildObjects(lines, skin.table, rebuilt, rows, phase(LoadPhase::Objects), &record);
    RebuildButtons(lines, rebuilt, phase(LoadPhase::Buttons), &record);
    skin.report = reportReading(lines, static_cast<int>(fileLines.size()), rebuilt, record);
    skin.file = LoadedFile{fileLines, skin.report.taken, {}};

    for (int row = 0; row < LoadedRowCount; ++row) {
        if (!rows[static_cast<size_t>(row)])
            continue;
        const int index = loadedRowLine(row);
        skin.objectLines.insert(index, skin.table.LineAt(index));
        skin.included[static_cast<size_t>(index)] = true;
        skin.file.objects.insert(index, {skin.table.LineAt(index), record.rowElementSelectors.value(index)});
    }
    // A later line for the same index replaces the earlier one in all places, matching the report,
    // which counts only the last as taken.
    for (qsizetype k = 0; k < rebuilt.size(); ++k) {
        const QString &line = rebuilt[k];
        const int index = loadedLineIndex(line);
        if (index < 0)
            continue;
        skin.table.PutLine(index, line);
        skin.objectLines.insert(index, line);
        skin.included[static_cast<size_t>(index)] = true;
        skin.file.objects.insert(index, {line, record.elementSelectors.value(k)});
    }
    // This reads objectLines, so it has to follow both loops.
    noteBuiltInPictures(skin);
    return skin;
}

QList<LoadedElement> loadedElements(const LoadedSkin &skin)
{
    QList<LoadedElement> elements;
    for (auto it = skin.objectLines.cbegin(); it != skin.objectLines.cend(); ++it) {
        const Fields fields = SplitFields(it.value());
        for (int slot = 0; slot < elementCount(it.key()); ++slot) {
            // Caught per slot, so one unreadable element costs only itself; the others keep their
            // true slot numbers.
            try {
                elements.append({it.key(), slot, readSlotElement(fields, it.key(), slot)});
            } catch (const ConversionError &) {
                continue;
            }
        }
    }
    return elements;
}

SkinWriterInput writerInputFor(const LoadedSkin &skin, const QDateTime &clock)
{
    SkinWriterInput input;
    input.description = skin.read.description;
    // As the program's description page holds it.
    input.description.skinFolder = skin.package.pictureFolderName;
    input.previewName = skin.read.previewName;
    input.tableLines = skin.table.lines();
    input.included = skin.included;
    input.margins = withPendingMargins(ClientMargins{}, skin.read.pendingMargins);
    input.newSkin = false;
    input.clock = clock;
    input.loaded = skin.file;
    return input;
}

} // namespace ql
