<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>ql::AboutDialog</name>
    <message>
        <source>QVL 0.7.1 Beta

 Вторая публичная версия.

Изменения:

        Кардинальные изменения интерфейса программы.
        Кардинальные улучшения в работе программы.
        Теперь поддерживаются 4 метода растяжения изображений:
                        1.StretchBoth
                        2.TileHorz
                        3.TileVert
                        4.TileBoth
                и 1 метод цветовой заливки: Solid.

Добавлено:

        Визуальный индикатор загрузки скина.
        Визуальный просмотр элементов объектов.
        Возможность привязки объекта к центру.
        Возможность работы с параметрами каждого элемента объекта.
        Возможность работы с элементом Selected.
        Возможность работы с элементом EventArea.
        Возможность работы с элементом Background.
        Возможность изменять прозрачность для любого элемента
        любого объекта.
        Возможность сплошной заливки цветом элемента.

Исправления:

        Проблемы связанные с Unicode (Не тестировалось).
        Параметр кнопок - сервисный вызов.
        Проблемы с кнопками: &quot;DB++&quot; и &quot;О программе...&quot;
        Большое количество ошибок загрузки скина.
        Большое количество ошибок сохранения скина.
        Ошибки из-за неправильного создания элементов.
        Проблемы с неправильной прорисовкой элементов
        программы при определенных визуальных стилях ОС.
        Рабочую папку теперь можно изменять. =)
        Все проблемы возникавшие с изменением пространства
        списка контактов.
        Проблема не визуальной потери фокуса у компонента.

Удалено:

        Возможность редактировать объект контакт и всё, что с ним
        связано (будет реализовано в будущей версии).

*************************************************************

QVL 0.6.4 Beta

 Первая публичная версия.
 Реализованы основные функции.</source>
        <translation>QVL 0.7.1 Beta

 The second public version.

Changes:

        A thorough rework of the program&apos;s interface.
        A thorough improvement of how the program works.
        Four ways of stretching pictures are now supported:
                        1.StretchBoth
                        2.TileHorz
                        3.TileVert
                        4.TileBoth
                and one way of filling with colour: Solid.

Added:

        A visual indicator of skin loading.
        A visual view of objects&apos; elements.
        Objects can be anchored to the centre.
        Each element of an object can be worked with.
        The Selected element can be worked with.
        The EventArea element can be worked with.
        The Background element can be worked with.
        The transparency of any element of any object
        can be changed.
        An element can be filled with a solid colour.

Fixed:

        Problems with Unicode (not tested).
        The buttons&apos; parameter - service call.
        Problems with the buttons &quot;DB++&quot; and &quot;About...&quot;
        Many skin loading errors.
        Many skin saving errors.
        Errors from elements created the wrong way.
        Elements of the program drawn the wrong way
        with some visual styles of the OS.
        The work folder can now be changed. =)
        All problems with changing the space
        of the contact list.
        A component losing focus without showing it.

Removed:

        Editing the contact object and everything about it
        (coming in a future version).

*************************************************************

QVL 0.6.4 Beta

 The first public version.
 The main functions are in place.</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Автор программы:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Команда Quiverleaf</source>
        <translation>The Quiverleaf team</translation>
    </message>
    <message>
        <source>Группа тестеров:</source>
        <translation>Testers:</translation>
    </message>
    <message>
        <source>Отдельное СПАСИБО за помощь:</source>
        <translation>Special THANKS for their help:</translation>
    </message>
    <message>
        <source>Авторам скинов для Miranda IM,

а также всем тем людям которые принимали участие в поиске ошибок и недочётов.</source>
        <translation>To the skin authors of Miranda IM,

and to everyone who helped find bugs and rough edges.</translation>
    </message>
    <message>
        <source>История изменений</source>
        <translation>Change history</translation>
    </message>
    <message>
        <source>Добровальная финансовая поддержка проекта QVL:</source>
        <translation>Voluntary financial support of the QVL project:</translation>
    </message>
    <message>
        <source>Как поддержать проект, рассказано на его странице. Щёлкните картинку, чтобы открыть страницу в браузере:

