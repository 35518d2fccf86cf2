/*
 * Checks how a skin file is read back into the program's object table. ql::sortSkinLines() splits
 * the file into glyph, selector and button lines, ql::RebuildObjects() and ql::RebuildButtons()
 * join these into table lines, and loadSkin() places each at the index ql::loadedLineIndex()
 * finds. Group rows take a shorter way: RebuildObjects() puts them into the table itself and sets
 * their flags. The description, preview name and margins come from ql::readSkinDescription(),
 * which reads the file on its own. Small made-up files test single rules, a round trip joins
 * writer and reader, and two fixture skins test whole files.
 */
#include "skinfixtures.h"

#include "model/catalogue.h"
#include "model/number.h"
#include "model/objecttable.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "skinfile/skinreader.h"
#include "skinfile/skinwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace qltest;

// The margin tests use this type as a data column, which goes through QVariant.
Q_DECLARE_METATYPE(ql::PendingMargins)

namespace ql {
// Lies in namespace ql so that QCOMPARE finds it by the argument's type. A margin that was not
// read shows as "-", so {-, 2, 3, 4} differs visibly from {0, 2, 3, 4}. The returned array is
// allocated by QTest::toString() and freed by QtTest.
char *toString(const PendingMargins &m)
{
    const auto shown = [](const std::optional<int> &v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    return QTest::toString(
        QStringLiteral("{%1, %2, %3, %4}").arg(shown(m.top), shown(m.left), shown(m.right), shown(m.bottom)));
}
} // namespace ql

namespace {

// The element a state gets when the skin gives it nothing to draw: kind, picture and five numbers,
// seven fields like any other element.
const QString kDefault = QStringLiteral("StretchBoth,none.png,0,0,0,0,255");

// What the load sequence leaves behind: the table after the rebuilt lines are
// placed, the rebuilt lines themselves and the group-row flags.
struct Loaded {
    ql::ObjectTable table;
    // Holds panels and buttons only, in the order they were rebuilt, including lines that belong
    // to no object.
    QStringList rebuilt;
    ql::RowFlags rows{};
};

// Runs the load in its full order, beginning with the table `start`, so that a test can see which
// of its lines survive.
Loaded loadSkin(const QStringList &fileLines, const ql::ObjectTable &start = {})
{
    Loaded loaded{start, {}, {}};
    const ql::SkinLines lines = ql::sortSkinLines(fileLines);
    ql::RebuildObjects(lines, loaded.table, loaded.rebuilt, loaded.rows);
    ql::RebuildButtons(lines, loaded.rebuilt);
    // Lines are placed in order, so of two lines for one index the later one stays. A line with
    // index -1 belongs to no object and is passed over.
    for (const QString &line : loaded.rebuilt) {
        const int index = ql::loadedLineIndex(line);
        if (index >= 0)
            loaded.table.PutLine(index, line);
    }
    return loaded;
}

// Keeps order, repeats and -1, so a test sees also lines that overwrite each other or find no
// place.
QList<int> indexes(const QStringList &rebuilt)
{
    QList<int> indexes;
    for (const QString &line : rebuilt)
        indexes << ql::loadedLineIndex(line);
    return indexes;
}

// "1001": open group and closed subgroup were put into the table.
QString flags(const ql::RowFlags &rows)
{
    QString text;
    for (bool row : rows)
        text += row ? u'1' : u'0';
    return text;
}

// Ends every line with CRLF, the last one too, and writes Latin-1, so the lines should hold no
// characters beyond that. If the file cannot be opened the path is still returned, and the reader
// then throws.
QString writeSkin(const QTemporaryDir &dir, const QString &name, const QStringList &lines)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return path;
}

// Absolute, because the result is also compared with ql::sourceSkinFolder(), which returns
// absolute folders.
QString realSkin(const QString &name)
{
    return QFileInfo(QStringLiteral(QL_TEST_FIXTURES "/") + name).absoluteFilePath();
}

// Reading a missing file throws, which would end the whole program.
#define REQUIRE_REAL_SKIN(path)                                                                                        \
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(QStringLiteral("missing fixture: ") + (path)))

// Every line of the table, so that a mismatch names its index.
void compareTable(const ql::ObjectTable &table, const QStringList &expected)
{
    // Checked first, so that the loop cannot index past the end of `expected`. A failing check
    // returns from this helper only; the calling test is marked as failed but goes on.
    QCOMPARE(expected.size(), ql::ObjectCount);
    for (int i = 0; i < ql::ObjectCount; ++i)
        QVERIFY2(
            table.LineAt(i) == expected[i],
            qPrintable(QStringLiteral("line %1\n   got: %2\n  want: %3").arg(i).arg(table.LineAt(i), expected[i])));
}

// Joins a group row's three elements in the table's order: normal, focused, selected.
QString rowLine(const QString &head, const QString &normal, const QString &focused, const QString &selected)
{
    return head + u',' + normal + u',' + focused + u',' + selected;
}

} // namespace

class TestSkinReader : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    void description_data();
    void description();
    void descriptionThroughTheWriter_data();
    void descriptionThroughTheWriter();
    void margins_data();
    void margins();
    void marginThatIsNoNumber_data();
    void marginThatIsNoNumber();
    void missingFile();
    void sourceSkinFolder_data();
    void sourceSkinFolder();
    void sortSkinLines();
    void objects_data();
    void objects();
    void lastMatchWinsAfterPlacing_data();
    void lastMatchWinsAfterPlacing();
    void groupRows_data();
    void groupRows();
    void rowFlagsAreOnlySet();
    void commonGlyphName_data();
    void commonGlyphName();
    void pushButtons_data();
    void pushButtons();
    void switchButtons_data();
    void switchButtons();
    void loadedLineIndex_data();
    void loadedLineIndex();
    void defaultLinesFindTheirOwnIndex();
    void phaseSteps();
    void freize();
    void defaultSpaced();

private:
    // Declared outside the slots, so QtTest does not run it as a test of its own.
    void rebuiltButtonsMatch();
};

// Sends a filled-in skin through ql::buildSkinFile() to disk and back. The description must return
// unchanged; the table lines return changed only where the file format cannot hold what the table
// held.
void TestSkinReader::roundTrip()
{
    ql::SkinWriterInput input = emptyNewSkin();
    input.newSkin = false;
    input.description = {QStringLiteral("Dark Leaf"),    QStringLiteral("Night"),
                         QStringLiteral("A. Person"),    QStringLiteral("a@b.c"),
                         QStringLiteral("http://leaf/"), QStringLiteral("First line\n  Second line\nThird line"),
                         QStringLiteral("LeafPics"),     QString()};
    input.previewName = QStringLiteral("shot.png");
    // Holds a zero and a three-digit number beside a plain one: zero must come back as a margin of
    // 0 and not as a missing one.
    input.margins = {0, 250, 17, 500};

    QStringList &t = input.tableLines;
    t[0] = QStringLiteral("$window:Main,ID=Background,TileBoth,back.png,1,2,3,4,250");
    t[1] = QStringLiteral("$StatusBarPanel:Main,ID=StatusBar,Solid,bar.png,7,10,20,30,128");
    t[2] = QStringLiteral("$FrameImg:Main,ID=FrameCaption,TileHorz,frame.png,0,5,0,5,255");
    t[3] = QStringLiteral("$EventAreaImg:Main,ID=EventArea,StretchBoth,event.png,2,2,2,2,200");
    t[4] = QStringLiteral("$Background:CL,ID=Background,TileVert,list.png,0,0,0,0,255");
    t[5] = QStringLiteral("$SelectedObject:CL,ID=Selection,StretchBoth,sel.png,3,3,3,3,180");
    t[6] = QStringLiteral("$scrollBack:Main,ID=ScrollBar,Part=Back,TileVert,sback.png,0,4,0,4,255");
    t[7] = QStringLiteral("$scrollBtnUp:Main,ID=ScrollBar,Part=UpLineButton,StretchBoth,up.png,1,1,1,1,255");
    t[8] = QStringLiteral("$scrollBtnDn:Main,ID=ScrollBar,Part=DownLineButton,StretchBoth,down.png,1,1,1,1,255");
    t[9] = QStringLiteral("$scrollThumb:Main,ID=ScrollBar,Part=Thumb,StretchBoth,thumb.png,0,6,0,6,150");
    t[10] = QStringLiteral("$BTNMainMenu:MButton,ID=mainmenu,sPush,CList/ShowMainMenu,5,3,31,19,----I,64,0,Main Menu,"
                           "StretchBoth,menu.png,0,0,0,0,255,TileHorz,menu-hot.png,1,2,1,2,200,"
                           "Solid,menu-down.png,9,1,2,3,240");
    // Changed but not ticked: it must not reach the file.
    t[11] = QStringLiteral("$BTNStatusMenu:MButton,ID=statusmenu,sPush,CList/ShowStatusMenu,1,1,9,9,-----,0,0,Status,"
                           "TileBoth,st.png,0,0,0,0,255,") +
            kDefault + u',' + kDefault;
    // A switch has six elements: normal, focused and pressed for on, then the same for off. The
    // last is solid with no picture, yet it must come back, since a solid element draws without
    // one.
    t[19] = QStringLiteral("$BTNOnlineOffLine:MButton,ID=onoffline,sSwitch,CList/ToggleHideOffline,CList/HideOffline,"
                           "b1,-60,3,-40,19,R-R--,0,0,Show/Hide offline Users,"
                           "StretchBoth,on-n.png,1,1,1,1,255,TileHorz,on-f.png,2,2,2,2,250,"
                           "TileVert,on-p.png,3,3,3,3,245,TileBoth,off-n.png,4,4,4,4,240,"
                           "StretchBoth,off-f.png,5,5,5,5,235,Solid,none.png,0,7,8,9,230");
    // The third element has neither a picture nor a solid kind, so there is nothing to draw and
    // its numbers 5,5,5,5,100 are lost on the way.
    t[23] = QStringLiteral("$GroupOpen:CL,ID=Row,Solid,none.png,0,40,60,90,200,TileHorz,row-hot.png,1,2,3,4,255,"
                           "TileBoth,none.png,5,5,5,5,100");
    t[26] = rowLine(QStringLiteral("$SubGroupClosed:CL,ID=Row"), kDefault, kDefault,
                    QStringLiteral("TileVert,sub-sel.png,2,2,2,2,255"));
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 23, 26})
        input.included[static_cast<size_t>(i)] = true;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Dark Leaf.msf"));
    ql::writeLines(path, ql::buildSkinFile(input).lines);

    const ql::LoadedDescription read = ql::readSkinDescription(path);
    QCOMPARE(read.description.name, input.description.name);
    QCOMPARE(read.description.subStyle, input.description.subStyle);
    QCOMPARE(read.description.author, input.description.author);
    QCOMPARE(read.description.contact, input.description.contact);
    QCOMPARE(read.description.url, input.description.url);
    QCOMPARE(read.description.description, input.description.description);
    QCOMPARE(read.description.skinFolder, input.description.skinFolder);
    QCOMPARE(read.previewName, input.previewName);
    QCOMPARE(read.pendingMargins, (ql::PendingMargins{0, 250, 17, 500}));

    // Starts from a default table, so a line the file does not hold shows up as the default line.
    const Loaded loaded = loadSkin(ql::readLines(path));

    // Begins with the defaults and overrides only what the file brings, so an object loaded by
    // mistake is caught as well.
    QStringList expected = ql::ObjectTable().lines();
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 19, 26})
        expected[i] = t[i];
    // A solid element comes back with no picture and no left margin.
    expected[1] = QStringLiteral("$StatusBarPanel:Main,ID=StatusBar,Solid,none.png,0,10,20,30,128");
    // The third element is solid: "Solid,menu-down.png,9,1,2,3,240" returns as
    // "Solid,none.png,0,1,2,3,240", while the other two come back whole.
    expected[10] = QStringLiteral("$BTNMainMenu:MButton,ID=mainmenu,sPush,CList/ShowMainMenu,5,3,31,19,----I,64,0,"
                                  "Main Menu,StretchBoth,menu.png,0,0,0,0,255,TileHorz,menu-hot.png,1,2,1,2,200,"
                                  "Solid,none.png,0,1,2,3,240");
    // The Selected state had nothing to draw, so it was not written.
    expected[23] = rowLine(QStringLiteral("$GroupOpen:CL,ID=Row"), QStringLiteral("Solid,none.png,0,40,60,90,200"),
                           QStringLiteral("TileHorz,row-hot.png,1,2,3,4,255"), kDefault);
    compareTable(loaded.table, expected);
    QCOMPARE(flags(loaded.rows), QStringLiteral("1001"));
    // Everything the writer writes for an object must be found again by the reader.
    QVERIFY(!indexes(loaded.rebuilt).contains(-1));
}

