/*
 * Words the results of loading and saving a skin for the user. The sentences go through
 * QCoreApplication::translate in the one context "SkinLoadTexts", since these are free functions
 * without a tr of their own. The summary of dropped lines counts them by reason and takes each
 * reason's wording from dropReasonText; the other texts are chosen directly by an enum value.
 * Nothing here shows a message: the functions only return text, and an empty string where there is
 * nothing to say.
 */
#include "app/skinloadtexts.h"

#include <QCoreApplication>
#include <QDir>

#include <array>
#include <map>

namespace ql {

namespace {

// A switch's states as the user sees them in the slots, in definition-line order.
constexpr std::array<const char *, 6> kSwitchStates = {QT_TRANSLATE_NOOP("SkinLoadTexts", "«включена»"),
                                                       QT_TRANSLATE_NOOP("SkinLoadTexts", "«включена, под мышью»"),
                                                       QT_TRANSLATE_NOOP("SkinLoadTexts", "«включена, нажата»"),
                                                       QT_TRANSLATE_NOOP("SkinLoadTexts", "«выключена»"),
                                                       QT_TRANSLATE_NOOP("SkinLoadTexts", "«выключена, под мышью»"),
                                                       QT_TRANSLATE_NOOP("SkinLoadTexts", "«выключена, нажата»")};

} // namespace

// A static list is built before main runs, when no translator is installed yet, so this text is
// the same in every language.
const QStringList SkinFileFilters = {QStringLiteral("Miranda Skin File (*.msf)")};

QString missingSkinFolderMessage(const QString &skinFileName, const QString &sourceFolder)
{
    // Both values go into one arg call, which fills the places in a single pass: a file name that
    // happens to contain "%2" is left as it is.
    return QCoreApplication::translate("SkinLoadTexts", "При загрузке скина: %1\n\r\n\r"
                                                        "Папка с ресурсами не была найдена!\n\r"
                                                        "Описание папки ресурсов в скине:\n\r%2")
        .arg(skinFileName, QDir::toNativeSeparators(sourceFolder));
}

QString dropReasonText(DropReason reason)
{
    // The texts are fragments without a capital or a full stop because droppedLinesSummary sets
    // them inside a line, before a colon and a count. There is no default case, so a compiler that
    // checks enum switches can point out a reason added later without a text.
    switch (reason) {
    case DropReason::NoRule:
        return QCoreApplication::translate("SkinLoadTexts",
                                           "в программе нет объекта для такой строки: она сохранится в скине без "
                                           "изменений, править её можно в самом файле скина");
    case DropReason::MissingGlyph:
        return QCoreApplication::translate("SkinLoadTexts", "нет глифа, который называет строка");
    case DropReason::IncompleteButton:
        return QCoreApplication::translate("SkinLoadTexts", "неполная кнопка");
    case DropReason::NotInCatalogue:
        return QCoreApplication::translate("SkinLoadTexts", "не объект программы");
    case DropReason::UnsafeName:
        return QCoreApplication::translate("SkinLoadTexts", "небезопасное имя файла");
    case DropReason::Fragment:
        return QCoreApplication::translate("SkinLoadTexts",
                                           "фрагменты атласа с отрицательными координатами или размером");
    case DropReason::DrawsNothing:
        return QCoreApplication::translate("SkinLoadTexts", "глиф, который ничего не рисует (Skip, None)");
    case DropReason::Shadowed:
        return QCoreApplication::translate("SkinLoadTexts",
                                           "правило, до которого Miranda не доходит: объект уже задан правилом выше");
    case DropReason::Replaced:
        return QCoreApplication::translate("SkinLoadTexts", "глиф, вместо которого взят другой глиф того же объекта");
    // The reverse of Shadowed: there the rule higher up wins, here the later line with the same
    // number does.
    case DropReason::Repeated:
        return QCoreApplication::translate(
            "SkinLoadTexts", "правило, вместо которого Miranda берёт более позднюю строку с тем же номером");
    }
    // Reached only by a value outside the cases above.
    return QString();
}

QString droppedLinesSummary(const QList<DroppedLine> &dropped)
{
    // No dropped lines give an empty string, so the caller can tell that there is nothing to
    // report.
    if (dropped.isEmpty())
        return QString();
    // A reason's count starts at 0 when first met. The map orders reasons by enum value, not by
    // frequency or place in the file. Two Fragment lines and one NoRule line give a total of 3 and
    // two reason lines, with the counts 2 and 1.
    std::map<DropReason, int> byReason;
    for (const DroppedLine &line : dropped)
        ++byReason[line.reason];
    QString text = QCoreApplication::translate("SkinLoadTexts", "Строк файла, из которых ничего не взято: %1. Причины:")
                       .arg(dropped.size());
    // The two arg calls run one after the other, so a reason text or its translation must not
    // contain a marker such as "%2", or the count would be put there.
    for (const auto &[reason, count] : byReason)
        text += QCoreApplication::translate("SkinLoadTexts", "\n  — %1: %2").arg(dropReasonText(reason)).arg(count);
    text += QCoreApplication::translate("SkinLoadTexts",
                                        "\nПри сохранении такие строки переносятся в файл скина без изменений, если "
                                        "программа не пишет строку с тем же именем.");
    return text;
}

QString loadNoteText(const LoadNote &note, const QString &caption)
{
    switch (note.kind) {
    case LoadNote::Kind::SwitchStatesEmpty: {
        QStringList states;
        // Each place is an index into kSwitchStates, and one outside 0 to 5 is skipped: 0, 4, 9
        // names «включена» and «выключена, под мышью». The table holds only marked source strings,
        // so the translation happens here, in the language current at the call.
        for (const int place : note.states)
            if (place >= 0 && place < static_cast<int>(kSwitchStates.size()))
                states << QCoreApplication::translate("SkinLoadTexts", kSwitchStates[static_cast<size_t>(place)]);
        // Without a caption the note's own name stands in, so the sentence still says which object
        // is meant.
        return QCoreApplication::translate("SkinLoadTexts", "«%1»: нет картинок для состояний %2; они показаны "
                                                            "пустыми.")
            .arg(caption.isEmpty() ? note.name : caption, states.join(QStringLiteral(", ")));
    }
    // Here note.name is the picture's name, and the caption is not used.
    case LoadNote::Kind::BuiltInPicture:
        return QCoreApplication::translate("SkinLoadTexts", "Рисунок %1 встроен в Miranda: в папке скина его нет, на "
                                                            "макете его фрагменты заштрихованы. Строки с ним "
                                                            "сохраняются как есть.")
            .arg(note.name);
    }
    return QString();
}

ClosingQuestion closingQuestion(ClosingOffer offer)
{
    // The label of the leaving button is shared by all three questions. Each result lists the
    // question, the agreeing button and the leaving button, in that order.
    const QString exit = QCoreApplication::translate("SkinLoadTexts", "Выход");
    switch (offer) {
    case ClosingOffer::AddToNewSkin:
        return {QCoreApplication::translate("SkinLoadTexts", "Сохранение скина успешно завершено, хотели бы Вы "
                                                             "добавить изображение для пред. просмотра?"),
                QCoreApplication::translate("SkinLoadTexts", "Добавить"), exit};
    // This skin already has a picture, so the button offers a change instead of an addition.
    case ClosingOffer::ChangePreview:
        return {QCoreApplication::translate("SkinLoadTexts",
                                            "Сохранение модифицированного скина успешно завершено, он уже имеет "
                                            "изображение для пред. просмотра, хоти просмотреть/заменить его?"),
                QCoreApplication::translate("SkinLoadTexts", "Изменить"), exit};
    // Leaves the switch for the return at the end, which also serves a value outside the enum. The
    // caller therefore gets a full question with both buttons in every case, not an empty one.
    case ClosingOffer::AddToModifiedSkin:
        break;
    }
    return {QCoreApplication::translate("SkinLoadTexts", "Сохранение модифицированного скина успешно завершено, "
                                                         "хотели бы Вы добавить изображение для пред. просмотра?"),
            QCoreApplication::translate("SkinLoadTexts", "Добавить"), exit};
}

} // namespace ql
