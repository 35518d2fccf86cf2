#pragma once

#include "skinfile/savenames.h"
#include "skinfile/skinwriter.h"

#include <QByteArray>
#include <QMap>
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
};

// Raises ql::Error when the skin file or its picture folder would lie in the
// work root: a save there would mix the author's skin with the program's
// work copies, and the clean-up works on that folder.
void requireOutsideWorkRoot(const SkinSavePaths &paths, const QString &workRoot);

// The picture files (other than "none.png") the glyph lines of a skin file
// name, each once, in the order of the lines.
QStringList picturesNamedBy(const QStringList &skinLines);

// Another skin file in the target folder whose picture folder is the one a
// save writes into, and the pictures it names that the save would replace
// with other bytes.
struct OtherSkinPictures {
    QString skinFile;
    QStringList pictures;
};
QList<OtherSkinPictures> otherSkinsPictures(const QString &targetFolder, const QString &skinName,
                                            const QString &pictureFolderName, const QString &workFolder);

// The pictures (other than "none.png") the glyph lines of a skin file name
// that `folder` lacks (looked up in any letter case), each once, in the order
// of the lines.
QStringList picturesMissingIn(const QStringList &skinLines, const QString &folder);

// The pictures of a skin folder as the program last read or wrote them:
// relative path -> digest of the bytes.
struct PicturesOnDisk {
    QString folder; // ends with "/"; empty when none
    QMap<QString, QByteArray> digests;
};

// Every regular file below `folder` with the digest of its bytes.
QMap<QString, QByteArray> pictureDigestsBelow(const QString &folder);

// The pictures a save of `workFolder` into `skinFolder` would replace there
// although another program changed them since `known` was taken: neither
// the bytes the program read or wrote there, nor the bytes the save brings.
QStringList picturesChangedOnDisk(const QString &skinFolder, const QString &workFolder, const PicturesOnDisk &known);

// Checks the names first (checkSaveNames) and touches nothing on disk when
// one is refused; a picture folder or skin file that is a link is refused
// too. Then saves all or nothing: the work folder's tree and the new skin
// file (ANSI code page) are staged beside the target, every picture the new
// file names, carried lines included, is checked, the replaced pictures are
// moved aside, the new ones moved in, and the skin file renamed into place
// last. Only the pictures of `leftOut` (names as the file gives them, any
// letter case) may be missing: the author agreed to save without them. Any
// failure raises ql::Error naming the file and the cause, with the old skin
// (file and pictures) as it was. A save a killed program left behind in the
// target folder is finished or rolled back first.
SavedSkin WriteSkinFile(const QString &targetFolder, const QString &skinName, const QString &workFolder,
                        const SkinWriterInput &input, const QStringList &leftOut = {});

} // namespace ql
