/*
 * Checks the skin file text that ql::buildSkinFile makes from a SkinWriterInput, and three helpers
 * next to it: the time stamp, the object name taken from a table head, and the search for memo
 * lines that would be read back as something else. The writer tests start from an input the
 * fixtures supply, overwrite a few table lines, flags or texts, and build the whole file as a list
 * of lines. They then find a known line in that list and compare the block from there to the next
 * empty line, so the empty lines between blocks matter as much as the text. Table positions are
 * fixed: an index such as 23 selects the same object in tableLines, in included and in the
 * catalogue.
 */
#include "skinfixtures.h"

#include "skinfile/skinblocks.h"
#include "skinfile/skinwriter.h"

#include <QFile>
#include <QtTest>

using namespace qltest;

namespace {

// Gives an empty list when the file cannot be opened, so the caller's size check reports a missing
// fixture before any text is compared.
QStringList fixtureLines(const QString &name)
{
    QFile file(skinFixture(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Splits at CR LF pairs alone, so a lone LF stays inside its line and makes the comparison
    // fail. Text ending in a break splits into one empty item too many: "a\r\nb\r\n" gives "a",
    // "b" and "". Without the final break, removeLast would drop a real line.
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast(); // the text after the last CR LF
    return lines;
}

// The lines from `first` up to the next empty line.
QStringList block(const QStringList &lines, const QString &first)
{
    QStringList block;
    // indexOf gives -1 for a line that is not there; the test i >= 0 turns that into an empty
    // list. An empty `first` also yields an empty list, because the loop stops on the line it
    // found.
    for (qsizetype i = lines.indexOf(first); i >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
        block.append(lines[i]);
    return block;
}

QStringList blockAfter(const QStringList &lines, const QString &header)
{
    const qsizetype at = lines.indexOf(header);
    // value() returns an empty string past the end, so a header on the last line, or one followed
    // directly by an empty line, yields an empty block. The next line is searched for again by its
    // text from the top of the list, so it should not occur earlier in the file.
    return at < 0 ? QStringList{} : block(lines, lines.value(at + 1));
}

// One drawn element takes seven comma-separated fields: the method, the picture, then five values.
// With none.png and a method other than "Solid", the window background and the group rows count as
// not drawn, while other ticked objects still get a glyph line from it.
const QString NoPicture = QStringLiteral("StretchBoth,none.png,0,0,0,0,255");

} // namespace

class TestSkinWriter : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order and calls a slot once for each row that its
    // "_data" partner adds, so the two names must keep matching.
    void example();
    void noObjectTicked();
    void windowBackground_data();
    void windowBackground();
    void tickedObjectWithoutPictures_data();
    void tickedObjectWithoutPictures();
    void switchButton();
    void groupRowStates_data();
    void groupRowStates();
    void selectorsNumberedInTableOrder();
    void fieldsCopiedAsSplit();
    void description_data();
    void description();
    void previewLine_data();
    void previewLine();
    void modifiedSkinAndMargins();
    void timeStamp_data();
    void timeStamp();
    void descriptionAsTyped_data();
    void descriptionAsTyped();
    void misreadDescriptionLine_data();
    void misreadDescriptionLine();
    void objectName_data();
    void objectName();
};

void TestSkinWriter::example()
{
    const ql::SkinFileText text = ql::buildSkinFile(mySkinExample());
    const QStringList expected = fixtureLines(QStringLiteral("my-skin.msf"));
    // The count is checked first, so a fixture that failed to load or lost a line shows up as a
    // wrong size and not as a confusing difference in text.
    QCOMPARE(expected.size(), 31);
    QCOMPARE(text.lines, expected);
}

void TestSkinWriter::noObjectTicked()
{
    const QStringList lines = ql::buildSkinFile(emptyNewSkin()).lines;
    const qsizetype at = lines.indexOf(QStringLiteral("[ModernSkin]"));
    QVERIFY(at > 0);
    // The empty lines that close the blocks are written even when the blocks have no content,
    // which leaves three of them in a row between the two headers. The untouched window background
    // adds nothing here either.
    QCOMPARE(lines.mid(at, 5), (QStringList{QStringLiteral("[ModernSkin]"), "", "", "", QStringLiteral("[CLUI]")}));
}

void TestSkinWriter::windowBackground_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("ticked"); // a stray flag for index 0 must not matter
    QTest::addColumn<QString>("glyph");

    QTest::newRow("no-picture") << NoPicture << true << QString();
    // Method and picture change places on the way out: "TileBoth,back.png,1,2,3,4,250" becomes
    // "Image,back.png,TileBoth,1,2,3,4,250". The flag is false and the glyph is still expected,
    // since for index 0 the element itself decides.
    QTest::newRow("picture") << QStringLiteral("TileBoth,back.png,1,2,3,4,250") << false
                             << QStringLiteral("$window=sGlyph,Image,back.png,TileBoth,1,2,3,4,250");
    // A solid fill drops the picture and the first number after it: from
    // "Solid,none.png,0,10,20,30,128" the values 10,20,30,128 remain. It needs no picture to count
    // as drawn.
    QTest::newRow("solid-without-picture") << QStringLiteral("Solid,none.png,0,10,20,30,128") << false
                                           << QStringLiteral("$window=sGlyph,Solid,10,20,30,128");
    // The word "Solid" is compared with its case. In lower case it is taken for a picture method,
    // and with none.png there is then nothing to draw, even though the flag is set.
    QTest::newRow("lower-case-solid-is-a-method")
        << QStringLiteral("solid,none.png,0,10,20,30,128") << true << QString();
}

void TestSkinWriter::windowBackground()
{
    QFETCH(QString, element);
    QFETCH(bool, ticked);
    QFETCH(QString, glyph);

    ql::SkinWriterInput input = emptyNewSkin();
    input.tableLines[0] = QStringLiteral("$window:Main,ID=Background,") + element;
    input.included[0] = ticked;
    const QStringList lines = ql::buildSkinFile(input).lines;

    const QStringList glyphs = blockAfter(lines, QStringLiteral("[ModernSkin]"));
    QCOMPARE(glyphs, glyph.isEmpty() ? QStringList{} : QStringList{glyph});
    const QString selector = QStringLiteral("@0=s$window:Main,ID=Background");
    // Glyph and selector must come and go together; a selector without its glyph line would refer
    // to a name the file does not define.
    QCOMPARE(lines.contains(selector), !glyph.isEmpty());
}

void TestSkinWriter::tickedObjectWithoutPictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("glyphs");
    QTest::addColumn<QStringList>("selectors");

