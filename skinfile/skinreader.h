#pragma once

#include "model/margins.h"
#include "skinfile/skinwriter.h"

#include <QString>
#include <QStringList>

#include <QHash>
#include <QList>

#include <array>
#include <functional>
#include <memory>

namespace ql {

class ObjectTable;

// A client-area margin key whose text after its type letter is no integer.
struct BadMargin {
    QString key;  // "TopClientMargin", ...
    QString text; // the whole value as the file has it

    friend bool operator==(const BadMargin &, const BadMargin &) = default;
};

// What the first loading stage takes from a skin file.
struct LoadedDescription {
    SkinDescription description;
    QString previewName;
    // One per margin box; empty when the file gives none.
    PendingMargins pendingMargins;
    // Margins not read because their text is no number, in box order.
    QList<BadMargin> badMargins;
};

// Reads the description and client-area margins of the skin file. A margin
// whose text after its type letter is no integer reads as 0 and is listed in
// badMargins; a file that cannot be opened raises ql::Error.
LoadedDescription readSkinDescription(const QString &skinPath);

// The key of the description section the program reads and writes that
// `key` names in any letter case ("skinfolder" gives "SkinFolder"); empty
// for any other.
QString descriptionKey(QStringView key);

// Where a file's description is: the "Description" key's line in the
// description section, and the lines after it that continue it (the writer
// puts a description's later lines there). They run up to the next section
// or description key, whatever else they hold; blank and comment lines
// before a section or the end of the file only space it out.
struct DescriptionLines {
    qsizetype keyLine = -1;
    qsizetype end = -1; // the continued lines run from keyLine + 1 to before end

    bool continues(qsizetype line) const { return keyLine >= 0 && line > keyLine && line < end; }
};
DescriptionLines locateDescription(const QStringList &fileLines);

// A SkinFolder value as loading takes it: trailing separators dropped.
QString pictureFolderNameOf(QString skinFolderValue);

// The skin file's own folder + the picture-folder name, or the file's name
// without extension when that is empty; ends with "/".
QString sourceSkinFolder(const QString &skinPath, const QString &skinFolderName);

struct SkinLineIndex;

// The "$", "@" and "#" lines of a skin file, wherever they stand: glyphs and
// buttons in file order, selectors by their numbers as the host walks them
// (file order among equal numbers); trimmed of blanks, CR and LF, with empty
// and ";" lines left out, and blanks around the first "=" (and a selector's
// conditions) removed. A glyph is bound by its exact name (the last line of
// that name, as the host keeps it); only a name no glyph line has exactly
// picks the lines that contain it. Of two selector lines with one key
// ("@5"), the host keeps the later, in the earlier one's place.
struct SkinLines {
    QStringList glyphs;
    QStringList selectors;
    QStringList buttons;
    // The file line (from 0) each of them was read from.
    QList<int> glyphAt;
    QList<int> selectorAt;
    QList<int> buttonAt;
    // Selector lines a later line of the same key replaced, and their file lines.
    QStringList repeatedSelectors;
    QList<int> repeatedSelectorAt;
    // Built once by sortSkinLines, so that the phases look names up without
    // scanning every line for every selector and button.
    std::shared_ptr<const SkinLineIndex> index;
};
SkinLines sortSkinLines(const QStringList &fileLines);
// The number of a selector line ("@12=..." is 12), read like C's atoi.
long long selectorNumber(const QString &line);
// One file line as sortSkinLines holds it.
QString skinLineAsRead(const QString &fileLine);

// Why a "$", "@" or "#" line of a loaded skin gave nothing.
enum class DropReason {
    NoRule,
    MissingGlyph,
    IncompleteButton,
    NotInCatalogue,
    UnsafeName,
    Fragment,
    DrawsNothing, // a glyph of type Skip, None or another that draws nothing
    Shadowed,     // a selector the host never reaches: an earlier one already gives its object
    Replaced,     // a glyph another line of the same object replaced (a later one, or the exact name)
    Repeated,     // a selector a later line of the same key replaced: the host keeps the later one
};
// The word the command line prints: "no-rule", "missing-glyph", ...
QString dropReasonWord(DropReason reason);

struct DroppedLine {
    int fileLine = 0; // from 0
    QString text;     // as the reader holds it (trimmed)
    DropReason reason = DropReason::NoRule;
};

// What the user is told beside the dropped lines.
struct LoadNote {
    enum class Kind {
        SwitchStatesEmpty, // a switch button without pictures for some states: shown empty
        BuiltInPicture,    // a picture the host carries in itself: none in the skin's folder
    };
    Kind kind = Kind::SwitchStatesEmpty;
    QString name;      // the button's ID, or the picture's file name
    QList<int> states; // SwitchStatesEmpty: the places of the empty states, in definition-line order
                       // (on; on, hovered; on, pressed; off; off, hovered; off, pressed)

    friend bool operator==(const LoadNote &, const LoadNote &) = default;
};

// What the phases learnt about the file's lines on their way.
struct ReadRecord {
    QList<QList<int>> sources; // parallel to the rebuilt lines: the file lines each was made from
    QList<int> rowSources;     // file lines of the group rows put into the table
    // Per element, the file line of the selector it was read for; -1 where
    // the file gave none. Parallel to the rebuilt lines, and by table index
    // for the group rows put into the table.
    QList<QList<int>> elementSelectors;
    QHash<int, QList<int>> rowElementSelectors;
    QHash<int, DropReason> failed; // file line -> why it gave nothing; the first reason stays
    QList<LoadNote> notes;
};

struct ReadReport {
    QList<DroppedLine> dropped; // in file order
    QList<bool> taken;          // per file line: something of the design came from it
    QList<LoadNote> notes;
};

// After both phases: which "$", "@" and "#" lines gave something that lands
// in the object table, and why each of the others gave nothing.
ReadReport reportReading(const SkinLines &lines, int fileLineCount, const QStringList &rebuilt,
                         const ReadRecord &record);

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
// `rebuilt`. As the host, the first selector (by number) that asks for an
// object gives it; later ones are shadowed. Group rows go straight into the
// table, each state from the first selector whose conditions name it; a row
// that was put there has its flag set (flags are never cleared).
void RebuildObjects(const SkinLines &lines, ObjectTable &table, QStringList &rebuilt, RowFlags &rows,
                    const PhaseStep &step = {}, ReadRecord *record = nullptr);

// Turns the button lines into definition lines of push and switch buttons,
// appended to `rebuilt`. A push button's three states are placed by their
// conditions (Down, Hovered) when those tell them apart, else by the
// writer's order. A push button whose selectors or glyphs are incomplete is
// left out; a switch whose selectors name some of its six
// states gets the default element in the others, and a note says which.
void RebuildButtons(const SkinLines &lines, QStringList &rebuilt, const PhaseStep &step = {},
                    ReadRecord *record = nullptr);

// The characters all names share at the same places, less a last "O"/"o"
// ("$BTNMainMenuNormal", "...Focused", "...Pressed" give "$BTNMainMenu").
QString CommonGlyphName(const QStringList &names);

// The object table line a rebuilt line replaces; -1 when it is no catalogue
// object's.
int loadedLineIndex(const QString &line);

} // namespace ql