</source>
        <translation>The project page tells how to support the project. Click the picture to open the page in your browser:

</translation>
    </message>
    <message>
        <source>Участники проекта...</source>
        <translation>Project members...</translation>
    </message>
    <message>
        <source>История изменений ...</source>
        <translation>Change history ...</translation>
    </message>
    <message>
        <source>Поддержка ...</source>
        <translation>Support ...</translation>
    </message>
</context>
<context>
    <name>ql::DescriptionPage</name>
    <message>
        <source>Имя скина:</source>
        <translation>Skin name:</translation>
    </message>
    <message>
        <source>Стиль:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Автор:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Имя папки с ресурсами скина:</source>
        <translation>Name of the skin&apos;s resource folder:</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Стандартная рабочая папка (Qvl Folder\WorkDir)</source>
        <translation>Standard work folder (Qvl Folder\WorkDir)</translation>
    </message>
    <message>
        <source>Автор(ы):       </source>
        <translation>Author(s):      </translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Пример информационного окна</source>
        <translation>Sample information window</translation>
    </message>
    <message>
        <source>Техническая информация скина:</source>
        <translation>Technical information of the skin:</translation>
    </message>
    <message>
        <source>Рабочая папка:</source>
        <translation>Work folder:</translation>
    </message>
    <message>
        <source>Эта папка будет служить буфером для элементов скина.</source>
        <translation>This folder serves as a buffer for the skin&apos;s elements.</translation>
    </message>
    <message>
        <source>Открыть Рабочую папку …</source>
        <translation>Open the work folder …</translation>
    </message>
    <message>
        <source>Произвести сброс текущих настроек Рабочей папки…</source>
        <translation>Reset the work folder settings…</translation>
    </message>
    <message>
        <source>Изменить Рабочую папку …</source>
        <translation>Change the work folder …</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ! ПРИ РАБОТЕ С ПРОГРАММОЙ РАБОЧАЯ ПАПКА БУДЕТ ПЕРЕОДИЧЕСКИ ОЧИЩАТЬСЯ (ПЕРЕСОЗДАВАТЬСЯ) ПОЛНОСТЬЮ!</source>
        <translation>WARNING! WHILE THE PROGRAM RUNS, THE WORK FOLDER IS EMPTIED (MADE AGAIN) COMPLETELY FROM TIME TO TIME!</translation>
    </message>
    <message>
        <source>Строка описания «%1» начинается с «[»: Miranda прочтёт её как начало нового раздела. Измените строку.</source>
        <translation>The description line &quot;%1&quot; starts with &quot;[&quot;: Miranda will read it as the start of a new section. Change the line.</translation>
    </message>
    <message>
        <source>Строка описания «%1» начинается с ключа «%2=»: Miranda прочтёт её как этот ключ, а не как описание. Измените строку.</source>
        <translation>The description line &quot;%1&quot; starts with the key &quot;%2=&quot;: Miranda will read it as that key, not as description. Change the line.</translation>
    </message>
</context>
<context>
    <name>ql::LoadProgressDialog</name>
    <message>
        <source>Пожалуйста подождите, выполняется загрузка …</source>
        <translation>Please wait, loading …</translation>
    </message>
    <message>
        <source>Текущий элемент:</source>
        <translation>Current element:</translation>
    </message>
    <message>
        <source>Общий ход выполнения операции:</source>
        <translation>Overall progress:</translation>
    </message>
</context>
<context>
    <name>ql::MainWindow</name>
    <message>
        <source>правка поля «%1»</source>
        <translation>editing the field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>правка %1</source>
        <translation>editing %1</translation>
    </message>
    <message>
        <source>графические параметры %1</source>
        <translation>graphics of %1</translation>
    </message>
    <message>
        <source>включение %1</source>
        <translation>adding %1</translation>
    </message>
    <message>
        <source>исключение %1</source>
        <translation>removing %1</translation>
    </message>
    <message>
        <source>имя %1</source>
        <translation>name of %1</translation>
    </message>
    <message>
        <source>подсказка %1</source>
        <translation>hint of %1</translation>
    </message>
    <message>
        <source>привязка %1</source>
        <translation>anchoring of %1</translation>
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
        <source>сброс рисунка %1</source>
        <translation>resetting the picture of %1</translation>
    </message>
    <message>
        <source>изменение отступов</source>
        <translation>changing the margins</translation>
    </message>
    <message>
        <source>Добро пожаловать в Quiverleaf!</source>
        <translation>Welcome to Quiverleaf!</translation>
    </message>
    <message>
        <source>Пошаговый мастер поможет Вам создать в визуальном режиме
полноценный скин для Miranda IM (CLModern)


Для создания нового скина нажмите кнопку &quot;Создать!&quot;...

Для редактирования уже созданного скина нажмите кнопку &quot;Загрузить!&quot;...</source>
        <translation>This step-by-step wizard helps you build, visually,
a complete skin for Miranda IM (CLModern)


To create a new skin, press the &quot;Create!&quot; button...

To edit an existing skin, press the &quot;Load!&quot; button...</translation>
    </message>
    <message>
        <source>Недавние скины:</source>
        <translation>Recent skins:</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Создать!</source>
        <translation>Create!</translation>
    </message>
    <message>
        <source>Перейти к предыдущему шагу создания скина…</source>
        <translation>Go to the previous step…</translation>
    </message>
    <message>
        <source>Загрузить!</source>
        <translation>Load!</translation>
    </message>
    <message>
        <source>Перейти к следующему шагу создания скина…</source>
        <translation>Go to the next step…</translation>
    </message>
    <message>
        <source>Сохранить скин…</source>
        <translation>Save the skin…</translation>
    </message>
    <message>
        <source>Выход из программы.</source>
        <translation>Exit the program.</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The undo and redo buttons&apos; hint: &quot;Undo: moving BTNClose&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Этап: Создания / загрузки скина ...</source>
        <translation>Step: Create / load a skin ...</translation>
    </message>
    <message>
        <source>Этап: Описания ...</source>
        <translation>Step: Description ...</translation>
    </message>
    <message>
        <source>Этап: Создания дизайна ...</source>
        <translation>Step: Design ...</translation>
    </message>
    <message>
        <source>Этап: Сохранения скина ...</source>
        <translation>Step: Save the skin ...</translation>
    </message>
    <message>
        <source>Файл скина не найден: %1</source>
        <translation>Skin file not found: %1</translation>
    </message>
    <message>
        <source>Недавний скин %1</source>
        <translation>Recent skin %1</translation>
    </message>
    <message>
        <source> и ещё: %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>В папке рисунков скина нет рисунков, которые он называет: %1.
Сохранить скин без них?</source>
        <translation>The skin&apos;s picture folder lacks pictures the skin names: %1.
Save the skin without them?</translation>
    </message>
    <message>
        <source>В файле скина есть символы, которых нет в кодировке windows-1251; они будут записаны как «?»:</source>
        <translation>The skin file has characters that the windows-1251 encoding lacks; they will be written as &quot;?&quot;:</translation>
    </message>
    <message>
        <source>
 строка %1: «%2» — %3</source>
        <translation>
 line %1: &quot;%2&quot; — %3</translation>
    </message>
    <message>
        <source>
 и ещё строк: %1</source>
        <translation>
 and %1 more lines</translation>
    </message>
    <message>
        <source>
Сохранить так?</source>
        <translation>
Save anyway?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файл скина &quot;%1&quot; уже есть. Заменить его?</source>
        <translation>The skin file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>В папке &quot;%1&quot; есть другой скин с той же папкой рисунков. Сохранение заменит рисунки, которые он использует:
%2
Заменить их?</source>
        <translation>The folder &quot;%1&quot; holds another skin with the same picture folder. Saving will replace pictures it uses:
%2
Replace them?</translation>
    </message>
    <message>
        <source>Изменения скина не сохранены. Выйти из программы без сохранения?</source>
        <translation>The skin has unsaved changes. Exit without saving?</translation>
    </message>
    <message>
        <source>Выйти</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Остаться</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Файл не является файлом скина (*.msf): %1</source>
        <translation>The file is not a skin file (*.msf): %1</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>При загрузке скина: %1

Папка с ресурсами скина &quot;%2&quot; — ссылка или особый файл. Программа не берёт рисунки через ссылки: так чужой скин мог бы унести ваши файлы. Скин не загружен, ничего не изменено.</source>
        <translation>While loading the skin: %1

The skin&apos;s resource folder &quot;%2&quot; is a link or a special file. The program takes no pictures through links: that way someone else&apos;s skin could carry off your files. The skin was not loaded; nothing was changed.</translation>
    </message>
    <message>
        <source>Подготовка к загрузке...</source>
        <translation>Getting ready to load...</translation>
    </message>
    <message>
        <source>Загрузка основных элементов окна…</source>
        <translation>Loading the window&apos;s main elements…</translation>
    </message>
    <message>
        <source>Загрузка кнопок…</source>
        <translation>Loading the buttons…</translation>
    </message>
    <message>
        <source>Загрузка завершена!</source>
        <translation>Loading finished!</translation>
    </message>
    <message>
        <source>В файле скина нет ни одного объекта, который программа умеет показывать (например, скин рисует всё фрагментами атласа .tga). Страница дизайна пуста; объекты можно добавить заново.</source>
        <translation>The skin file has no object the program can show (for example, the skin draws everything from fragments of a .tga atlas). The design page is empty; you can add the objects again.</translation>
    </message>
    <message>
        <source>Не взят из папки скина (ссылка, особый файл или нечитаемый файл): %1</source>
        <translation>Not taken from the skin&apos;s folder (a link, a special file or an unreadable file): %1</translation>
    </message>
    <message>
        <source>Загрузка скина</source>
        <translation>Loading the skin</translation>
    </message>
    <message>
        <source>При загрузке скина замечено:

%1</source>
        <translation>Noticed while loading the skin:

%1</translation>
    </message>
    <message>
        <source>Построение объектов...</source>
        <translation>Building the objects...</translation>
    </message>
</context>
<context>
    <name>ql::PreviewPictureDialog</name>
    <message>
        <source>Добавление пред. просмотра</source>
        <translation>Adding a preview</translation>
    </message>
    <message>
        <source>Изображение для пред. просмотра</source>
        <translation>Preview picture</translation>
    </message>
    <message>
        <source>Информация о скине:</source>
        <translation>Skin information:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Изображение для пред. просмотра должно быть размером 148х270</source>
        <translation>The preview picture must be 148x270 in size</translation>
    </message>
    <message>
        <source>Снимок макета</source>
        <translation>Mock-up snapshot</translation>
    </message>
    <message>
        <source>Сделать изображение для пред. просмотра из макета окна скина (148х270); оно сохраняется в рабочую папку скина</source>
        <translation>Make the preview picture from the mock-up of the skin&apos;s window (148x270); it is saved in the skin&apos;s work folder</translation>
    </message>
    <message>
        <source>Выбрать изображение…</source>
        <translation>Choose a picture…</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Не удалось записать снимок макета: %1</source>
        <translation>Could not write the mock-up snapshot: %1</translation>
    </message>
    <message>
        <source>Ошибка чтения изображения!</source>
        <translation>Error reading the picture!</translation>
    </message>
</context>
<context>
    <name>ql::SavePage</name>
    <message>
        <source>Папка для сохранения скина:</source>
        <translation>Folder to save the skin in:</translation>
    </message>
    <message>
        <source>Выберите папку в дереве или введите её путь</source>
        <translation>Pick a folder in the tree or type its path</translation>
    </message>
    <message>
        <source>Новая папка</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Создать папку в папке, выбранной в дереве</source>
        <translation>Create a folder in the folder selected in the tree</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; не найдена.
Введите путь существующей папки или выберите её в дереве папок.</source>
        <translation>Folder &quot;%1&quot; not found.
Type the path of an existing folder or pick it in the folder tree.</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; не найдена.
Введите полный путь папки или выберите её в дереве папок.</source>
        <translation>Folder &quot;%1&quot; not found.
Type the folder&apos;s full path or pick it in the folder tree.</translation>
    </message>
    <message>
        <source>Сохранение скина</source>
        <translation>Saving the skin</translation>
    </message>
    <message>
        <source>Папки &quot;%1&quot; нет. Создать её и сохранить скин в неё?</source>
        <translation>Folder &quot;%1&quot; does not exist. Create it and save the skin there?</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не удалось создать папку &quot;%1&quot;.
Проверьте путь и права на запись.</source>
        <translation>Could not create folder &quot;%1&quot;.
Check the path and the write permissions.</translation>
    </message>
    <message>
        <source>Не выбрана папка, в которой создать новую.
Выберите её в дереве папок.</source>
        <translation>No folder is selected to create the new one in.
Pick it in the folder tree.</translation>
    </message>
    <message>
        <source>Имя новой папки:</source>
        <translation>Name of the new folder:</translation>
    </message>
    <message>
        <source>Недопустимое имя папки: &quot;%1&quot;.
В имени не должно быть символов &quot;/&quot; и &quot;\&quot; и имени диска, и оно не может быть пустым, &quot;.&quot; или &quot;..&quot;.</source>
        <translation>Invalid folder name: &quot;%1&quot;.
The name must not contain &quot;/&quot;, &quot;\&quot; or a drive name, and it cannot be empty, &quot;.&quot; or &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Такое имя уже занято: &quot;%1&quot;.
Введите другое имя папки.</source>
        <translation>This name is already taken: &quot;%1&quot;.
Type another folder name.</translation>
    </message>
    <message>
        <source>Не удалось создать папку &quot;%1&quot;.
Проверьте права на запись в &quot;%2&quot;.</source>
        <translation>Could not create folder &quot;%1&quot;.
Check the write permissions in &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ql::SettingsDialog</name>
    <message>
        <source>Исполняемые файлы Windows (*.exe)</source>
        <translation>Windows executables (*.exe)</translation>
    </message>
    <message>
        <source>Исполняемые файлы (*)</source>
        <translation>Executables (*)</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Редактор графики:</source>
        <translation>Picture editor:</translation>
    </message>
    <message>
        <source>Стандартный редактор графики</source>
        <translation>Standard picture editor</translation>
    </message>
    <message>
        <source>Выбор редактора графики:</source>
        <translation>Choose the picture editor:</translation>
    </message>
    <message>
        <source>Показывать диалог свойств после выбора файла</source>
        <translation>Show the properties dialog after a file is chosen</translation>
    </message>
    <message>
        <source>Рисовать значки открытых и закрытых групп</source>
        <translation>Draw the icons of open and closed groups</translation>
    </message>
    <message>
        <source>Представлять визуально компонент &quot;выделенный объект&quot; как контакт (Прорисовка значков)</source>
        <translation>Show the &quot;selected object&quot; component as a contact (draw the icons)</translation>
    </message>
    <message>
        <source>Оформление:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Язык:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Стандартный редактор системы</source>
        <translation>The system&apos;s standard editor</translation>
    </message>
</context>
<context>
    <name>ql::WorkFolder</name>
    <message>
        <source>Рабочая папка &quot;%1&quot; не папка, а ссылка или особый файл; с ней программа не работает.
Удалите или переименуйте её.</source>
        <translation>The work folder &quot;%1&quot; is not a folder but a link or a special file; the program does not work with it.
Delete or rename it.</translation>
    </message>
</context>
</TS>