    // Unlike the window background, these objects are written because they are ticked, even when
    // their picture is none.png.
    QTest::newRow("frame-caption") << 2 << QStringList{"$FrameImg=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255"}
                                   << QStringList{"@0=s$FrameImg:Main,ID=FrameCaption"};
    QTest::newRow("selection") << 5 << QStringList{"$SelectedObject=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255"}
                               << QStringList{"@0=s$SelectedObject:CL,ID=Selection"};
    QTest::newRow("scroll-bar-button") << 7 << QStringList{"$scrollBtnUp=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255"}
                                       << QStringList{"@0=s$scrollBtnUp:Main,ID=ScrollBar,Part=UpLineButton"};
    // Glyphs run Normal, Focused, Pressed, but selectors run the other way. The plain
    // "MButton,ID=close" has no state condition and would also match a pressed or hovered button,
    // so it has to come last.
    QTest::newRow("push-button") << 12
                                 << QStringList{"$BTNCloseNormal=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255",
                                                "$BTNCloseFocused=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255",
                                                "$BTNClosePressed=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255"}
                                 << QStringList{"@0=s$BTNClosePressed:MButton,ID=close,Down=1",
                                                "@1=s$BTNCloseFocused:MButton,ID=close,Hovered=1",
                                                "@2=s$BTNCloseNormal:MButton,ID=close"};
    // A ticked group row with no drawn state writes neither glyph nor selector.
    QTest::newRow("group-row-skipped") << 26 << QStringList{} << QStringList{};
}

