/*
 * Runs the three commands that load a skin from the shell: one lists what loading yields, one
 * saves the skin into another folder, one draws it into a PNG. runCommandLine() picks the command
 * from a table; the command then checks its own arguments, loads the skin, does its work and
 * returns an exit status. Saving and drawing load through loadWithPictures(), which turns a thrown
 * error into one line on the error stream, while checking calls loadSkinFile() itself. The lines a
 * save would write come from buildSkinFile() over writerInputFor(), and the tests for missing
 * pictures and for lost characters both start from them.
 */
#include "cli/commandline.h"

#include "app/errortexts.h"
#include "designer/designpage.h"
#include "designer/loadedlayout.h"
#include "document/skindocument.h"
#include "model/catalogue.h"
#include "platform/ansicodepage.h"
#include "platform/desktop/fakedesktop.h"
#include "platform/errors.h"
#include "platform/filegate.h"
#include "platform/foldercopy.h"
#include "skinfile/skinload.h"
#include "skinfile/skinsave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace ql {

namespace {

QString usage()
{
    return QCoreApplication::translate("CommandLine",
                                       "Использование: quiverleaf-cli КОМАНДА [АРГУМЕНТЫ]\n"
                                       "  check ФАЙЛ.msf                       что даст загрузка скина\n"
                                       "  roundtrip ФАЙЛ.msf ПАПКА [--lossy]   загрузить скин и сохранить его в ПАПКУ\n"
                                       "  render ФАЙЛ.msf КАРТИНКА.png [--size ШxВ]  нарисовать макет 250 x 500\n"
                                       "quiverleaf-cli КОМАНДА --help — справка по команде.\n");
}

QString checkHelp()
{
    return QCoreApplication::translate(
        "CommandLine",
        "quiverleaf-cli check ФАЙЛ.msf\n"
        "Печатает, по пункту в строке: name, substyle, author, contact, url, preview, skinfolder,\n"
        "description (первая строка); margins T L R B (0 — не прочитано); bad-margin КЛЮЧ ТЕКСТ для\n"
        "отступа, который не число (в margins он 0); object N СТРОКА для каждой\n"
        "строки таблицы объектов, которую заменит загрузка; fragment N СОСТОЯНИЕ ФАЙЛ X Y Ш В для каждого\n"
        "фрагмента атласа в них (built-in в конце — рисунок встроен в Miranda); dropped ПРИЧИНА СТРОКА для строк, из\n"
        "которых ничего не взято (no-rule, missing-glyph, incomplete-button, not-in-catalogue,\n"
        "unsafe-name, fragment); missing-picture ИМЯ для рисунков, которых нет в папке скина;\n"
        "kept N — сколько строк сохранение перенесёт без изменений.\n"
        "Код выхода: 0 — прочитан, 1 — не хватает рисунка, 2 — не удалось прочитать, 4 — неверные аргументы.\n");
}

QString roundtripHelp()
{
    return QCoreApplication::translate(
        "CommandLine",
        "quiverleaf-cli roundtrip ФАЙЛ.msf ПАПКА [--lossy]\n"
        "Загружает скин, как программа, и сохраняет его в ПАПКУ как изменённый скин вместе с папкой\n"
        "рисунков; печатает путь записанного файла. Существующий файл скина не заменяется.\n"
        "Строки с символами, которых нет в windows-1251, перечисляются в stderr (line N: characters X\n"
        "not in windows-1251), и ничего не записывается; с --lossy такие символы записываются как «?».\n"
        "Код выхода: 0 — сохранён, 2 — не удалось прочитать, 3 — не удалось сохранить, 4 — неверные аргументы.\n");
}

QString renderHelp()
{
    return QCoreApplication::translate(
        "CommandLine", "quiverleaf-cli render ФАЙЛ.msf КАРТИНКА.png [--size ШxВ]\n"
                       "Рисует макет 250 x 500 загруженного скина, как его показывает страница дизайна, в PNG;\n"
                       "с --size — в размер Ш x В (148x270 — размер картинки предпросмотра).\n"
                       "Код выхода: 0 — нарисован, 1 — не хватает рисунка, 2 — не удалось прочитать,\n"
                       "3 — не удалось записать картинку, 4 — неверные аргументы.\n");
}

// An error in one line, as scripts read it.
int fail(QTextStream &err, int status, const QString &message)
{
    QString line = message;
    // A run of line breaks becomes one space, so "a\r\nb" is printed as "a b"; a break at the end
    // is taken off by trimmed().
    line.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    err << "quiverleaf-cli: " << line.trimmed() << '\n';
    err.flush();
    return status;
}

// The load the program refuses: a skin without its picture folder, or one
// whose names lead out of the skin's folder.
void requirePictureFolder(const LoadedSkin &skin)
{
    const QString folder = QDir::toNativeSeparators(skin.sourceFolder);
    // Only Ok returns. Missing leaves the switch and reaches the throw after it, as would a state
    // added later without a case of its own.
    switch (skin.package.state) {
    case PackageState::Ok:
        return;
    case PackageState::BadName:
        throw Error(
            QCoreApplication::translate("CommandLine", "Недопустимое имя папки с ресурсами скина: %1").arg(folder));
    case PackageState::Link:
        throw Error(QCoreApplication::translate(
                        "CommandLine", "Папка с ресурсами скина — ссылка или особый файл, рисунки не берутся: %1")
                        .arg(folder));
    case PackageState::Missing:
        break;
    }
    throw Error(QCoreApplication::translate("CommandLine", "Папка с ресурсами не была найдена: %1").arg(folder));
}

// What opening the skin's folder met, one line each: what was finished or
// rolled back, and what was left alone and why.
void reportRecovered(const LoadedSkin &skin, QTextStream &err)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(skin.path).absolutePath());
    for (const Recovered &r : skin.package.recovered) {
        err << "quiverleaf-cli: ";
        switch (r.outcome) {
        case Recovered::Outcome::Finished:
            err << "finished an interrupted save of " << r.skinFileName;
            break;
        case Recovered::Outcome::RolledBack:
            err << "rolled back an interrupted save of " << r.skinFileName;
            break;
        case Recovered::Outcome::NotRestored:
            err << "could not roll back an interrupted save of " << r.skinFileName << ": old pictures "
                << r.notRestored.join(QStringLiteral(", ")) << " stay in " << r.stagingFolder;
            break;
        case Recovered::Outcome::Pending:
            err << "an interrupted save of " << r.skinFileName << " is left in " << r.stagingFolder
                << " for the program or roundtrip to finish or roll back";
            break;
        case Recovered::Outcome::Running:
            err << "a save of " << r.skinFileName << " is running in " << r.stagingFolder << "; left alone";
            break;
        case Recovered::Outcome::LeftAlone:
            err << "left alone " << r.stagingFolder << ": not a save this program can prove it made";
            break;
        }
        // Each outcome ends with this same suffix, so a new case must not write a line break of
        // its own.
        err << " (" << folder << ")\n";
    }
    err.flush();
}

