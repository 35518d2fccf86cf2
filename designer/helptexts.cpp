#include "designer/helptexts.h"

#include <array>

namespace ql {

namespace {

// Lines end with LF here; the text shown joins them with LF CR.
struct Help {
    const char *button;
    const char16_t *text;
};

const std::array<Help, 10> kHelp = {{
    {"InfoOfPosButton", u"Элемент выставляется по горизонтали или/и по вертикали\n"
                        u"относительно верхнего левого угла (0-ой точки).\n"
                        u"\n"
                        u"Эти параметры автоматически изменяются относительно\n"
                        u"друг друга, а также Drag and Drop возможностей примера.\n"
                        u"\n"
                        u"Чтобы перемещать элементы просто нажмите Ctrl+Левая\n"
                        u"клавиша мышки, и перемещайте элемент в нужном направлении.\n"
                        u"Следующие элементы НЕ ОБЛАДАЮТ возможностью перемещения/растяжения:\n"
                        u"MainBG\n"
                        u"StatusBarPanel\n"
                        u"FrameImg\n"
                        u"EventAreaImg\n"
                        u"CLBackground\n"
                        u"SelectedObject\n"
                        u"ScrollBarBG\n"
                        u"ScrollBarBTNup\n"
                        u"ScrollBarBTNdown\n"
                        u"ScrollBarTUMB\n"
                        u"OpenGroup\n"
                        u"CloseGroup\n"
                        u"OpenSubGroup\n"
                        u"CloseSubGroup"},
    {"InfoOfBindingButton", u"Настройка привязки элемента необходима в том случае, если\n"
                            u"вы хоти чтобы элемент держался правой стороны Mirand`ы во\n"
                            u"время её растягивания, или нижней стороны и тд...\n"
                            u"\n"
                            u"При помощи этих настроек можно задать следующие параметры:\n"
                            u"1. Привязка к левому и верхнему краю (по умолчанию)\n"
                            u"2. Привязка к правому и верхнему краю\n"
                            u"3. Привязка к левому и нижнему краю\n"
                            u"4. Привязка к правому и нижнему краю\n"
                            u"5. Привязка к верхнему краю и центру (Y)\n"
                            u"6. Привязка к нижнему краю и центру (Y)"},
    {"InfoButton1", u"Текущий элемент для редактирования."},
    {"InfoButton2",
     u"Имя объекта должно быть написано на английском языке!\n"
     u"\n"
     u"Для тех кто уже давно делает скины:\n"
     u"К имени указанному в этом поле будет автоматически дописаны \"события\".\n"
     u"Если текущий элемент является переключателем, то соответствующие\n"
     u"дополнение в имени будет дописано автоматически.\n"
     u"\n"
     u"Пример:\n"
     u"$BTN+\"ИМЯ ОБЪЕКТА\"+\"СОБЫТИЕ\"=sGlyph,Image,\"ИМЯ ФАЙЛА\".png,\"Тип растягивания\",0,0,0,0,255\n"
     u"$BTN+\"ИМЯ ОБЪЕКТА\"+Swich+\"СОБЫТИЕ\"=sGlyph,Image,\"ИМЯ ФАЙЛА\".png,\"Тип растягивания\",0,0,0,0,255"},
    {"InfoButton3", u"Выбор типа объекта может быть сделан лишь в том\n"
                    u"случае если вы создаёте собственный объект, а не\n"
                    u"выбираете уже готовый!!!\n"
                    u"\n"
                    u"Пример готового обекта\n"
                    u"Кнопка выключения\n"
                    u"Пример создаваемого обьекта:\n"
                    u"User button # (# - это номер создаваемого вами объекта.)\n"
                    u"В данной версии программы эта возможность ещё не реализована на 100%"},
    {"InfoButton4", u"Выбор команды на выполнение для объекта,\n"
                    u"в случае если тип объекта не подходит под\n"
                    u"выбранную команду, то тип будет переназначен\n"
                    u"автоматически! За исключением тех случаев\n"
                    u"когда команды уже заданы статически.\n"
                    u"\n"
                    u"Пример статического командного элемента:\n"
                    u"Кнопка выключения\n"
                    u"Пример динамического командного элемента:\n"
                    u"User # (# - это номер создаваемого вами объекта.)\n"
                    u"В данной версии программы эта возможность ещё не реализована на 100%"},
    {"InfoButton5", u"В данном поле можно указать свою команду.\n"
                    u"1. Тип - Кнопка или переключатель.\n"
                    u"2. Команда или 2-е команды соответственно.\n"
                    u"\n"
                    u"Пример: Кнопка+команда\n"
                    u"sPush,CList/ShowMainMenu\n"
                    u"Пример: Переключатель+2-ве команды\n"
                    u"sSwitch,CLISTMENUSGroup/UseGroupsHelper,CList/UseGroups\n"
                    u"В данной версии программы эта возможность ещё не реализована на 100%"},
    {"InfoButton6", u"Данная строка будет показываться при наведении\n"
                    u"курсора мышки на элемент в Miranda IM."},
    {"InfoButton7", u"Пример заполнения полей для кнопок переключателей:\n"
                    u"OnlineButton-ON-Normal.png\n"
                    u"OnlineButton-ON-Focus.png\n"
                    u"OnlineButton-ON-Down.png\n"
                    u"\n"
                    u"OnlineButton-OFF-Normal.png\n"
                    u"OnlineButton-OFF-Focus.png\n"
                    u"OnlineButton-OFF-Down.png"},
    {"Information8", u"Каждый из 6-ти возможных элементов\n"
                     u"имеет меню вызываемое правой клавишей мыши\n"
                     u"при помощи которого можно быстро перейти\n"
                     u"в редактор графики либо сбросить\n"
                     u"настройки элемента."},
}};

} // namespace

QString helpCaption()
{
    return QStringLiteral("Справка ...");
}

QStringList helpButtonNames()
{
    QStringList names;
    for (const Help &help : kHelp)
        names << QLatin1String(help.button);
    return names;
}

QString helpText(const QString &button)
{
    for (const Help &help : kHelp)
        if (button == QLatin1String(help.button))
            return QString::fromUtf16(help.text).replace(u'\n', QStringLiteral("\n\r"));
    return {};
}

} // namespace ql