void TestSkinWriter::tickedObjectWithoutPictures()
{
    QFETCH(int, index);
    QFETCH(QStringList, glyphs);
    QFETCH(QStringList, selectors);

    ql::SkinWriterInput input = emptyNewSkin();
    input.included[static_cast<size_t>(index)] = true;
    const QStringList lines = ql::buildSkinFile(input).lines;

    QCOMPARE(blockAfter(lines, QStringLiteral("[ModernSkin]")), glyphs);
    // Cutting three characters removes "@0=" from the first expected selector and the prefix puts
    // it back, so the search is for that same line. With no selectors expected, the search is for
    // a line that is just "@0=", which gives an empty block and matches the empty list.
    QCOMPARE(block(lines, QStringLiteral("@0=") + selectors.value(0).mid(3)), selectors);
}

void TestSkinWriter::switchButton()
{
    // Five selector lines come first, from the status bar, the frame caption and the main-menu button.
    ql::SkinWriterInput input = emptyNewSkin();
    // The status bar and the frame caption give one selector each and the main-menu button three,
    // which take the numbers 0 to 4. The switch button therefore has to start at 5, which shows
    // that one counter runs across all kinds of objects.
    input.tableLines[1] = QStringLiteral("$StatusBarPanel:Main,ID=StatusBar,StretchBoth,bar.png,2,2,2,2,255");
    input.included[1] = true;
    input.included[2] = true;
    input.included[10] = true;
    input.included[19] = true;
    QString line = input.tableLines[19];
    // Puts a position, size and anchor text in place of the default ones. If the default line no
    // longer held this exact run of fields, nothing would be replaced and the "#onoffline" check
    // at the end would fail.
    line.replace(QStringLiteral(",0,0,0,0,-----,"), QStringLiteral(",55,8,71,24,-B-B,"));
    // Index of the method field of the OnFocused element after splitting at commas. The OnNormal
    // element occupies the seven fields before it, 14 to 20. Adding a field to the front of the
    // table line would move this index.
    const int onFocused = 21;
    QStringList fields = line.split(u',');
    fields[onFocused] = QStringLiteral("Solid");
    // Offsets 3 to 5 hold the three values that a solid fill writes first; offset 2 is left alone
    // because it is dropped. The last field, at offset 6, keeps its 255, which gives
    // "Solid,1,2,3,255".
    fields[onFocused + 3] = QStringLiteral("1");
    fields[onFocused + 4] = QStringLiteral("2");
    fields[onFocused + 5] = QStringLiteral("3");
    input.tableLines[19] = fields.join(u',');
    const QStringList lines = ql::buildSkinFile(input).lines;

    const QString p = QStringLiteral("$BTNOnlineOffLine");
    const QString none = QStringLiteral("=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255");
    QCOMPARE(block(lines, p + "OnNormal" + none),
             (QStringList{p + "OnNormal" + none, p + "OnFocused=sGlyph,Solid,1,2,3,255", p + "OnPressed" + none,
                          p + "OffNormal" + none, p + "OffFocused" + none, p + "OffPressed" + none}));
    // The On states carry Value=1 and the Off states Value=0. Within each value the pressed and
    // hovered selectors stand before the plain one, as for a push button.
    QCOMPARE(block(lines, QStringLiteral("@5=s$BTNOnlineOffLineOnPressed:MButton,ID=onoffline,Down=1,Value=1")),
             (QStringList{"@5=s$BTNOnlineOffLineOnPressed:MButton,ID=onoffline,Down=1,Value=1",
                          "@6=s$BTNOnlineOffLineOnFocused:MButton,ID=onoffline,Hovered=1,Value=1",
                          "@7=s$BTNOnlineOffLineOnNormal:MButton,ID=onoffline,Value=1",
                          "@8=s$BTNOnlineOffLineOffPressed:MButton,ID=onoffline,Down=1,Value=0",
                          "@9=s$BTNOnlineOffLineOffFocused:MButton,ID=onoffline,Hovered=1,Value=0",
                          "@10=s$BTNOnlineOffLineOffNormal:MButton,ID=onoffline,Value=0"}));
    // Only the two buttons have a "#" line; the ticked status bar and frame caption add none. The
    // order is that of the table, index 10 before index 19.
    QCOMPARE(block(lines, QStringLiteral("#mainmenu=sPush,CList/ShowMainMenu,0,0,0,0,-----,0,0,Main Menu")),
             (QStringList{"#mainmenu=sPush,CList/ShowMainMenu,0,0,0,0,-----,0,0,Main Menu",
                          "#onoffline=sSwitch,CList/ToggleHideOffline,CList/HideOffline,b1,55,8,71,24,-B-B,0,0,"
                          "Show/Hide offline Users"}));
}

