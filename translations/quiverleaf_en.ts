<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: quiverleaf-cli КОМАНДА [АРГУМЕНТЫ]
  check ФАЙЛ.msf                       что даст загрузка скина
  roundtrip ФАЙЛ.msf ПАПКА [--lossy]   загрузить скин и сохранить его в ПАПКУ
  render ФАЙЛ.msf КАРТИНКА.png [--size ШxВ]  нарисовать макет 250 x 500
quiverleaf-cli КОМАНДА --help — справка по команде.
</source>
        <translation>Usage: quiverleaf-cli COMMAND [ARGUMENTS]
  check FILE.msf                       what loading the skin gives
  roundtrip FILE.msf FOLDER [--lossy]  load the skin and save it into FOLDER
  render FILE.msf PICTURE.png [--size WxH]  draw the 250 x 500 mock-up
quiverleaf-cli COMMAND --help — help on the command.
</translation>
    </message>
    <message>
        <source>quiverleaf-cli check ФАЙЛ.msf
Печатает, по пункту в строке: name, substyle, author, contact, url, preview, skinfolder,
description (первая строка); margins T L R B (0 — не прочитано); bad-margin КЛЮЧ ТЕКСТ для
отступа, который не число (в margins он 0); object N СТРОКА для каждой
строки таблицы объектов, которую заменит загрузка; fragment N СОСТОЯНИЕ ФАЙЛ X Y Ш В для каждого
фрагмента атласа в них (built-in в конце — рисунок встроен в Miranda); dropped ПРИЧИНА СТРОКА для строк, из
которых ничего не взято (no-rule, missing-glyph, incomplete-button, not-in-catalogue,
unsafe-name, fragment); missing-picture ИМЯ для рисунков, которых нет в папке скина;
kept N — сколько строк сохранение перенесёт без изменений.
Код выхода: 0 — прочитан, 1 — не хватает рисунка, 2 — не удалось прочитать, 4 — неверные аргументы.
</source>
        <translation>quiverleaf-cli check FILE.msf
Prints, one item a line: name, substyle, author, contact, url, preview, skinfolder,
description (first line); margins T L R B (0 — not read); bad-margin KEY TEXT for
a margin that is no number (0 in margins); object N LINE for every
line of the object table that loading replaces; fragment N STATE FILE X Y W H for every
atlas fragment in them (built-in at the end — the picture is built into Miranda); dropped REASON LINE for lines
nothing was taken from (no-rule, missing-glyph, incomplete-button, not-in-catalogue,
unsafe-name, fragment); missing-picture NAME for pictures missing from the skin&apos;s folder;
kept N — how many lines a save carries over unchanged.
Exit status: 0 — read, 1 — a picture is missing, 2 — could not read, 4 — wrong arguments.
</translation>
    </message>
    <message>
        <source>quiverleaf-cli roundtrip ФАЙЛ.msf ПАПКА [--lossy]
Загружает скин, как программа, и сохраняет его в ПАПКУ как изменённый скин вместе с папкой
рисунков; печатает путь записанного файла. Существующий файл скина не заменяется.
Строки с символами, которых нет в windows-1251, перечисляются в stderr (line N: characters X
not in windows-1251), и ничего не записывается; с --lossy такие символы записываются как «?».
Код выхода: 0 — сохранён, 2 — не удалось прочитать, 3 — не удалось сохранить, 4 — неверные аргументы.
</source>
        <translation>quiverleaf-cli roundtrip FILE.msf FOLDER [--lossy]
Loads the skin as the program does and saves it into FOLDER as a modified skin with its
picture folder; prints the path of the written file. An existing skin file is never replaced.
Lines with characters windows-1251 lacks are listed on stderr (line N: characters X
not in windows-1251), and nothing is written; with --lossy such characters are written as &quot;?&quot;.
Exit status: 0 — saved, 2 — could not read, 3 — could not save, 4 — wrong arguments.
</translation>
    </message>
    <message>
        <source>quiverleaf-cli render ФАЙЛ.msf КАРТИНКА.png [--size ШxВ]
Рисует макет 250 x 500 загруженного скина, как его показывает страница дизайна, в PNG;
с --size — в размер Ш x В (148x270 — размер картинки предпросмотра).
Код выхода: 0 — нарисован, 1 — не хватает рисунка, 2 — не удалось прочитать,
3 — не удалось записать картинку, 4 — неверные аргументы.
</source>
        <translation>quiverleaf-cli render FILE.msf PICTURE.png [--size WxH]
