/*
 * Holds the help texts of the designer's help buttons and hands them out in the current language.
 * One constant table pairs a button's object name with its text; helpButtonNames() lists the names
 * and helpText() looks one up, so both agree by reading the same entries. The texts are stored as
 * source text and translated at each call under the context "ql::HelpTexts". A caller that keeps a
 * result must therefore ask again after a language change.
 */
#include "designer/helptexts.h"

#include <QCoreApplication>

#include <array>

namespace ql {

namespace {

// Lines end with LF here; the text shown joins them with LF CR.
struct Help {
    // The lookup key, equal to the button's object name letter by letter and never shown to the
    // user. EditorPanel gives its buttons the names InfoButton1 to InfoButton6, so renaming them
    // there means changing the entries here. "Information8" breaks the numbered pattern, so names
    // should be taken from helpButtonNames() and not put together from a number.
    const char *button;
    // The text is also the key under which its translation is found. Changing a letter or a line
    // break here cuts it off from existing translations, and the source text is shown until they
    // are updated.
    const char *text; // the source text, translated when shown
};

// The size must match the entries: two for position and binding, InfoButton1 to InfoButton7, and
// Information8 make 10. An eleventh does not compile until the size is raised, while a size too
// large leaves entries with null pointers that both loops below would still visit.
// QT_TRANSLATE_NOOP leaves the text as it is and only marks it for lupdate, so the context is
// spelled out each time and must be the one used in helpText(). Neighbouring literals are joined
// without a break, so each line needs its own \n.
const std::array<Help, 10> kHelp = {{
    {"InfoOfPosButton",
     QT_TRANSLATE_NOOP("ql::HelpTexts", "Элемент выставляется по горизонтали или/и по вертикали\n"
                                        "относительно верхнего левого угла (0-ой точки).\n"
                                        "\n"
                                        "Эти параметры автоматически изменяются относительно\n"
                                        "друг друга, а также Drag and Drop возможностей примера.\n"
                                        "\n"
                                        "Чтобы перемещать элементы просто нажмите Ctrl+Левая\n"
                                        "клавиша мышки, и перемещайте элемент в нужном направлении.\n"
                                        "Следующие элементы НЕ ОБЛАДАЮТ возможностью перемещения/растяжения:\n"
                                        "MainBG\n"
                                        "StatusBarPanel\n"
                                        "FrameImg\n"
                                        "EventAreaImg\n"
                                        "CLBackground\n"
                                        "SelectedObject\n"
                                        "ScrollBarBG\n"
                                        "ScrollBarBTNup\n"
                                        "ScrollBarBTNdown\n"
                                        "ScrollBarTUMB\n"
                                        "OpenGroup\n"
                                        "CloseGroup\n"
                                        "OpenSubGroup\n"
                                        "CloseSubGroup")},
    {"InfoOfBindingButton",
     QT_TRANSLATE_NOOP("ql::HelpTexts", "Настройка привязки элемента необходима в том случае, если\n"
                                        "вы хоти чтобы элемент держался правой стороны Mirand`ы во\n"
                                        "время её растягивания, или нижней стороны и тд...\n"
                                        "\n"
                                        "При помощи этих настроек можно задать следующие параметры:\n"
                                        "1. Привязка к левому и верхнему краю (по умолчанию)\n"
                                        "2. Привязка к правому и верхнему краю\n"
                                        "3. Привязка к левому и нижнему краю\n"
                                        "4. Привязка к правому и нижнему краю\n"
                                        "5. Привязка к верхнему краю и центру (Y)\n"
                                        "6. Привязка к нижнему краю и центру (Y)")},
    {"InfoButton1", QT_TRANSLATE_NOOP("ql::HelpTexts", "Текущий элемент для редактирования.")},
    {"InfoButton2",
     QT_TRANSLATE_NOOP(
         "ql::HelpTexts",
         "Имя объекта должно быть написано на английском языке!\n"
         "\n"
         "Для тех кто уже давно делает скины:\n"
         "К имени указанному в этом поле будет автоматически дописаны \"события\".\n"
         "Если текущий элемент является переключателем, то соответствующие\n"
         "дополнение в имени будет дописано автоматически.\n"
         "\n"
         "Пример:\n"
         "$BTN+\"ИМЯ ОБЪЕКТА\"+\"СОБЫТИЕ\"=sGlyph,Image,\"ИМЯ ФАЙЛА\".png,\"Тип растягивания\",0,0,0,0,255\n"
         "$BTN+\"ИМЯ ОБЪЕКТА\"+Swich+\"СОБЫТИЕ\"=sGlyph,Image,\"ИМЯ ФАЙЛА\".png,\"Тип растягивания\",0,0,0,0,255")},
    {"InfoButton3",
     QT_TRANSLATE_NOOP("ql::HelpTexts", "Выбор типа объекта может быть сделан лишь в том\n"
                                        "случае если вы создаёте собственный объект, а не\n"
                                        "выбираете уже готовый!!!\n"
                                        "\n"
                                        "Пример готового обекта\n"
                                        "Кнопка выключения\n"
                                        "Пример создаваемого обьекта:\n"
                                        "User button # (# - это номер создаваемого вами объекта.)\n"
                                        "В данной версии программы эта возможность ещё не реализована на 100%")},
    {"InfoButton4",
     QT_TRANSLATE_NOOP("ql::HelpTexts", "Выбор команды на выполнение для объекта,\n"
                                        "в случае если тип объекта не подходит под\n"
                                        "выбранную команду, то тип будет переназначен\n"
                                        "автоматически! За исключением тех случаев\n"
                                        "когда команды уже заданы статически.\n"
                                        "\n"
                                        "Пример статического командного элемента:\n"
                                        "Кнопка выключения\n"
                                        "Пример динамического командного элемента:\n"
                                        "User # (# - это номер создаваемого вами объекта.)\n"
                                        "В данной версии программы эта возможность ещё не реализована на 100%")},
    {"InfoButton5",
     QT_TRANSLATE_NOOP("ql::HelpTexts", "В данном поле можно указать свою команду.\n"
                                        "1. Тип - Кнопка или переключатель.\n"
                                        "2. Команда или 2-е команды соответственно.\n"
                                        "\n"
                                        "Пример: Кнопка+команда\n"
                                        "sPush,CList/ShowMainMenu\n"
                                        "Пример: Переключатель+2-ве команды\n"
                                        "sSwitch,CLISTMENUSGroup/UseGroupsHelper,CList/UseGroups\n"
                                        "В данной версии программы эта возможность ещё не реализована на 100%")},
    {"InfoButton6", QT_TRANSLATE_NOOP("ql::HelpTexts", "Данная строка будет показываться при наведении\n"
                                                       "курсора мышки на элемент в Miranda IM.")},
    {"InfoButton7", QT_TRANSLATE_NOOP("ql::HelpTexts", "Пример заполнения полей для кнопок переключателей:\n"
                                                       "OnlineButton-ON-Normal.png\n"
                                                       "OnlineButton-ON-Focus.png\n"
                                                       "OnlineButton-ON-Down.png\n"
                                                       "\n"
                                                       "OnlineButton-OFF-Normal.png\n"
                                                       "OnlineButton-OFF-Focus.png\n"
                                                       "OnlineButton-OFF-Down.png")},
    {"Information8", QT_TRANSLATE_NOOP("ql::HelpTexts", "Каждый из 6-ти возможных элементов\n"
                                                        "имеет меню вызываемое правой клавишей мыши\n"
                                                        "при помощи которого можно быстро перейти\n"
                                                        "в редактор графики либо сбросить\n"
                                                        "настройки элемента.")},
}};

} // namespace

QString helpCaption()
{
    // Looked up at each call and not kept in a constant, which would stay in the language in force
    // when it was first made.
    return QCoreApplication::translate("ql::HelpTexts", "Справка ...");
}

// The names come in table order, from InfoOfPosButton to Information8. Each of them, passed to
// helpText(), finds its entry.
QStringList helpButtonNames()
{
    QStringList names;
    for (const Help &help : kHelp)
        names << QLatin1String(help.button);
    return names;
}

// Walks the table from the top and compares exactly, case included, so the first entry wins and a
// repeated name would hide the later text. "InfoButton6", for example, is found at the eighth
// entry, after the position and binding help and InfoButton1 to InfoButton5.
QString helpText(const QString &button)
{
    // The translation is fetched first and its line breaks are changed afterwards. The other way
    // round the key would contain \n\r and no longer match the marked source text. Replaced text
    // is not scanned again, so each \n becomes exactly one \n\r: "a\nb" grows from 3 characters to
    // 4, and the blank line written as "\n\n" becomes "\n\r\n\r". Line breaks that a translator
    // placed elsewhere are changed in the same way.
    for (const Help &help : kHelp)
        if (button == QLatin1String(help.button))
            return QCoreApplication::translate("ql::HelpTexts", help.text).replace(u'\n', QStringLiteral("\n\r"));
    // An unknown name, the empty one included, gives a null string, for which isEmpty() is true.
    // Every entry has a source text, so a caller can take an empty result to mean that there is no
    // help for that button.
    return {};
}

} // namespace ql
