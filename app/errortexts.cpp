/*
 * Turns error codes, causes and name faults into text in the current language. errorText() for a
 * std::exception looks for the program's own Error and hands it to the overload that picks a
 * sentence by code. That overload fills the sentence with the names the error carries and with
 * clauses from causeText(), readCauseText() or nameFaultText(). Texts are looked up at the time of
 * the call, so a finished message does not follow a later language change.
 */
#include "app/errortexts.h"

#include "platform/desktop/accessiblenames.h"

#include <QCoreApplication>
#include <QDir>

namespace ql {

namespace {

QString shown(const QString &path)
{
    // For display only: on Windows "C:/Skins/a" becomes "C:\Skins\a", and elsewhere the path stays
    // as it is.
    return QDir::toNativeSeparators(path);
}

// Why a file could not be opened for reading, as a clause.
QString readCauseText(GateError cause)
{
    // The same causes as in causeText(), worded for reading: NoPermission speaks of the right to
    // read here and of the right to write there. Causes without a case of their own, such as
    // NoSpace, get the general reading error.
    switch (cause) {
    case GateError::NotFound:
        return QCoreApplication::translate("ErrorTexts", "файла нет");
    case GateError::Refused:
        return QCoreApplication::translate("ErrorTexts", "это не файл, а папка или особый файл");
    case GateError::NoPermission:
        return QCoreApplication::translate("ErrorTexts", "нет прав на чтение");
    default:
        break;
    }
    return QCoreApplication::translate("ErrorTexts", "ошибка чтения");
}

} // namespace

QString causeText(GateError cause)
{
    // There is no default, so a compiler that checks enum switches can point out a cause added
    // later. None and Io leave the switch and get the general wording below.
    switch (cause) {
    case GateError::NoSpace:
        return QCoreApplication::translate("ErrorTexts", "нет места на диске");
    case GateError::NoPermission:
        return QCoreApplication::translate("ErrorTexts", "нет прав на запись");
    case GateError::Refused:
        return QCoreApplication::translate("ErrorTexts",
                                           "на его месте или на пути к нему папка, ссылка или особый файл");
    case GateError::Exists:
        return QCoreApplication::translate("ErrorTexts", "такое имя уже занято");
    case GateError::NotFound:
        return QCoreApplication::translate("ErrorTexts", "папка или файл не найдены");
    case GateError::None:
    case GateError::Io:
        break;
    }
    return QCoreApplication::translate("ErrorTexts", "ошибка чтения или записи на диске");
}

QString nameFaultText(const NameFault &fault)
{
    // Kind::None leaves the switch and yields an empty string, so a caller that puts the clause
    // into a sentence should have a real fault in hand.
    switch (fault.kind) {
    case NameFault::Kind::None:
        break;
    case NameFault::Kind::EdgeBlank:
        return QCoreApplication::translate(
            "ErrorTexts", "имя начинается или кончается пробелом, а при чтении скина пробелы по краям отбрасываются");
    case NameFault::Kind::NotInAnsi:
        // This clause is the one that quotes the offending character, so the fault must carry it
        // for this kind.
        return QCoreApplication::translate(
                   "ErrorTexts", "символа «%1» нет в кодировке windows-1251, в которой записывается файл скина")
            .arg(fault.character);
    case NameFault::Kind::Comma:
        return QCoreApplication::translate("ErrorTexts",
                                           "в имени есть запятая «,», а запятая разделяет поля строки скина");
    case NameFault::Kind::Bar:
        return QCoreApplication::translate("ErrorTexts",
                                           "в имени есть символ «|», которого не бывает в именах файлов Windows");
    }
    return {};
}

QString pictureReadError()
{
    return QCoreApplication::translate("ErrorTexts", "Ошибка чтения изображения!");
}

QString helpButtonName(const QString &subject)
{
    return QCoreApplication::translate("ErrorTexts", "Справка: %1").arg(captionAsName(subject));
}

QString errorText(const Error &error)
{
    // Read before the code is known, although sentences such as the one for NoSaveFolder do not
    // use it.
    const QString first = error.name(0);
    switch (error.code()) {
    // The name is already the whole message here, so it is returned without further wording.
    case ErrorCode::Text:
        return first;
    // Both values go into one arg() call, which substitutes in a single pass. A file called
    // "a%2.png" therefore keeps its name, where a second, chained call would replace the "%2"
    // inside it.
    case ErrorCode::WriteFailed:
        return QCoreApplication::translate("ErrorTexts", "Не удалось записать файл \"%1\": %2.")
            .arg(shown(first), causeText(error.cause()));
    // Takes its clause from readCauseText(), since opening for reading failed; causeText() would
    // speak of the right to write.
    case ErrorCode::OpenFailed:
        return QCoreApplication::translate("ErrorTexts", "Не удаётся открыть файл \"%1\": %2.")
            .arg(shown(first), readCauseText(error.cause()));
    case ErrorCode::PictureUnreadable:
        return pictureReadError();
    // The name goes in without shown(), so its separators stay as the error gave them.
    case ErrorCode::UndoCopyFailed:
        return QCoreApplication::translate(
                   "ErrorTexts", "Не удалось сохранить копию рисунка \"%1\" для отмены: %2. Рисунок не изменён.")
            .arg(first, causeText(error.cause()));
    case ErrorCode::RedoCopyFailed:
        return QCoreApplication::translate("ErrorTexts", "Не удалось сохранить копию рисунка \"%1\" для повтора: %2.")
            .arg(first, causeText(error.cause()));
    // The rejected name is quoted as given. With shown(), "a/b" would appear as "a\b" on Windows,
    // and the author would not recognise what was typed. The next two cases do the same.
    case ErrorCode::BadSkinName:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Недопустимое имя скина: \"%1\".\n"
                   "Имя становится частью пути, поэтому в нём не должно быть символов \"/\" и \"\\\" и имени диска, "
                   "и оно не может быть \".\" или \"..\".")
            .arg(first);
    case ErrorCode::BadPictureFolderName:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Недопустимое имя папки с ресурсами скина: \"%1\".\n"
                   "Имя становится частью пути, поэтому в нём не должно быть символов \"/\" и \"\\\" и имени диска, "
                   "и оно не может быть \".\" или \"..\".")
            .arg(first);
    case ErrorCode::BadPreviewName:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Недопустимое имя изображения для пред. просмотра: \"%1\".\n"
                   "Имя становится частью пути, поэтому в нём не должно быть символов \"/\" и \"\\\" и имени диска, "
                   "и оно не может быть \".\" или \"..\".")
            .arg(first);
    // The clause is complete before it is inserted: for the name "a,b" with the Comma fault, the
    // sentence ends with the remark about the comma. An empty clause would leave nothing after the
    // colon.
    case ErrorCode::UnsavablePictureFolderName:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Недопустимое имя папки с ресурсами скина: \"%1\".\nВ файле скина оно не сохранится как есть: %2.")
            .arg(first, nameFaultText(error.fault()));
    case ErrorCode::NoSaveFolder:
        return QCoreApplication::translate("ErrorTexts",
                                           "Не выбрана папка для сохранения скина.\n"
                                           "Выберите папку в дереве папок и нажмите \"Сохранить скин…\" ещё раз.");
    case ErrorCode::NoSkinName:
        return QCoreApplication::translate("ErrorTexts",
                                           "Не указано имя скина. Введите имя, под которым сохранить скин.");
    case ErrorCode::SkinFileNotFound:
        return QCoreApplication::translate("ErrorTexts", "Файл скина не найден: %1").arg(first);
    case ErrorCode::SaveIntoWorkFolder:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Скин нельзя сохранить в рабочую папку программы \"%1\" или внутрь неё: при очистке рабочей папки "
                   "он был бы потерян.\nВыберите другую папку для сохранения скина.")
            .arg(shown(first));
    case ErrorCode::SaveFolderNotMade:
        return QCoreApplication::translate("ErrorTexts", "Папка \"%1\" не найдена и не создана. Скин не сохранён.")
            .arg(shown(first));
    case ErrorCode::SaveFolderMissing:
        return QCoreApplication::translate("ErrorTexts", "Папка \"%1\" не найдена. Скин не сохранён.")
            .arg(shown(first));
    case ErrorCode::SkinFolderNotFolder:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Папка скина \"%1\" — ссылка или не папка; программа не пишет через неё. Скин не сохранён, ничего "
                   "не изменено.")
            .arg(shown(first));
    case ErrorCode::SkinFileNotFile:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Файл скина \"%1\" — ссылка, папка или особый файл; программа его не заменяет. Скин не сохранён, "
                   "ничего не изменено.")
            .arg(shown(first));
    // name(0) is the skin folder, and name(1) is the text that lists the missing pictures,
    // inserted as it is.
    case ErrorCode::PicturesMissing:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "В папке скина \"%1\" нет рисунков, которые называет скин: %2.\nСкин не сохранён, ничего не "
                   "изменено.")
            .arg(shown(first), error.name(1));
    // name(0) is what the save failed on and name(1) the folder whose files stayed as they were;
    // both are paths and go through shown().
    case ErrorCode::SaveFailed:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Не удалось сохранить скин: \"%1\" — %2.\nСкин не сохранён; файлы в папке \"%3\" остались как были.")
            .arg(shown(first), causeText(error.cause()), shown(error.name(1)));
    // Here name(1) lists the old pictures that could not be put back and name(2) is the folder
    // where they now lie. The order differs from SaveFailed, where name(1) is the folder, so code
    // that raises these errors must keep the two apart.
    case ErrorCode::SaveFailedNotRestored:
        return QCoreApplication::translate(
                   "ErrorTexts",
                   "Не удалось сохранить скин: \"%1\" — %2.\nСкин не сохранён. Не удалось вернуть на место старые "
                   "рисунки: %3; они лежат в папке \"%4\" и будут возвращены при следующем сохранении или загрузке.")
            .arg(shown(first), causeText(error.cause()), error.name(1), shown(error.name(2)));
    }
    // Reached when the code matches no case above; the bare name is then the message.
    return first;
}

QString errorText(const std::exception &error)
{
    // The pointer form of the cast gives null for a foreign exception instead of throwing. Passing
    // *own selects the overload for Error; passing the std::exception reference would call this
    // function again without end.
    if (const auto *own = dynamic_cast<const Error *>(&error))
        return errorText(*own);
    // The text of a foreign exception is taken to be UTF-8 and is not translated.
    return QString::fromUtf8(error.what());
}

} // namespace ql