void TestSkinReader::descriptionThroughTheWriter_data()
{
    QTest::addColumn<QString>("text");

    // The rows hold texts that could be taken for something else in the file: a line with "=", one
    // starting with ";", or one starting with "$", "#" or "@". All of them must come back as text.
    QTest::newRow("three-lines") << QStringLiteral("Dark and light\nfor the modern list\nby A. Person");
    QTest::newRow("indented-and-empty-lines") << QStringLiteral("Leaf\n\n  - green\n  - round\nend");
    QTest::newRow("one-line") << QStringLiteral("Only one");
    QTest::newRow("empty") << QString();
    QTest::newRow("address-with-equals") << QStringLiteral("Home page:\nhttp://example.org/skin?id=5&v=2\nThanks");
    QTest::newRow("comment-like-lines") << QStringLiteral("Faces:\n;-)\n; end");
    QTest::newRow("skin-line-like-lines") << QStringLiteral("Prices:\n$5 a month\n#1 in the list\n@home");
    // Blank lines at the end survive here because another key follows the text; at the end of a
    // section they would be dropped.
    QTest::newRow("blank-lines-at-the-end") << QStringLiteral("Leaf\n\n");
    // The last line has the form of a key, but its name is not one that ends the text, so it stays
    // part of it.
    QTest::newRow("saved-before") << QStringLiteral("Leaf\nLocalTime = 5/3/2009 7:4:9");
}

// What the writer writes, the reader reads back as the page had it.
void TestSkinReader::descriptionThroughTheWriter()
{
    QFETCH(QString, text);

    ql::SkinWriterInput input = emptyNewSkin();
    input.description.description = text;
    // Given a value so that a key follows the text: the reader must stop exactly there and still
    // read the folder.
    input.description.skinFolder = QStringLiteral("Pics");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.msf"));
    ql::writeLines(path, ql::buildSkinFile(input).lines);

    const ql::LoadedDescription read = ql::readSkinDescription(path);
    QCOMPARE(read.description.description, text);
    QCOMPARE(read.description.skinFolder, QStringLiteral("Pics"));
}

// Each row is a small file and the eight values read from it, an absent key giving an empty
// string.
void TestSkinReader::description_data()
{
    QTest::addColumn<QStringList>("file");
    // name, subStyle, author, contact, url, preview, description, skinFolder
    QTest::addColumn<QStringList>("expected");

    // Keys match in any letter case and with blanks around them, and "  A. Person  " loses its
    // outer blanks. The Name after [ModernSkin] belongs to another section and is not taken.
    QTest::newRow("any-case-and-blanks")
        << QStringList{"[skin_description_section]", "  NAME = Dark Leaf",     "subStyle=Night",
                       "Author=  A. Person  ",       "contact=a@b.c",          "Url=http://x/",
                       "Preview = shot.png",         "Description=First line", "Second line",
                       "SkinFolder = DarkPics",      "[ModernSkin]",           "Name=not this one"}
        << QStringList{"Dark Leaf", "Night", "A. Person", "a@b.c", "http://x/", "shot.png", "First line\nSecond line",
                       "DarkPics"};
    // Only a key of the section ends it: a line of the text may hold "=" or start with ";".
    QTest::newRow("continued-up-to-the-next-description-key")
        << QStringList{"[Skin_Description_Section]", "Description=One", "  two", "", "three=3", ";-)", "URL=u"}
        << QStringList{"", "", "", "", "u", "", "One\n  two\n\nthree=3\n;-)", ""};
    // The first line of the text loses the blank after "=" but keeps the one at its end, and the
    // following lines are taken as they are: "One " and "two " keep their trailing blanks.
    QTest::newRow("continued-up-to-the-next-section")
        << QStringList{"[Skin_Description_Section]", "Description = One ", "two ", "[ModernSkin]", "three"}
        << QStringList{"", "", "", "", "", "", "One\ntwo ", ""};
    // With no further section or key the text runs to the end of the file, and a blank line inside
    // it stays.
    QTest::newRow("continued-up-to-the-end") << QStringList{"[Skin_Description_Section]", "Description=One", "", "two"}
                                             << QStringList{"", "", "", "", "", "", "One\n\ntwo", ""};
    // Comments and blank lines before the next section space the file out.
    QTest::newRow("comments-and-blank-lines-at-the-end")
        << QStringList{"[Skin_Description_Section]",
                       "Description=One",
                       "; about",
                       "two",
                       "",
                       "  ;----",
                       "\t",
                       "",
                       "[ModernSkin]"}
        << QStringList{"", "", "", "", "", "", "One\n; about\ntwo", ""};
    // Before a key they are the text's own: the writer puts SkinFolder right after it.
    QTest::newRow("one-line-then-blank-lines")
        << QStringList{"[Skin_Description_Section]", "Description=Only", "", "  ", "SkinFolder=Pics"}
        << QStringList{"", "", "", "", "", "", "Only\n\n  ", "Pics"};
    // A "[" without "]" opens no section: the key after it is still the section's.
    QTest::newRow("line-of-an-open-bracket-before-the-key")
        << QStringList{"[Skin_Description_Section]",
                       "Name=Case",
                       "[no closing bracket",
                       "Description=One",
                       "two",
                       "SkinFolder=Pics"}
        << QStringList{"Case", "", "", "", "", "", "One\ntwo", "Pics"};
    // A key that is not there is no error; its value is empty.
    QTest::newRow("missing-keys") << QStringList{"[Skin_Description_Section]", "Name=Only"}
                                  << QStringList{"Only", "", "", "", "", "", "", ""};
    // The keys stand under another section, so none is read: QStringList(8) is eight empty
    // strings.
    QTest::newRow("no-section") << QStringList{"[ModernSkin]", "Name=x", "Author=y"} << QStringList(8);
}

void TestSkinReader::description()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    // The temporary folder lives until the test ends, so the file is there for the whole read.
    const ql::LoadedDescription read = ql::readSkinDescription(writeSkin(dir, QStringLiteral("s.msf"), file));
    const ql::SkinDescription &d = read.description;
    // The order must match that of the expected lists: the preview name stands before the
    // description although it is kept outside the SkinDescription.
    QCOMPARE(
        (QStringList{d.name, d.subStyle, d.author, d.contact, d.url, read.previewName, d.description, d.skinFolder}),
        expected);
}

void TestSkinReader::margins_data()
{
    QTest::addColumn<QStringList>("clui");
    // A side without a value differs from a side of 0. The first character of a value is dropped
    // unread, so "b30" gives 30, but "30" gives 0 and "250" gives 50.
    QTest::addColumn<ql::PendingMargins>("expected");

    // The order of the numbers is top, left, right, bottom, as in the type.
    QTest::newRow("written-by-the-writer")
        << QStringList{"TopClientMargin=b30", "LeftClientMargin=b5", "RightClientMargin=b17", "BottomClientMargin=b500"}
        << ql::PendingMargins{30, 5, 17, 500};
    // A zero is the author's margin like any other.
    QTest::newRow("zero-is-read") << QStringList{"TopClientMargin=b0", "LeftClientMargin=b0", "RightClientMargin=b0",
                                                 "BottomClientMargin=b0"}
                                  << ql::PendingMargins{0, 0, 0, 0};
    // All four sides stay without a value, and this is not reported as a bad margin.
    QTest::newRow("missing") << QStringList{} << ql::PendingMargins{};
    // Keys are found by name, not by place: the bottom margin comes first in the file and still
    // lands in the fourth field, and the absent top stays empty.
    QTest::newRow("any-order-case-and-blanks")
        << QStringList{"bottomclientmargin = b4", "RIGHTCLIENTMARGIN=b3", "  LeftClientMargin =b2"}
        << ql::PendingMargins{std::nullopt, 2, 3, 4};
    // The first character goes whatever it is.
    QTest::newRow("any-first-character") << QStringList{"TopClientMargin=30", "LeftClientMargin=d7",
                                                        "BottomClientMargin=250"}
                                         << ql::PendingMargins{0, 7, std::nullopt, 50};
}

void TestSkinReader::margins()
{
    QFETCH(QStringList, clui);
    QFETCH(ql::PendingMargins, expected);

    QTemporaryDir dir;
    // The margins are read from the section [CLUI]; the description section before it makes the
    // file a complete small skin.
    const QStringList file = QStringList{"[Skin_Description_Section]", "Name=x", "[CLUI]"} + clui;
    const ql::LoadedDescription read = ql::readSkinDescription(writeSkin(dir, QStringLiteral("s.msf"), file));
    QCOMPARE(read.pendingMargins, expected);
    // Missing and unusual but readable values alike must not be reported.
    QVERIFY(read.badMargins.isEmpty());
}

void TestSkinReader::marginThatIsNoNumber_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("told"); // the text the reader reports

    // An empty value is reported too, with an empty text, unlike a key that is missing altogether.
    QTest::newRow("empty") << QStringLiteral("RightClientMargin") << QString() << QString();
    // The blank is trimmed off before the value is judged, so the reported text is empty.
    QTest::newRow("blank") << QStringLiteral("BottomClientMargin") << QStringLiteral(" ") << QString();
    // Once the first character is dropped nothing is left to read as a number.
    QTest::newRow("type-letter-only") << QStringLiteral("LeftClientMargin") << QStringLiteral("b")
                                      << QStringLiteral("b");
    QTest::newRow("letter-after-type-letter")
        << QStringLiteral("TopClientMargin") << QStringLiteral("bx") << QStringLiteral("bx");
    // Dropping the "1" leaves "2a". The whole rest has to be a number, so the leading 2 is not
    // taken.
    QTest::newRow("letter-after-digits") << QStringLiteral("TopClientMargin") << QStringLiteral("12a")
                                         << QStringLiteral("12a");
    // The only digit is dropped as the first character, leaving nothing, whereas the two digits of
    // "30" would leave a 0.
    QTest::newRow("one-digit-without-type-letter")
        << QStringLiteral("BottomClientMargin") << QStringLiteral("5") << QStringLiteral("5");
    // After the first character "3.5" remains, which is not a whole number; it is neither rounded
    // nor cut to 3.
    QTest::newRow("fraction") << QStringLiteral("LeftClientMargin") << QStringLiteral("b3.5") << QStringLiteral("b3.5");
}

