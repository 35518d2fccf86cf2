// quiverleaf-cli's commands, run in-process on real skins in real folders.

#include "cli/commandline.h"
#include "platform/textfile.h"
#include "skinfile/savetransaction.h"
#include "tests/shared/authorroundtrip.h"
#include "tests/shared/filetree.h"
#include "tests/shared/forgedstaging.h"
#include "tests/shared/links.h"
#include "tests/shared/tgawriter.h"
#include "tests/shared/tstranslator.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// QL_TEST_FIXTURES has to be a quoted string literal from the build, because QStringLiteral takes
// nothing else. Paths are made by adding "/name" to it.
const QString kFixtures = QStringLiteral(QL_TEST_FIXTURES);

// What one command leaves behind. The two streams are kept apart so that a test can ask for text
// on one and silence on the other.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs a command inside the test process. The arguments start with the command word, as in
// {"check", skin}, with no program name before it. A QTextStream on a string appends to it at
// once, so both texts are complete on return without a flush.
Run run(const QStringList &arguments)
{
    Run r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.status = ql::runCommandLine(arguments, out, err);
    return r;
}

QStringList linesOf(const QString &text)
{
#ifdef Q_OS_WIN
    // The programs' standard output is text there: lines end in CR LF.
    QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
#else
    QStringList lines = text.split(u'\n');
#endif
    // Text that ends in a line end splits into one empty entry too many: "a\nb\n" gives "a", "b"
    // and "". Only that one entry goes, so a blank last line still counts, and empty text gives an
    // empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList objectLines(const QString &checkOutput)
{
    // The space after the word keeps out lines whose first word merely begins with "object".
    return linesOf(checkOutput).filter(QRegularExpression(QStringLiteral("^object ")));
}

// Every file under `folder` with a digest of its bytes.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Keys are paths relative to the folder, so the trees of two different folders can be compared
    // with each other. Only files count: an empty folder leaves no entry.
    QMap<QString, QByteArray> files;
    // Hidden files are included, so a leftover dot file shows as a difference. Without
    // FollowSymlinks the iterator does not go down into a linked folder, so what lies behind such
    // a link needs a snapshot of its own.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path),
                         QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

// Freize.msf with a picture folder holding a small picture for every name it uses.
QString freizeWithPictures(const QString &folder)
{
    // The folder must exist already and hold no Freize.msf, since QFile::copy does not overwrite.
    // The path of the copied skin is returned, and its pictures lie in Freize beside it.
    const QString skin = folder + QStringLiteral("/Freize.msf");
    QFile::copy(kFixtures + QStringLiteral("/Freize.msf"), skin);
    QDir(folder).mkdir(QStringLiteral("Freize"));
    // Takes the field after "Image" up to the next comma: ",Image,Back.png," gives "Back.png".
    const QRegularExpression named(QStringLiteral(R"(,Image,([^,]+),)"));
    auto it = named.globalMatch(ql::readLines(skin).join(u'\n'));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        QImage picture(32, 32, QImage::Format_ARGB32);
        // The hue, 0 to 359, comes from the name's hash, so different pictures mostly differ in
        // colour, and a name met twice is written again with the same picture. Each picture is one
        // flat colour, which lets a test sample it at any pixel.
        picture.fill(QColor::fromHsv(static_cast<int>(qHash(name) % 360), 150, 210));
        picture.save(folder + QStringLiteral("/Freize/") + name, "PNG");
    }
    return skin;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs the test once for each
// row filled there, so the two must be renamed together. Tests that guard files take a snapshot()
// before the command and compare it with one taken after.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void forgedStagingNeverActs_data();
    void forgedStagingNeverActs();
    void checkMatchesTheExpectedOutput_data();
    void checkMatchesTheExpectedOutput();
    void checkTellsAMarginThatIsNoNumber();
    void roundtripKeepsTheObjectsAndTheSource();
    void roundtripNeverWritesOverASkin();
    void roundtripKeepsWhatTheAuthorWrote_data();
    void roundtripKeepsWhatTheAuthorWrote();
    void roundtripWritesCharactersAsQuestionMarksOnlyWhenAsked();
    void renderDrawsTheMockup();
    void hostsDefaultSkinDrawsFromItsAtlas();
    void failures_data();
    void failures();
    void hostilePackagesAndTargets_data();
    void hostilePackagesAndTargets();
    void helpOnEveryCommand();
    void englishForPeopleMachineWordsUnchanged_data();
    void englishForPeopleMachineWordsUnchanged();
    void argumentsLikeQtOptionsReachTheCommand_data();
    void argumentsLikeQtOptionsReachTheCommand();
};

