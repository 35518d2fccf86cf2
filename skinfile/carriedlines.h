#pragma once

#include "skinfile/skinblocks.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ql {

// An object as loading put it into the table: its line, and per element
// the file line of the selector it was read for (-1: the file gave none).
struct LoadedObject {
    QString line;
    QList<int> selectorLines;
};

// A loaded skin's file as it was read, which of its lines the reader took
// something from (one flag per line), and the objects it gave, by table index.
struct LoadedFile {
    QStringList lines;
    QList<bool> taken;
    QMap<int, LoadedObject> objects;
};

struct CarriedLines {
    QStringList description;         // to follow the writer's description keys
    QStringList lines;               // to follow the writer's own, after a blank line
    int fromFile = 0;                // how many of both are the file's lines (not headers or blanks added here)
    QList<qsizetype> writtenNumbers; // the number of each written selector
};

// What a save of a loaded skin carries over from its file, in the file's
// order: the description section's comments and keys other than the ones
// the program writes (and the description's own lines); every section other
// than the description, [ModernSkin] and [CLUI] as it stands; the [CLUI] keys and comments other than the four margins;
// the [ModernSkin] lines (and lines before the first section) that the
// reader took nothing from. A "$" or "#" line, wherever it stands, is
// carried only when nothing was taken from it and the writer does not write
// its glyph name or button ID now; a "@" line only when nothing was taken
// from it. A selector line a later line of its key replaces is carried only
// with that line, the lines of one key under one number.
// All selectors are numbered anew in the order the host walked the file's:
// the written ones the file gave and the carried ones keep their order, and
// each of the program's own goes before the first written one the writer
// puts after it that a request could also match (else after the last it
// puts before it), so a new skin keeps the writer's order.
CarriedLines carriedLines(const LoadedFile &file, const SkinBlocks &written);

} // namespace ql
