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
    <message>
        <source>Неизвестная ошибка.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Справка: %1</source>
        <translation>Help: %1</translation>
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
        <source>Кнопка %1: нет картинок для состояний %2; они показаны пустыми.</source>
        <translation>Button %1: no pictures for the states %2; they are shown empty.</translation>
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
</context>
</TS>