// Loads the skin as the program does before its design page; none, with
// the error told, when the file or its picture folder cannot be read.
std::optional<LoadedSkin> loadWithPictures(const QString &path, QTextStream &err, RecoveryMode recovery)
{
    try {
        LoadedSkin skin = loadSkinFile(path, {}, recovery);
        // The report comes before the folder check, so what was finished or rolled back is still
        // told when the skin is then refused.
        reportRecovered(skin, err);
        requirePictureFolder(skin);
        return skin;
    } catch (const std::exception &e) {
        // The status that fail() returns is dropped here: callers see only the empty optional and
        // return ExitUnreadable themselves.
        fail(err, ExitUnreadable, errorText(e));
        return std::nullopt;
    }
}

// What a save would refuse without: the carried lines' pictures count too.
QStringList missingPictures(const LoadedSkin &skin)
{
    // The lines are built as for a save but stay in memory; the names in them are looked up in the
    // folder the skin was loaded from.
    return picturesMissingIn(buildSkinFile(writerInputFor(skin, QDateTime::currentDateTime())).lines,
                             skin.sourceFolder);
}

// "fragment N SLOT FILE X Y W H", and "built-in" after a picture the host
// carries in itself, for each fragment element of the loaded objects.
QStringList fragmentLines(const LoadedSkin &skin)
{
    QStringList lines;
    for (const LoadedElement &loaded : loadedElements(skin)) {
        const TElement &e = loaded.element;
        if (!e.Fragment || e.Method == u"Solid")
            continue;
        // Slots count from 0 in memory and from 1 in the output, so slot 0 is printed as 1. The
        // last placeholder has no space before it, because the built-in mark brings its own and is
        // empty otherwise.
        lines << QStringLiteral("fragment %1 %2 %3 %4 %5 %6 %7%8")
                     .arg(loaded.object)
                     .arg(loaded.slot + 1)
                     .arg(e.FileName)
                     .arg(e.Part.x)
                     .arg(e.Part.y)
                     .arg(e.Part.width)
                     .arg(e.Part.height)
                     .arg(isBuiltInPicture(e.FileName) ? QStringLiteral(" built-in") : QString());
    }
    return lines;
}