// Only the odd margin is lost: it reads as none read, the others as written.
void TestSkinReader::marginThatIsNoNumber()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, told);
    const QStringList keys = {"TopClientMargin", "LeftClientMargin", "RightClientMargin", "BottomClientMargin"};
    QStringList file = {"[Skin_Description_Section]",
                        "Name=x",
                        "[CLUI]",
                        "TopClientMargin=b30",
                        "LeftClientMargin=b6",
                        "RightClientMargin=b7",
                        "BottomClientMargin=b8"};
    file.replace(3 + keys.indexOf(key), key + u'=' + value);
    ql::PendingMargins expected{30, 6, 7, 8};
    // Lists the sides in the same order as `keys`, so one index picks both the line to spoil and
    // the expected value to clear.
    std::optional<int> *const boxes[] = {&expected.top, &expected.left, &expected.right, &expected.bottom};
    boxes[keys.indexOf(key)]->reset();

    QTemporaryDir dir;
    const ql::LoadedDescription read = ql::readSkinDescription(writeSkin(dir, QStringLiteral("s.msf"), file));
    QCOMPARE(read.pendingMargins, expected);
    QCOMPARE(read.badMargins.size(), 1);
    // The report names the key as well as the text, so it can be told which margin was lost.
    QCOMPARE(read.badMargins[0].key, key);
    QCOMPARE(read.badMargins[0].text, told);
    // The rest of the description is read as well.
    QCOMPARE(read.description.name, QStringLiteral("x"));
}

// An absent file is an exception, not an empty description, so callers need to be ready to catch
// ql::Error.
void TestSkinReader::missingFile()
{
    QTemporaryDir dir;
    QVERIFY_THROWS_EXCEPTION(ql::Error, ql::readSkinDescription(dir.filePath(QStringLiteral("none.msf"))));
}

void TestSkinReader::sourceSkinFolder_data()
{
    QTest::addColumn<QString>("skinPath");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("expected");

    // The folder is absolute: on Windows "/skins" gets the current drive.
    const QString skins = QFileInfo(QStringLiteral("/skins/x")).absolutePath();
    // The folder named in the skin is looked for beside the skin file, and the result ends with
    // "/".
    QTest::newRow("named") << "/skins/Freize.msf"
                           << "Freize" << skins + "/Freize/";
    // When a folder is named it wins over the file name: a.msf with "Pics" gives Pics/, not a/.
    QTest::newRow("named-unlike-the-file") << "/skins/a.msf"
                                           << "Pics" << skins + "/Pics/";
    // With no folder named, the file name without its extension takes its place, blanks included.
    QTest::newRow("empty-uses-file-name") << "/skins/Dark Leaf.msf"
                                          << "" << skins + "/Dark Leaf/";
    // Of "my.skin.msf" only ".msf" is removed, leaving "my.skin".
    QTest::newRow("only-the-last-extension-goes") << "/skins/my.skin.msf"
                                                  << "" << skins + "/my.skin/";
}

// Nothing under /skins needs to exist; the folder is worked out from the path alone.
void TestSkinReader::sourceSkinFolder()
{
    QFETCH(QString, skinPath);
    QFETCH(QString, folderName);
    QFETCH(QString, expected);
    QCOMPARE(ql::sourceSkinFolder(skinPath, folderName), expected);
}

// A line is sorted by its first character once blanks are trimmed, and the order within each group
// stays that of the file. Blank lines, comments and settings such as TopClientMargin go nowhere.
void TestSkinReader::sortSkinLines()
{
    const QStringList file = {
        "[Skin_Description_Section]",
        "Name=x",
        "$early=sGlyph,Image,e.png,StretchBoth,0,0,0,0,255", // sections play no part
        "[ModernSkin]",
        "  $a=sGlyph,Image,a.png,StretchBoth,0,0,0,0,255  ",
        "",
        "   ",
        "\r\n",
        "; $commented=sGlyph,Image,c.png,StretchBoth,0,0,0,0,255",
        "  ;@9=s$commented:Main,ID=Background",
        "\t$tabbed=sGlyph,Image,t.png,StretchBoth,0,0,0,0,255",
        "$b=sGlyph,Solid,1,2,3,4\t",
        "@0=s$a:Main,ID=Background\r",
        " #close=sPush,CLIST/HK/CloseMiranda,0,0,0,0,-----,0,0,Close Miranda ",
        "[CLUI]",
        "@1=s$b:CL,ID=Background",
        "TopClientMargin=b30",
        "#onoffline=sSwitch",
    };
    const ql::SkinLines lines = ql::sortSkinLines(file);
    // Blanks are trimmed at both ends but tabs are not: "$b" keeps its tab at the end, and
    // "$tabbed", which begins with one, is not recognised as a glyph at all.
    QCOMPARE(lines.glyphs, (QStringList{"$early=sGlyph,Image,e.png,StretchBoth,0,0,0,0,255",
                                        "$a=sGlyph,Image,a.png,StretchBoth,0,0,0,0,255", "$b=sGlyph,Solid,1,2,3,4\t"}));
    // The carriage return after the first selector is trimmed like a blank, and the commented-out
    // @9 is not among the selectors.
    QCOMPARE(lines.selectors, (QStringList{"@0=s$a:Main,ID=Background", "@1=s$b:CL,ID=Background"}));
    QCOMPARE(lines.buttons,
             (QStringList{"#close=sPush,CLIST/HK/CloseMiranda,0,0,0,0,-----,0,0,Close Miranda", "#onoffline=sSwitch"}));
}

// Each row gives a file, the lines rebuilt from it in order, and the table index found for each
// line.
void TestSkinReader::objects_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("rebuilt");
    QTest::addColumn<QList<int>>("indexes");

    // The basic joining: the selector without "@0=s" makes the head, then the glyph follows with
    // its kind before its picture. "Image,w.png,TileBoth,1,2,3,4,200" becomes
    // "TileBoth,w.png,1,2,3,4,200".
    QTest::newRow("window") << QStringList{"$win=sGlyph,Image,w.png,TileBoth,1,2,3,4,200",
                                           "@0=s$win:Main,ID=Background"}
                            << QStringList{"$win:Main,ID=Background,TileBoth,w.png,1,2,3,4,200"} << QList<int>{0};
    // "main,id=statusbar" is recognised in lower case and copied into the line unchanged.
    QTest::newRow("keywords-any-case-kept-as-written")
        << QStringList{"$bar=sGlyph,Image,b.png,StretchBoth,0,0,0,0,255", "@0=s$bar:main,id=statusbar"}
        << QStringList{"$bar:main,id=statusbar,StretchBoth,b.png,0,0,0,0,255"} << QList<int>{1};
    // The lines come in the order of the selectors and not in that of the table, hence 3 before 2.
    QTest::newRow("frame-and-event-area")
        << QStringList{"$fr=sGlyph,Image,f.png,TileHorz,0,0,0,0,255", "$ev=sGlyph,Image,e.png,TileVert,1,1,1,1,9",
                       "@0=s$ev:Main,ID=EVENTAREA", "@1=s$fr:MAIN,ID=FrameCaption"}
        << QStringList{"$ev:Main,ID=EVENTAREA,TileVert,e.png,1,1,1,1,9",
                       "$fr:MAIN,ID=FrameCaption,TileHorz,f.png,0,0,0,0,255"}
        << QList<int>{3, 2};
    // Unlike "main" above, the class "cl" is not copied as written: the line gets "CL".
    QTest::newRow("cl-class-in-lower-case")
        << QStringList{"$list=sGlyph,Image,l.png,TileVert,0,0,0,0,255", "@0=s$list:cl,ID=Background"}
        << QStringList{"$list:CL,ID=Background,TileVert,l.png,0,0,0,0,255"} << QList<int>{4};
    // Field 2 is copied with no comma after it.
    QTest::newRow("selection-with-a-condition")
        << QStringList{"$sel=sGlyph,Solid,1,2,3,4", "@0=s$sel:CL,ID=Selection,Type=Contact"}
        << QStringList{"$sel:CL,ID=Selection,Type=ContactSolid,none.png,0,1,2,3,4"} << QList<int>{5};
    // The scroll bar is known by its ID and Part alone, so the classes CL and MButton do here as
    // well as Main.
    QTest::newRow("scroll-bar-any-class-any-case")
        << QStringList{"$up=sGlyph,Image,up.png,StretchBoth,1,1,1,1,255",
                       "$th=sGlyph,Image,th.png,TileVert,0,6,0,6,150", "@0=s$up:CL,ID=scrollbar,part=upLineButton",
                       "@1=s$th:MButton,ID=ScrollBar,PART=THUMB"}
        << QStringList{"$up:CL,ID=scrollbar,part=upLineButton,StretchBoth,up.png,1,1,1,1,255",
                       "$th:MButton,ID=ScrollBar,PART=THUMB,TileVert,th.png,0,6,0,6,150"}
        << QList<int>{7, 9};
    // A scroll bar needs one of the known parts; "Page" or no part at all gives no line.
    QTest::newRow("scroll-bar-other-part")
        << QStringList{"$pg=sGlyph,Image,p.png,StretchBoth,0,0,0,0,255", "@0=s$pg:Main,ID=ScrollBar,Part=Page",
                       "@1=s$pg:Main,ID=ScrollBar"}
        << QStringList{} << QList<int>{};
    // The host binds a glyph by its exact name, the later of two lines.
    QTest::newRow("exact-name-only") << QStringList{"$barOld=sGlyph,Image,old.png,StretchBoth,0,0,0,0,255",
                                                    "$bar=sGlyph,Image,first.png,TileVert,0,0,0,0,255",
                                                    "$other=sGlyph,Image,o.png,StretchBoth,0,0,0,0,255",
                                                    "$bar=sGlyph,Image,new.png,TileHorz,0,0,0,0,255",
                                                    "@0=s$bar:Main,ID=StatusBar"}
                                     << QStringList{"$bar:Main,ID=StatusBar,TileHorz,new.png,0,0,0,0,255"}
                                     << QList<int>{1};
    // "$bar" itself is missing, so the glyphs whose names contain it are taken, one line each in
    // file order. Both lines go to index 1, where the later one stays once they are placed.
    QTest::newRow("every-containing-glyph-without-an-exact-one")
        << QStringList{"$barOld=sGlyph,Image,old.png,StretchBoth,0,0,0,0,255",
                       "$other=sGlyph,Image,o.png,StretchBoth,0,0,0,0,255",
                       "$barNew=sGlyph,Image,new.png,TileHorz,0,0,0,0,255", "@0=s$bar:Main,ID=StatusBar"}
        << QStringList{"$bar:Main,ID=StatusBar,StretchBoth,old.png,0,0,0,0,255",
                       "$bar:Main,ID=StatusBar,TileHorz,new.png,0,0,0,0,255"}
        << QList<int>{1, 1};
    // The host walks selectors by number and draws an object by the first that asks for it.
    QTest::newRow("first-selector-of-an-object-by-number")
        << QStringList{"$a=sGlyph,Image,a.png,StretchBoth,0,0,0,0,255", "$b=sGlyph,Image,b.png,TileHorz,0,0,0,0,255",
                       "@7=s$a:Main,ID=StatusBar", "@3=s$b:Main,ID=StatusBar"}
        << QStringList{"$b:Main,ID=StatusBar,TileHorz,b.png,0,0,0,0,255"} << QList<int>{1};
    // The host keeps one selector per key, the later line's.
    QTest::newRow("selector-key-written-again")
        << QStringList{"$a=sGlyph,Image,a.png,StretchBoth,0,0,0,0,255", "$b=sGlyph,Image,b.png,TileHorz,0,0,0,0,255",
                       "@3=s$a:Main,ID=StatusBar", "@3=s$b:Main,ID=StatusBar"}
        << QStringList{"$b:Main,ID=StatusBar,TileHorz,b.png,0,0,0,0,255"} << QList<int>{1};
    // The second @3 replaces the first although it has blanks around "=" and names another object,
    // so the status bar is no longer asked for.
    QTest::newRow("selector-key-written-again-for-another-object")
        << QStringList{"$a=sGlyph,Image,a.png,StretchBoth,0,0,0,0,255", "$b=sGlyph,Image,b.png,TileHorz,0,0,0,0,255",
                       "@3=s$a:Main,ID=StatusBar", "@3 = s$b:Main,ID=FrameCaption"}
        << QStringList{"$b:Main,ID=FrameCaption,TileHorz,b.png,0,0,0,0,255"} << QList<int>{2};
    // The four numbers of a solid glyph move behind "Solid,none.png,0". The two longer names play
    // no part, as "$bg" is there exactly.
    QTest::newRow("solid-taken-other-types-not")
        << QStringList{"$bg=sGlyph,Solid,10,20,30,40",
                       "$bgFrag=sGlyph,Fragment,back.tga,0,0,10,10,StretchBoth,0,0,0,0,255", "$bgSkip=sGlyph,Skip",
                       "@0=s$bg:Main,ID=Background"}
        << QStringList{"$bg:Main,ID=Background,Solid,none.png,0,10,20,30,40"} << QList<int>{0};
    // Glyph names, unlike the selector's keywords, are compared with their letter case: "$Win"
    // does not serve "$win".
    QTest::newRow("glyph-name-matched-with-case")
        << QStringList{"$Win=sGlyph,Image,w.png,StretchBoth,0,0,0,0,255", "@0=s$win:Main,ID=Background"}
        << QStringList{} << QList<int>{};
    // Background and StatusBar are IDs of panels, but with a button's class they give no panel
    // line.
    QTest::newRow("button-classes-ignored") << QStringList{"$x=sGlyph,Image,x.png,StretchBoth,0,0,0,0,255",
                                                           "@0=s$x:MButton,ID=Background", "@1=s$x:Button,ID=StatusBar"}
                                            << QStringList{} << QList<int>{};
    // The ID must suit the class: Selection and Row belong to CL, StatusBar to Main.
    QTest::newRow("id-of-the-other-class")
        << QStringList{"$x=sGlyph,Image,x.png,StretchBoth,0,0,0,0,255", "@0=s$x:Main,ID=Selection",
                       "@1=s$x:CL,ID=StatusBar", "@2=s$x:Main,ID=Row"}
        << QStringList{} << QList<int>{};
    // An empty name is contained in every glyph name, so without a rule of its own it would match
    // them all. It must match none.
    QTest::newRow("empty-glyph-name") << QStringList{"$x=sGlyph,Image,x.png,StretchBoth,0,0,0,0,255",
                                                     "@0=s:Main,ID=Background"}
                                      << QStringList{} << QList<int>{};
    // Blanks and tabs around "=" are dropped, as the host drops them.
    QTest::newRow("blanks-around-equals")
        << QStringList{"$win\t= sGlyph,Image,w.png,StretchBoth,0,0,0,0,255", "@0 = s$win:Main,ID = Background"}
        << QStringList{"$win:Main,ID=Background,StretchBoth,w.png,0,0,0,0,255"} << QList<int>{0};
}

