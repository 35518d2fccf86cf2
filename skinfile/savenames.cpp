#include "skinfile/savenames.h"

#include "model/objectline.h"
#include "platform/errors.h"
#include "platform/folders.h"

namespace ql {

const QString PreviewNameWhat = QStringLiteral("имя изображения для пред. просмотра");
const QString PictureFolderWhat = QStringLiteral("имя папки с ресурсами скина");

void requireBareName(const QString &name, const QString &what)
{
    // A fault of the skin file is told first: Windows refuses a name ending in
    // a blank as well, and that message says why.
    if (!isBareName(name) && (what != PictureFolderWhat || skinFileNameFault(name).isEmpty()))
        throw Error(QStringLiteral("Недопустимое %1: \"%2\".\n"
                                   "Имя становится частью пути, поэтому в нём не должно быть символов \"/\" и "
                                   "\"\\\" и имени диска, и оно не может быть \".\" или \"..\".")
                        .arg(what, name));
    // The picture folder's name is also recorded in the skin file (SkinFolder=):
    // refused rather than trimmed or turned into "?", so that it loads back.
    if (what == PictureFolderWhat) {
        if (const QString fault = skinFileNameFault(name); !fault.isEmpty())
            throw Error(QStringLiteral("Недопустимое %1: \"%2\".\nВ файле скина оно не сохранится как есть: %3.")
                            .arg(what, name, fault));
    }
}

void checkSaveNames(const QString &targetFolder, const QString &skinName, const QString &pictureFolderName,
                    const QString &previewName)
{
    if (targetFolder.trimmed().isEmpty())
        throw Error(QStringLiteral("Не выбрана папка для сохранения скина.\n"
                                   "Выберите папку в дереве папок и нажмите \"Сохранить скин…\" ещё раз."));
    if (skinName.isEmpty())
        throw Error(QStringLiteral("Не указано имя скина. Введите имя, под которым сохранить скин."));
    requireBareName(skinName, QStringLiteral("имя скина"));
    if (!pictureFolderName.isEmpty())
        requireBareName(pictureFolderName, PictureFolderWhat);
    if (!previewName.isEmpty())
        requireBareName(previewName, PreviewNameWhat);
}

} // namespace ql