// Nothing reaches `out` until the skin has loaded. A bad folder name or a link throws and ends as
// ExitUnreadable, but with the folder merely missing the report goes on, and the pictures it lacks
// come out as missing-picture lines. Of the findings printed, only missing pictures change the
// exit status.
int check(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1)
        return fail(
            err, ExitUsage,
            QCoreApplication::translate("CommandLine", "check ждёт один файл скина; см. quiverleaf-cli check --help"));
    // Declared outside the try block because the whole report below still reads it.
    LoadedSkin skin;
    try {
        skin = loadSkinFile(args[0]);
        reportRecovered(skin, err);
        // The names are checked as for a load; a missing folder is only missing pictures.
        if (skin.package.state != PackageState::Missing)
            requirePictureFolder(skin);
    } catch (const std::exception &e) {
        return fail(err, ExitUnreadable, errorText(e));
    }
    const SkinDescription &d = skin.read.description;
    // The preview name read from the file wins; the one kept in the description is used only when
    // that is empty.
    const QString preview = skin.read.previewName.isEmpty() ? d.keptPreview : skin.read.previewName;
    // A description of several lines is cut at its first break, so "one\r\ntwo" prints as "one"
    // and the item keeps to a single line.
    out << "name " << d.name << '\n'
        << "substyle " << d.subStyle << '\n'
        << "author " << d.author << '\n'
        << "contact " << d.contact << '\n'
        << "url " << d.url << '\n'
        << "preview " << preview
        << '\n'
        // The picture folder as loading takes it.
        << "skinfolder " << skin.package.pictureFolderName << '\n'
        << "description " << d.description.section(QRegularExpression(QStringLiteral("\r\n|\r|\n")), 0, 0) << '\n';
    const PendingMargins &m = skin.read.pendingMargins;
    const auto margin = [](const std::optional<int> &v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    out << "margins " << margin(m.top) << ' ' << margin(m.left) << ' ' << margin(m.right) << ' ' << margin(m.bottom)
        << '\n';
    for (const BadMargin &bad : skin.read.badMargins)
        out << "bad-margin " << bad.key << ' ' << bad.text << '\n';
    for (auto it = skin.objectLines.cbegin(); it != skin.objectLines.cend(); ++it)
        out << "object " << it.key() << ' ' << it.value() << '\n';
    for (const QString &line : fragmentLines(skin))
        out << line << '\n';
    for (const DroppedLine &line : skin.report.dropped)
        out << "dropped " << dropReasonWord(line.reason) << ' ' << line.text << '\n';
    // Kept in a variable because it is needed twice: for the lines printed here and for the exit
    // status at the end.
    const QStringList missing = missingPictures(skin);
    for (const QString &name : missing)
        out << "missing-picture " << name << '\n';
    // The count comes from building the skin file once more in memory; this step writes no file.
    out << "kept " << buildSkinFile(writerInputFor(skin, QDateTime::currentDateTime())).keptLines << '\n';
    out.flush();
    return missing.isEmpty() ? ExitOk : ExitMissingPicture;
}