void TestSkinWriter::groupRowStates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("elements"); // Normal, Focused, Selected
    QTest::addColumn<QStringList>("glyphs");
    // The host takes the first selector that matches: the most specific comes first.
    QTest::addColumn<QStringList>("selectors");

    const QString solid = QStringLiteral("Solid,none.png,0,40,60,90,200");
    const QString picture = QStringLiteral("TileHorz,row.png,1,2,3,4,255");
    QTest::newRow("open-group-solid-normal-only")
        << 23 << QStringList{solid, NoPicture, NoPicture} << QStringList{"$GroupOpenNormal=sGlyph,Solid,40,60,90,200"}
        << QStringList{"@0=s$GroupOpenNormal:CL,ID=Row,Type=Group,Open=True"};
    // An undrawn state leaves no gap: Normal is missing, and the two others take numbers 0 and 1.
    // Selected precedes Focused among the selectors, so a row that is both selected and hot gets
    // the selected look. Glyph lines keep the order of the elements, Focused before Selected.
    QTest::newRow("closed-group-focused-and-selected")
        << 24 << QStringList{NoPicture, picture, solid}
        << QStringList{"$GroupClosedFocused=sGlyph,Image,row.png,TileHorz,1,2,3,4,255",
                       "$GroupClosedSelected=sGlyph,Solid,40,60,90,200"}
        << QStringList{"@0=s$GroupClosedSelected:CL,ID=Row,Type=Group,Open=False,Selected=True",
                       "@1=s$GroupClosedFocused:CL,ID=Row,Type=Group,Open=False,Hot=True"};
    // Sub-group rows differ from group rows by the added condition "Indent^0", which closes each
    // of their selectors.
    QTest::newRow("open-sub-group-all")
        << 25 << QStringList{picture, picture, picture}
        << QStringList{"$SubGroupOpenNormal=sGlyph,Image,row.png,TileHorz,1,2,3,4,255",
                       "$SubGroupOpenFocused=sGlyph,Image,row.png,TileHorz,1,2,3,4,255",
                       "$SubGroupOpenSelected=sGlyph,Image,row.png,TileHorz,1,2,3,4,255"}
        << QStringList{"@0=s$SubGroupOpenSelected:CL,ID=Row,Type=Group,Open=True,Selected=True,Indent^0",
                       "@1=s$SubGroupOpenFocused:CL,ID=Row,Type=Group,Open=True,Hot=True,Indent^0",
                       "@2=s$SubGroupOpenNormal:CL,ID=Row,Type=Group,Open=True,Indent^0"};
    QTest::newRow("closed-sub-group-picture-but-method-tile")
        << 26 << QStringList{NoPicture, NoPicture, QStringLiteral("TileBoth,sel.png,0,0,0,0,90")}
        << QStringList{"$SubGroupClosedSelected=sGlyph,Image,sel.png,TileBoth,0,0,0,0,90"}
        << QStringList{"@0=s$SubGroupClosedSelected:CL,ID=Row,Type=Group,Open=False,Selected=True,Indent^0"};
    // The conditions follow the row's place in the table, not the name it was given.
    QTest::newRow("renamed-open-group") << 23 << QStringList{NoPicture, solid, NoPicture}
                                        << QStringList{"$MyRowFocused=sGlyph,Solid,40,60,90,200"}
                                        << QStringList{"@0=s$MyRowFocused:CL,ID=Row,Type=Group,Open=True,Hot=True"};
    QTest::newRow("no-state-drawn") << 24 << QStringList{NoPicture, NoPicture, NoPicture} << QStringList{}
                                    << QStringList{};
}

