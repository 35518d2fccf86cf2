#include "skinfile/previewkey.h"

#include "platform/folders.h"
#include "platform/inifile.h"
#include "skinfile/foldercopy.h"
#include "skinfile/savenames.h"

#include <QDir>
#include <QFileInfo>

namespace ql {

QString PreviewNameOf(const QString &picturePath)
{
    return QFileInfo(QDir::fromNativeSeparators(picturePath)).fileName();
}

QString PreviewDestination(const QString &previewFolder, const QString &previewName)
{
    return WithTrailingSlash(QDir::fromNativeSeparators(previewFolder)) + previewName;
}

bool ApplyPreview(const QString &savedSkinPath, const QString &previewFolder, const QString &previewName,
                  const QString &previewPath)
{
    if (!previewName.isEmpty())
        RequireBareName(previewName, PreviewNameWhat);

    IniFile(savedSkinPath)
        .WriteString(QStringLiteral("Skin_Description_Section"), QStringLiteral("Preview"), previewName);

    if (previewName.isEmpty() || previewFolder.isEmpty() || !QFileInfo(previewPath).isFile())
        return false;
    const QString destination = PreviewDestination(previewFolder, previewName);
    if (SameFile(previewPath, destination))
        return false;
    return CopyFileReplacing(previewPath, destination);
}

} // namespace ql
