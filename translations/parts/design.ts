<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>ql::DesignPage</name>
    <message>
        <source>включение %1</source>
        <translation>including %1</translation>
    </message>
    <message>
        <source>исключение %1</source>
        <translation>excluding %1</translation>
    </message>
    <message>
        <source>имя %1</source>
        <translation>name of %1</translation>
    </message>
    <message>
        <source>подсказка %1</source>
        <translation>tooltip of %1</translation>
    </message>
    <message>
        <source>привязка %1</source>
        <translation>anchoring of %1</translation>
    </message>
    <message>
        <source>изменение отступов</source>
        <translation>margin change</translation>
    </message>
    <message>
        <source>перемещение %1</source>
        <translation>moving %1</translation>
    </message>
    <message>
        <source>изменение размера %1</source>
        <translation>resizing %1</translation>
    </message>
    <message>
        <source>Картинка &quot;%1&quot; лежит не в рабочей папке скина: редактор не запущен.</source>
        <translation>The picture &quot;%1&quot; is not in the skin&apos;s work folder: the editor was not started.</translation>
    </message>
    <message>
        <source>сброс рисунка %1</source>
        <translation>picture reset of %1</translation>
    </message>
</context>
<context>
    <name>ql::EditorPanel</name>
    <message>
        <source>Редактор объекта:</source>
        <translation>Object editor:</translation>
    </message>
    <message>
        <source>Объект:</source>
        <translation>Object:</translation>
    </message>
    <message>
        <source>Имя объекта:</source>
        <translation>Object name:</translation>
    </message>
    <message>
        <source>Тип объекта:</source>
        <translation>Object type:</translation>
    </message>
    <message>
        <source>Команда:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>Моя команда:</source>
        <translation>My command:</translation>
    </message>
    <message>
        <source>Подсказка:</source>
        <translation>Tooltip:</translation>
    </message>
    <message>
        <source>Справка: %1</source>
        <translation>Help: %1</translation>
    </message>
</context>
<context>
    <name>ql::ElementInfoPanel</name>
    <message>
        <source>Информация:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>Тип графики:</source>
        <translation>Graphics type:</translation>
    </message>
    <message>
        <source>Прозрачность</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Метод растяжения:</source>
        <translation>Stretch method:</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Отступы:</source>
        <translation>Margins:</translation>
    </message>
    <message>
        <source>не применён.</source>
        <translation>not applied.</translation>
    </message>
    <message>
        <source>нет графики.</source>
        <translation>no graphics.</translation>
    </message>
    <message>
        <source>сплошная заливка.</source>
        <translation>solid fill.</translation>
    </message>
    <message>
        <source>рисунок, встроенный в Miranda.</source>
        <translation>picture built into Miranda.</translation>
    </message>
    <message>
        <source>фрагмент рисунка.</source>
        <translation>part of a picture.</translation>
    </message>
    <message>
        <source>изображение.</source>
        <translation>picture.</translation>
    </message>
</context>
<context>
    <name>ql::ElementList</name>
    <message>
        <source>Элементы</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Кнопки</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Панельки</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Элементы КЛ</source>
        <translation>Contact list elements</translation>
    </message>
    <message>
        <source>Полоса прокрутки:</source>
        <translation>Scroll bar:</translation>
    </message>
</context>
<context>
    <name>ql::FragmentFrame</name>
    <message>
        <source>Рамка фрагмента</source>
        <translation>Fragment frame</translation>
    </message>