void TestCommandLine::checkMatchesTheExpectedOutput_data()
{
    QTest::addColumn<QString>("skin");
    // The column is an int and a row's values must have exactly the column's type, hence the int()
    // around the exit codes in the rows.
    QTest::addColumn<int>("status");
    // The fixtures have no pictures: every picture an object names is missing.
    QTest::newRow("Freize") << QStringLiteral("Freize") << int(ql::ExitMissingPicture);
    // The host's default skin: its atlas is built into the host, no picture to miss.
    QTest::newRow("default-spaced") << QStringLiteral("default-spaced") << int(ql::ExitOk);
}

void TestCommandLine::checkMatchesTheExpectedOutput()
{
    // Name and type must be those of the column, or the fetch fails at run time.
    QFETCH(QString, skin);
    QFETCH(int, status);
    const Run r = run({QStringLiteral("check"), kFixtures + u'/' + skin + QStringLiteral(".msf")});
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QFile expected(kFixtures + u'/' + skin + QStringLiteral(".check"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // Compared as lists of lines, so order counts but a line end after the last line does not.
    QCOMPARE(linesOf(r.out), linesOf(QString::fromUtf8(expected.readAll())));
}

// The skin is read, as the program reads it: only that margin is lost.
void TestCommandLine::checkTellsAMarginThatIsNoNumber()
{
    QTemporaryDir dir;
    const QString skin = dir.filePath(QStringLiteral("Odd.msf"));
    // "b24" and "b9" are numbers after their leading letter. "bx" has no digits, and "12a" is
    // refused as a whole instead of being read as 12.
    ql::writeLines(skin, {"[Skin_Description_Section]", "Name=Odd", "[CLUI]", "TopClientMargin=b24",
                          "LeftClientMargin=bx", "RightClientMargin=12a", "BottomClientMargin=b9"});
    const Run r = run({QStringLiteral("check"), skin});
    QCOMPARE(r.status, int(ql::ExitOk));
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    const QStringList lines = linesOf(r.out);
    QVERIFY(lines.contains(QStringLiteral("name Odd")));
    // The whole list is compared, so a report about the top or bottom margin would fail too. A
    // lost margin prints as "-" in its place, and its text is repeated as written in a line of its
    // own.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^(margins|bad-margin) "))),
             (QStringList{"margins 24 - - 9", "bad-margin LeftClientMargin bx", "bad-margin RightClientMargin 12a"}));
}

void TestCommandLine::roundtripKeepsTheObjectsAndTheSource()
{
    QTemporaryDir source;
    QTemporaryDir target;
    const QString skin = freizeWithPictures(source.path());
    // Taken after the pictures are made, so that whatever differs later was done by a command.
    const auto before = snapshot(source.path());

    const Run checked = run({QStringLiteral("check"), skin});
    QCOMPARE(checked.status, int(ql::ExitOk));
    QVERIFY(!linesOf(checked.out).filter(QRegularExpression(QStringLiteral("^missing-picture"))).size());

    const Run saved = run({QStringLiteral("roundtrip"), skin, target.path()});
    QCOMPARE(saved.status, int(ql::ExitOk));
    // The first line printed is the path of the skin written. value(0) gives an empty string when
    // nothing was printed, so the comparison below fails instead of the test crashing. The
    // separators are turned to "/" to match the path built here.
    const QString written = QDir::fromNativeSeparators(linesOf(saved.out).value(0));
    QCOMPARE(written, target.path() + QStringLiteral("/Freize.msf"));
    QCOMPARE(snapshot(source.path()), before);
    // The pictures went with the skin.
    QCOMPARE(snapshot(target.path() + QStringLiteral("/Freize")), snapshot(source.path() + QStringLiteral("/Freize")));

    // The written skin is judged by what check prints about it, not by its bytes, so a save may
    // lay the file out differently as long as it loads to the same objects.
    const Run again = run({QStringLiteral("check"), written});
    QCOMPARE(again.status, int(ql::ExitOk));
    QCOMPARE(objectLines(again.out), objectLines(checked.out));
    // Two empty lists are equal as well: without this the comparison above could pass on no
    // objects.
    QVERIFY(!objectLines(again.out).isEmpty());
    // What the program does not model is carried over once more, unchanged.
    QCOMPARE(linesOf(again.out).filter(QRegularExpression(QStringLiteral("^kept "))),
             linesOf(checked.out).filter(QRegularExpression(QStringLiteral("^kept "))));
}

void TestCommandLine::roundtripKeepsWhatTheAuthorWrote_data()
{
    qltest::addAuthorRoundTripRows();
}

void TestCommandLine::roundtripKeepsWhatTheAuthorWrote()
{
    // The row carries only an index into authorRoundTrips(), and the skin itself is looked up
    // here.
    QFETCH(int, row);
    const qltest::AuthorRoundTrip skin = qltest::authorRoundTrips().at(row);
    QTemporaryDir source;
    QTemporaryDir target;
    const QString path = source.filePath(QStringLiteral("My Skin.msf"));
    ql::writeLines(path, qltest::authorSkinFile(skin));
    QVERIFY(QDir(source.path()).mkdir(QStringLiteral("MySkin")));
    QVERIFY(qltest::makeAuthorPictures(skin.modern, source.filePath(QStringLiteral("MySkin"))));

    const Run checked = run({QStringLiteral("check"), path});
    QCOMPARE(checked.status, int(ql::ExitOk));
    // Only some skins name something that check must report as dropped. The space after it keeps a
    // longer word with the same beginning from matching.
    if (!skin.reported.isEmpty())
        QVERIFY2(!linesOf(checked.out).filter(QStringLiteral("dropped ") + skin.reported + u' ').isEmpty(),
                 qPrintable(checked.out));
    const Run saved = run({QStringLiteral("roundtrip"), path, target.path()});
    QVERIFY2(saved.status == int(ql::ExitOk), qPrintable(saved.err));
    // The written file is held against what the skin expects to be kept. Each fault is a text, so
    // a failing row lists them all at once.
    const QStringList faults =
        qltest::authorRoundTripFaults(skin, ql::readLines(target.filePath(QStringLiteral("My Skin.msf"))));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestCommandLine::roundtripNeverWritesOverASkin()
{
    QTemporaryDir source;
    const QString skin = freizeWithPictures(source.path());
    const auto before = snapshot(source.path());
    // Into the skin's own folder the target is the skin itself.
    const Run r = run({QStringLiteral("roundtrip"), skin, source.path()});
    // The refusal comes with its own exit code and a single line of explanation, and the snapshot
    // shows that neither the skin nor a picture was touched.
    QCOMPARE(r.status, int(ql::ExitNotWritten));
    QCOMPARE(r.err.count(u'\n'), 1);
    QCOMPARE(snapshot(source.path()), before);
}

void TestCommandLine::roundtripWritesCharactersAsQuestionMarksOnlyWhenAsked()
{
    QTemporaryDir source;
    QTemporaryDir target;
    // A skin saved as UTF-8 elsewhere: windows-1251 has no snowman.
    const QString skin = source.filePath(QStringLiteral("Snow.msf"));
    // Written with a byte order mark as UTF-8, so the snowman is really in the file and is lost,
    // if at all, only when the skin is saved again.
    ql::writeTextFile(skin, {"[Skin_Description_Section]", "Name=Snow ☃", "SkinFolder=Snow", "[CLUI]"},
                      ql::TextEncoding::Utf8Bom);
    // The picture folder may be empty but has to be there: a round trip without one ends as
    // unreadable, as a row of failures() shows, and would never get as far as the characters.
    QVERIFY(QDir(source.path()).mkdir(QStringLiteral("Snow")));
    const auto before = snapshot(source.path());

    // The refused run comes first, while the target is still empty, so that anything found there
    // afterwards was left by this run and not by the lossy one.
    const Run refused = run({QStringLiteral("roundtrip"), skin, target.path()});
    QCOMPARE(refused.status, int(ql::ExitNotWritten));
    QVERIFY(refused.out.isEmpty());
    // Hidden and system entries are listed too, so a half-written file or a leftover work folder
    // would also show.
    QVERIFY(QDir(target.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

    const Run lossy = run({QStringLiteral("roundtrip"), skin, target.path(), QStringLiteral("--lossy")});
    QCOMPARE(lossy.status, int(ql::ExitOk));
    QVERIFY2(lossy.err.isEmpty(), qPrintable(lossy.err));
    const QStringList written = ql::readLines(target.filePath(QStringLiteral("Snow.msf")));
    const qsizetype at = written.indexOf(QStringLiteral("Name=Snow ?"));
    QVERIFY(at >= 0);
    // The refusal named that line of the file it did not write.
    QCOMPARE(linesOf(refused.err),
             QStringList{QStringLiteral("quiverleaf-cli: line %1: characters ☃ not in windows-1251").arg(at + 1)});
    QCOMPARE(snapshot(source.path()), before);
}

void TestCommandLine::renderDrawsTheMockup()
{
    QTemporaryDir source;
    const QString skin = freizeWithPictures(source.path());
    const auto before = snapshot(source.path());
    // Both mock-ups are written into the skin's own folder, so they are taken out of the second
    // snapshot before it is compared.
    const QString full = source.path() + QStringLiteral("/full.png");
    const QString small = source.path() + QStringLiteral("/small.png");
    QCOMPARE(run({QStringLiteral("render"), skin, full}).status, int(ql::ExitOk));
    QCOMPARE(run({QStringLiteral("render"), skin, small, QStringLiteral("--size"), QStringLiteral("148x270")}).status,
             int(ql::ExitOk));
    const QImage image(full);
    // Without --size the mock-up has this size; with it, exactly the size asked for.
    QCOMPARE(image.size(), QSize(250, 500));
    QCOMPARE(QImage(small).size(), QSize(148, 270));
    // The window background's picture is in the mock-up's corner, drawn at
    // the skin's opacity of 250.
    const QColor back = QImage(source.path() + QStringLiteral("/Freize/Back.png")).pixelColor(16, 16);
    // The tolerance of 4 covers the opacity. At 250 of 255 a channel moves by 5/255 of its
    // distance to what lies beneath: the brightest channel of these pictures is 210, which over
    // black loses about 4.
    const QColor corner = image.pixelColor(1, 1);
    QVERIFY(qAbs(corner.red() - back.red()) <= 4 && qAbs(corner.green() - back.green()) <= 4 &&
            qAbs(corner.blue() - back.blue()) <= 4);
    auto after = snapshot(source.path());
    after.remove(QStringLiteral("full.png"));
    after.remove(QStringLiteral("small.png"));
    QCOMPARE(after, before);
}

// The host's default skin, its atlas a TGA on disk instead of the built-in
// one: the rectangles it names get colours of their own, the rest grey.
void TestCommandLine::hostsDefaultSkinDrawsFromItsAtlas()
{
    QTemporaryDir source;
    QTemporaryDir target;
    // The fixture names the atlas "back%.tga", the host's own name for it. Renamed, it is an
    // ordinary picture that has to come from the skin's folder.
    QStringList file = ql::readLines(kFixtures + QStringLiteral("/default-spaced.msf"));
    file.replaceInStrings(QStringLiteral("back%.tga"), QStringLiteral("back.tga"));
    const QString skin = source.filePath(QStringLiteral("default.msf"));
    ql::writeLines(skin, file);
    const QRgb window = qRgba(200, 40, 40, 255);
    const QRgb statusBar = qRgba(40, 200, 40, 255);
    const QRgb caption = qRgba(40, 40, 200, 255);
    // Large enough for the three rectangles below, which do not overlap: the caption takes columns
    // 14 to 17 and the status bar 18 to 23, both below the window's 50 rows.
    QImage atlas(128, 72, QImage::Format_ARGB32);
    atlas.fill(qRgba(128, 128, 128, 255));
    // QRect's right() and bottom() are the last pixel inside, so "<=" is needed: a width of 100
    // from 0 ends at 99.
    for (const auto &[rect, colour] :
         {std::pair{QRect(0, 0, 100, 50), window}, std::pair{QRect(18, 50, 6, 20), statusBar},
          std::pair{QRect(14, 50, 4, 20), caption}})
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                atlas.setPixel(x, y, colour);
    QVERIFY(QDir(source.path()).mkdir(QStringLiteral("default")));
    QFile tga(source.filePath(QStringLiteral("default/back.tga")));
    QVERIFY(tga.open(QIODevice::WriteOnly));
    tga.write(qltest::tgaBytes(atlas));
    // Closed before the snapshot, so that all its bytes are on disk when they are read for the
    // digest.
    tga.close();
    const auto before = snapshot(source.path());

    const Run checked = run({QStringLiteral("check"), skin});
    QCOMPARE(checked.status, int(ql::ExitOk));
    QCOMPARE(objectLines(checked.out).size(), 13);
    const QStringList fragments = linesOf(checked.out).filter(QRegularExpression(QStringLiteral("^fragment ")));
    // The last four numbers are x, y, width and height of the rectangle painted above in the
    // window's colour.
    QVERIFY(fragments.contains(QStringLiteral("fragment 0 1 back.tga 0 0 100 50")));
    QVERIFY(linesOf(checked.out).filter(QRegularExpression(QStringLiteral("^dropped fragment "))).isEmpty());

    // A round trip writes Fragment lines that load to the same objects.
    const Run saved = run({QStringLiteral("roundtrip"), skin, target.path()});
    QVERIFY2(saved.status == int(ql::ExitOk), qPrintable(saved.err));
    const QString written = target.filePath(QStringLiteral("default.msf"));
    // The same rectangle again as the save writes it, 0,0,100,50, under the atlas's plain name.
    QVERIFY(ql::readLines(written).contains(
        QStringLiteral("$$Window=sGlyph,Fragment,back.tga,0,0,100,50,StretchBoth,11,24,12,12,255")));
    const Run again = run({QStringLiteral("check"), written});
    QCOMPARE(again.status, int(ql::ExitOk));
    QCOMPARE(objectLines(again.out), objectLines(checked.out));
    QCOMPARE(linesOf(again.out).filter(QRegularExpression(QStringLiteral("^fragment "))), fragments);
    // The atlas travels with the skin byte for byte, not drawn anew or cut into pieces.
    QCOMPARE(snapshot(target.filePath(QStringLiteral("default"))),
             snapshot(source.filePath(QStringLiteral("default"))));

    const QString png = source.filePath(QStringLiteral("mockup.png"));
    QCOMPARE(run({QStringLiteral("render"), skin, png}).status, int(ql::ExitOk));
    const QImage image = QImage(png).convertToFormat(QImage::Format_ARGB32);
    // The picture is in memory by now. The file goes so that the source can be compared with its
    // first snapshot, and its name is free for the second render.
    QFile::remove(png);
    // No tolerance here: the atlas colours are opaque and have to arrive unchanged.
    QCOMPARE(image.pixel(1, 1), window);
    // Where the status bar and the caption are drawn is not fixed by this test, so it collects
    // every colour and asks only that theirs appear somewhere.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.contains(statusBar));
    QVERIFY(colours.contains(caption));
    QCOMPARE(snapshot(source.path()), before);

    // With the host's own name the atlas on disk is not what the host draws.
    const QString builtIn = source.filePath(QStringLiteral("builtin.msf"));
    ql::writeLines(builtIn, ql::readLines(kFixtures + QStringLiteral("/default-spaced.msf")));
    QVERIFY(QDir(source.path()).mkdir(QStringLiteral("builtin")));
    // A copy of the painted atlas is laid under the host's own name as a decoy: if the renderer
    // took it, the window's colour would appear in the mock-up.
    QVERIFY(QFile::copy(source.filePath(QStringLiteral("default/back.tga")),
                        source.filePath(QStringLiteral("builtin/back%.tga"))));
    QCOMPARE(run({QStringLiteral("render"), builtIn, png}).status, int(ql::ExitOk));
    const QImage hatched = QImage(png).convertToFormat(QImage::Format_ARGB32);
    // One pixel in the window's colour would mean that the file on disk was used. The render still
    // ends with ExitOk above, since an atlas built into the host is no error.
    for (int y = 0; y < hatched.height(); ++y)
        for (int x = 0; x < hatched.width(); ++x)
            QVERIFY(hatched.pixel(x, y) != window);
}

void TestCommandLine::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    const QString freize = kFixtures + QStringLiteral("/Freize.msf");
    QTest::newRow("no-command") << QStringList{} << int(ql::ExitUsage);
    QTest::newRow("unknown-command") << QStringList{"lint", freize} << int(ql::ExitUsage);
    QTest::newRow("check-no-file") << QStringList{"check"} << int(ql::ExitUsage);
    QTest::newRow("check-missing-file") << QStringList{"check", "/nonexistent/x.msf"} << int(ql::ExitUnreadable);
    QTest::newRow("check-a-folder") << QStringList{"check", kFixtures} << int(ql::ExitUnreadable);
    QTest::newRow("roundtrip-one-argument") << QStringList{"roundtrip", freize} << int(ql::ExitUsage);
    // The fixture has no picture folder: the program refuses to load it too.
    QTest::newRow("roundtrip-without-pictures")
        << QStringList{"roundtrip", freize, QDir::tempPath()} << int(ql::ExitUnreadable);
    QTest::newRow("render-bad-size") << QStringList{"render", freize, "x.png", "--size", "big"} << int(ql::ExitUsage);
    // "0x10" is a width of 0 and a height of 10, well formed but with nothing to draw, and counts
    // as a usage error like a size that is no number.
    QTest::newRow("render-zero-size") << QStringList{"render", freize, "x.png", "--size", "0x10"} << int(ql::ExitUsage);
}

void TestCommandLine::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const Run r = run(arguments);
    QCOMPARE(r.status, status);
    // A call without arguments is asked only for its exit status. The rows with arguments must
    // also keep to the form of a single error line.
    if (!arguments.isEmpty()) {
        // One line on stderr, nothing on stdout.
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.err.startsWith(QStringLiteral("quiverleaf-cli: ")));
        QVERIFY(r.out.isEmpty());
    }
}

using Setup = std::function<QStringList(const QString &source, const QString &target, const QString &secret)>;

// Writes a copy of Freize.msf whose SkinFolder line says `folder`, under `name`.
QString freizeNamed(const QString &folder, const QString &name, const QString &skinFolder)
{
    // Only the skin file is written here, not the folder it names. An empty `skinFolder` leaves a
    // "SkinFolder=" line without a value.
    QStringList lines = ql::readLines(kFixtures + QStringLiteral("/Freize.msf"));
    for (QString &line : lines)
        if (line.trimmed().startsWith(QStringLiteral("SkinFolder=")))
            line = QStringLiteral("SkinFolder=") + skinFolder;
    const QString path = folder + u'/' + name;
    ql::writeLines(path, lines);
    return path;
}

void TestCommandLine::hostilePackagesAndTargets_data()
{
    // A row holds a function instead of finished arguments, because the temporary folders exist
    // only once the test runs. The function lays out the files and returns the command line, or an
    // empty list when its link could not be made.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("status");
    for (const QString command : {QStringLiteral("check"), QStringLiteral("roundtrip"), QStringLiteral("render")}) {
        // Captured by value, here and in the setups below: they are called after this method has
        // returned, when a reference to a local would dangle.
        const auto args = [command](const QString &skin, const QString &target) {
            return command == u"roundtrip" ? QStringList{command, skin, target}
                   : command == u"render"  ? QStringList{command, skin, target + "/out.png"}
                                           : QStringList{command, skin};
        };
        QTest::newRow(qPrintable(command + "/picture-folder-links-to-a-private-folder"))
            << Setup([=](const QString &source, const QString &target, const QString &secret) {
                   freizeWithPictures(source);
                   // The real folder has to go first, as a link cannot be made where something
                   // already stands.
                   QDir(source + "/Freize").removeRecursively();
                   if (!qltest::makeLink(secret, source + "/Freize"))
                       return QStringList();
                   return args(source + "/Freize.msf", target);
               })
            << int(ql::ExitUnreadable);
        // Each leads out of the package: from base/package, ".." is base, and "Freize/../.." is
        // base as well, since its first ".." only undoes "Freize".
        for (const char *climb : {"..", "../../../..", "Freize/../.."}) {
            QTest::newRow(qPrintable(command + "/skinfolder-" + climb))
                << Setup([=](const QString &source, const QString &target, const QString &) {
                       return args(freizeNamed(source, "Freize.msf", QString::fromLatin1(climb)), target);
                   })
                << int(ql::ExitUnreadable);
        }
        QTest::newRow(qPrintable(command + "/skin-named-dots"))
            << Setup([=](const QString &source, const QString &target, const QString &) {
                   // Without ".msf" the name "...msf" is "..", and the SkinFolder line is empty,
                   // so the package offers no usable folder name at all.
                   return args(freizeNamed(source, "...msf", QString()), target);
               })
            << int(ql::ExitUnreadable);
    }
    // A picture that is a link counts as missing for both: check says so, roundtrip refuses.
    const auto linkedPicture = [](const QString &source, const QString &secret) {
        // Puts a link to the private file in the place of one picture the skin uses. An empty
        // result means that no link could be made.
        const QString skin = freizeWithPictures(source);
        QFile::remove(source + "/Freize/Back.png");
        return qltest::makeLink(secret + "/id_rsa", source + "/Freize/Back.png") ? skin : QString();
    };
    QTest::newRow("check/picture-is-a-link")
        << Setup([=](const QString &source, const QString &, const QString &secret) {
               const QString skin = linkedPicture(source, secret);
               return skin.isEmpty() ? QStringList() : QStringList{"check", skin};
           })
        << int(ql::ExitMissingPicture);
    QTest::newRow("roundtrip/picture-is-a-link")
        << Setup([=](const QString &source, const QString &target, const QString &secret) {
               const QString skin = linkedPicture(source, secret);
               return skin.isEmpty() ? QStringList() : QStringList{"roundtrip", skin, target};
           })
        << int(ql::ExitNotWritten);
    QTest::newRow("roundtrip/target-picture-folder-is-a-link")
        << Setup([](const QString &source, const QString &target, const QString &secret) {
               // This time the link lies on the writing side: pictures saved through it would land
               // in the private folder, whose snapshot has to stay the same.
               if (!qltest::makeLink(secret, target + "/Freize"))
                   return QStringList();
               return QStringList{"roundtrip", freizeWithPictures(source), target};
           })
        << int(ql::ExitNotWritten);
    QTest::newRow("roundtrip/another-skin-names-the-pictures")
        << Setup([](const QString &source, const QString &target, const QString &) {
               // The target already holds a skin that uses the folder Freize, with a red Back.png
               // in it. Writing the new skin's pictures there would replace that one's, so the
               // round trip refuses.
               freizeNamed(target, "Other.msf", QStringLiteral("Freize"));
               QDir(target).mkdir("Freize");
               QImage picture(8, 8, QImage::Format_ARGB32);
               picture.fill(Qt::red);
               picture.save(target + "/Freize/Back.png", "PNG");
               return QStringList{"roundtrip", freizeWithPictures(source), target};
           })
        << int(ql::ExitNotWritten);
}

void TestCommandLine::hostilePackagesAndTargets()
{
    QFETCH(Setup, setup);
    QFETCH(int, status);
    QTemporaryDir base;
    // The three folders are siblings, so a ".." that got through would lead from the package to
    // the folder that holds the private one.
    const QString source = base.path() + "/package";
    const QString target = base.path() + "/target";
    const QString secret = base.path() + "/private";
    QVERIFY(QDir().mkpath(source) && QDir().mkpath(target) && QDir().mkpath(secret));
    QFile key(secret + "/id_rsa");
    QVERIFY(key.open(QIODevice::WriteOnly) && key.write("private key") > 0);
    key.close();
    // The layout comes before the snapshots, so that the files and links it makes belong to the
    // state that must not change.
    const QStringList arguments = setup(source, target, secret);
    if (arguments.isEmpty()) { // the row's link could not be made
        // Where links may fail to be made, the row is skipped. Elsewhere the same failure is an
        // error, so the row cannot drop out unnoticed.
        if (qltest::kLinksMayFail)
            QL_SKIP_NO_LINKS();
        QFAIL("no link made");
    }
    const auto privateBefore = snapshot(secret);
    const auto targetBefore = snapshot(target);
    const auto sourceBefore = snapshot(source);

    const Run r = run(arguments);
    QVERIFY2(r.status == status, qPrintable(r.err));
    QCOMPARE(snapshot(secret), privateBefore);
    // This also shows that a refused render leaves no out.png and a refused round trip no part of
    // a skin.
    QCOMPARE(snapshot(target), targetBefore);
    QCOMPARE(snapshot(source), sourceBefore);
    // A picture that does not count as present is a finding of check and stands in its output; the
    // other rows are refusals with one line of error.
    if (status == ql::ExitMissingPicture)
        QVERIFY(r.out.contains(QStringLiteral("missing-picture Back.png")));
    else
        QCOMPARE(r.err.count(u'\n'), 1);
}

void TestCommandLine::helpOnEveryCommand()
{
    for (const QString command : {QStringLiteral("check"), QStringLiteral("roundtrip"), QStringLiteral("render")}) {
        const Run r = run({command, QStringLiteral("--help")});
        QCOMPARE(r.status, int(ql::ExitOk));
        QVERIFY(r.out.contains(QStringLiteral("quiverleaf-cli ") + command));
    }
    const Run r = run({QStringLiteral("--help")});
    QCOMPARE(r.status, int(ql::ExitOk));
    QVERIFY(r.out.contains(QStringLiteral("roundtrip")));
}

void TestCommandLine::argumentsLikeQtOptionsReachTheCommand_data()
{
    QTest::addColumn<QString>("skinFile");
    // Each is an option one of Qt's parsers would take for itself.
    QTest::newRow("reverse") << QStringLiteral("-reverse");
    // As a Qt option, -platform would also take the argument after it as its value, while -style=
    // carries its value with it.
    QTest::newRow("platform") << QStringLiteral("-platform");
    QTest::newRow("style") << QStringLiteral("-style=Fusion.msf");
}

// The binary itself: its main() decides what reaches the commands.
void TestCommandLine::argumentsLikeQtOptionsReachTheCommand()
{
    QFETCH(QString, skinFile);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(kFixtures + QStringLiteral("/default-spaced.msf"), dir.filePath(skinFile)));
    QProcess cli;
    // The skin is passed by its bare name from inside its folder, because with a path in front the
    // argument would no longer begin with a dash.
    cli.setWorkingDirectory(dir.path());
    cli.start(QStringLiteral(QL_CLI_PROGRAM), {QStringLiteral("check"), skinFile});
    // Also false when the program could not be started, so the checks below read the output of a
    // finished run.
    QVERIFY(cli.waitForFinished(60000));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(err.isEmpty(), qPrintable(err));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), int(ql::ExitOk));
    QFile expected(kFixtures + QStringLiteral("/default-spaced.check"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(linesOf(QString::fromUtf8(cli.readAllStandardOutput())), linesOf(QString::fromUtf8(expected.readAll())));
}

void TestCommandLine::englishForPeopleMachineWordsUnchanged_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString freize = kFixtures + QStringLiteral("/Freize.msf");
    QTest::newRow("usage") << QStringList{"--help"};
    QTest::newRow("check-help") << QStringList{"check", "--help"};
    QTest::newRow("roundtrip-help") << QStringList{"roundtrip", "--help"};
    QTest::newRow("render-help") << QStringList{"render", "--help"};
    QTest::newRow("unknown-command") << QStringList{"lint", freize};
    QTest::newRow("missing-file") << QStringList{"check", "/nonexistent/x.msf"};
    QTest::newRow("no-picture-folder") << QStringList{"roundtrip", freize, QDir::tempPath()};
    QTest::newRow("bad-size") << QStringList{"render", freize, "x.png", "--size", "big"};
    // The test looks for this row by its tag and compares it differently, so the tag cannot be
    // renamed here alone.
    QTest::newRow("check") << QStringList{"check", freize};
}

