/*
 * Checks the table of 27 definition lines, the catalogue that gives each index its names, commands
 * and kind, and the conversion between a line's seven-field descriptors and TElement. The helpers
 * in the unnamed namespace build expected elements and cut a descriptor into its fields, and the
 * data slots feed the tests row by row. Each test that needs a table makes its own ObjectTable, so
 * no table state passes between tests. Indexes such as 4 or 12 stand for places in the catalogue
 * order, so reordering the catalogue breaks expected values here.
 */
#include "model/catalogue.h"
#include "model/element.h"
#include "model/fields.h"
#include "model/number.h"
#include "model/objecttable.h"
#include "model/tokenizer.h"

#include <QSet>
#include <QtTest>

#include <climits>

using namespace ql;

Q_DECLARE_METATYPE(ql::TElement)

namespace {

// The numbers are narrowed to 16 bits: 65535 is the largest that survives, and 65536 would become
// 0. Solid, Color and Fragment keep their defaults, as a decoded whole picture should show them.
TElement Picture(const QString &method, const QString &file, int l, int t, int r, int b, int alpha)
{
    TElement e;
    e.Method = method;
    e.FileName = file;
    e.Left = std::uint16_t(l);
    e.Top = std::uint16_t(t);
    e.Right = std::uint16_t(r);
    e.Bottom = std::uint16_t(b);
    e.Alpha = std::uint16_t(alpha);
    return e;
}

// Marks a copy of the element as a part of its picture. written holds the original text of a
// number where its plain digits would differ, such as "+7" for 7; an empty string means the digits
// are the text.
TElement fragment(TElement e, FragmentRect part, std::array<QString, 4> written = {})
{
    e.Fragment = true;
    e.Part = part;
    e.PartWritten = written;
    return e;
}

// Color has red in the lowest byte, then green, then blue. The margins keep their defaults,
// because a solid descriptor uses three of those fields for the channels and its first one is
// ignored.
TElement solidElement(const QString &file, std::uint32_t color, int alpha)
{
    TElement e;
    e.Method = QStringLiteral("Solid");
    e.FileName = file;
    e.Solid = 1;
    e.Color = color;
    e.Alpha = std::uint16_t(alpha);
    return e;
}

// parts.value(i) gives an empty string past the end, so a short descriptor is padded to seven
// fields instead of read out of bounds; fields after the seventh are dropped.
Descriptor D(const QString &csv)
{
    const QStringList parts = csv.split(u',');
    Descriptor d;
    for (int i = 0; i < 7; ++i)
        d[size_t(i)] = parts.value(i);
    return d;
}

} // namespace

class TestObjectTable : public QObject {
    Q_OBJECT
private slots:
    void defaultTableShape_data();
    void defaultTableShape();
    void defaultLinesInFull();
    void catalogueNamesAreConsistent();
    void storeSuffixes_data();
    void storeSuffixes();
    void buttonsCommandsAndTypes_data();
    void buttonsCommandsAndTypes();
    void putLineReplacesOnlyItsEntry();
    void indexOutOfRangeRaises();

    void decode_data();
    void decode();
    void decodeNonIntegerRaisesConversionError_data();
    void decodeNonIntegerRaisesConversionError();
    void encode_data();
    void encode();
    void fragmentNumbersReadAsTheHostReadsThem_data();
    void fragmentNumbersReadAsTheHostReadsThem();

    void readFirstElement_data();
    void readFirstElement();
    void readFirstElementSolid();
    void solidColourSameForTableAndDescriptor_data();
    void solidColourSameForTableAndDescriptor();

    void strToInt_data();
    void strToInt();
};

// The counts follow from the kind: 2 leading fields and one descriptor of 7 give 9, a scroll-bar
// part has one field more, a push-button has 12 + 3 * 7 = 33, a switch-button 14 + 6 * 7 = 56 and
// a group row 2 + 3 * 7 = 23.
void TestObjectTable::defaultTableShape_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("fields");
    QTest::newRow("window") << 0 << 9;
    QTest::newRow("selection") << 5 << 9;
    QTest::newRow("scroll-bar-part") << 6 << 10;
    QTest::newRow("push-button") << 10 << 33;
    QTest::newRow("last-push-button") << 18 << 33;
    QTest::newRow("switch-button") << 19 << 56;
    QTest::newRow("group-row") << 23 << 23;
}