void TestSkinReader::objects()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, rebuilt);
    QFETCH(QList<int>, indexes);

    ql::ObjectTable table;
    QStringList actual;
    ql::RowFlags rows{};
    ql::RebuildObjects(ql::sortSkinLines(file), table, actual, rows);
    QCOMPARE(actual, rebuilt);
    // The "::" is needed because the fetched column of the same name hides the helper function.
    QCOMPARE(::indexes(actual), indexes);
    // Panels are only returned as lines; until the caller places them the table keeps its
    // defaults, and no row flag is set.
    QCOMPARE(table.lines(), ql::ObjectTable().lines());
    QCOMPARE(flags(rows), QStringLiteral("0000"));
}

void TestSkinReader::lastMatchWinsAfterPlacing_data()
{
    QTest::addColumn<QStringList>("glyphs");
    QTest::addColumn<QString>("expected");

    // The three names share the beginning "$StatusBarPanel", and their elements differ in each
    // part, so the expected line tells which glyph was used.
    const QString current = QStringLiteral("$StatusBarPanel=sGlyph,Image,new.png,TileHorz,1,1,1,1,255");
    const QString old = QStringLiteral("$StatusBarPanelOld=sGlyph,Image,old.png,StretchBoth,2,2,2,2,99");
    const QString other = QStringLiteral("$StatusBarPanelNew=sGlyph,Image,other.png,TileVert,3,3,3,3,255");
    // With the exact name there, a longer name that contains it is another glyph.
    QTest::newRow("old-last") << QStringList{current, old}
                              << QStringLiteral("$StatusBarPanel:Main,ID=StatusBar,TileHorz,new.png,1,1,1,1,255");
    QTest::newRow("old-first") << QStringList{old, current}
                               << QStringLiteral("$StatusBarPanel:Main,ID=StatusBar,TileHorz,new.png,1,1,1,1,255");
    // Both glyphs only contain the name, so two lines are made for index 1. They are placed in
    // file order and old.png, the second, remains.
    QTest::newRow("no-exact-name-last-wins")
        << QStringList{other, old}
        << QStringLiteral("$StatusBarPanel:Main,ID=StatusBar,StretchBoth,old.png,2,2,2,2,99");
}

// Goes through loadSkin() and not RebuildObjects() alone, since it is the placing that decides
// between two lines for one object.
void TestSkinReader::lastMatchWinsAfterPlacing()
{
    QFETCH(QStringList, glyphs);
    QFETCH(QString, expected);
    const Loaded loaded = loadSkin(glyphs + QStringList{"@0=s$StatusBarPanel:Main,ID=StatusBar"});
    QCOMPARE(loaded.table.LineAt(1), expected);
}

