#pragma once

#include "model/catalogue.h"
#include "model/margins.h"
#include "skinfile/carriedlines.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ql {

// The values of the description page.
struct SkinDescription {
    QString name;
    QString subStyle;
    QString author;
    QString contact;
    QString url;
    QString description; // the memo's text; its line breaks start new file lines
    QString skinFolder;  // picture-folder name; may be empty
    // A loaded skin's Preview text that is no bare name: never made a path,
    // only written back as it stood when no preview name is given.
    QString keptPreview;

    friend bool operator==(const SkinDescription &, const SkinDescription &) = default;
};

// Everything a skin file is made from, read at the moment of saving.
struct SkinWriterInput {
    SkinDescription description;
    QString previewName;    // empty when the skin has no preview picture
    QStringList tableLines; // the object table; lines past the catalogue are ignored
    // One flag per catalogue object from its check box. The window background
    // has no box: its flag is ignored and taken from its line instead.
    std::array<bool, ObjectCount> included{};
    ClientMargins margins;
    bool newSkin = false;
    QDateTime clock; // local date and time of the save
    // A loaded skin's file: what the program does not model is carried over
    // after the writer's own lines. Not used for a new skin.
    LoadedFile loaded;
};

struct SkinFileText {
    QStringList lines;   // each is followed by CR LF in the file
    int keptLines = 0;   // how many of the loaded file's lines were carried over
    QStringList carried; // the carried lines, wherever they stand in the file
};

// The skin file's lines. The description is written as the author typed it:
// the save's time goes into the file's own stamp line only.
SkinFileText buildSkinFile(const SkinWriterInput &input);

// A line of the description memo that the host would not read back as
// description: each line after the first stands alone in the file.
struct MisreadDescriptionLine {
    QString line;
    QString key; // the description key it would set; empty: it would open a new section
};

// The first memo line past the first whose text, trimmed of blanks and tabs,
// starts with "[", or whose text before its first "=" is a key of the
// description section in any letter case; none when every line reads back.
std::optional<MisreadDescriptionLine> misreadDescriptionLine(const QString &memo);

// "d/M/yyyy h:m:s" without leading zeros, e.g. "5/3/2009 7:4:9".
QString saveTimeStamp(const QDateTime &clock);

} // namespace ql