void TestObjectTable::defaultTableShape()
{
    QFETCH(int, index);
    QFETCH(int, fields);
    ObjectTable table;
    QCOMPARE(table.lines().size(), 27);
    QCOMPARE(CountSeparators(table.LineAt(index)) + 1, fields);
    // The descriptors fill the end of the line, as many as the kind has.
    QCOMPARE(GetField(table.LineAt(index), fields - 7 * elementCount(index)), QStringLiteral("StretchBoth"));
    // This is the start of the last descriptor. For a push-button the check above looks at field
    // 12 and this one at field 26; with a single element both look at the same field.
    QCOMPARE(GetField(table.LineAt(index), fields - 7), QStringLiteral("StretchBoth"));
    QCOMPARE(LastField(table.LineAt(index)), QStringLiteral("255"));
}

void TestObjectTable::defaultLinesInFull()
{
    ObjectTable table;
    table.PutLine(3, QStringLiteral("changed"));
    table.FillDefaultTable();
    QCOMPARE(table.lines().size(), 27);
    QCOMPARE(table.LineAt(0), QStringLiteral("$window:Main,ID=Background,StretchBoth,none.png,0,0,0,0,255"));
    QCOMPARE(table.LineAt(3), QStringLiteral("$EventAreaImg:Main,ID=EventArea,StretchBoth,none.png,0,0,0,0,255"));
    // Starts with a comma, so it can be repeated straight after the leading fields: three times
    // for a push-button or a row, six for a switch.
    const QString d = QStringLiteral(",StretchBoth,none.png,0,0,0,0,255");
    QCOMPARE(table.LineAt(17),
             QStringLiteral("$BTNUserDetails:MButton,ID=details,sPush,UserInfo/ShowDialog,0,0,0,0,-----,"
                            "0,0,View/Change My Details") +
                 d + d + d);
    QCOMPARE(table.LineAt(22), QStringLiteral("$BTNPopups:MButton,ID=popup,sSwitch,PopUp/EnableDisableMenuCommand,"
                                              "PopUp/ModuleIsEnabled,b1,0,0,0,0,-----,0,0,Popups On/Off") +
                                   d + d + d + d + d + d);
    QCOMPARE(table.LineAt(26), QStringLiteral("$SubGroupClosed:CL,ID=Row") + d + d + d);
}

// Both lookups must lead back to the index they came from, and the sets catch duplicates, since a
// repeated key or control would leave fewer than ObjectCount entries.
void TestObjectTable::catalogueNamesAreConsistent()
{
    QSet<QString> keys, controls;
    int boxes = 0;
    for (int i = 0; i < ObjectCount; ++i) {
        const CatalogueEntry &e = catalogueAt(i);
        keys.insert(e.key.toString());
        controls.insert(e.control.toString());
        QCOMPARE(indexOfKey(e.key), i);
        QCOMPARE(indexOfControl(e.control), i);
        QCOMPARE(loadCommand(i), QStringLiteral("Get") + e.key.toString());
        QCOMPARE(storeCommand(i), QStringLiteral("Set") + e.key.toString());
        const QString box = checkBoxName(i);
        // Index 0 has no check box, so the box and movable checks are skipped for it; that leaves
        // 26 boxes for 27 objects.
        if (i == 0) {
            QVERIFY(box.isEmpty());
            continue;
        }
        ++boxes;
        QCOMPARE(box, QStringLiteral("CheckBox_") + e.control.toString());
        QCOMPARE(controlFromCheckBox(box), e.control.toString());
        QCOMPARE(e.movable, isButton(i));
    }
    QCOMPARE(keys.size(), ObjectCount);
    QCOMPARE(controls.size(), ObjectCount);
    QCOMPARE(boxes, 26);
    QCOMPARE(catalogueAt(0).control, u"MainBG");
    QCOMPARE(catalogueAt(4).control, u"CLBackground");
    QCOMPARE(catalogueAt(5).caption, u"Выделенный объект\r\n");
    QCOMPARE(indexOfKey(u"Nope"), -1);
}