// A group row is gathered from up to three selectors: the plain one gives the normal element,
// Hot=True the focused one and Selected=True the selected one. A state without a selector takes
// the default element.
void TestSkinReader::groupRows_data()
{
    QTest::addColumn<QStringList>("file");
    // Lines 23 to 26 afterwards; empty: the row kept its line.
    QTest::addColumn<QStringList>("rowLines");
    QTest::addColumn<QString>("flags");

    // The glyph, and below it the same glyph as an element, with the kind moved before the
    // picture.
    const QString openGlyph = QStringLiteral("$og=sGlyph,Image,open.png,TileHorz,1,2,3,4,200");
    const QString openElement = QStringLiteral("TileHorz,open.png,1,2,3,4,200");
    const QString openNormal = QStringLiteral("@0=s$og:CL,ID=Row,Type=Group,Open=True");
    // The head of a row is fixed and does not take the glyph's name: "$og" becomes "$GroupOpen".
    const QString openHead = QStringLiteral("$GroupOpen:CL,ID=Row");
    const QString none = QStringLiteral("0000");
    // An empty string stands for "line as before", so this is the outcome of a file that changes
    // no row.
    const QStringList kept = {"", "", "", ""};

    QTest::newRow("open-normal-only") << QStringList{openGlyph, openNormal}
                                      << QStringList{rowLine(openHead, openElement, kDefault, kDefault), "", "", ""}
                                      << QStringLiteral("1000");
    // A state other than normal is enough to put the row into the table; the normal element is
    // then the default.
    QTest::newRow("open-focused-only") << QStringList{openGlyph, "@0=s$og:CL,ID=Row,Type=Group,Open=True,Hot=True"}
                                       << QStringList{rowLine(openHead, kDefault, openElement, kDefault), "", "", ""}
                                       << QStringLiteral("1000");
    // The selectors come as selected, normal, focused, yet the elements land in the order normal,
    // focused, selected. The keywords also match in any letter case.
    QTest::newRow("closed-states-any-order-any-case")
        << QStringList{"$cn=sGlyph,Image,cn.png,StretchBoth,1,1,1,1,255",
                       "$ch=sGlyph,Solid,5,6,7,8",
                       "$cs=sGlyph,Image,cs.png,TileBoth,2,2,2,2,90",
                       "@0=s$cs:cl,id=row,type=group,open=false,selected=true",
                       "@1=s$cn:CL,ID=Row,TYPE=GROUP,OPEN=FALSE",
                       "@2=s$ch:Cl,ID=ROW,Type=Group,Open=False,HOT=TRUE"}
        << QStringList{"",
                       rowLine(
                           QStringLiteral("$GroupClosed:CL,ID=Row"), QStringLiteral("StretchBoth,cn.png,1,1,1,1,255"),
                           QStringLiteral("Solid,none.png,0,5,6,7,8"), QStringLiteral("TileBoth,cs.png,2,2,2,2,90")),
                       "", ""}
        << QStringLiteral("0100");
    QTest::newRow("subgroups") << QStringList{"$so=sGlyph,Image,so.png,StretchBoth,0,0,0,0,255",
                                              "$sch=sGlyph,Image,sch.png,TileVert,0,0,0,0,255",
                                              "$scs=sGlyph,Solid,1,2,3,4",
                                              "@0=s$so:CL,ID=Row,Type=Group,Open=True,Indent^0",
                                              "@1=s$sch:CL,ID=Row,Type=Group,Open=False,Hot=True,indent^0",
                                              "@2=s$scs:CL,ID=Row,Type=Group,Open=False,Selected=True,INDENT^0"}
                               << QStringList{"", "",
                                              rowLine(QStringLiteral("$SubGroupOpen:CL,ID=Row"),
                                                      QStringLiteral("StretchBoth,so.png,0,0,0,0,255"), kDefault,
                                                      kDefault),
                                              rowLine(QStringLiteral("$SubGroupClosed:CL,ID=Row"), kDefault,
                                                      QStringLiteral("TileVert,sch.png,0,0,0,0,255"),
                                                      QStringLiteral("Solid,none.png,0,1,2,3,4"))}
                               << QStringLiteral("0011");
    // One state whose selector finds no glyph gives up the whole row: the normal element could be
    // built, yet the row keeps its former line and its flag stays 0.
    QTest::newRow("hot-selector-without-glyph")
        << QStringList{openGlyph, openNormal, "@1=s$oh:CL,ID=Row,Type=Group,Open=True,Hot=True"} << kept << none;
    // @0 and @1 ask for the same state; the lower number decides and other.png is not used.
    QTest::newRow("first-selector-of-a-state-wins")
        << QStringList{openGlyph, "$other=sGlyph,Image,other.png,TileVert,0,0,0,0,255", openNormal,
                       "@1=s$other:CL,ID=Row,Type=Group,Open=True"}
        << QStringList{rowLine(openHead, openElement, kDefault, kDefault), "", "", ""} << QStringLiteral("1000");
    // The longer name comes later in the file, but with "$og" there exactly it is another glyph.
    QTest::newRow("exact-glyph-before-a-longer-name")
        << QStringList{openGlyph, "$ogOld=sGlyph,Image,old.png,StretchBoth,9,9,9,9,99", openNormal}
        << QStringList{rowLine(openHead, openElement, kDefault, kDefault), "", "", ""} << QStringLiteral("1000");
    // Both names only contain "$og", and the last one is taken. Buttons settle the same case the
    // other way and take the first.
    QTest::newRow("last-containing-glyph-without-an-exact-one")
        << QStringList{"$ogNew=sGlyph,Image,open.png,TileHorz,1,2,3,4,200",
                       "$ogOld=sGlyph,Image,old.png,StretchBoth,9,9,9,9,99", openNormal}
        << QStringList{rowLine(openHead, QStringLiteral("StretchBoth,old.png,9,9,9,9,99"), kDefault, kDefault), "", "",
                       ""}
        << QStringLiteral("1000");
    // The selectors are ordered by their numbers: @1 comes before @5 although it stands later in
    // the file.
    QTest::newRow("first-selector-of-a-state-by-number")
        << QStringList{openGlyph, "$other=sGlyph,Image,other.png,TileVert,0,0,0,0,255",
                       "@5=s$og:CL,ID=Row,Type=Group,Open=True", "@1=s$other:CL,ID=Row,Type=Group,Open=True"}
        << QStringList{rowLine(openHead, QStringLiteral("TileVert,other.png,0,0,0,0,255"), kDefault, kDefault), "", "",
                       ""}
        << QStringLiteral("1000");
    // A glyph of a type that gives no element counts like a missing one, so the row is left alone.
    QTest::newRow("glyph-of-another-type") << QStringList{"$og=sGlyph,Skip", openNormal} << kept << none;
    // Numbers read like atoi: a blank before, junk after, a missing one is 0.
    QTest::newRow("fragment-glyph")
        << QStringList{"$og=sGlyph,fragment,back.tga, 7,50x,7,,TileVert,3,2,3,2,200", openNormal}
        << QStringList{rowLine(openHead, QStringLiteral("TileVert,back.tga|7|50|7|0,3,2,3,2,200"), kDefault, kDefault),
                       "", "", ""}
        << QStringLiteral("1000");
    // A plain number stays as written, however long: the host holds one past
    // int's range at the largest int.
    QTest::newRow("fragment-numbers-as-written")
        << QStringList{"$og=sGlyph,Fragment,atlas.png,1000000000,+0,99999999999,8,TileVert,3,2,3,2,200", openNormal}
        << QStringList{rowLine(openHead, QStringLiteral("TileVert,atlas.png|1000000000|+0|99999999999|8,3,2,3,2,200"),
                               kDefault, kDefault),
                       "", "", ""}
        << QStringLiteral("1000");
    // A fragment's four numbers follow its picture, joined by "|". The first is negative here, and
    // such a fragment is not taken, so the row keeps its line.
    QTest::newRow("fragment-before-the-picture")
        << QStringList{"$og=sGlyph,Fragment,back.tga,-1,0,7,20,StretchBoth,3,2,3,2,255", openNormal} << kept << none;
    // The picture must be a plain file name; one with a folder in it gives no element.
    QTest::newRow("fragment-of-a-path")
        << QStringList{"$og=sGlyph,Fragment,..\\back.tga,0,0,7,20,StretchBoth,3,2,3,2,255", openNormal} << kept << none;
    // Only Type=Group makes a group row, so a contact row passes without effect.
    QTest::newRow("contact-row") << QStringList{openGlyph, "@0=s$og:CL,ID=Row,Type=*Contact,Hot=True"} << kept << none;
    QTest::newRow("blanks-inside-a-condition")
        << QStringList{openGlyph, "@0=s$og:CL,ID=Row,Type=Group,Open =\tTrue"}
        << QStringList{rowLine(openHead, openElement, kDefault, kDefault), "", "", ""} << QStringLiteral("1000");
    // The last field names neither a state nor a subgroup and says the opposite of the field
    // before it, so the selector fits no row.
    QTest::newRow("last-field-contradicts-field-3")
        << QStringList{openGlyph, "@0=s$og:CL,ID=Row,Type=Group,Open=True,Open=False"} << kept << none;
    // With a further field before "Indent^0" only a state such as Hot=True is accepted; "Index=0"
    // is none.
    QTest::newRow("subgroup-with-other-field-4")
        << QStringList{openGlyph, "@0=s$og:CL,ID=Row,Type=Group,Open=True,Index=0,Indent^0"} << kept << none;
    // Rows belong to the class CL; the same conditions under Main are not a group row.
    QTest::newRow("main-class") << QStringList{openGlyph, "@0=s$og:Main,ID=Row,Type=Group,Open=True"} << kept << none;
    // The last field is compared as it stands; tabs stay on the line.
    QTest::newRow("hot-ending-in-tab") << QStringList{openGlyph, "@0=s$og:CL,ID=Row,Type=Group,Open=True,Hot=True\t"}
                                       << kept << none;
    // "Indent^0" followed by a tab is not "Indent^0", and the selector is not taken for the plain
    // group row either.
    QTest::newRow("indent-ending-in-tab")
        << QStringList{openGlyph, "@0=s$og:CL,ID=Row,Type=Group,Open=True,Hot=True,Indent^0\t"} << kept << none;
    // As with the panels, an empty name must not match every glyph.
    QTest::newRow("empty-glyph-name") << QStringList{openGlyph, "@0=s:CL,ID=Row,Type=Group,Open=True"} << kept << none;
}

void TestSkinReader::groupRows()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, rowLines);
    QFETCH(QString, flags);

    // The rows start with lines of their own, "$Kept0" to "$Kept3", and not with the defaults.
    // Otherwise a row that was left alone and one that was reset to its default would look the
    // same.
    ql::ObjectTable start;
    QStringList before;
    for (int row = 0; row < ql::LoadedRowCount; ++row) {
        before << rowLine(QStringLiteral("$Kept%1:CL,ID=Row").arg(row), QStringLiteral("TileBoth,kept.png,1,1,1,1,1"),
                          kDefault, kDefault);
        start.PutLine(ql::loadedRowLine(row), before.last());
    }

    const Loaded loaded = loadSkin(file, start);
    for (int row = 0; row < ql::LoadedRowCount; ++row)
        QCOMPARE(loaded.table.LineAt(23 + row), rowLines[row].isEmpty() ? before[row] : rowLines[row]);
    QCOMPARE(::flags(loaded.rows), flags);
    // Group rows go straight into the table and must not turn up among the rebuilt lines as well.
    QVERIFY(loaded.rebuilt.isEmpty());
}

void TestSkinReader::rowFlagsAreOnlySet()
{
    const ql::SkinLines lines =
        ql::sortSkinLines({"$og=sGlyph,Image,open.png,TileHorz,1,2,3,4,200", "@0=s$og:CL,ID=Row,Type=Group,Open=True"});
    ql::ObjectTable table;
    QStringList rebuilt;
    // Two rows are already marked. The file brings only the open group, so 0101 becomes 1101.
    ql::RowFlags rows{false, true, false, true};
    ql::RebuildObjects(lines, table, rebuilt, rows);
    QCOMPARE(flags(rows), QStringLiteral("1101"));
    // With no lines at all the flags stay too: the function adds to them and never clears one. A
    // caller that wants a fresh answer has to pass cleared flags.
    ql::RebuildObjects({}, table, rebuilt, rows);
    QCOMPARE(flags(rows), QStringLiteral("1101"));
}

// The common name is made of the characters that are equal in all names at the same position, up
// to the length of the shortest name. One "o" or "O" at the end is then dropped.
void TestSkinReader::commonGlyphName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");

    // After "$BTNMainMenu" the letters N, F and P differ, and no later position up to the end of
    // "Normal" agrees in all three names.
    QTest::newRow("push-button") << QStringList{"$BTNMainMenuNormal", "$BTNMainMenuFocused", "$BTNMainMenuPressed"}
                                 << "$BTNMainMenu";
    // The names agree up to "$BTNSoundO" and part at "n" and "f". Without dropping the "O" the
    // button would be called "$BTNSoundO".
    QTest::newRow("switch-loses-the-o-of-on-and-off")
        << QStringList{"$BTNSoundOnNormal",  "$BTNSoundOnFocused",  "$BTNSoundOnPressed",
                       "$BTNSoundOffNormal", "$BTNSoundOffFocused", "$BTNSoundOffPressed"}
        << "$BTNSound";
    QTest::newRow("lower-case-o") << QStringList{"$xon", "$xoff"} << "$x";
    // The common part is "$BTNOO" and loses a single letter, not both.
    QTest::newRow("only-one-o") << QStringList{"$BTNOO1", "$BTNOO2"} << "$BTNO";
    // The rule asks nothing about on and off, so a lone name ending in "o" is shortened too.
    QTest::newRow("single-name-ending-in-o") << QStringList{"$BTNInfo"} << "$BTNInf";
    // The names differ at one position only; that one is skipped and the comparison goes on behind
    // it, so the result need not be a beginning of any name.
    QTest::newRow("later-positions-still-count") << QStringList{"$aXbc", "$aYbc"} << "$abc";
    // Positions past the end of "$abc" are not compared, so "def" cannot count.
    QTest::newRow("shortest-name-limits") << QStringList{"$abcdef", "$abc"} << "$abc";
    // "a" and "A" are different characters here, although IDs and commands are matched without
    // regard to case.
    QTest::newRow("case-counts") << QStringList{"$BTNa", "$BTNA"} << "$BTN";
    QTest::newRow("freize-minimize") << QStringList{"$BTNminnorm", "$BTNminhov", "$BTNminDn"} << "$BTNmin";
    // The shortest name has length 0, so there is no position to compare.
    QTest::newRow("an-empty-name") << QStringList{"$BTNCloseNormal", "", "$BTNClosePressed"} << "";
    QTest::newRow("no-names") << QStringList{} << "";
}

void TestSkinReader::commonGlyphName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    QCOMPARE(ql::CommonGlyphName(names), expected);
}

