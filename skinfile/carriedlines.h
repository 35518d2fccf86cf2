#pragma once

#include "skinfile/skinblocks.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ql {

// A loaded skin's file as it was read, and which of its lines the reader
// took something from (one flag per line).
struct LoadedFile {
    QStringList lines;
    QList<bool> taken;
};

struct CarriedLines {
    QStringList description; // to follow the writer's description keys
    QStringList lines;       // to follow the writer's own, after a blank line
    int fromFile = 0;        // how many of both are the file's lines (not headers or blanks added here)
};

// What a save of a loaded skin carries over from its file, in the file's
// order: the description section's comments and keys other than the ones
// the program writes (and the description's own lines); every section other
// than the description, [ModernSkin] and [CLUI] as it stands; the [CLUI] keys and comments other than the four margins;
// the [ModernSkin] lines (and lines before the first section) that the
// reader took nothing from. A "$", "@" or "#" line, wherever it stands, is
// carried only when nothing was taken from it and the writer does not write
// its glyph name, selector target or button ID now; carried selectors are
// numbered on after the written ones, in the order of their numbers, the
// lines of one key under one number. A selector line a later line of its
// key replaces is carried only with that line.
CarriedLines carriedLines(const LoadedFile &file, const SkinBlocks &written);

} // namespace ql