void TestSkinWriter::groupRowStates()
{
    QFETCH(int, index);
    QFETCH(QStringList, elements);
    QFETCH(QStringList, glyphs);
    QFETCH(QStringList, selectors);

    ql::SkinWriterInput input = emptyNewSkin();
    // The head depends on the row's tag: one that starts with "renamed" gets a name of its own,
    // and the others take the catalogue's default for that index. Renaming that data row would
    // silently change what it tests.
    const QString head = QString(QTest::currentDataTag()).startsWith(QStringLiteral("renamed"))
                             ? QStringLiteral("$MyRow:CL,ID=Row")
                             : ql::catalogueAt(index).defaultHead.toString();
    input.tableLines[index] = head + u',' + elements.join(u',');
    input.included[static_cast<size_t>(index)] = true;
    const QStringList lines = ql::buildSkinFile(input).lines;

    QCOMPARE(blockAfter(lines, QStringLiteral("[ModernSkin]")), glyphs);
    // The empty case is split off because first() must not be called on an empty list.
    QCOMPARE(selectors.isEmpty() ? QStringList{} : block(lines, selectors.first()), selectors);
    // The first unused number must not occur anywhere. With two selectors expected, "@2=" must be
    // absent; with none, "@0=" must be. This catches a surplus selector that stands outside the
    // compared block.
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("@") + QString::number(selectors.size()) + u'='));
}

void TestSkinWriter::selectorsNumberedInTableOrder()
{
    // Flags are walked by table index, whatever order they were ticked in.
    ql::SkinWriterInput input = emptyNewSkin();
    // Ticked out of order on purpose. The numbers must follow 4, 9, 11, 26: one selector, one,
    // three for the button and one for the group row, so 0 to 5 and six glyphs.
    for (int i : {26, 9, 4, 11})
        input.included[static_cast<size_t>(i)] = true;
    input.tableLines[26] =
        QStringLiteral("$SubGroupClosed:CL,ID=Row,Solid,none.png,0,1,2,3,4,") + NoPicture + u',' + NoPicture;
    const QStringList lines = ql::buildSkinFile(input).lines;

    QCOMPARE(block(lines, QStringLiteral("@0=s$Background:CL,ID=Background")),
             (QStringList{"@0=s$Background:CL,ID=Background", "@1=s$scrollThumb:Main,ID=ScrollBar,Part=Thumb",
                          "@2=s$BTNStatusMenuPressed:MButton,ID=statusmenu,Down=1",
                          "@3=s$BTNStatusMenuFocused:MButton,ID=statusmenu,Hovered=1",
                          "@4=s$BTNStatusMenuNormal:MButton,ID=statusmenu",
                          "@5=s$SubGroupClosedNormal:CL,ID=Row,Type=Group,Open=False,Indent^0"}));
    const QStringList glyphs = blockAfter(lines, QStringLiteral("[ModernSkin]"));
    QCOMPARE(glyphs.size(), 6);
    QVERIFY(glyphs.first().startsWith(QStringLiteral("$Background=")));
    QCOMPARE(glyphs.last(), QStringLiteral("$SubGroupClosedNormal=sGlyph,Solid,1,2,3,4"));
}

void TestSkinWriter::fieldsCopiedAsSplit()
{
    // Texts are copied, never converted: a hint with blanks, numbers that are no numbers,
    // blanks around fields that the splitter drops, and extra table lines.
    ql::SkinWriterInput input = emptyNewSkin();
    // The blanks before and after a field go, those inside it stay: "  Hide  the window " is
    // written as "Hide  the window" with its double blank. The letters a to e stand where numbers
    // belong and must come through unchanged.
    input.tableLines[13] =
        QStringLiteral("$BTNMinimize:MButton , ID=minimize,sPush,CList/ShowHide, -26,0,-1, 25,R-R-,7,"
                       "x,  Hide  the window ,StretchBoth,min.png,a,b,c,d,e,") +
        NoPicture + u',' + NoPicture;
    // This line lies beyond the last known table index, so no flag belongs to it and its name must
    // not reach the file.
    input.tableLines.append(QStringLiteral("$extra:Main,ID=Extra,StretchBoth,x.png,0,0,0,0,255"));
    input.included[13] = true;
    const QStringList lines = ql::buildSkinFile(input).lines;

    QVERIFY(lines.contains(QStringLiteral("#minimize=sPush,CList/ShowHide,-26,0,-1,25,R-R-,7,x,Hide  the window")));
    QVERIFY(lines.contains(QStringLiteral("$BTNMinimizeNormal=sGlyph,Image,min.png,StretchBoth,a,b,c,d,e")));
    QVERIFY(lines.contains(QStringLiteral("@2=s$BTNMinimizeNormal:MButton,ID=minimize")));
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("extra")));
}