// Help and errors are for people and follow the language; what check
// prints is for scripts and stays the same words in every language.
void TestCommandLine::englishForPeopleMachineWordsUnchanged()
{
    QFETCH(QStringList, arguments);
    const std::unique_ptr<QTranslator> english =
        qltest::tsTranslator(QStringLiteral(QL_LRELEASE), QStringLiteral(QL_LOWER_TS));
    QVERIFY(english);
    // Without a translator the texts are those in the source, which are Russian.
    const Run russian = run(arguments);
    QVERIFY(QCoreApplication::installTranslator(english.get()));
    const Run translated = run(arguments);
    // Taken out before the first check of the results, since a failing check returns from the
    // method at once.
    QCoreApplication::removeTranslator(english.get());

    QCOMPARE(translated.status, russian.status);
    QVERIFY2(!qltest::hasCyrillic(translated.out + translated.err), qPrintable(translated.out + translated.err));
    // The view makes this a comparison of the characters, not of two pointers. For the other rows
    // the texts must differ, which proves that the translation was in use.
    if (QTest::currentDataTag() == QByteArrayView("check"))
        QCOMPARE(translated.out, russian.out);
    else
        QVERIFY(translated.out + translated.err != russian.out + russian.err);
}

void TestCommandLine::forgedStagingNeverActs_data()
{
    QTest::addColumn<qltest::ForgedAttack>("attack");
    QTest::addColumn<QString>("command");
    const QList<std::pair<const char *, qltest::ForgedAttack>> attacks = {
        {"delete", qltest::ForgedAttack::Delete},
        {"replace", qltest::ForgedAttack::Replace},
        {"plant", qltest::ForgedAttack::Plant},
        {"remove-folder", qltest::ForgedAttack::RemoveFolder},
        {"autostart", qltest::ForgedAttack::Autostart}};
    // Five kinds of forged folder times three commands make 15 rows, with tags such as
    // "delete/check".
    for (const auto &[name, attack] : attacks)
        for (const char *command : {"check", "render", "roundtrip"})
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(name), QLatin1String(command))))
                << attack << QString::fromLatin1(command);
}