// A push button is rebuilt from its "#" line and exactly three selectors with its ID, one glyph
// each. The line holds the common glyph name, the class and ID, the fields of the button line, and
// the normal, focused and pressed elements.
void TestSkinReader::pushButtons_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("rebuilt");
    QTest::addColumn<QList<int>>("indexes");

    // The three glyphs differ in kind, picture and numbers, so elements that change places show at
    // once.
    const QString gN = QStringLiteral("$BTNCloseNormal=sGlyph,Image,n.png,StretchBoth,1,1,1,1,255");
    const QString gF = QStringLiteral("$BTNCloseFocused=sGlyph,Image,f.png,TileHorz,2,2,2,2,255");
    const QString gP = QStringLiteral("$BTNClosePressed=sGlyph,Solid,9,8,7,6");
    // Down=1 marks the pressed state, Hovered=1 the focused one, and a selector with neither the
    // normal one. The numbers run in the reverse order of the elements in the line.
    const QString sP = QStringLiteral("@0=s$BTNClosePressed:MButton,ID=close,Down=1");
    const QString sF = QStringLiteral("@1=s$BTNCloseFocused:MButton,ID=close,Hovered=1");
    const QString sN = QStringLiteral("@2=s$BTNCloseNormal:MButton,ID=close");
    const QString button = QStringLiteral("#close=sPush,CLIST/HK/CloseMiranda,-26,3,-1,19,R-R--,0,0,Close Miranda");
    // "$BTNClose" is the part common to the three glyph names, and the rest is copied from the
    // selector and the button line.
    const QString head =
        QStringLiteral("$BTNClose:MButton,ID=close,sPush,CLIST/HK/CloseMiranda,-26,3,-1,19,R-R--,0,0,Close Miranda,");
    const QString eN = QStringLiteral("StretchBoth,n.png,1,1,1,1,255");
    const QString eF = QStringLiteral("TileHorz,f.png,2,2,2,2,255");
    const QString eP = QStringLiteral("Solid,none.png,0,9,8,7,6");
    const QString complete = head + eN + u',' + eF + u',' + eP;

    // The selector of another button stands between them and must neither count as a fourth nor
    // take a place.
    QTest::newRow("as-written") << QStringList{gN, gF, gP, sP, "@5=s$BTNMinNormal:MButton,ID=minimize", sF, sN, button}
                                << QStringList{complete} << QList<int>{12};
    // Places follow the selectors' conditions, whatever their order.
    QTest::newRow("selectors-in-other-order")
        << QStringList{gN, gF, gP, sN, sF, sP, button} << QStringList{complete} << QList<int>{12};
    QTest::newRow("normal-numbered-first") << QStringList{gN,
                                                          gF,
                                                          gP,
                                                          "@0=s$BTNCloseNormal:MButton,ID=close",
                                                          "@1=s$BTNCloseFocused:MButton,ID=close,Hovered=1",
                                                          "@2=s$BTNClosePressed:MButton,ID=close,Down=1",
                                                          button}
                                           << QStringList{complete} << QList<int>{12};
    // Without conditions that tell the states apart, the writer's order decides.
    QTest::newRow("no-conditions") << QStringList{gN,
                                                  gF,
                                                  gP,
                                                  "@0=s$BTNClosePressed:MButton,ID=close",
                                                  "@1=s$BTNCloseFocused:MButton,ID=close",
                                                  "@2=s$BTNCloseNormal:MButton,ID=close",
                                                  button}
                                   << QStringList{complete} << QList<int>{12};
    // The button line says "close" and the selectors "CLOSE" and "Close"; all belong together.
    QTest::newRow("id-any-case") << QStringList{gN,
                                                gF,
                                                gP,
                                                "@0=s$BTNClosePressed:MButton,ID=CLOSE,Down=1",
                                                "@1=s$BTNCloseFocused:MButton,id=Close,Hovered=1",
                                                sN,
                                                button}
                                 << QStringList{complete} << QList<int>{12};
    // The keyword may have any letter case in the file, but the rebuilt line has "sPush".
    QTest::newRow("lower-case-push-keyword")
        << QStringList{gN,
                       gF,
                       gP,
                       sP,
                       sF,
                       sN,
                       QString(button).replace(QStringLiteral("sPush"), QStringLiteral("spush"))}
        << QStringList{complete} << QList<int>{12};
    // The longer name stands first in the file and still loses to the exact one.
    QTest::newRow("exact-glyph-before-a-longer-name")
        << QStringList{"$BTNCloseNormalOld=sGlyph,Image,old.png,TileBoth,0,0,0,0,255", gN, gF, gP, sP, sF, sN, button}
        << QStringList{complete} << QList<int>{12};
    // "$BTNCloseNormal" is missing and two names contain it; the first in the file, old.png, is
    // used. This is the opposite of the choice made for group rows.
    QTest::newRow("first-containing-glyph-without-an-exact-one")
        << QStringList{"$BTNCloseNormalOld=sGlyph,Image,old.png,TileBoth,0,0,0,0,255",
                       "$BTNCloseNormalNew=sGlyph,Image,new.png,TileBoth,0,0,0,0,255",
                       gF,
                       gP,
                       sP,
                       sF,
                       sN,
                       button}
        << QStringList{head + QStringLiteral("TileBoth,old.png,0,0,0,0,255,") + eF + u',' + eP} << QList<int>{12};
    // A button whose command the table does not know is rebuilt like any other, but it gets index
    // -1 and is not placed.
    QTest::newRow("unknown-command")
        << QStringList{gN, gF, gP, sP, sF, sN, "#close=sPush,CList/Unknown,-26,3,-1,19,R-R--,0,0,Close Miranda"}
        << QStringList{"$BTNClose:MButton,ID=close,sPush,CList/Unknown,-26,3,-1,19,R-R--,0,0,Close Miranda," + eN +
                       u',' + eF + u',' + eP}
        << QList<int>{-1};
    // Fewer than three selectors leave a state open, and a push button is then not rebuilt at all.
    QTest::newRow("two-of-three-selectors") << QStringList{gN, gF, gP, sF, sN, button} << QStringList{} << QList<int>{};
    QTest::newRow("no-selectors") << QStringList{gN, gF, gP, button} << QStringList{} << QList<int>{};
    // A fourth selector is not ignored either: the button gives no line. A switch differs here and
    // takes its last six.
    QTest::newRow("four-selectors") << QStringList{gN,
                                                   gF,
                                                   gP,
                                                   "$BTNCloseOld=sGlyph,Image,o.png,StretchBoth,0,0,0,0,255",
                                                   "@9=s$BTNCloseOld:MButton,ID=close",
                                                   sP,
                                                   sF,
                                                   sN,
                                                   button}
                                    << QStringList{} << QList<int>{};
    // No glyph is or contains "$BTNCloseFocused", so the button is dropped; it does not get a
    // default element as a switch would.
    QTest::newRow("missing-glyph") << QStringList{gN, gP, sP, sF, sN, button} << QStringList{} << QList<int>{};
    QTest::newRow("blanks-around-equals")
        << QStringList{gN, gF, gP, sP, sF, sN, QString(button).replace(QStringLiteral("#close="), "#close = ")}
        << QStringList{complete} << QList<int>{12};
}

void TestSkinReader::pushButtons()
{
    rebuiltButtonsMatch();
}

// A switch has six states, on and off with three each. Unlike a push button it is rebuilt also
// when states are missing, which then take the default element.
void TestSkinReader::switchButtons_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("rebuilt");
    QTest::addColumn<QList<int>>("indexes");

    const QStringList glyphs = {
        "$BTNSoundOnNormal=sGlyph,Image,on-n.png,StretchBoth,1,1,1,1,255",
        "$BTNSoundOnFocused=sGlyph,Image,on-f.png,TileHorz,2,2,2,2,255",
        "$BTNSoundOnPressed=sGlyph,Image,on-p.png,TileVert,3,3,3,3,255",
        "$BTNSoundOffNormal=sGlyph,Image,off-n.png,TileBoth,4,4,4,4,255",
        "$BTNSoundOffFocused=sGlyph,Solid,1,2,3,200",
        "$BTNSoundOffPressed=sGlyph,Image,off-p.png,StretchBoth,6,6,6,6,255",
    };
    // Value=1 stands for on and Value=0 for off; together with Down and Hovered this names each of
    // the six places.
    const QString sOnP = QStringLiteral("@0=s$BTNSoundOnPressed:MButton,ID=soundonoff,Down=1,Value=1");
    const QString sOnF = QStringLiteral("@1=s$BTNSoundOnFocused:MButton,ID=soundonoff,Hovered=1,Value=1");
    const QString sOnN = QStringLiteral("@2=s$BTNSoundOnNormal:MButton,ID=soundonoff,Value=1");
    const QString sOffP = QStringLiteral("@3=s$BTNSoundOffPressed:MButton,ID=soundonoff,Down=1,Value=0");
    const QString sOffF = QStringLiteral("@4=s$BTNSoundOffFocused:MButton,ID=soundonoff,Hovered=1,Value=0");
    const QString sOffN = QStringLiteral("@5=s$BTNSoundOffNormal:MButton,ID=soundonoff,Value=0");
    // The order within each half is pressed, focused, normal, the reverse of the elements in the
    // rebuilt line.
    const QStringList written = {sOnP, sOnF, sOnN, sOffP, sOffF, sOffN};
    const QString button =
        QStringLiteral("#soundonoff=sSwitch,CList/ToggleSound,Skin/UseSound,b1,101,3,122,17,L-L--,0,0,Sounds On/Off");
    // The common name of the six glyphs is "$BTNSound", and the elements follow as on normal,
    // focused, pressed, then off normal, focused, pressed.
    const QString complete = QStringLiteral("$BTNSound:MButton,ID=soundonoff,sSwitch,CList/ToggleSound,Skin/UseSound,"
                                            "b1,101,3,122,17,L-L--,0,0,Sounds On/Off,"
                                            "StretchBoth,on-n.png,1,1,1,1,255,TileHorz,on-f.png,2,2,2,2,255,"
                                            "TileVert,on-p.png,3,3,3,3,255,TileBoth,off-n.png,4,4,4,4,255,"
                                            "Solid,none.png,0,1,2,3,200,StretchBoth,off-p.png,6,6,6,6,255");

    QTest::newRow("as-written") << glyphs + written + QStringList{button} << QStringList{complete} << QList<int>{21};
    // The conditions may stand in either order within a selector, Value before Hovered, and the
    // selectors in any order within the file.
    QTest::newRow("conditions-in-any-order-and-case")
        << glyphs + QStringList{sOffN, "@1=s$BTNSoundOnFocused:MButton,id=SOUNDONOFF,value=1,hovered=1", sOffP,
                                sOnN,  "@6=s$BTNSoundOnPressed:MButton,ID=soundonoff,VALUE=1,DOWN=1",    sOffF,
                                button}
        << QStringList{complete} << QList<int>{21};
    // Without a condition for every state the file's order decides, which is the writer's.
    QTest::newRow("no-conditions") << glyphs + QStringList{"@0=s$BTNSoundOnPressed:MButton,ID=soundonoff",
                                                           "@1=s$BTNSoundOnFocused:MButton,ID=soundonoff",
                                                           "@2=s$BTNSoundOnNormal:MButton,ID=soundonoff",
                                                           "@3=s$BTNSoundOffPressed:MButton,ID=soundonoff",
                                                           "@4=s$BTNSoundOffFocused:MButton,ID=soundonoff",
                                                           "@5=s$BTNSoundOffNormal:MButton,ID=soundonoff",
                                                           button}
                                   << QStringList{complete} << QList<int>{21};
    // @4 claims on-focused a second time and nothing claims off-focused. The conditions then no
    // longer give each state one selector, so the order decides, which puts it in the off-focused
    // place after all.
    QTest::newRow("state-named-twice")
        << glyphs +
               QStringList{sOnP,  sOnF,  sOnN, sOffP, "@4=s$BTNSoundOffFocused:MButton,ID=soundonoff,Hovered=1,Value=1",
                           sOffN, button}
        << QStringList{complete} << QList<int>{21};
    // With seven selectors the earliest is left out: @-1 comes first and would otherwise also
    // claim Value=1 as the normal state.
    QTest::newRow("only-the-last-six-selectors")
        << glyphs +
               QStringList{"$BTNSoundOld=sGlyph,Image,old.png,StretchBoth,0,0,0,0,255",
                           "@-1=s$BTNSoundOld:MButton,ID=soundonoff,Value=1"} +
               written + QStringList{button}
        << QStringList{complete} << QList<int>{21};
    // The host shows a switch whatever states it lacks: they take the default element.
    QString offPressedDefault = complete;
    // Exchanges only the last element, which is what a missing off-pressed glyph must lead to.
    offPressedDefault.replace(QStringLiteral("StretchBoth,off-p.png,6,6,6,6,255"), kDefault);
    QString onPressedDefault = complete;
    onPressedDefault.replace(QStringLiteral("TileVert,on-p.png,3,3,3,3,255"), kDefault);
    // mid(0, 5) leaves out the sixth glyph, off-pressed, while its selector stays.
    QTest::newRow("missing-glyph") << glyphs.mid(0, 5) + written + QStringList{button} << QStringList{offPressedDefault}
                                   << QList<int>{21};
    // mid(1) leaves out the first selector, on-pressed, while its glyph stays. The conditions of
    // the other five still place them, so only that state is the default.
    QTest::newRow("five-selectors") << glyphs + written.mid(1) + QStringList{button} << QStringList{onPressedDefault}
                                    << QList<int>{21};
    // Only the On glyphs take part in the common name, which becomes "$BTNSoundOn"; it ends in
    // "n", so nothing is dropped. The expected line is cut before the first off element and filled
    // up with three defaults.
    QTest::newRow("on-states-only") << glyphs + QStringList{sOnP, sOnF, sOnN, button}
                                    << QStringList{QString(complete)
                                                       .replace(QStringLiteral("$BTNSound:"),
                                                                QStringLiteral("$BTNSoundOn:"))
                                                       .section(QStringLiteral(",TileBoth,off-n.png"), 0, 0) +
                                                   u',' + QStringList(3, kDefault).join(u',')}
                                    << QList<int>{21};
    // Fragments are elements like pictures.
    QStringList fragments = glyphs;
    // The four numbers behind the picture become part of the picture field:
    // "atlas.tga|10|20|30|40".
    fragments[2] = "$BTNSoundOnPressed=sGlyph,Fragment,atlas.tga,10,20,30,40,TileVert,3,3,3,3,255";
    QTest::newRow("fragment-state") << fragments + written + QStringList{button}
                                    << QStringList{QString(complete).replace(
                                           QStringLiteral("TileVert,on-p.png,"),
                                           QStringLiteral("TileVert,atlas.tga|10|20|30|40,"))}
                                    << QList<int>{21};
    // A state glyph the host draws and the program cannot take: the switch
    // is not loaded with an empty state; its lines stay as they are.
    QStringList unmapped = glyphs;
    // A negative offset cannot be taken over. The glyph is present, so this differs from a missing
    // one, which would get the default element.
    unmapped[3] = "$BTNSoundOffNormal=sGlyph,Fragment,atlas.tga,-5,0,30,40,TileBoth,4,4,4,4,255";
    QTest::newRow("unmapped-fragment-state")
        << unmapped + written + QStringList{button} << QStringList{} << QList<int>{};
    QStringList unsafe = glyphs;
    // The picture's name leads out of the skin folder. Here too the whole switch gives no line,
    // and no default is put in place of the one state.
    unsafe[4] = "$BTNSoundOffFocused=sGlyph,Image,../off-f.png,StretchBoth,0,0,0,0,255";
    QTest::newRow("unsafe-state") << unsafe + written + QStringList{button} << QStringList{} << QList<int>{};
    // On and off naming one glyph make a push button, which no catalogue object takes.
    QTest::newRow("on-and-off-share-a-glyph")
        << glyphs + QStringList{"$BTNSoundNormal=sGlyph,Image,n.png,StretchBoth,0,0,0,0,255", sOnP,  sOnF,
                                "@2=s$BTNSoundNormal:MButton,ID=soundonoff,Value=1",          sOffP, sOffF,
                                "@5=s$BTNSoundNormal:MButton,ID=soundonoff,Value=0",          button}
        << QStringList{"$BTNSound:MButton,ID=soundonoff,sPush,CList/ToggleSound,Skin/UseSound,b1,101,3,122,17,L-L--,0,"
                       "StretchBoth,n.png,0,0,0,0,255,TileHorz,on-f.png,2,2,2,2,255,TileVert,on-p.png,3,3,3,3,255"}
        << QList<int>{-1};
}