void TestSkinWriter::description_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("expected");

    // LF, CR LF and a lone CR each count as one break. The first memo line follows "Description="
    // and each later one becomes a line of its own, so "a\r\rb" gives "Description=a", "" and "b",
    // and a break at the end leaves one empty line.
    QTest::newRow("two-lines-lf") << QStringLiteral("First line\nSecond line")
                                  << QStringList{"Description=First line", "Second line"};
    QTest::newRow("two-lines-crlf") << QStringLiteral("First line\r\nSecond line")
                                    << QStringList{"Description=First line", "Second line"};
    QTest::newRow("empty-middle-line-cr") << QStringLiteral("a\r\rb") << QStringList{"Description=a", "", "b"};
    QTest::newRow("trailing-break") << QStringLiteral("a\n") << QStringList{"Description=a", ""};
    QTest::newRow("empty") << QString() << QStringList{"Description="};
}

void TestSkinWriter::description()
{
    QFETCH(QString, memo);
    QFETCH(QStringList, expected);

    ql::SkinWriterInput input = emptyNewSkin();
    // The texts are filled in by position, so reordering the members of this type would move them
    // to the wrong keys. The two empty ones at the end agree with the expected head, which has an
    // empty "SkinFolder=" and no "Preview=" line.
    input.description = {QStringLiteral("Имя"),
                         QStringLiteral("Стиль"),
                         QStringLiteral("Автор"),
                         QStringLiteral("a@b.c"),
                         QStringLiteral("http://x"),
                         memo,
                         QString(),
                         QString()};
    const QStringList lines = ql::buildSkinFile(input).lines;

    QStringList head = {"[Skin_Description_Section]",
                        QStringLiteral("Name=Имя"),
                        QStringLiteral("SubStyle=Стиль"),
                        QStringLiteral("Author=Автор"),
                        "Contact=a@b.c",
                        "URL=http://x"};
    head += expected;
    head += QStringList{"SkinFolder=", "", "[ModernSkin]"};
    QCOMPARE(lines.mid(0, head.size()), head);
}

void TestSkinWriter::previewLine_data()
{
    QTest::addColumn<QString>("previewName");
    QTest::addColumn<QString>("keptPreview");
    QTest::addColumn<QStringList>("expected"); // the lines after "URL="

    QTest::newRow("name") << "shot.jpg"
                          << "" << QStringList{"Preview=shot.jpg", "Description="};
    QTest::newRow("kept-text-as-it-stood")
        << ""
        << "..\\shots\\a b.png" << QStringList{"Preview=..\\shots\\a b.png", "Description="};
    // A new preview name wins over the kept text. The kept text is used when the name is empty,
    // and with both empty the "Preview=" line is left out altogether, not written without a value.
    QTest::newRow("name-before-kept-text") << "shot.jpg"
                                           << "pics/old.png" << QStringList{"Preview=shot.jpg", "Description="};
    QTest::newRow("none") << ""
                          << "" << QStringList{"Description=", "SkinFolder="};
}

void TestSkinWriter::previewLine()
{
    QFETCH(QString, previewName);
    QFETCH(QString, keptPreview);
    QFETCH(QStringList, expected);

    ql::SkinWriterInput input = emptyNewSkin();
    input.previewName = previewName;
    input.description.keptPreview = keptPreview;
    const QStringList lines = ql::buildSkinFile(input).lines;
    // "URL=" is at index 5, after the section header, Name, SubStyle, Author and Contact. A line
    // added above it would shift this window.
    QCOMPARE(lines.mid(5, 3), QStringList{"URL="} + expected);
}

