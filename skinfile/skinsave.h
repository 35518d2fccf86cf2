#pragma once

#include "skinfile/savenames.h"
#include "skinfile/skinwriter.h"

#include <QString>

namespace ql {

// Where a save puts things. Folder paths end with "/".
struct SkinSavePaths {
    QString skinFile;   // target folder + skin name + ".msf"
    QString skinFolder; // target folder + (picture-folder name, or the skin name when that is empty)
};

SkinSavePaths savePathsFor(const QString &targetFolder, const QString &skinName, const QString &pictureFolderName);

struct SavedSkin {
    SkinSavePaths paths;
    QString memo; // the description memo's new text
};

// Checks the names first (checkSaveNames) and touches nothing on disk when
// one is refused. Then creates the skin folder, copies the work folder's tree
// into it and writes the skin file in the ANSI code page. The file is replaced only by a
// complete new one: when writing fails the previous file stays as it was and
// ql::Error "Unable to write to <path>" is raised (the pictures already
// copied stay).
SavedSkin WriteSkinFile(const QString &targetFolder, const QString &skinName, const QString &workFolder,
                        const SkinWriterInput &input);

} // namespace ql
