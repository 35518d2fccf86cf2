#pragma once

#include "model/margins.h"
#include "skinfile/skinwriter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace ql {

class ObjectTable;

// What the first loading stage takes from a skin file.
struct LoadedDescription {
    SkinDescription description;
    QString previewName;
    // One per margin box, 0 meaning that no value was read.
    ClientMargins pendingMargins{0, 0, 0, 0};
};

// Reads the description and client-area margins of the skin file. A margin
// whose text after its type letter is no integer raises ConversionError; a
// file that cannot be opened raises ql::Error.
LoadedDescription readSkinDescription(const QString &skinPath);

// The skin file's own folder + the picture-folder name, or the file's name
// without extension when that is empty; ends with "/".
QString sourceSkinFolder(const QString &skinPath, const QString &skinFolderName);

// The "$", "@" and "#" lines of a skin file, wherever they stand, in file
// order: trimmed of blanks, CR and LF, with empty and ";" lines left out.
struct SkinLines {
    QStringList glyphs;
    QStringList selectors;
    QStringList buttons;
};
SkinLines sortSkinLines(const QStringList &fileLines);

// Called with item i (from 0) of a phase's n items.
using PhaseStep = std::function<void(int i, int n)>;

// The four group rows in the order the reader keeps their flags: open group,
// closed group, open subgroup, closed subgroup.
constexpr int LoadedRowCount = 4;
using RowFlags = std::array<bool, LoadedRowCount>;
// The object table line each of those rows replaces.
int loadedRowLine(int row);

// Turns the selector lines of the window parts, the contact-list background,
// the selection bar and the scroll bar into definition lines, appended to
// `rebuilt`. Group rows go straight into the table; a row that was put
// there has its flag set (flags are never cleared).
void RebuildObjects(const SkinLines &lines, ObjectTable &table, QStringList &rebuilt, RowFlags &rows,
                    const PhaseStep &step = {});

// Turns the button lines into definition lines of push and switch buttons,
// appended to `rebuilt`. A button whose selectors or glyphs are incomplete
// is left out.
void RebuildButtons(const SkinLines &lines, QStringList &rebuilt, const PhaseStep &step = {});

// The characters all names share at the same places, less a last "O"/"o"
// ("$BTNMainMenuNormal", "...Focused", "...Pressed" give "$BTNMainMenu").
QString CommonGlyphName(const QStringList &names);

// The object table line a rebuilt line replaces; -1 when it is no catalogue
// object's.
int loadedLineIndex(const QString &line);

} // namespace ql
