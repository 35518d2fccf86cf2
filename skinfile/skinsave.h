#pragma once

#include "skinfile/savenames.h"
#include "skinfile/skinwriter.h"

#include <QString>
#include <QStringList>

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

// Raises ql::Error when the skin file or its picture folder would lie in the
// work root: a save there would mix the author's skin with the program's
// work copies, and the clean-up works on that folder.
void requireOutsideWorkRoot(const SkinSavePaths &paths, const QString &workRoot);

// The pictures (other than "none.png") the glyph lines of a skin file name
// that `folder` lacks (looked up in any letter case), each once, in the order
// of the lines.
QStringList picturesMissingIn(const QStringList &skinLines, const QString &folder);

// Checks the names first (checkSaveNames) and touches nothing on disk when
// one is refused. Then creates the skin folder, copies the work folder's tree
// into it, checks that every picture the new file names is there, and only
// then writes the skin file in the ANSI code page. A picture that cannot be
// copied or is missing raises ql::Error naming it, before the skin file is
// touched. The file is replaced only by a complete new one: when writing
// fails the previous file stays as it was and ql::Error "Unable to write to
// <path>" is raised (the pictures already copied stay).
SavedSkin WriteSkinFile(const QString &targetFolder, const QString &skinName, const QString &workFolder,
                        const SkinWriterInput &input);

} // namespace ql