void TestObjectTable::storeSuffixes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("kindCode");

    // Row i describes catalogue index i, so the order must follow the catalogue. The loop below
    // reads ObjectCount rows: a new object without a row here would make it read past the end of
    // the array. Each suffix runs from the colon after the name to the comma before the next
    // field, so "$window" + ":Main,ID=Background," can be followed directly by a descriptor.
    const char *rows[][2] = {
        {":Main,ID=Background,", "LC"},
        {":Main,ID=StatusBar,", "LC"},
        {":Main,ID=FrameCaption,", "LC"},
        {":Main,ID=EventArea,", "LC"},
        {":CL,ID=Background,", "LC"},
        {":CL,ID=Selection,", "LC"},
        {":Main,ID=ScrollBar,Part=Back,", "LC"},
        {":Main,ID=ScrollBar,Part=UpLineButton,", "LC"},
        {":Main,ID=ScrollBar,Part=DownLineButton,", "LC"},
        {":Main,ID=ScrollBar,Part=Thumb,", "LC"},
        {":MButton,ID=mainmenu,sPush,CList/ShowMainMenu,", "BC"},
        {":MButton,ID=statusmenu,sPush,CList/ShowStatusMenu,", "BC"},
        {":MButton,ID=close,sPush,CLIST/HK/CloseMiranda,", "BC"},
        {":MButton,ID=minimize,sPush,CList/ShowHide,", "BC"},
        {":MButton,ID=optionsmenu,sPush,Options/OptionsCommand,", "BC"},
        {":MButton,ID=findaddmenu,sPush,FindAdd/FindAddCommand,", "BC"},
        {":MButton,ID=about,sPush,Help/AboutCommand,", "BC"},
        {":MButton,ID=details,sPush,UserInfo/ShowDialog,", "BC"},
        {":MButton,ID=dbeditormenu,sPush,DBEditorpp/MenuCommand,", "BC"},
        {":MButton,ID=onoffline,sSwitch,CList/ToggleHideOffline,CList/HideOffline,b1,", "DBC"},
        {":MButton,ID=groupsonoff,sSwitch,CLISTMENUSGroup/UseGroupsHelper,CList/UseGroups,b1,", "DBC"},
        {":MButton,ID=soundonoff,sSwitch,CList/ToggleSound,Skin/UseSound,b1,", "DBC"},
        {":MButton,ID=popup,sSwitch,PopUp/EnableDisableMenuCommand,PopUp/ModuleIsEnabled,b1,", "DBC"},
        {":CL,ID=Row,", "CLC"},
        {":CL,ID=Row,", "CLC"},
        {":CL,ID=Row,", "CLC"},
        {":CL,ID=Row,", "CLC"},
    };
    for (int i = 0; i < ObjectCount; ++i)
        QTest::newRow(qPrintable(catalogueAt(i).key.toString())) << i << QString(rows[i][0]) << QString(rows[i][1]);
}

void TestObjectTable::storeSuffixes()
{
    QFETCH(int, index);
    QFETCH(QString, suffix);
    QFETCH(QString, kindCode);
    QCOMPARE(storeSuffix(index), suffix);
    // The local variable from QFETCH hides the function of the same name, hence the ql:: prefix.
    QCOMPARE(ql::kindCode(index), kindCode);
    QCOMPARE(storeKindCode(index), u'S' + kindCode);
}