void TestSkinWriter::modifiedSkinAndMargins()
{
    ql::SkinWriterInput input = emptyNewSkin();
    input.newSkin = false;
    // Four different values, so that two swapped sides would show. They come out as top, left,
    // right and bottom, each with a "b" in front.
    input.margins = {0, 250, 17, 500};
    input.clock = QDateTime(QDate(2010, 12, 31), QTime(23, 59, 0));
    const QStringList lines = ql::buildSkinFile(input).lines;

    // Counts back from the end, which also fixes the stamp as the last line of the file. With
    // newSkin false it reads "Mod by" where a new skin has "Created by".
    QCOMPARE(lines.mid(lines.size() - 7),
             (QStringList{"[CLUI]", "TopClientMargin=b0", "LeftClientMargin=b250", "RightClientMargin=b17",
                          "BottomClientMargin=b500", "", ";Mod by Quiverleaf 0.7.1 at 31/12/2010 23:59:0"}));
}

void TestSkinWriter::timeStamp_data()
{
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QString>("stamp");

    // Day, month and year, then a 24-hour time, all without leading zeros: 7:04:09 is written
    // "7:4:9" and midnight "0:0:0".
    QTest::newRow("single-digits") << exampleClock() << QStringLiteral("5/3/2009 7:4:9");
    QTest::newRow("midnight") << QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)) << QStringLiteral("1/1/2024 0:0:0");
    QTest::newRow("two-digits") << QDateTime(QDate(1999, 11, 28), QTime(12, 30, 45))
                                << QStringLiteral("28/11/1999 12:30:45");
}

void TestSkinWriter::timeStamp()
{
    QFETCH(QDateTime, clock);
    QFETCH(QString, stamp);
    QCOMPARE(ql::saveTimeStamp(clock), stamp);
}

// The save's time goes into the file's stamp line only, never into the description.
void TestSkinWriter::descriptionAsTyped_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("lines"); // from "Description=" up to "SkinFolder="

    QTest::newRow("empty") << QString() << QStringList{"Description="};
    QTest::newRow("one-line") << QStringLiteral("Dark skin") << QStringList{"Description=Dark skin"};
    QTest::newRow("ends-with-break") << QStringLiteral("Dark\r\n") << QStringList{"Description=Dark", ""};
    QTest::newRow("an-old-stamp-is-the-authors-text") << QStringLiteral("Dark\nLocalTime = 1/1/2001 1:1:1")
                                                      << QStringList{"Description=Dark", "LocalTime = 1/1/2001 1:1:1"};
}

void TestSkinWriter::descriptionAsTyped()
{
    QFETCH(QString, memo);
    QFETCH(QStringList, lines);
    ql::SkinWriterInput input = emptyNewSkin();
    input.description.description = memo;
    const QStringList written = ql::buildSkinFile(input).lines;
    const qsizetype from = written.indexOf(lines.first());
    QVERIFY(from > 0);
    // Takes one line more than the memo needs. Finding "SkinFolder=" right there proves that
    // nothing was added after the author's text.
    QCOMPARE(written.mid(from, lines.size() + 1), lines + QStringList{"SkinFolder="});
    // filter() keeps each line that contains the date, so the stamp must be the single place where
    // the clock of the fixture input appears.
    QCOMPARE(written.filter(QStringLiteral("5/3/2009")),
             QStringList{QStringLiteral(";Created by Quiverleaf 0.7.1 at 5/3/2009 7:4:9")});
}