</context>
<context>
    <name>ql::GraphicDialog</name>
    <message>
        <source>Настройка графическиех параметров обекта...</source>
        <translation>Object graphics settings...</translation>
    </message>
    <message>
        <source>Свойства:</source>
        <translation>Properties:</translation>
    </message>
    <message>
        <source>Нету</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Заливка цветом</source>
        <translation>Solid colour</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Тип графики:</source>
        <translation>Graphics type:</translation>
    </message>
    <message>
        <source>Прозрачность:</source>
        <translation>Opacity:</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Изображение:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>Метод:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Выбрать изображение...</source>
        <translation>Choose a picture...</translation>
    </message>
    <message>
        <source>Убрать изображение</source>
        <translation>Remove the picture</translation>
    </message>
    <message>
        <source>Растянуть в обе стороны</source>
        <translation>Stretch both ways</translation>
    </message>
    <message>
        <source>Растянуть вер., замостить гор.</source>
        <translation>Stretch vert., tile horiz.</translation>
    </message>
    <message>
        <source>Замостить вер., растянуть гор.</source>
        <translation>Tile vert., stretch horiz.</translation>
    </message>
    <message>
        <source>Замостить в обе стороны</source>
        <translation>Tile both ways</translation>
    </message>
    <message>
        <source>Отступ слева</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>Отступ сверху</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>Отступ справа</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>Отступ снизу</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>Фрагмент рисунка:</source>
        <translation>Part of the picture:</translation>
    </message>
    <message>
        <source>Фрагмент: X</source>
        <translation>Part: X</translation>
    </message>
    <message>
        <source>Фрагмент: Y</source>
        <translation>Part: Y</translation>
    </message>
    <message>
        <source>Фрагмент: ширина</source>
        <translation>Part: width</translation>
    </message>
    <message>
        <source>Фрагмент: высота</source>
        <translation>Part: height</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Пример изображения после изменения параметров:</source>
        <translation>Sample of the picture with these settings:</translation>
    </message>
    <message>
        <source>Расстянуть 290х230 (Пример)</source>
        <translation>Stretch to 290x230 (sample)</translation>
    </message>
    <message>
        <source>Увеличение по вертикали на:</source>
        <translation>Enlarge vertically by:</translation>
    </message>
    <message>
        <source>Увеличение по горизонтали на:</source>
        <translation>Enlarge horizontally by:</translation>
    </message>
    <message>
        <source>Этот рисунок встроен в Miranda и с диска не читается: здесь видна только рамка фрагмента.</source>
        <translation>This picture is built into Miranda and is not read from disk: only the fragment frame is shown here.</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Рисунки PNG и TGA (*.png *.tga)</source>
        <translation>PNG and TGA pictures (*.png *.tga)</translation>
    </message>
    <message>
        <source>Рисунок «%1» не взят: %2.
Переименуйте файл и выберите его снова.</source>
        <translation>The picture &quot;%1&quot; was not taken: %2.
Rename the file and choose it again.</translation>
    </message>
    <message>
        <source>Рисунок «%1» не взят: %2.
Сохраните его как 32-битный TGA и выберите снова.</source>
        <translation>The picture &quot;%1&quot; was not taken: %2.
Save it as a 32-bit TGA and choose it again.</translation>
    </message>
    <message>
        <source>Не удалось скопировать файл «%1» в рабочую папку &quot;%2&quot;: %3. Рисунок не взят.</source>
        <translation>Could not copy the file &quot;%1&quot; into the work folder &quot;%2&quot;: %3. The picture was not taken.</translation>
    </message>
    <message>
        <source>%1 (%2, Ctrl+колесо мыши)</source>
        <translation>%1 (%2, Ctrl+mouse wheel)</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Масштаб рисунка</source>
        <translation>Picture zoom</translation>
    </message>
</context>
<context>
    <name>ql::HelpTexts</name>
    <message>
        <source>Элемент выставляется по горизонтали или/и по вертикали
относительно верхнего левого угла (0-ой точки).

Эти параметры автоматически изменяются относительно
друг друга, а также Drag and Drop возможностей примера.

Чтобы перемещать элементы просто нажмите Ctrl+Левая
клавиша мышки, и перемещайте элемент в нужном направлении.
Следующие элементы НЕ ОБЛАДАЮТ возможностью перемещения/растяжения:
MainBG
StatusBarPanel
FrameImg
EventAreaImg
CLBackground
SelectedObject
ScrollBarBG
ScrollBarBTNup
ScrollBarBTNdown
ScrollBarTUMB
OpenGroup
CloseGroup
OpenSubGroup
CloseSubGroup</source>
        <translation>An element is placed horizontally and/or vertically
