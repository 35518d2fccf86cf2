#pragma once

#include "model/catalogue.h"
#include "model/objecttable.h"
#include "skinfile/skinreader.h"
#include "skinfile/skinwriter.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <array>

namespace ql {

// A preview text that is no bare name is not the skin's picture: it is kept
// only to be written back as it stood.
void keepForeignPreview(LoadedDescription &loaded);

// Everything loading a skin file gives, without a window: both stages of the
// program's load, run on a fresh object table.
struct LoadedSkin {
    QString path;
    LoadedDescription read;  // after keepForeignPreview
    QString sourceFolder;    // the skin's picture folder, ends with "/"
    ObjectTable table;       // as loading leaves a fresh one
    QStringList rebuilt;     // the definition lines the reader made, in its order
    RowFlags rows{};         // the group rows it put into the table
    QMap<int, QString> objectLines; // table index -> the line loading puts there (the last match wins)
    std::array<bool, ObjectCount> included{};
    ReadReport report;
    LoadedFile file;
};

// Raises ql::Error when the file cannot be read; a margin that is no number
// is in read.badMargins.
LoadedSkin loadSkinFile(const QString &path);

// The design page's margins after loading: a margin read as 0 keeps the
// page's value.
ClientMargins withPendingMargins(ClientMargins page, const ClientMargins &pending);

// What saving the loaded skin, unchanged, would write.
SkinWriterInput writerInputFor(const LoadedSkin &skin, const QDateTime &clock);

} // namespace ql