// The refusals all stand before WriteSkinFile(): wrong arguments, an unreadable skin, characters
// that would be lost, a skin file already there, no target folder, another skin's pictures in the
// way. Keep a new check above that call too. Once the skin is loaded, a refusal or failure ends as
// ExitNotWritten.
int roundtrip(const QStringList &given, QTextStream &out, QTextStream &err)
{
    QStringList args = given;
    // The flag is taken out wherever it stands, even when repeated, so the file and the folder
    // keep their order and the count below is of those two alone.
    const bool lossy = args.removeAll(QStringLiteral("--lossy")) > 0;
    if (args.size() != 2)
        return fail(err, ExitUsage,
                    QCoreApplication::translate(
                        "CommandLine", "roundtrip ждёт файл скина и папку; см. quiverleaf-cli roundtrip --help"));
    // A save is the one command that may finish or roll back what a killed save left.
    const std::optional<LoadedSkin> loaded = loadWithPictures(args[0], err, RecoveryMode::Act);
    if (!loaded)
        return ExitUnreadable;
    const LoadedSkin &skin = *loaded;
    // Only the last extension is cut: "dark.blue.msf" gives "dark.blue".
    const QString skinName = QFileInfo(args[0]).completeBaseName();
    // One input serves both the character test and the save, so the two work from the same
    // description and the same time.
    const SkinWriterInput input = writerInputFor(skin, QDateTime::currentDateTime());
    // What the skin file cannot hold would be written as "?": only when asked for.
    if (!lossy) {
        // Each line with a loss is reported before the command gives up: the status from fail() is
        // ignored inside the loop and returned once after it.
        const QList<AnsiLossLine> lost = linesAnsiLacks(buildSkinFile(input).lines);
        for (const AnsiLossLine &line : lost)
            fail(err, ExitNotWritten,
                 QStringLiteral("line %1: characters %2 not in windows-1251")
                     .arg(line.number)
                     .arg(line.characters.join(u' ')));
        if (!lost.isEmpty())
            return ExitNotWritten;
    }
    try {
        // The paths are made from the same folder, skin name and picture folder name as the save
        // gets below. An exception thrown from here on is caught at the end of the block and
        // becomes one error line.
        const SkinSavePaths paths = savePathsFor(args[1], skinName, input.description.skinFolder);
        // The author's file is never the one written over.
        if (QFileInfo::exists(paths.skinFile))
            throw Error(QCoreApplication::translate("CommandLine", "Файл скина уже есть, он не заменяется: %1")
                            .arg(QDir::toNativeSeparators(paths.skinFile)));
        // The target folder has to exist beforehand; a mistyped path is refused rather than
        // created here.
        if (!QFileInfo(args[1]).isDir())
            throw Error(QCoreApplication::translate("CommandLine", "Нет такой папки: %1")
                            .arg(QDir::toNativeSeparators(args[1])));
        // Another skin's pictures are never replaced behind its back.
        for (const OtherSkinPictures &other :
             otherSkinsPictures(args[1], skinName, input.description.skinFolder, skin.sourceFolder))
            throw Error(
                QCoreApplication::translate("CommandLine", "Сохранение заменило бы рисунки другого скина %1: %2")
                    .arg(QDir::toNativeSeparators(other.skinFile), other.pictures.join(QStringLiteral(", "))));
        // Reached only when the checks above have let the skin through; the loop over other skins
        // throws at the first one it is given.
        const SavedSkin saved = WriteSkinFile(args[1], skinName, skin.sourceFolder, input);
        // The path is printed only after the save has returned, so a script that reads a path here
        // knows that the save did not throw.
        out << QDir::toNativeSeparators(QFileInfo(saved.paths.skinFile).absoluteFilePath()) << '\n';
        out.flush();
    } catch (const std::exception &e) {
        return fail(err, ExitNotWritten, errorText(e));
    }
    return ExitOk;
}