Draws the 250 x 500 mock-up of the loaded skin, as the design page shows it, into a PNG;
with --size — at the size W x H (148x270 is the size of the preview picture).
Exit status: 0 — drawn, 1 — a picture is missing, 2 — could not read,
3 — could not write the picture, 4 — wrong arguments.
</translation>
    </message>
    <message>
        <source>Недопустимое имя папки с ресурсами скина: %1</source>
        <translation>Invalid name of the skin&apos;s picture folder: %1</translation>
    </message>
    <message>
        <source>Папка с ресурсами скина — ссылка или особый файл, рисунки не берутся: %1</source>
        <translation>The skin&apos;s picture folder is a link or a special file; no pictures are taken from it: %1</translation>
    </message>
    <message>
        <source>Папка с ресурсами не была найдена: %1</source>
        <translation>The picture folder was not found: %1</translation>
    </message>
    <message>
        <source>check ждёт один файл скина; см. quiverleaf-cli check --help</source>
        <translation>check takes one skin file; see quiverleaf-cli check --help</translation>
    </message>
    <message>
        <source>roundtrip ждёт файл скина и папку; см. quiverleaf-cli roundtrip --help</source>
        <translation>roundtrip takes a skin file and a folder; see quiverleaf-cli roundtrip --help</translation>
    </message>
    <message>
        <source>Файл скина уже есть, он не заменяется: %1</source>
        <translation>The skin file already exists and is not replaced: %1</translation>
    </message>
    <message>
        <source>Нет такой папки: %1</source>
        <translation>No such folder: %1</translation>
    </message>
    <message>
        <source>Сохранение заменило бы рисунки другого скина %1: %2</source>
        <translation>Saving would replace the pictures of another skin %1: %2</translation>
    </message>
    <message>
        <source>--size ждёт ШИРИНАxВЫСОТА, например 148x270</source>
        <translation>--size takes WIDTHxHEIGHT, for example 148x270</translation>
    </message>
    <message>
        <source>render ждёт файл скина и файл картинки; см. quiverleaf-cli render --help</source>
        <translation>render takes a skin file and a picture file; see quiverleaf-cli render --help</translation>
    </message>
    <message>
        <source>Не удалось создать временную папку</source>
        <translation>Could not create a temporary folder</translation>
    </message>
    <message>
        <source>Не удалось записать картинку: %1</source>
        <translation>Could not write the picture: %1</translation>
    </message>
    <message>
        <source>неизвестная команда &quot;%1&quot;; см. quiverleaf-cli --help</source>
        <translation>unknown command &quot;%1&quot;; see quiverleaf-cli --help</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>Неизвестная ошибка.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>это не файл, а папка или особый файл</source>
        <translation>it is not a file but a folder or a special file</translation>
    </message>
    <message>
        <source>нет прав на чтение</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>нет места на диске</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>на его месте или на пути к нему папка, ссылка или особый файл</source>
        <translation>a folder, link or special file is in its place or on the way to it</translation>
    </message>
    <message>
        <source>такое имя уже занято</source>
        <translation>the name is already taken</translation>
    </message>
    <message>
        <source>папка или файл не найдены</source>
        <translation>folder or file not found</translation>
    </message>
    <message>
        <source>ошибка чтения или записи на диске</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>имя начинается или кончается пробелом, а при чтении скина пробелы по краям отбрасываются</source>
        <translation>the name starts or ends with a blank, and blanks at either end are dropped when the skin is read</translation>
    </message>
    <message>
        <source>символа «%1» нет в кодировке windows-1251, в которой записывается файл скина</source>
        <translation>the character “%1” is not in windows-1251, the encoding the skin file is written in</translation>
    </message>
    <message>
        <source>в имени есть запятая «,», а запятая разделяет поля строки скина</source>
        <translation>the name has a comma “,”, and commas separate the fields of a skin line</translation>
    </message>
    <message>
        <source>в имени есть символ «|», которого не бывает в именах файлов Windows</source>
        <translation>the name has the character “|”, which Windows file names never have</translation>
    </message>
    <message>
        <source>Ошибка чтения изображения!</source>
        <translation>Could not read the picture!</translation>
    </message>
    <message>
        <source>Справка: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл &quot;%1&quot;: %2.</source>
        <translation>Cannot open the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удалось сохранить копию рисунка &quot;%1&quot; для отмены: %2. Рисунок не изменён.</source>
        <translation>Could not keep a copy of the picture &quot;%1&quot; for undo: %2. The picture is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось сохранить копию рисунка &quot;%1&quot; для повтора: %2.</source>
        <translation>Could not keep a copy of the picture &quot;%1&quot; for redo: %2.</translation>
    </message>
    <message>
        <source>Недопустимое имя скина: &quot;%1&quot;.
