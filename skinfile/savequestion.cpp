#include "skinfile/savequestion.h"

#include <QFileInfo>

namespace ql {

ClosingQuestion chooseClosingQuestion(bool newSkin, const QString &previewName, const QString &previewPath)
{
    const QString exit = QStringLiteral("Выход");
    if (newSkin)
        return {QStringLiteral("Сохранение скина успешно завершено, хотели бы Вы добавить изображение для "
                               "пред. просмотра?"),
                QStringLiteral("Добавить"), exit};
    if (!previewName.isEmpty() && !previewPath.isEmpty() && QFileInfo(previewPath).isFile())
        return {QStringLiteral("Сохранение модифицированного скина успешно завершено, он уже имеет изображение для "
                               "пред. просмотра, хоти просмотреть/заменить его?"),
                QStringLiteral("Изменить"), exit};
    return {QStringLiteral("Сохранение модифицированного скина успешно завершено, хотели бы Вы добавить "
                           "изображение для пред. просмотра?"),
            QStringLiteral("Добавить"), exit};
}

} // namespace ql