void TestSkinWriter::misreadDescriptionLine_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("line"); // the line refused; empty: every line reads back
    QTest::addColumn<QString>("key");  // the key it would set; empty: a section

    // The first memo line is the value behind "Description=", so it cannot be misread. Each later
    // line stands alone in the file and would open a section if it began with a bracket, or set a
    // value if the text before its "=" were one of the file's own keys.
    QTest::newRow("plain") << "Light\nand small" << QString() << QString();
    QTest::newRow("section") << "Light\n[Extra]"
                             << "[Extra]" << QString();
    QTest::newRow("section-after-blanks-and-tab") << "Light\n \t [x"
                                                  << " \t [x" << QString();
    QTest::newRow("section-in-cr-lf-memo") << "Light\r\n[x]\r\nmore"
                                           << "[x]" << QString();
    QTest::newRow("first-line-is-the-value") << "[x]\nName=y"
                                             << "Name=y"
                                             << "Name";
    QTest::newRow("first-line-alone") << "Name=y" << QString() << QString();
    // The line is returned as it was typed, but the key in the spelling the file uses, here
    // "SkinFolder" for "skinfolder".
    QTest::newRow("key-any-case") << "a\nskinfolder=Other"
                                  << "skinfolder=Other"
                                  << "SkinFolder";
    QTest::newRow("key-with-blanks") << "a\n\tAuthor  = Bob"
                                     << "\tAuthor  = Bob"
                                     << "Author";
    QTest::newRow("description-key") << "a\nDESCRIPTION=b"
                                     << "DESCRIPTION=b"
                                     << "Description";
    QTest::newRow("url-key") << "a\nurl="
                             << "url="
                             << "URL";
    // The search stops at the first offending line, so the section after it is not reported.
    QTest::newRow("first-of-two") << "a\nPreview=p.png\n[s]"
                                  << "Preview=p.png"
                                  << "Preview";
    QTest::newRow("other-key") << "a\nLocalTime = 5/3/2009" << QString() << QString();
    // The text before the first "=" is "see: Name" here, and it must equal a key as a whole. For
    // the same reason ";Name" and "Named" are accepted further down.
    QTest::newRow("equals-later") << "a\nsee: Name=x" << QString() << QString();
    QTest::newRow("bracket-later") << "a\nsee [x]" << QString() << QString();
    QTest::newRow("comment") << "a\n;Name=x" << QString() << QString();
    QTest::newRow("key-as-prefix") << "a\nNamed=x" << QString() << QString();
    // The program's profile reader trims any white space, not only blanks and tabs.
    QTest::newRow("other-white-space-before-a-bracket")
        << QStringLiteral("a\n\u00a0[x]") << QStringLiteral("\u00a0[x]") << QString();
    QTest::newRow("other-white-space-before-a-key")
        << QStringLiteral("a\n\u00a0SkinFolder=x") << QStringLiteral("\u00a0SkinFolder=x")
        << QStringLiteral("SkinFolder");
}

void TestSkinWriter::misreadDescriptionLine()
{
    QFETCH(QString, memo);
    QFETCH(QString, line);
    QFETCH(QString, key);
    const std::optional<ql::MisreadDescriptionLine> misread = ql::misreadDescriptionLine(memo);
    // An empty expected line stands for no finding. The check comes before the optional is read,
    // and a wrong result ends the test here.
    QCOMPARE(misread.has_value(), !line.isEmpty());
    if (misread) {
        QCOMPARE(misread->line, line);
        QCOMPARE(misread->key, key);
    }
}

void TestSkinWriter::objectName_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("name");

    QTest::newRow("main") << QStringLiteral("$window:Main") << QStringLiteral("$window");
    QTest::newRow("mbutton") << QStringLiteral("$BTNMainMenu:MButton") << QStringLiteral("$BTNMainMenu");
    QTest::newRow("cl") << QStringLiteral("$GroupOpen:CL") << QStringLiteral("$GroupOpen");
    // The class after the colon is matched without regard to case, and a class that is not
    // recognised stays part of the name.
    QTest::newRow("upper-case-class") << QStringLiteral("$x:MAIN") << QStringLiteral("$x");
    QTest::newRow("other-class-kept") << QStringLiteral("$x:Other") << QStringLiteral("$x:Other");
    // The ending "on" is enough to cut eight characters, the length of ":MButton". "$ab:Button"
    // has ten, so "$a" remains; "on" in the next row has fewer than eight, so nothing is left.
    QTest::newRow("any-word-ending-in-on") << QStringLiteral("$ab:Button") << QStringLiteral("$a");
    QTest::newRow("shorter-than-suffix") << QStringLiteral("on") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestSkinWriter::objectName()
{
    QFETCH(QString, head);
    QFETCH(QString, name);
    QCOMPARE(ql::objectName(head), name);
}

// Runs with a QCoreApplication, so the test needs no display. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSkinWriter)
#include "test_skinwriter.moc"