Имя становится частью пути, поэтому в нём не должно быть символов &quot;/&quot; и &quot;\&quot; и имени диска, и оно не может быть &quot;.&quot; или &quot;..&quot;.</source>
        <translation>Invalid skin name: &quot;%1&quot;.
The name becomes part of a path, so it must not contain &quot;/&quot;, &quot;\&quot; or a drive name, and it cannot be &quot;.&quot; or &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Недопустимое имя папки с ресурсами скина: &quot;%1&quot;.
Имя становится частью пути, поэтому в нём не должно быть символов &quot;/&quot; и &quot;\&quot; и имени диска, и оно не может быть &quot;.&quot; или &quot;..&quot;.</source>
        <translation>Invalid name of the skin&apos;s picture folder: &quot;%1&quot;.
The name becomes part of a path, so it must not contain &quot;/&quot;, &quot;\&quot; or a drive name, and it cannot be &quot;.&quot; or &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Недопустимое имя изображения для пред. просмотра: &quot;%1&quot;.
Имя становится частью пути, поэтому в нём не должно быть символов &quot;/&quot; и &quot;\&quot; и имени диска, и оно не может быть &quot;.&quot; или &quot;..&quot;.</source>
        <translation>Invalid name of the preview picture: &quot;%1&quot;.
The name becomes part of a path, so it must not contain &quot;/&quot;, &quot;\&quot; or a drive name, and it cannot be &quot;.&quot; or &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Недопустимое имя папки с ресурсами скина: &quot;%1&quot;.
В файле скина оно не сохранится как есть: %2.</source>
        <translation>Invalid name of the skin&apos;s picture folder: &quot;%1&quot;.
The skin file would not keep it as it is: %2.</translation>
    </message>
    <message>
        <source>Не выбрана папка для сохранения скина.
Выберите папку в дереве папок и нажмите &quot;Сохранить скин…&quot; ещё раз.</source>
        <translation>No folder is chosen to save the skin in.
Choose a folder in the folder tree and click &quot;Save skin…&quot; again.</translation>
    </message>
    <message>
        <source>Не указано имя скина. Введите имя, под которым сохранить скин.</source>
        <translation>No skin name is given. Enter the name to save the skin under.</translation>
    </message>
    <message>
        <source>Файл скина не найден: %1</source>
        <translation>Skin file not found: %1</translation>
    </message>
    <message>
        <source>Скин нельзя сохранить в рабочую папку программы &quot;%1&quot; или внутрь неё: при очистке рабочей папки он был бы потерян.
Выберите другую папку для сохранения скина.</source>
        <translation>The skin cannot be saved in the program&apos;s work folder &quot;%1&quot; or inside it: it would be lost when the work folder is cleared.
Choose another folder to save the skin in.</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; не найдена и не создана. Скин не сохранён.</source>
        <translation>The folder &quot;%1&quot; was not found and could not be created. The skin was not saved.</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; не найдена. Скин не сохранён.</source>
        <translation>The folder &quot;%1&quot; was not found. The skin was not saved.</translation>
    </message>
    <message>
        <source>Папка скина &quot;%1&quot; — ссылка или не папка; программа не пишет через неё. Скин не сохранён, ничего не изменено.</source>
        <translation>The skin&apos;s folder &quot;%1&quot; is a link or not a folder; the program does not write through it. The skin was not saved, nothing was changed.</translation>
    </message>
    <message>
        <source>Файл скина &quot;%1&quot; — ссылка, папка или особый файл; программа его не заменяет. Скин не сохранён, ничего не изменено.</source>
        <translation>The skin file &quot;%1&quot; is a link, a folder or a special file; the program does not replace it. The skin was not saved, nothing was changed.</translation>
    </message>
    <message>
        <source>В папке скина &quot;%1&quot; нет рисунков, которые называет скин: %2.
