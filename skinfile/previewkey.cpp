#include "skinfile/previewkey.h"

#include "platform/filegate.h"
#include "platform/folders.h"
#include "platform/inifile.h"
#include "skinfile/savenames.h"

#include <QDir>
#include <QFileInfo>

namespace ql {

QString previewNameOf(const QString &picturePath)
{
    return QFileInfo(QDir::fromNativeSeparators(picturePath)).fileName();
}

QString previewDestination(const QString &previewFolder, const QString &previewName)
{
    return withTrailingSlash(QDir::fromNativeSeparators(previewFolder)) + previewName;
}

bool applyPreview(const QString &savedSkinPath, const QString &previewFolder, const QString &previewName,
                  const QString &previewPath)
{
    if (!previewName.isEmpty())
        requireBareName(previewName, PreviewNameWhat);

    IniFile(savedSkinPath)
        .writeString(QStringLiteral("Skin_Description_Section"), QStringLiteral("Preview"), previewName);

    if (previewName.isEmpty() || previewFolder.isEmpty() || !QFileInfo(previewPath).isFile())
        return false;
    const QString destination = previewDestination(previewFolder, previewName);
    if (sameFile(previewPath, destination))
        return false;
    return FileGate(previewFolder).copyFile(previewPath, destination);
}

} // namespace ql