// In these rows only the switch-buttons have a state setting, and the object that is no button
// expects empty text in each column. The keys, ContactSerch and MyDetals among them, must be
// spelled as the catalogue spells them.
void TestObjectTable::buttonsCommandsAndTypes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("stateSetting");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("type");

    QTest::newRow("close") << "Close"
                           << "CLIST/HK/CloseMiranda"
                           << ""
                           << "Выход"
                           << "Кнопка";
    QTest::newRow("minimize") << "Minimize"
                              << "CList/ShowHide"
                              << ""
                              << "Свернуть"
                              << "Кнопка";
    QTest::newRow("about") << "About"
                           << "Help/AboutCommand"
                           << ""
                           << "Открыть окно \"О программе...\""
                           << "Кнопка";
    QTest::newRow("find") << "ContactSerch"
                          << "FindAdd/FindAddCommand"
                          << ""
                          << "Открыть окно \"Найти и добавить контакты...\""
                          << "Кнопка";
    QTest::newRow("details") << "MyDetals"
                             << "UserInfo/ShowDialog"
                             << ""
                             << "Открыть окно \"Личные данные...\""
                             << "Кнопка";
    QTest::newRow("groups") << "Groups"
                            << "CLISTMENUSGroup/UseGroupsHelper"
                            << "CList/UseGroups"
                            << "Использовать/Отключить группы"
                            << "Кнопка переключатель";
    QTest::newRow("popups") << "PopUps"
                            << "PopUp/EnableDisableMenuCommand"
                            << "PopUp/ModuleIsEnabled"
                            << "Включить/Выключить всплывающие окна"
                            << "Кнопка переключатель";
    QTest::newRow("not-a-button") << "SelectedObject"
                                  << ""
                                  << ""
                                  << ""
                                  << "";
}

void TestObjectTable::buttonsCommandsAndTypes()
{
    QFETCH(QString, key);
    QFETCH(QString, service);
    QFETCH(QString, stateSetting);
    QFETCH(QString, entry);
    QFETCH(QString, type);

    const int i = indexOfKey(key);
    QVERIFY(i >= 0);
    QCOMPARE(buttonService(i), service);
    QCOMPARE(buttonStateSetting(i), stateSetting);
    QCOMPARE(typeName(i), type);
    // A negative commandEntry stands for no command. It is tested before the cast, since -1 as
    // size_t would index far outside the list.
    const int e = catalogueAt(i).commandEntry;
    QCOMPARE(e >= 0 ? commandEntries()[size_t(e)].toString() : QString(), entry);
}

void TestObjectTable::putLineReplacesOnlyItsEntry()
{
    ObjectTable table;
    const QStringList before = table.lines();
    table.PutLine(12, QStringLiteral("$X:MButton,ID=close"));
    QCOMPARE(table.LineAt(12), QStringLiteral("$X:MButton,ID=close"));
    for (int i = 0; i < ObjectCount; ++i)
        if (i != 12)
            QCOMPARE(table.LineAt(i), before[i]);
}

// 27 is the first index past the end and -1 the last one before the start. A refused write must
// also leave the table at 27 lines.
void TestObjectTable::indexOutOfRangeRaises()
{
    ObjectTable table;
    QVERIFY_THROWS_EXCEPTION(ql::Error, table.LineAt(27));
    QVERIFY_THROWS_EXCEPTION(ql::Error, table.LineAt(-1));
    QVERIFY_THROWS_EXCEPTION(ql::Error, table.PutLine(27, QString()));
    QCOMPARE(table.lines().size(), 27);
}