Скин не сохранён, ничего не изменено.</source>
        <translation>The skin&apos;s folder &quot;%1&quot; lacks pictures the skin names: %2.
The skin was not saved, nothing was changed.</translation>
    </message>
    <message>
        <source>Не удалось сохранить скин: &quot;%1&quot; — %2.
Скин не сохранён; файлы в папке &quot;%3&quot; остались как были.</source>
        <translation>Could not save the skin: &quot;%1&quot; — %2.
The skin was not saved; the files in the folder &quot;%3&quot; are as they were.</translation>
    </message>
    <message>
        <source>Не удалось сохранить скин: &quot;%1&quot; — %2.
Скин не сохранён. Не удалось вернуть на место старые рисунки: %3; они лежат в папке &quot;%4&quot; и будут возвращены при следующем сохранении или загрузке.</source>
        <translation>Could not save the skin: &quot;%1&quot; — %2.
The skin was not saved. Could not put back the old pictures: %3; they are in the folder &quot;%4&quot; and will be put back at the next save or load.</translation>
    </message>
</context>
<context>
    <name>SkinLoadTexts</name>
    <message>
        <source>«включена»</source>
        <translation>“on”</translation>
    </message>
    <message>
        <source>«включена, под мышью»</source>
        <translation>“on, hovered”</translation>
    </message>
    <message>
        <source>«включена, нажата»</source>
        <translation>“on, pressed”</translation>
    </message>
    <message>
        <source>«выключена»</source>
        <translation>“off”</translation>
    </message>
    <message>
        <source>«выключена, под мышью»</source>
        <translation>“off, hovered”</translation>
    </message>
    <message>
        <source>«выключена, нажата»</source>
        <translation>“off, pressed”</translation>
    </message>
    <message>
        <source>При загрузке скина: %1
<byte value="xd"/>
<byte value="xd"/>Папка с ресурсами не была найдена!
<byte value="xd"/>Описание папки ресурсов в скине:
<byte value="xd"/>%2</source>
        <translation>While loading the skin: %1
<byte value="xd"/>
<byte value="xd"/>The picture folder was not found!
<byte value="xd"/>The skin describes its picture folder as:
<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>в программе нет объекта для такой строки: она сохранится в скине без изменений, править её можно в самом файле скина</source>
        <translation>the program has no object for such a line: it is kept unchanged in the saved skin; edit it in the skin file itself</translation>
    </message>
    <message>
        <source>нет глифа, который называет строка</source>
        <translation>no glyph of the name the line gives</translation>
    </message>
    <message>
        <source>неполная кнопка</source>
        <translation>incomplete button</translation>
    </message>
    <message>
        <source>не объект программы</source>
        <translation>not an object of the program</translation>
    </message>
    <message>
        <source>небезопасное имя файла</source>
        <translation>unsafe file name</translation>
    </message>
    <message>
        <source>фрагменты атласа с отрицательными координатами или размером</source>
        <translation>atlas fragments with negative coordinates or size</translation>
    </message>
    <message>
        <source>глиф, который ничего не рисует (Skip, None)</source>
        <translation>a glyph that draws nothing (Skip, None)</translation>
    </message>
    <message>
        <source>правило, до которого Miranda не доходит: объект уже задан правилом выше</source>
        <translation>a rule Miranda never reaches: a rule above already gives the object</translation>
    </message>
    <message>
        <source>глиф, вместо которого взят другой глиф того же объекта</source>
        <translation>a glyph replaced by another glyph of the same object</translation>
    </message>
    <message>
        <source>правило, вместо которого Miranda берёт более позднюю строку с тем же номером</source>
        <translation>a rule Miranda replaces with a later line of the same number</translation>
    </message>
    <message>
        <source>Строк файла, из которых ничего не взято: %1. Причины:</source>
        <translation>File lines nothing was taken from: %1. Reasons:</translation>
    </message>
    <message>
        <source>
  — %1: %2</source>
        <translation>
  — %1: %2</translation>
    </message>
    <message>
        <source>
При сохранении такие строки переносятся в файл скина без изменений, если программа не пишет строку с тем же именем.</source>
        <translation>