from the top left corner (point 0).

These values follow each other and follow
what you drag and drop on the sample.

To move an element, hold Ctrl and the left
mouse button and drag the element where you want it.
The following elements CANNOT be moved or stretched:
MainBG
StatusBarPanel
FrameImg
EventAreaImg
CLBackground
SelectedObject
ScrollBarBG
ScrollBarBTNup
ScrollBarBTNdown
ScrollBarTUMB
OpenGroup
CloseGroup
OpenSubGroup
CloseSubGroup</translation>
    </message>
    <message>
        <source>Настройка привязки элемента необходима в том случае, если
вы хоти чтобы элемент держался правой стороны Mirand`ы во
время её растягивания, или нижней стороны и тд...

При помощи этих настроек можно задать следующие параметры:
1. Привязка к левому и верхнему краю (по умолчанию)
2. Привязка к правому и верхнему краю
3. Привязка к левому и нижнему краю
4. Привязка к правому и нижнему краю
5. Привязка к верхнему краю и центру (Y)
6. Привязка к нижнему краю и центру (Y)</source>
        <translation>Anchoring is needed when you want an element
to keep to the right side of Miranda&apos;s window while it
is resized, or to the bottom side, and so on.

These settings offer the following choices:
1. Anchored to the left and top edges (default)
2. Anchored to the right and top edges
3. Anchored to the left and bottom edges
4. Anchored to the right and bottom edges
5. Anchored to the top edge and the centre (Y)
6. Anchored to the bottom edge and the centre (Y)</translation>
    </message>
    <message>
        <source>Текущий элемент для редактирования.</source>
        <translation>The element being edited.</translation>
    </message>
    <message>
        <source>Имя объекта должно быть написано на английском языке!

Для тех кто уже давно делает скины:
К имени указанному в этом поле будет автоматически дописаны &quot;события&quot;.
Если текущий элемент является переключателем, то соответствующие
дополнение в имени будет дописано автоматически.

Пример:
$BTN+&quot;ИМЯ ОБЪЕКТА&quot;+&quot;СОБЫТИЕ&quot;=sGlyph,Image,&quot;ИМЯ ФАЙЛА&quot;.png,&quot;Тип растягивания&quot;,0,0,0,0,255
$BTN+&quot;ИМЯ ОБЪЕКТА&quot;+Swich+&quot;СОБЫТИЕ&quot;=sGlyph,Image,&quot;ИМЯ ФАЙЛА&quot;.png,&quot;Тип растягивания&quot;,0,0,0,0,255</source>
        <translation>The object name must be written in Latin letters!

For experienced skin makers:
The &quot;events&quot; are added to the name in this field automatically.
If the element is a switch, the matching
addition to the name is added automatically too.

Example:
$BTN+&quot;OBJECT NAME&quot;+&quot;EVENT&quot;=sGlyph,Image,&quot;FILE NAME&quot;.png,&quot;Stretch type&quot;,0,0,0,0,255
$BTN+&quot;OBJECT NAME&quot;+Swich+&quot;EVENT&quot;=sGlyph,Image,&quot;FILE NAME&quot;.png,&quot;Stretch type&quot;,0,0,0,0,255</translation>
    </message>
    <message>
        <source>Выбор типа объекта может быть сделан лишь в том
случае если вы создаёте собственный объект, а не
выбираете уже готовый!!!

Пример готового обекта
Кнопка выключения
Пример создаваемого обьекта:
User button # (# - это номер создаваемого вами объекта.)
В данной версии программы эта возможность ещё не реализована на 100%</source>
        <translation>The object type can only be chosen
when you create an object of your own, not
when you pick a ready-made one!

A ready-made object, for example:
Close button
An object you create, for example:
User button # (# is the number of the object you create.)
This version of the program does not fully support this yet</translation>
    </message>
    <message>
        <source>Выбор команды на выполнение для объекта,
в случае если тип объекта не подходит под
выбранную команду, то тип будет переназначен
автоматически! За исключением тех случаев
когда команды уже заданы статически.

Пример статического командного элемента:
Кнопка выключения
Пример динамического командного элемента:
User # (# - это номер создаваемого вами объекта.)
В данной версии программы эта возможность ещё не реализована на 100%</source>
        <translation>The command the object runs.
If the object type does not suit the
chosen command, the type is changed
automatically, except where
the commands are fixed.

An element with a fixed command, for example:
Close button
An element with a chosen command, for example:
User # (# is the number of the object you create.)
This version of the program does not fully support this yet</translation>
    </message>
    <message>
        <source>В данном поле можно указать свою команду.
1. Тип - Кнопка или переключатель.
2. Команда или 2-е команды соответственно.

Пример: Кнопка+команда
sPush,CList/ShowMainMenu
Пример: Переключатель+2-ве команды
sSwitch,CLISTMENUSGroup/UseGroupsHelper,CList/UseGroups
В данной версии программы эта возможность ещё не реализована на 100%</source>
        <translation>Here you can give a command of your own.
1. Type: button or switch.
2. One command or two commands accordingly.

Example: button + command
sPush,CList/ShowMainMenu
Example: switch + two commands
sSwitch,CLISTMENUSGroup/UseGroupsHelper,CList/UseGroups
This version of the program does not fully support this yet</translation>
    </message>
    <message>
        <source>Данная строка будет показываться при наведении
курсора мышки на элемент в Miranda IM.</source>
        <translation>This text is shown when the mouse pointer
rests on the element in Miranda IM.</translation>
    </message>
    <message>
        <source>Пример заполнения полей для кнопок переключателей:
OnlineButton-ON-Normal.png
OnlineButton-ON-Focus.png
OnlineButton-ON-Down.png

OnlineButton-OFF-Normal.png
OnlineButton-OFF-Focus.png
OnlineButton-OFF-Down.png</source>
        <translation>Example of the fields for switch buttons:
OnlineButton-ON-Normal.png
OnlineButton-ON-Focus.png
OnlineButton-ON-Down.png

OnlineButton-OFF-Normal.png
OnlineButton-OFF-Focus.png
OnlineButton-OFF-Down.png</translation>
    </message>
    <message>
        <source>Каждый из 6-ти возможных элементов
имеет меню вызываемое правой клавишей мыши
при помощи которого можно быстро перейти
в редактор графики либо сбросить
настройки элемента.</source>
        <translation>Each of the 6 possible elements
has a menu on the right mouse button
that quickly opens
the graphics editor or resets
the element&apos;s settings.</translation>
    </message>
    <message>
        <source>Справка ...</source>
        <translation>Help ...</translation>
    </message>
</context>
<context>
    <name>ql::MarginsPanel</name>
    <message>
        <source>Пространство списка контактов:</source>
        <translation>Contact list area:</translation>
    </message>
    <message>
        <source>Сетка редактирования</source>
        <translation>Editing grid</translation>
    </message>
    <message>
        <source>Отступ сверху:</source>
        <translation>Top margin:</translation>
    </message>
    <message>
        <source>Отступ слева:</source>
        <translation>Left margin:</translation>
    </message>
    <message>
        <source>Отступ снизу:</source>
        <translation>Bottom margin:</translation>
    </message>
    <message>
        <source>Отступ справа:</source>
        <translation>Right margin:</translation>
    </message>
</context>
<context>
    <name>ql::Mockup</name>
    <message>
        <source>Список контактов</source>
        <translation>Contact list</translation>
    </message>
    <message>
        <source>В сети</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Закрытая Группа</source>
        <translation>Closed group</translation>
    </message>
    <message>
        <source>Открытая группа</source>
        <translation>Open group</translation>
    </message>
    <message>
        <source>Открытая подгруппа</source>
        <translation>Open subgroup</translation>
    </message>
    <message>
        <source>Выделенный объект</source>
        <translation>Selected item</translation>
    </message>
    <message>
        <source>Закрытая подгруппа</source>
        <translation>Closed subgroup</translation>
    </message>
</context>
<context>
    <name>ql::ModelTexts</name>
    <message>
        <source>Фон статус панели</source>
        <translation>Status bar background</translation>
    </message>
    <message>
        <source>Фон Frame`а</source>
        <translation>Frame background</translation>
    </message>
    <message>
        <source>Фон панели событий</source>
        <translation>Event area background</translation>
    </message>
    <message>
        <source>Фон списка контактов</source>
        <translation>Contact list background</translation>
    </message>
    <message>
        <source>Выделенный объект<byte value="xd"/>