void TestSkinReader::switchButtons()
{
    rebuiltButtonsMatch();
}

// The button lines of the current row's file rebuild as the row expects.
void TestSkinReader::rebuiltButtonsMatch()
{
    // Fetches from the data row of the test that called it, so both button tests must name their
    // columns alike.
    QFETCH(QStringList, file);
    QFETCH(QStringList, rebuilt);
    QFETCH(QList<int>, indexes);

    QStringList actual;
    // The buttons are rebuilt without RebuildObjects() before them, which shows that they need
    // only the sorted lines.
    ql::RebuildButtons(ql::sortSkinLines(file), actual);
    QCOMPARE(actual, rebuilt);
    QCOMPARE(::indexes(actual), indexes);
}

// Only the head of a line is needed to find its index; several rows have no element at all. A
// result of -1 means the line belongs to no object that is placed this way.
void TestSkinReader::loadedLineIndex_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("index");

    QTest::newRow("window") << "$w:Main,ID=Background,TileBoth,w.png,0,0,0,0,255" << 0;
    QTest::newRow("window-upper-case") << "$w:MAIN,id=background" << 0;
    QTest::newRow("cl-background") << "$b:CL,ID=Background" << 4;
    QTest::newRow("cl-background-lower-case") << "$b:cl,ID=BACKGROUND" << 4;
    // Background is the one panel ID that two objects share, so its class decides: Main gives 0,
    // CL gives 4, and any other class gives none.
    QTest::newRow("background-of-another-class") << "$b:MButton,ID=Background,x,y" << -1;
    // StatusBar is found by its ID alone, so even the wrong class CL leads to index 1. The sorting
    // out by class happens earlier, when the line is rebuilt.
    QTest::newRow("status-bar-any-class") << "$s:CL,ID=STATUSBAR" << 1;
    QTest::newRow("frame-caption") << "$f:Main,ID=FrameCaption" << 2;
    QTest::newRow("event-area") << "$e:Main,id=eventarea" << 3;
    QTest::newRow("selection-any-class") << "$s:Main,ID=Selection" << 5;
    QTest::newRow("scroll-back") << "$x:Main,ID=ScrollBar,Part=Back" << 6;
    QTest::newRow("scroll-up") << "$x:Main,ID=ScrollBar,Part=UpLineButton" << 7;
    QTest::newRow("scroll-down") << "$x:Main,ID=ScrollBar,Part=DownLineButton" << 8;
    QTest::newRow("scroll-thumb-lower-case") << "$x:Main,id=scrollbar,part=thumb" << 9;
    // Without one of the four known parts a scroll bar line has no index, whatever its ID says.
    QTest::newRow("scroll-other-part") << "$x:Main,ID=ScrollBar,Part=Page" << -1;
    QTest::newRow("scroll-no-part") << "$x:Main,ID=ScrollBar" << -1;
    QTest::newRow("push-any-case") << "$x:MButton,ID=mainmenu,SPUSH,clist/showmainmenu" << 10;
    // A skin may give its buttons any ID; the command decides.
    QTest::newRow("push-any-id") << "$x:MButton,ID=whatever,sPush,Help/AboutCommand" << 16;
    // The command is compared as a whole field, so a longer one that merely begins with a known
    // command does not match.
    QTest::newRow("push-command-whole-field") << "$x:MButton,ID=x,sPush,CList/ShowMainMenuX" << -1;
    // Kind and command must fit together: a switch's command in a push button line finds nothing,
    // and the reverse is true of the next row.
    QTest::newRow("switch-command-as-push") << "$x:MButton,ID=x,sPush,CList/ToggleSound" << -1;
    QTest::newRow("push-command-as-switch") << "$x:MButton,ID=x,sSwitch,CList/ShowMainMenu" << -1;
    QTest::newRow("switch-any-case") << "$x:MButton,ID=x,SSWITCH,popup/enabledisablemenucommand" << 22;
    // A button is matched by kind and command whatever its ID.
    QTest::newRow("button-with-background-id") << "$x:MButton,ID=Background,sPush,CList/ShowMainMenu" << 10;
    QTest::newRow("button-with-scroll-bar-id") << "$x:MButton,ID=ScrollBar,sPush,CList/ShowHide" << 13;
    // Group rows get no index because RebuildObjects() has already put them into the table.
    QTest::newRow("group-row") << rowLine(QStringLiteral("$GroupOpen:CL,ID=Row"), kDefault, kDefault, kDefault) << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestSkinReader::loadedLineIndex()
{
    QFETCH(QString, line);
    QFETCH(int, index);
    QCOMPARE(ql::loadedLineIndex(line), index);
}

void TestSkinReader::defaultLinesFindTheirOwnIndex()
{
    for (int i = 0; i < ql::ObjectCount; ++i)
        QVERIFY2(ql::loadedLineIndex(ql::defaultLine(i)) == (i < 23 ? i : -1), qPrintable(QString::number(i)));
}