// Lays the skin out on a design page and stores what the page draws. Missing pictures do not stop
// it: the image is written all the same, and the exit status tells of them afterwards.
int render(const QStringList &given, QTextStream &out, QTextStream &err)
{
    QStringList args = given;
    QSize size;
    if (const qsizetype at = args.indexOf(QStringLiteral("--size")); at >= 0) {
        static const QRegularExpression form(QStringLiteral("^([0-9]{1,4})[xX]([0-9]{1,4})$"));
        // value() gives an empty string when --size is the last argument, so the match fails and
        // no index runs past the end. "148x270" is taken; "0x270" fits the pattern but is refused
        // for its zero, and "10000x1" has a digit too many.
        const QRegularExpressionMatch match = form.match(args.value(at + 1));
        if (!match.hasMatch() || match.captured(1).toInt() == 0 || match.captured(2).toInt() == 0)
            return fail(err, ExitUsage,
                        QCoreApplication::translate("CommandLine", "--size ждёт ШИРИНАxВЫСОТА, например 148x270"));
        size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        // The option goes together with its value, so it may stand before, between or after the
        // two file arguments.
        args.remove(at, 2);
    }
    if (args.size() != 2)
        return fail(err, ExitUsage,
                    QCoreApplication::translate(
                        "CommandLine", "render ждёт файл скина и файл картинки; см. quiverleaf-cli render --help"));
    // With Report, an interrupted save is only told about and left in place; finishing it or
    // rolling it back is for roundtrip.
    const std::optional<LoadedSkin> loaded = loadWithPictures(args[0], err, RecoveryMode::Report);
    if (!loaded)
        return ExitUnreadable;
    const LoadedSkin &skin = *loaded;

    // The page draws from a work folder: a copy, so nothing of the skin's
    // own folder is ever touched.
    QTemporaryDir work;
    // QTemporaryDir removes its folder when destroyed, which covers each return below. It is
    // declared before the page, so the folder outlives it.
    if (!work.isValid())
        return fail(err, ExitNotWritten,
                    QCoreApplication::translate("CommandLine", "Не удалось создать временную папку"));
    const QString workFolder = work.path() + u'/';
    CopyFolderTree(FileGate(QFileInfo(skin.path).absolutePath()), skin.sourceFolder, FileGate(workFolder), workFolder,
                   FileGate::Write::Scratch);

    // The order of these declarations matters: locals are destroyed in reverse, so the page goes
    // before the inputs, the desktop and the document it was given.
    SkinDocument document;
    FakeDesktop desktop; // answers every question with no and opens nothing
    DesignPageInputs inputs;
    // The capture is by reference, so workFolder has to live as long as the page may ask for it.
    inputs.workFolder = [&workFolder] { return workFolder; };
    DesignPage page(document, inputs, desktop);
    // The objects are laid out on the page first; only then is the load finished, with the
    // controls taken from the skin's rows.
    layOutLoadedSkin(page, document.table(), skin);
    page.finishLoadedSkin(loadedRowControls(skin.rows));

    // Without --size this is still a default-constructed QSize, which Qt counts as invalid.
    const QImage image = page.renderMockup(size);
    // The PNG is encoded in memory first. The conditions below run from left to right, so when
    // encoding fails writeFile() is not called and an existing target stays as it was.
    QByteArray png;
    QBuffer buffer(&png);
    const FileGate output(parentFolderOf(args[1]));
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || !output.writeFile(args[1], png))
        return fail(err, ExitNotWritten,
                    QCoreApplication::translate("CommandLine", "Не удалось записать картинку: %1")
                        .arg(QDir::toNativeSeparators(args[1])));
    out.flush();
    return missingPictures(skin).isEmpty() ? ExitOk : ExitMissingPicture;
}

} // namespace

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // value(0) gives an empty string for an empty list, so a call without arguments needs no
    // separate test.
    const QString command = arguments.value(0);
    const QStringList args = arguments.mid(1);
    if (command.isEmpty() || command == u"--help" || command == u"-h" || command == u"help") {
        out << usage();
        out.flush();
        // The text is the same either way, but a call without a command counts as wrong usage (4),
        // while asking for help succeeds (0).
        return command.isEmpty() ? ExitUsage : ExitOk;
    }
    // A new command needs a help function and a run function with these signatures, a row in the
    // table below and its line in usage().
    struct Command {
        QStringView name;
        QString (*help)();
        int (*run)(const QStringList &, QTextStream &, QTextStream &);
    };
    const Command commands[] = {
        {u"check", checkHelp, check}, {u"roundtrip", roundtripHelp, roundtrip}, {u"render", renderHelp, render}};
    for (const Command &c : commands) {
        if (command != c.name)
            continue;
        // Help is looked for at any position and before the command counts its arguments, so
        // "check --help" ends with ExitOk although no file is named.
        if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
            out << c.help();
            out.flush();
            return ExitOk;
        }
        return c.run(args, out, err);
    }
    // A matching row returns inside the loop, so only an unknown command gets here.
    return fail(err, ExitUsage,
                QCoreApplication::translate("CommandLine", "неизвестная команда \"%1\"; см. quiverleaf-cli --help")
                    .arg(command));
}

} // namespace ql