</source>
        <translation>Selected item<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Пример контакта</source>
        <translation>Sample contact</translation>
    </message>
    <message>
        <source>Фон полосы прокрутки</source>
        <translation>Scroll bar background</translation>
    </message>
    <message>
        <source>Кнопка прокрутки в верх</source>
        <translation>Scroll up button</translation>
    </message>
    <message>
        <source>Кнопка прокрутки в низ</source>
        <translation>Scroll down button</translation>
    </message>
    <message>
        <source>Ползунок</source>
        <translation>Scroll bar thumb</translation>
    </message>
    <message>
        <source>Кнопка главного меню</source>
        <translation>Main menu button</translation>
    </message>
    <message>
        <source>Кнопка статус меню</source>
        <translation>Status menu button</translation>
    </message>
    <message>
        <source>Кнопка меню статуса</source>
        <translation>Status menu button</translation>
    </message>
    <message>
        <source>Кнопка выключения</source>
        <translation>Close button</translation>
    </message>
    <message>
        <source>Кнопка закрытия миранды</source>
        <translation>Button that closes Miranda</translation>
    </message>
    <message>
        <source>Кнопка минимизации</source>
        <translation>Minimize button</translation>
    </message>
    <message>
        <source>Кнопка настройки</source>
        <translation>Options button</translation>
    </message>
    <message>
        <source>Кнопка поиска контакта</source>
        <translation>Find contact button</translation>
    </message>
    <message>
        <source>Кнопка &quot;О программе ...&quot;</source>
        <translation>&quot;About ...&quot; button</translation>
    </message>
    <message>
        <source>Кнопка &quot;О программе...&quot;</source>
        <translation>&quot;About...&quot; button</translation>
    </message>
    <message>
        <source>Кнопка ред. мои данные</source>
        <translation>Edit my details button</translation>
    </message>
    <message>
        <source>Кнопка ред. мои детали</source>
        <translation>Edit my details button</translation>
    </message>
    <message>
        <source>Кнопка вызова DB++</source>
        <translation>DB++ button</translation>
    </message>
    <message>
        <source>Кнопка редактор базы</source>
        <translation>Database editor button</translation>
    </message>
    <message>
        <source>Кнопка OnLine/OffLine</source>
        <translation>OnLine/OffLine button</translation>
    </message>
    <message>
        <source>Кнопка Вкл./Выкл. Группы</source>
        <translation>Groups on/off button</translation>
    </message>
    <message>
        <source>Кнопка Вк./Вык. Группы</source>
        <translation>Groups on/off button</translation>
    </message>
    <message>
        <source>Кнопка Вкл./Выкл. Звук</source>
        <translation>Sound on/off button</translation>
    </message>
    <message>
        <source>Кнопка Вк./Вык. Звук</source>
        <translation>Sound on/off button</translation>
    </message>
    <message>
        <source>Кнопка Вкл./Выкл. PopUp`s</source>
        <translation>PopUps on/off button</translation>
    </message>
    <message>
        <source>Кнопка Вк./Вык. PopUp`s</source>
        <translation>PopUps on/off button</translation>
    </message>
    <message>
        <source>Открытая группа</source>
        <translation>Open group</translation>
    </message>
    <message>
        <source>Пример открытой группы</source>
        <translation>Sample open group</translation>
    </message>
    <message>
        <source>Закрытая группа</source>
        <translation>Closed group</translation>
    </message>
    <message>
        <source>Пример закрытой группы</source>
        <translation>Sample closed group</translation>
    </message>
    <message>
        <source>Открытая суб-группа</source>
        <translation>Open subgroup</translation>
    </message>
    <message>
        <source>Пример открытой суб-группы</source>
        <translation>Sample open subgroup</translation>
    </message>
    <message>
        <source>Закрытая суб-группа</source>
        <translation>Closed subgroup</translation>
    </message>
    <message>
        <source>Пример закрытой суб-группы</source>
        <translation>Sample closed subgroup</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Открыть главное меню</source>
        <translation>Open the main menu</translation>
    </message>
    <message>
        <source>Открыть меню статуса</source>
        <translation>Open the status menu</translation>
    </message>
    <message>
        <source>Открыть окно &quot;Настройки...&quot;</source>
        <translation>Open the &quot;Options...&quot; window</translation>
    </message>
    <message>
        <source>Открыть окно &quot;О программе...&quot;</source>
        <translation>Open the &quot;About...&quot; window</translation>
    </message>
    <message>
        <source>Открыть окно &quot;Редактор базы&quot;</source>
        <translation>Open the &quot;Database editor&quot; window</translation>
    </message>
    <message>
        <source>Открыть окно &quot;Личные данные...&quot;</source>
        <translation>Open the &quot;My details...&quot; window</translation>
    </message>
    <message>
        <source>Открыть окно &quot;Найти и добавить контакты...&quot;</source>
        <translation>Open the &quot;Find and add contacts...&quot; window</translation>
    </message>
    <message>
        <source>Показать/Скрыть отключенных</source>
        <translation>Show/hide offline contacts</translation>
    </message>
    <message>
        <source>Использовать/Отключить группы</source>
        <translation>Use/disable groups</translation>
    </message>
    <message>
        <source>Включить/Отключить звуки</source>
        <translation>Turn sounds on/off</translation>
    </message>
    <message>
        <source>Включить/Выключить всплывающие окна</source>
        <translation>Turn popups on/off</translation>
    </message>
    <message>
        <source>Кнопка</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Кнопка переключатель</source>
        <translation>Switch button</translation>
    </message>
    <message>
        <source>К левому и верхнему краю</source>
        <translation>To the left and top edges</translation>
    </message>
    <message>
        <source>К правому и верхнему краю</source>
        <translation>To the right and top edges</translation>
    </message>
    <message>
        <source>К левому и нижнему краю</source>
        <translation>To the left and bottom edges</translation>
    </message>
    <message>
        <source>К правому и нижнему краю</source>
        <translation>To the right and bottom edges</translation>
    </message>
    <message>
        <source>К центру и верхнему краю</source>
        <translation>To the centre and top edge</translation>
    </message>
    <message>
        <source>К центру и нижнему краю</source>
        <translation>To the centre and bottom edge</translation>
    </message>