// The progress callback gets the position and the total for each selector, then for each button
// line. None of them has a glyph here, so steps are reported also for lines that give nothing.
void TestSkinReader::phaseSteps()
{
    const ql::SkinLines lines = ql::sortSkinLines(
        {"@0=s$a:Main,ID=Background", "@1=s$b:Main,ID=StatusBar", "@2=s$c:CL,ID=Row,Type=Group,Open=True",
         "#close=sPush,CLIST/HK/CloseMiranda,0,0,0,0,-----,0,0,Close", "#onoffline=sSwitch,x"});
    QList<QPair<int, int>> steps;
    const auto record = [&steps](int i, int n) { steps.append({i, n}); };

    ql::ObjectTable table;
    QStringList rebuilt;
    ql::RowFlags rows{};
    ql::RebuildObjects(lines, table, rebuilt, rows, record);
    // Three selectors give {0,3}, {1,3}, {2,3}; the group row counts like the panels.
    QCOMPARE(steps, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    // Emptied so that the steps of the second phase are seen alone; its count starts at 0 again.
    steps.clear();
    ql::RebuildButtons(lines, rebuilt, record);
    QCOMPARE(steps, (QList<QPair<int, int>>{{0, 2}, {1, 2}}));
}

// Loads a complete skin and compares every line of the table, so the rules tested one by one above
// are seen working together.
void TestSkinReader::freize()
{
    const QString path = realSkin(QStringLiteral("Freize.msf"));
    REQUIRE_REAL_SKIN(path);
    const ql::LoadedDescription read = ql::readSkinDescription(path);
    QCOMPARE(read.description.name, QStringLiteral("Freize"));
    QCOMPARE(read.description.author, QStringLiteral("Dmitry4 KASHOOBAZz, Foreman."));
    QCOMPARE(read.description.description, QStringLiteral("Skin for Miranda IM Freize Pack."));
    QCOMPARE(read.description.skinFolder, QStringLiteral("Freize"));
    QCOMPARE(read.previewName, QStringLiteral("Preview.jpg"));
    QCOMPARE(read.pendingMargins, (ql::PendingMargins{30, 6, 6, 6}));
    // The fixture names its folder, and the expected path is that folder beside the file.
    QCOMPARE(ql::sourceSkinFolder(path, read.description.skinFolder), realSkin(QStringLiteral("Freize")) + u'/');

    const Loaded loaded = loadSkin(ql::readLines(path));

    // Panels in selector order, then buttons in button-line order; the groups
    // switch lacks its two pressed glyphs, which the host draws as nothing,
    // and the close button has no button line.
    QCOMPARE(indexes(loaded.rebuilt), (QList<int>{0, 6, 7, 8, 9, 1, 5, 13, 14, 10, 16, 22, 20, 15, 21, 19}));
    QCOMPARE(flags(loaded.rows), QStringLiteral("1100"));

    const QString none = kDefault;
    QStringList expected = ql::ObjectTable().lines();
    expected[0] = QStringLiteral("$window:Main,ID=Background,StretchBoth,Back.png,20,30,20,20,250");
    expected[1] = QStringLiteral("$statusbar:Main,ID=StatusBar,StrechBoth,statusbar.png,0,0,0,0,255");
    expected[5] = QStringLiteral("$select:CL,ID=Selection,StretchBoth,contact.png,6,5,6,5,255");
    expected[6] = QStringLiteral("$scrollBack:Main,ID=ScrollBar,Part=Back,StretchBoth,scrollBg.png,0,0,0,0,50");
    expected[7] =
        QStringLiteral("$scrollBtnUp:Main,ID=ScrollBar,Part=UpLineButton,StretchBoth,scroll-up.png,0,2,0,0,150");
    expected[8] =
        QStringLiteral("$scrollBtnDn:Main,ID=ScrollBar,Part=DownLineButton,StretchBoth,scroll-down.png,0,0,0,2,150");
    expected[9] = QStringLiteral("$scrollThumb:Main,ID=ScrollBar,Part=Thumb,StretchBoth,Scroll.png,0,6,0,6,150");
    // The pressed element repeats menu-h.png, as two states may use the same picture.
    expected[10] = QStringLiteral("$BTNmenu:MButton,ID=mainmenu,sPush,CList/ShowMainMenu,0,3,26,17,L-L--,0,0,Main Menu,"
                                  "StretchBoth,menu.png,0,0,0,0,250,StretchBoth,menu-h.png,0,0,0,0,255,"
                                  "StretchBoth,menu-h.png,0,0,0,0,255");
    expected[13] = QStringLiteral("$BTNmin:MButton,ID=minimize,sPush,CList/ShowHide,-28,3,-5,17,R-R--,64,0,"
                                  "Minimize Miranda,StretchBoth,minimize.png,0,0,0,0,250,"
                                  "StretchBoth,minimize-h.png,0,0,0,0,255,StretchBoth,minimize-h.png,0,0,0,0,255");
    // Here the pressed state uses the picture of the normal one but with 255 as its last number,
    // so the two elements still differ.
    expected[14] = QStringLiteral("$BTNoptions:MButton,ID=optionsmenu,sPush,Options/OptionsCommand,-55,3,-32,17,R-R--,"
                                  "64,0,Miranda IM Options,StretchBoth,options.png,0,0,0,0,250,"
                                  "StretchBoth,options-h.png,0,0,0,0,255,StretchBoth,options.png,0,0,0,0,255");
    expected[15] = QStringLiteral("$BTNfindadd:MButton,ID=findaddmenu,sPush,FindAdd/FindAddCommand,79,3,101,17,L-L--,"
                                  "0,0,Find/Add Contacts,StetchBoth,add.png,0,0,0,0,255,"
                                  "StretchBoth,add-h.png,0,0,0,0,255,StretchBoth,add.png,0,0,0,0,255");
    // The "freize" button carries the about command.
    expected[16] = QStringLiteral("$BTNFreize:MButton,ID=freize,sPush,Help/AboutCommand,-20,17,20,26,C-C--,0,0,"
                                  "About Miranda IM,StretchBoth,freize.png,0,0,0,0,255,"
                                  "StretchBoth,freize-h.png,0,0,0,0,255,StretchBoth,freize.png,0,0,0,0,255");
    // Value=1 picks the On places, whatever the glyphs are called.
    expected[19] = QStringLiteral("$BTNonline:MButton,ID=onoffline,sSwitch,CList/ToggleHideOffline,CList/HideOffline,"
                                  "b1,122,3,143,17,L-L--,0,0,Show/Hide Offline Users,"
                                  "StretchBoth,online.png,0,0,0,0,255,StretchBoth,online-h.png,0,0,0,0,255,"
                                  "StretchBoth,online.png,0,0,0,0,255,StretchBoth,online-off.png,0,0,0,0,255,"
                                  "StretchBoth,online-off-h.png,0,0,0,0,255,StretchBoth,online-off.png,0,0,0,0,255");
    // The on places hold group-off.png and the off places group-on.png: the conditions put them
    // there, not the names. Both pressed elements are defaults because their glyphs are missing.
    expected[20] = QStringLiteral("$BTNgroups:MButton,ID=groupsonoff,sSwitch,CLISTMENUSGroup/UseGroupsHelper,"
                                  "CList/UseGroups,b1,54,3,79,17,L-L--,0,0,Groups On/Off,"
                                  "StretchBoth,group-off.png,0,0,0,0,255,StretchBoth,group-off-h.png,0,0,0,0,255,") +
                   none +
                   QStringLiteral(",StretchBoth,group-on.png,0,0,0,0,255,"
                                  "StretchBoth,group-on-h.png,0,0,0,0,255,") +
                   none;
    expected[21] = QStringLiteral("$BTNsound:MButton,ID=soundonoff,sSwitch,CList/ToggleSound,Skin/UseSound,b1,101,3,"
                                  "122,17,L-L--,0,0,Sounds On/Off,"
                                  "StretchBoth,sound-on.png,0,0,0,0,255,StretchBoth,sound-on-h.png,0,0,0,0,255,"
                                  "StretchBoth,sound-on.png,0,0,0,0,255,StretchBoth,sound-off.png,0,0,0,0,255,"
                                  "StretchBoth,sound-off-h.png,0,0,0,0,255,StretchBoth,sound-off.png,0,0,0,0,255");
    expected[22] = QStringLiteral("$BTNpop:MButton,ID=popup,sSwitch,PopUp/EnableDisableMenuCommand,"
                                  "PopUp/ModuleIsEnabled,b1,27,3,53,17,L-L--,0,0,Popups On/Off,"
                                  "StretchBoth,popup-n.png,0,0,0,0,255,StretchBoth,popup-n-h.png,0,0,0,0,255,"
                                  "StretchBoth,popup-n.png,0,0,0,0,255,StretchBoth,popup-off.png,0,0,0,0,255,"
                                  "StretchBoth,popup-off-h.png,0,0,0,0,255,StretchBoth,popup-off.png,0,0,0,0,255");
    // Only the normal state has a selector, so the focused and selected elements are defaults.
    expected[23] = rowLine(QStringLiteral("$GroupOpen:CL,ID=Row"),
                           QStringLiteral("StretchBoth,group-open.png,2,2,2,2,150"), none, none);
    expected[24] = rowLine(QStringLiteral("$GroupClosed:CL,ID=Row"),
                           QStringLiteral("StretchBoth,group-closed.png,2,2,2,2,255"), none, none);
    compareTable(loaded.table, expected);
}

void TestSkinReader::defaultSpaced()
{
    const QString path = realSkin(QStringLiteral("default-spaced.msf"));
    REQUIRE_REAL_SKIN(path);
    const ql::LoadedDescription read = ql::readSkinDescription(path);
    QCOMPARE(read.description.name, QStringLiteral("reVista Remixed v0.5"));
    QCOMPARE(read.description.author, QStringLiteral("Fyr(basic skin)&Angeli-Ka(images, layout, size tuning)"));
    QCOMPARE(read.description.description, QStringLiteral("Skin for clist_modern layered"));
    // The skin names no folder, so the check of sourceSkinFolder() below expects one called like
    // the file.
    QCOMPARE(read.description.skinFolder, QString());
    QCOMPARE(read.previewName, QString());
    QCOMPARE(read.pendingMargins, (ql::PendingMargins{25, 11, 12, 12}));
    QCOMPARE(ql::sourceSkinFolder(path, read.description.skinFolder),
             realSkin(QStringLiteral("default-spaced")) + u'/');

    // Everything the host draws comes from fragments of its atlas; the
    // objects of the program are found by exact glyph names with slashes.
    const QStringList file = ql::readLines(path);
    const Loaded loaded = loadSkin(file);
    QCOMPARE(flags(loaded.rows), QStringLiteral("1111"));
    // Gathers what was loaded by index; a later line for the same index replaces the earlier, as
    // placing does. A line without an object would show up as key -1 in the comparison of the
    // keys.
    QMap<int, QString> objects;
    for (const QString &line : loaded.rebuilt)
        objects.insert(ql::loadedLineIndex(line), line);
    // Group rows are not among the rebuilt lines, so they are fetched from the table. All four
    // flags are set, so these are loaded rows and not defaults.
    for (int row = 0; row < ql::LoadedRowCount; ++row)
        objects.insert(ql::loadedRowLine(row), loaded.table.LineAt(ql::loadedRowLine(row)));
    // Window, status bar, frame caption, four scroll-bar parts, menu and
    // minimize buttons, four group rows.
    QCOMPARE(objects.keys(), (QList<int>{0, 1, 2, 6, 7, 8, 9, 10, 13, 23, 24, 25, 26}));
    // The whole atlas part travels in the picture field, so the line has as many fields as one
    // with a picture of its own.
    QCOMPARE(objects[0],
             QStringLiteral("$$Window:Main,ID=Background,StretchBoth,back%.tga|0|0|100|50,11,24,12,12,255"));
    // The glyph name holds a second "$" and a slash, and both must pass into the line unchanged.
    QCOMPARE(objects[9], QStringLiteral("$$Scroll/Thumb:Main,ID=ScrollBar,Part=Thumb,StretchBoth,"
                                        "back%.tga|24|50|7|22,3,4,2,5,150"));
    // Normal, hovered, down: the hovered glyph is its own, not the one a
    // longer name containing it would give.
    QVERIFY(objects[10].endsWith(QStringLiteral(",Show main menu,StretchBoth,back%.tga|101|50|24|16,0,0,0,0,180,"
                                                "StretchBoth,back%.tga|101|50|24|16,0,0,0,0,255,"
                                                "StretchBoth,back%.tga|77|50|24|16,0,0,0,0,255")));
    // The focused and the selected state show the same part of the atlas, while the head is the
    // fixed one of the open group.
    QCOMPARE(objects[23], QStringLiteral("$GroupOpen:CL,ID=Row,StretchBoth,back%.tga|0|50|7|20,3,2,3,2,255,"
                                         "StretchBoth,back%.tga|7|50|7|20,3,2,3,2,255,"
                                         "StretchBoth,back%.tga|7|50|7|20,3,2,3,2,255"));
    // The selected element uses the same part as the focused one and differs only in its last
    // number, 150 against 255.
    QCOMPARE(objects[26], QStringLiteral("$SubGroupClosed:CL,ID=Row,StretchBoth,back%.tga|66|66|4|4,0,0,0,0,255,"
                                         "StretchBoth,back%.tga|38|50|4|20,1,3,1,3,255,"
                                         "StretchBoth,back%.tga|38|50|4|20,1,3,1,3,150"));
}

// Reading skins needs no window system, so the tests run with a core application only.
QTEST_GUILESS_MAIN(TestSkinReader)
#include "test_skinreader.moc"