When saving, such lines are carried into the skin file unchanged unless the program writes a line of the same name.</translation>
    </message>
    <message>
        <source>Рисунок %1 встроен в Miranda: в папке скина его нет, на макете его фрагменты заштрихованы. Строки с ним сохраняются как есть.</source>
        <translation>The picture %1 is built into Miranda: it is not in the skin&apos;s folder, and its fragments are hatched on the mock-up. The lines naming it are saved as they are.</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Сохранение скина успешно завершено, хотели бы Вы добавить изображение для пред. просмотра?</source>
        <translation>The skin was saved. Would you like to add a preview picture?</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Сохранение модифицированного скина успешно завершено, он уже имеет изображение для пред. просмотра, хоти просмотреть/заменить его?</source>
        <translation>The modified skin was saved. It already has a preview picture; would you like to view or replace it?</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Сохранение модифицированного скина успешно завершено, хотели бы Вы добавить изображение для пред. просмотра?</source>
        <translation>The modified skin was saved. Would you like to add a preview picture?</translation>
    </message>
    <message>
        <source>«%1»: нет картинок для состояний %2; они показаны пустыми.</source>
        <translation>«%1»: no pictures for the states %2; they are shown empty.</translation>
    </message>
</context>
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
    <name>ql::DesignPage</name>
    <message>
        <source>Картинка &quot;%1&quot; лежит не в рабочей папке скина: редактор не запущен.</source>
        <translation>The picture &quot;%1&quot; is not in the skin&apos;s work folder: the editor was not started.</translation>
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
    <name>ql::FileListModel</name>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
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
        <source>Эти рисунки в папке &quot;%1&quot; изменены после загрузки скина, вероятно другой программой:
%2
Сохранение заменит их рисунками программы. Заменить их?</source>
        <translation>These pictures in the folder &quot;%1&quot; changed after the skin was loaded, probably in another program:
%2
Saving replaces them with the program&apos;s pictures. Replace them?</translation>
    </message>
    <message>
        <source>Прерванное сохранение скина &quot;%1&quot; не удалось отменить полностью: старые рисунки %2 остались в скрытой папке сохранения %3.</source>
        <translation>An interrupted save of the skin &quot;%1&quot; could not be undone completely: the old pictures %2 stay in the hidden save folder %3.</translation>
    </message>
    <message>
        <source>Прерванное сохранение скина &quot;%1&quot; было завершено: новый скин уже был на месте.</source>
        <translation>An interrupted save of the skin &quot;%1&quot; was finished: the new skin was already in place.</translation>
    </message>
    <message>
        <source>Прерванное сохранение скина &quot;%1&quot; отменено: скин и его рисунки остались прежними.</source>
        <translation>An interrupted save of the skin &quot;%1&quot; was undone: the skin and its pictures are as they were.</translation>
    </message>
    <message>
        <source>В папке скина идёт сохранение скина &quot;%1&quot; другой копией программы (%2): программа его не трогает.</source>
        <translation>Another copy of the program is saving the skin &quot;%1&quot; in the skin&apos;s folder (%2): it is left alone.</translation>
    </message>
    <message>
        <source>Папка %1 похожа на папку сохранения, но программа не может доказать, что сделала её сама: она оставлена как есть, ничего в ней не тронуто.</source>
        <translation>The folder %1 looks like a save folder, but the program cannot prove it made it: it is left as it is, nothing in it is touched.</translation>
    </message>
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
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Отступ %1 в файле %2 не число («%3»): оставлено значение по умолчанию.</source>
        <translation>The margin %1 in the file %2 is not a number («%3»): the default value was kept.</translation>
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
    <message>
        <source>Рисунок «%1» использует сам скин, изображение для пред. просмотра не может его заменить. Выберите изображение с другим именем.</source>
        <translation>The skin itself uses the picture «%1»: a preview picture cannot replace it. Choose a picture with another name.</translation>
    </message>
    <message>
        <source>В папке скина уже есть файл «%1». Заменить его выбранным изображением?</source>
        <translation>The skin folder already has a file «%1». Replace it with the chosen picture?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Имя «%1» тем временем занял другой файл. Ничего не изменено.</source>
        <translation>Another file has taken the name «%1» in the meantime. Nothing was changed.</translation>
    </message>
    <message>
        <source>Не удалось скопировать изображение в папку скина как «%1». Изображение для пред. просмотра не добавлено, скин не изменён.</source>
        <translation>The picture could not be copied into the skin folder as «%1». No preview picture was added; the skin is unchanged.</translation>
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