</context>
<context>
    <name>ql::PictureImport</name>
    <message>
        <source>файл короче заголовка TGA</source>
        <translation>the file is shorter than a TGA header</translation>
    </message>
    <message>
        <source>TGA типа %1, а Miranda читает только типы 2 и 10 (цветной рисунок без сжатия или со сжатием RLE)</source>
        <translation>it is a TGA of type %1, and Miranda reads only types 2 and 10 (a colour picture, uncompressed or RLE-compressed)</translation>
    </message>
    <message>
        <source>в нём %1 бит на точку, а Miranda читает только 32-битные TGA с прозрачностью</source>
        <translation>it has %1 bits per pixel, and Miranda reads only 32-bit TGA pictures with transparency</translation>
    </message>
</context>
<context>
    <name>ql::PicturePane</name>
    <message>
        <source>Рисунок с направляющими отступов</source>
        <translation>Picture with margin guides</translation>
    </message>
</context>
<context>
    <name>ql::PlacementPanel</name>
    <message>
        <source>Положение и габариты объекта:</source>
        <translation>Object position and size:</translation>
    </message>
    <message>
        <source>Положение по X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Положение по Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Привязка:</source>
        <translation>Anchoring:</translation>
    </message>
    <message>
        <source>Сервисный</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Справка: %1</source>
        <translation>Help: %1</translation>
    </message>