void TestObjectTable::decode_data()
{
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<TElement>("expected");

    // 33023 is 0x0080FF: red 255 + green 128 * 256 + blue 0.
    QTest::newRow("solid") << "Solid,none.png,0,255,128,0,200" << solidElement("none.png", 33023, 200);
    // The third field of a solid descriptor is skipped: 7 leaves Left at its default, and 1, 2, 3
    // become red, green and blue, giving 0x030201.
    QTest::newRow("solid-ignores-left") << "Solid,a.png,7,1,2,3,9" << solidElement("a.png", 0x030201, 9);
    QTest::newRow("tile-horz") << "TileHorz,frame.png,3,4,5,6,255" << Picture("TileHorz", "frame.png", 3, 4, 5, 6, 255);
    // The method is matched with its case, so "solid" is an ordinary picture method and 1, 2, 3, 4
    // are margins, not channels.
    QTest::newRow("lower-case-solid-is-a-picture")
        << "solid,p.png,1,2,3,4,5" << Picture("solid", "p.png", 1, 2, 3, 4, 5);
    QTest::newRow("default") << QString(DefaultDescriptor.toString()) << TElement();
    QTest::newRow("large-margins") << "TileBoth,x.png,65535,0,0,65535,0"
                                   << Picture("TileBoth", "x.png", 65535, 0, 0, 65535, 0);
    QTest::newRow("fragment") << "TileVert,back.tga|7|50|0|20,3,2,3,2,150"
                              << fragment(Picture("TileVert", "back.tga", 3, 2, 3, 2, 150), {7, 50, 0, 20});
    QTest::newRow("fragment-off-the-picture")
        << "StretchBoth,a.tga|-4|0|99999|1,0,0,0,0,255"
        << fragment(Picture("StretchBoth", "a.tga", 0, 0, 0, 0, 255), {-4, 0, 99999, 1});
    // Numbers of any length, read as the host reads them, and kept as written.
    QTest::newRow("fragment-ten-digits") << "StretchBoth,atlas.png|1000000000|0|8|8,0,0,0,0,255"
                                         << fragment(Picture("StretchBoth", "atlas.png", 0, 0, 0, 0, 255),
                                                     {1000000000, 0, 8, 8});
    // The values stop at the limits of int while the text is kept: 2147483648 reads as 2147483647
    // but is still written as 2147483648. The first text is empty because 0 already equals its
    // digits.
    QTest::newRow("fragment-past-int") << "TileBoth,atlas.png|0|99999999999|2147483648|-2147483649,0,0,0,0,255"
                                       << fragment(Picture("TileBoth", "atlas.png", 0, 0, 0, 0, 255),
                                                   {0, INT_MAX, INT_MAX, INT_MIN},
                                                   {"", "99999999999", "2147483648", "-2147483649"});
    QTest::newRow("fragment-sign-and-zeros")
        << "StretchBoth,atlas.png|+7|007|-0|8,0,0,0,0,255"
        << fragment(Picture("StretchBoth", "atlas.png", 0, 0, 0, 0, 255), {7, 7, 0, 8}, {"+7", "007", "-0", ""});
    // Only a file name, a "|" and four integers make a fragment.
    QTest::newRow("bar-in-a-name") << "StretchBoth,a|b.png,0,0,0,0,255"
                                   << Picture("StretchBoth", "a|b.png", 0, 0, 0, 0, 255);
    QTest::newRow("three-numbers") << "StretchBoth,a.tga|1|2|3,0,0,0,0,255"
                                   << Picture("StretchBoth", "a.tga|1|2|3", 0, 0, 0, 0, 255);
    QTest::newRow("no-name") << "StretchBoth,|1|2|3|4,0,0,0,0,255"
                             << Picture("StretchBoth", "|1|2|3|4", 0, 0, 0, 0, 255);
    // A blank before a digit makes the whole field a file name here, although setFragmentNumbers
    // accepts one when it is handed the number on its own.
    QTest::newRow("blank-number") << "StretchBoth,a.tga|1| 2|3|4,0,0,0,0,255"
                                  << Picture("StretchBoth", "a.tga|1| 2|3|4", 0, 0, 0, 0, 255);
}

void TestObjectTable::decode()
{
    QFETCH(QString, descriptor);
    QFETCH(TElement, expected);
    // Solid elements are left out of the encode step below because decoding drops their left
    // field: Solid,a.png,7,1,2,3,9 would come back with 0 in place of 7.
    const TElement e = DecodeElement(D(descriptor));
    QCOMPARE(e.Method, expected.Method);
    QCOMPARE(e.FileName, expected.FileName);
    QCOMPARE(e.Solid, expected.Solid);
    QCOMPARE(e.Color, expected.Color);
    QCOMPARE(e.Alpha, expected.Alpha);
    QCOMPARE(e.Left, expected.Left);
    QCOMPARE(e.Top, expected.Top);
    QCOMPARE(e.Right, expected.Right);
    QCOMPARE(e.Bottom, expected.Bottom);
    QCOMPARE(e.Fragment, expected.Fragment);
    QVERIFY(e.Part == expected.Part);
    // A picture element encodes back to the descriptor it came from.
    if (e.Solid == 0)
        QCOMPARE(EncodeElement(e), descriptor);

    // Decoded at an offset inside a split line, too.
    const Fields f = SplitFields(QStringLiteral("$h:CL,ID=Row,") + descriptor);
    // The head and ID=Row are fields 0 and 1, so the descriptor starts at 2.
    QVERIFY(decodeElementAt(f, 2) == expected);
}