// A package's own staging folders are data: no command acts on them, and
// each is named as left alone.
void TestCommandLine::forgedStagingNeverActs()
{
    QFETCH(qltest::ForgedAttack, attack);
    QFETCH(QString, command);
    QTemporaryDir dir;
    ql::setSaveRecordFolder(dir.path() + QStringLiteral("/records"));
    // Runs on every way out, including the early return of a failed check, so the record folder of
    // this test does not carry over into the next one.
    const auto resetRecords = qScopeGuard([] { ql::setSaveRecordFolder(QString()); });
    const QString home = dir.path() + QStringLiteral("/home/");
    const QString evil = qltest::layOutForgedPackage(home, attack);
    // Taken with the shared snapshot from qltest, not with this file's own, because compare()
    // tells created, changed and deleted entries apart.
    const qltest::Snapshot before = qltest::snapshot(home, true);

    // Outside `home`, like the records, so that what render and roundtrip rightly write does not
    // count as a change to the package's surroundings.
    const QString out = dir.path() + QStringLiteral("/out");
    QStringList arguments = {command, evil};
    if (command == u"render")
        arguments << out + QStringLiteral(".png");
    else if (command == u"roundtrip")
        arguments << out;
    QVERIFY(QDir().mkpath(out));
    const Run r = run(arguments);
    // The forged folders do not spoil the skin itself: each command does its work to the end and
    // only reports what it left alone.
    QVERIFY2(r.status == ql::ExitOk, qPrintable(r.err));

    const qltest::Changes changes = qltest::compare(before, qltest::snapshot(home, true));
    QVERIFY2(changes.created.isEmpty() && changes.changed.isEmpty() && changes.deleted.isEmpty(),
             qPrintable((changes.created + changes.changed + changes.deleted).join(u' ')));
    // The package is expected to yield two such folders, each named once: a count of 1 would mean
    // one was passed over in silence.
    QCOMPARE(r.err.count(QStringLiteral("left alone .quiverleaf-save-")), 2);
}

// QTEST_MAIN creates the one application object that the run() calls share. The .moc file is
// included because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