</context>
<context>
    <name>ql::RenamePictureDialog</name>
    <message>
        <source>Переименовать...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Текущие имя файла:</source>
        <translation>Current file name:</translation>
    </message>
    <message>
        <source>Новое имя файла:</source>
        <translation>New file name:</translation>
    </message>
    <message>
        <source>Данный файл уже находится в рабочей папке, при желании вы можете изменить его имя, если вы оставите поле с новым именем пустым, то имя файла не будет изменено.</source>
        <translation>This file is now in the work folder. You can change its name if you like; if you leave the new name empty, the file name stays as it is.</translation>
    </message>
    <message>
        <source>Рабочая папка:</source>
        <translation>Work folder:</translation>
    </message>
    <message>
        <source>Размер файла:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Ширина х Высота:</source>
        <translation>Width x Height:</translation>
    </message>
    <message>
        <source>Не показывать больше этот диалог</source>
        <translation>Do not show this dialog again</translation>
    </message>
    <message>
        <source>Открыть рабочую папку</source>
        <translation>Open the work folder</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Имя «%1» не подходит: нужно имя файла без папок, например logo.png. Файл не переименован.</source>
        <translation>The name &quot;%1&quot; will not do: a file name without folders is needed, for example logo.png. The file was not renamed.</translation>
    </message>
    <message>
        <source>Имя «%1» означает «нет рисунка» и не может быть именем файла. Файл не переименован.</source>
        <translation>The name &quot;%1&quot; means &quot;no picture&quot; and cannot be a file name. The file was not renamed.</translation>
    </message>
    <message>
        <source>Имя «%1» не подходит: %2. Файл не переименован.</source>
        <translation>The name &quot;%1&quot; will not do: %2. The file was not renamed.</translation>
    </message>
    <message>
        <source>Файл не найден!</source>
        <translation>File not found!</translation>
    </message>