// Each row breaks a number in a different way: a letter for a margin, an empty alpha, a word for
// the red channel, and a blank after the alpha. None of them may quietly turn into 0.
void TestObjectTable::decodeNonIntegerRaisesConversionError_data()
{
    QTest::addColumn<QString>("descriptor");
    QTest::newRow("margin") << "StretchBoth,a.png,x,0,0,0,255";
    QTest::newRow("alpha") << "StretchBoth,a.png,0,0,0,0,";
    QTest::newRow("colour") << "Solid,a.png,0,red,0,0,255";
    QTest::newRow("trailing-blank") << "StretchBoth,a.png,0,0,0,0,255 ";
}

void TestObjectTable::decodeNonIntegerRaisesConversionError()
{
    QFETCH(QString, descriptor);
    // The catch compares typeid, which for a caught reference gives the type really thrown.
    // QVERIFY_THROWS_EXCEPTION would also pass for a class derived from ConversionError; this does
    // not. The QFAIL is needed because a row that throws nothing would otherwise pass.
    try {
        DecodeElement(D(descriptor));
        QFAIL("no error raised");
    } catch (const std::exception &e) {
        QCOMPARE(typeid(e).name(), typeid(ConversionError).name());
    }
}

void TestObjectTable::encode_data()
{
    QTest::addColumn<TElement>("element");
    QTest::addColumn<QString>("descriptor");

    QTest::newRow("picture") << Picture("TileVert", "a.png", 1, 2, 3, 4, 128) << "TileVert,a.png,1,2,3,4,128";
    // 0x00C08040 splits into blue 0xC0 = 192, green 0x80 = 128 and red 0x40 = 64, written red
    // first.
    QTest::newRow("solid-keeps-file") << solidElement("pic.png", 0x00C08040, 255) << "Solid,pic.png,0,64,128,192,255";
    QTest::newRow("solid-ignores-high-byte") << solidElement("none.png", 0xFF000001, 7) << "Solid,none.png,0,1,0,0,7";
    QTest::newRow("default") << TElement() << QString(DefaultDescriptor.toString());
    QTest::newRow("fragment") << fragment(Picture("StretchBoth", "back%.tga", 11, 24, 12, 12, 255), {0, 0, 100, 50})
                              << "StretchBoth,back%.tga|0|0|100|50,11,24,12,12,255";
}

void TestObjectTable::encode()
{
    QFETCH(TElement, element);
    QFETCH(QString, descriptor);
    QCOMPARE(EncodeElement(element), descriptor);
    // 0xFF000001 cannot survive the round trip: its top byte is not written, so decoding gives 1.
    // Such colours skip this check.
    if (element.Color <= 0xFFFFFF)
        QVERIFY(DecodeElement(D(descriptor)) == element);
}

// Value and saved text are two separate results. A plain integer, even with a sign, leading zeros
// or too many digits, keeps its text while its value stops at the int limits. Other text is read
// up to the first character that does not fit and saved as the digits of that value.
void TestObjectTable::fragmentNumbersReadAsTheHostReadsThem_data()
{
    QTest::addColumn<QString>("text");  // one number of a skin's Fragment line
    QTest::addColumn<int>("value");     // what the host reads, like C's atoi
    QTest::addColumn<QString>("saved"); // what a save writes back

    QTest::newRow("digits") << "50" << 50 << "50";
    QTest::newRow("ten-digits") << "1000000000" << 1000000000 << "1000000000";
    QTest::newRow("largest") << "2147483647" << INT_MAX << "2147483647";
    QTest::newRow("one-past-largest") << "2147483648" << INT_MAX << "2147483648";
    QTest::newRow("far-past-largest") << "123456789012345678901234567890" << INT_MAX
                                      << "123456789012345678901234567890";
    QTest::newRow("smallest") << "-2147483648" << INT_MIN << "-2147483648";
    QTest::newRow("past-smallest") << "-99999999999" << INT_MIN << "-99999999999";
    QTest::newRow("plus-sign") << "+12" << 12 << "+12";
    QTest::newRow("leading-zeros") << "0012" << 12 << "0012";
    // What is no plain number is read as the host reads it and saved in digits.
    QTest::newRow("blank-before") << " \t12" << 12 << "12";
    QTest::newRow("junk-after") << "12px" << 12 << "12";
    // The px makes the text unfit to keep, so the limited value 2147483647 is saved, whereas the
    // same digits alone would be kept as they are.
    QTest::newRow("junk-after-long-digits") << "99999999999px" << INT_MAX << "2147483647";
    QTest::newRow("empty") << "" << 0 << "0";
    QTest::newRow("no-digits") << "x12" << 0 << "0";
    QTest::newRow("sign-alone") << "-" << 0 << "0";
    QTest::newRow("two-signs") << "+-5" << 0 << "0";
}

void TestObjectTable::fragmentNumbersReadAsTheHostReadsThem()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, saved);
    TElement e;
    e.FileName = QStringLiteral("atlas.png");
    e.Fragment = true;
    setFragmentNumbers(e, {QStringLiteral("3"), text, QStringLiteral("4"), QStringLiteral("5")});
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    QCOMPARE(e.Part, (FragmentRect{3, value, 4, 5}));
    const std::array<QString, 4> expected = {QStringLiteral("3"), saved, QStringLiteral("4"), QStringLiteral("5")};
    QCOMPARE(fragmentNumbers(e), expected);

    // The definition line carries it to the writer unchanged.
    const QString field = pictureField(e);
    QCOMPARE(field, QStringLiteral("atlas.png|3|") + saved + QStringLiteral("|4|5"));
    TElement again;
    setPictureField(again, field);
    QVERIFY(again == e);

    // Once the value is edited it is written in digits.
    e.Part.y = value == 7 ? 8 : 7;
    // The kept text counts only while it fits the value. The number was just changed to 7, or to 8
    // if it was 7, so after "+12" the result must be "7".
    QCOMPARE(fragmentNumbers(e)[1], QString::number(e.Part.y));
}

void TestObjectTable::readFirstElement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("line");

    QTest::newRow("status-bar") << "StatusBarPanel" << 1;
    QTest::newRow("frame") << "FrameImg" << 2;
    QTest::newRow("event-area") << "EventAreaImg" << 3;
    QTest::newRow("background") << "Background" << 4;
    QTest::newRow("selection") << "SelectedObject" << 5;
    QTest::newRow("group-open") << "GroupOpen" << 23;
    QTest::newRow("group-closed") << "GroupClosed" << 24;
    QTest::newRow("subgroup-open") << "SubGroupOpen" << 25;
    QTest::newRow("subgroup-closed") << "SubGroupClosed" << 26;
    QTest::newRow("window-is-not-listed") << "Window" << 0;
    QTest::newRow("case-sensitive") << "background" << 0;
    QTest::newRow("control-name-is-not-listed") << "CLBackground" << 0;
}

void TestObjectTable::readFirstElement()
{
    QFETCH(QString, name);
    QFETCH(int, line);

    ObjectTable table;
    for (int i = 0; i < ObjectCount; ++i) {
        if (kindOf(i) == ObjectKind::LC && !isScrollBarPart(i))
            table.PutLine(i, QStringLiteral("$o%1:Main,ID=x,TileBoth,p%1.png,%1,2,3,4,%1").arg(i));
        else if (kindOf(i) == ObjectKind::CLC)
            table.PutLine(i, QStringLiteral("$o%1:CL,ID=Row,TileVert,p%1.png,%1,2,3,4,%1,").arg(i) +
                                 DefaultDescriptor.toString() + u',' + DefaultDescriptor.toString());
    }
    const TElement e = ReadFirstElement(table, name);
    QCOMPARE(e.FileName, QStringLiteral("p%1.png").arg(line));
    QCOMPARE(int(e.Left), line);
    QCOMPARE(int(e.Alpha), line);
    QCOMPARE(int(e.Top), 2);
    QCOMPARE(int(e.Bottom), 4);
    QCOMPARE(e.Solid, 0);
}