</context>
<context>
    <name>ql::SlotsPanel</name>
    <message>
        <source>Не используется</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Обычное</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Графика:</source>
        <translation>Graphics:</translation>
    </message>
    <message>
        <source>Справка: %1 (имена рисунков переключателя)</source>
        <translation>Help: %1 (picture names of a switch)</translation>
    </message>
    <message>
        <source>Справка: %1 (меню элемента)</source>
        <translation>Help: %1 (element menu)</translation>
    </message>
    <message>
        <source>Меню элемента %1</source>
        <translation>Element menu %1</translation>
    </message>
    <message>
        <source>Редактировать</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Наведение</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>Нажатое</source>
        <translation>Pressed</translation>
    </message>
    <message>
        <source>Включено, обычное</source>
        <translation>On, normal</translation>
    </message>
    <message>
        <source>Включено, наведение</source>
        <translation>On, hover</translation>
    </message>
    <message>
        <source>Включено, нажатое</source>
        <translation>On, pressed</translation>
    </message>
    <message>
        <source>Выключено, обычное</source>
        <translation>Off, normal</translation>
    </message>
    <message>
        <source>Выключено, наведение</source>
        <translation>Off, hover</translation>
    </message>
    <message>
        <source>Выключено, нажатое</source>
        <translation>Off, pressed</translation>
    </message>
    <message>
        <source>Выделенное</source>
        <translation>Selected</translation>
    </message>
</context>
</TS>