void TestObjectTable::readFirstElementSolid()
{
    ObjectTable table;
    table.PutLine(4, QStringLiteral("$Background:CL,ID=Background,Solid,bg.png,9,255,128,0,200"));
    const TElement e = ReadFirstElement(table, QStringLiteral("Background"));
    QCOMPARE(e.Solid, 1);
    QCOMPARE(e.Color, 33023u);
    QCOMPARE(e.Alpha, 200);
    QCOMPARE(e.Left, 0);
    QCOMPARE(e.FileName, QStringLiteral("bg.png"));

    // PutLine takes the text as it is; the bad channel raises only when the line is read.
    table.PutLine(4, QStringLiteral("$Background:CL,ID=Background,Solid,bg.png,9,oops,128,0,200"));
    QVERIFY_THROWS_EXCEPTION(ConversionError, ReadFirstElement(table, QStringLiteral("Background")));
}

// Each channel is cut to its low byte before it is placed, so an excess does not spill into the
// next one: 300 is 0x12C and leaves 0x2C, 256 leaves 0, 257 leaves 1 and -1 leaves 0xFF.
void TestObjectTable::solidColourSameForTableAndDescriptor_data()
{
    QTest::addColumn<QString>("channels"); // red, green, blue as the line spells them
    QTest::addColumn<uint>("colour");

    QTest::newRow("in-range") << "255,128,0" << 0x0080FFu;
    QTest::newRow("white") << "255,255,255" << 0xFFFFFFu;
    QTest::newRow("red-over-255") << "300,2,1" << 0x01022Cu;
    QTest::newRow("green-over-255") << "0,256,7" << 0x070000u;
    QTest::newRow("blue-over-255") << "0,0,257" << 0x010000u;
    QTest::newRow("negative-red") << "-1,0,0" << 0x0000FFu;
}

// The preview rows read the table, the mock-up and the slots decode
// descriptors: both must show the same colour.
void TestObjectTable::solidColourSameForTableAndDescriptor()
{
    QFETCH(QString, channels);
    QFETCH(uint, colour);
    const QString descriptor = QStringLiteral("Solid,none.png,0,") + channels + QStringLiteral(",128");
    ObjectTable table;
    table.PutLine(4, QStringLiteral("$Background:CL,ID=Background,") + descriptor);

    QCOMPARE(DecodeElement(D(descriptor)).Color, colour);
    QCOMPARE(ReadFirstElement(table, QStringLiteral("Background")).Color, colour);
}

// Blanks are accepted before the number but not after it, 0x starts a hexadecimal number, and a
// value past int is an error here, whereas fragment numbers stop at the limit.
void TestObjectTable::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "255" << true << 255;
    QTest::newRow("negative") << "-26" << true << -26;
    QTest::newRow("leading-blank") << " 7" << true << 7;
    QTest::newRow("hex") << "0x1F" << true << 31;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("trailing-blank") << "7 " << false << 0;
    QTest::newRow("word") << "yes" << false << 0;
    QTest::newRow("overflow") << "2147483648" << false << 0;
}

void TestObjectTable::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // Inside the class the bare name means the test slot, so the function needs its ql:: prefix.
    // The value column is unused for rows marked invalid.
    if (valid)
        QCOMPARE(ql::strToInt(text), value);
    else
        QVERIFY_THROWS_EXCEPTION(ConversionError, ql::strToInt(text));
}

QTEST_GUILESS_MAIN(TestObjectTable)
#include "test_objecttable.moc"
