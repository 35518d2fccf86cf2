// The definition-line and binding-code rules and the margin-guide drag, as
// plain functions on numbers and text.

#include "model/bindingcode.h"
#include "model/catalogue.h"
#include "model/marginguides.h"
#include "model/mockupsize.h"
#include "model/objectline.h"

#include <QTest>

using namespace ql;

// Column values travel through QVariant, so Qt's meta-type system has to know both types before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(ql::BoxPosition)
Q_DECLARE_METATYPE(ql::LineEdits)

class TestObjectLine : public QObject {
    Q_OBJECT
private slots:
    void nameFromHead_data();
    void nameFromHead();
    void editLineWritesOnlyItsParts_data();
    void editLineWritesOnlyItsParts();
    void storeThenReadGivesTheElements_data();
    void storeThenReadGivesTheElements();
    void bindingCodes();
    void storedEdgesReadBack_data();
    void storedEdgesReadBack();
    void unknownLettersLeaveBoxes();
    void guideDrag_data();
    void guideDrag();
};

// The name is the text between "$" and the colon, or everything after "$" when there is no colon.
// It need not equal the catalogue key: key OpenGroup goes with the name GroupOpen.
void TestObjectLine::nameFromHead_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("panel") << "$StatusBarPanel:Main" << indexOfKey(u"StatusBarPanel") << "StatusBarPanel";
    QTest::newRow("panel-no-colon") << "$FrameImg" << indexOfKey(u"FrameImg") << "FrameImg";
    QTest::newRow("push-button") << "$BTNClose:MButton" << indexOfKey(u"Close") << "BTNClose";
    QTest::newRow("switch-button") << "$BTNSound:MButton" << indexOfKey(u"Sound") << "BTNSound";
    QTest::newRow("row") << "$GroupOpen:CL" << indexOfKey(u"OpenGroup") << "GroupOpen";
    QTest::newRow("button-head-too-short") << "$:MB" << indexOfKey(u"Close") << "";
}

void TestObjectLine::nameFromHead()
{
    QFETCH(QString, head);
    QFETCH(int, index);
    QFETCH(QString, name);
    // indexOfKey gives -1 for an unknown key, so a mistyped key in the table stops here.
    QVERIFY(index >= 0);
    QCOMPARE(objectNameFromHead(head, index), name);
}

void TestObjectLine::editLineWritesOnlyItsParts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    QTest::addColumn<LineEdits>("edits");
    QTest::addColumn<QString>("edited");

    const int close = indexOfKey(u"Close");
    // The line holds details that a rebuild from parsed values could lose: blanks around Hi and
    // after the ID, a lower-case method, a left margin of 7 in a Solid descriptor, and a 34th
    // field after the 33 a push-button has.
    const QString button = QStringLiteral("$BTNx:MButton,ID=freize ,sPush,Help/AboutCommand,1,2,3,4,L-L--,64,0, Hi ,"
                                          "StrechBoth,a.png,0,0,0,0,255,Solid,none.png,7,1,2,3,9,"
                                          "stretchboth,b.png,1,1,1,1,255,extra");
    QTest::newRow("nothing-keeps-every-byte") << close << button << LineEdits() << button;
    LineEdits flag;
    flag.serviceFlag = QStringLiteral("I");
    // Only the fifth character of the binding field is the flag; the four before it stay, so L-L--
    // becomes L-L-I.
    QTest::newRow("service-flag-keeps-the-letters")
        << close << button << flag << QString(button).replace(QStringLiteral("L-L--"), QStringLiteral("L-L-I"));
    LineEdits moved;
    moved.edges = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
    moved.name = QStringLiteral("BTNy");
    QTest::newRow("edges-and-name") << close << button << moved
                                    << QString(button)
                                           .replace(QStringLiteral("$BTNx:"), QStringLiteral("$BTNy:"))
                                           .replace(QStringLiteral("1,2,3,4,"), QStringLiteral("5,6,7,8,"));
    // Slots count from 0, so elements[1] is the second descriptor, fields 19 to 25. The default
    // element is written there in full, while its two neighbours keep their text.
    LineEdits second;
    second.elements[1] = TElement();
    QTest::newRow("one-element") << close << button << second
                                 << QString(button).replace(QStringLiteral("Solid,none.png,7,1,2,3,9"),
                                                            QStringLiteral("StretchBoth,none.png,0,0,0,0,255"));
    LineEdits named;
    named.name = QStringLiteral("bar");
    // Setting a name writes the whole head: $frame has no class, and the result gains the :Main of
    // FrameImg.
    QTest::newRow("head-without-class") << indexOfKey(u"FrameImg")
                                        << "$frame,ID=FrameCaption,TileHorz,f.png,1,1,1,1,255" << named
                                        << "$bar:Main,ID=FrameCaption,TileHorz,f.png,1,1,1,1,255";
    LineEdits first;
    first.elements[0] = TElement();
    // The line stops after two fields, so seven are added to reach the nine of a one-picture line.
    QTest::newRow("short-line-gets-the-fields") << indexOfKey(u"FrameImg") << "$frame:Main,ID=FrameCaption" << first
                                                << "$frame:Main,ID=FrameCaption,StretchBoth,none.png,0,0,0,0,255";
}

void TestObjectLine::editLineWritesOnlyItsParts()
{
    QFETCH(int, index);
    QFETCH(QString, line);
    QFETCH(LineEdits, edits);
    QFETCH(QString, edited);
    QCOMPARE(editLine(index, line, edits), edited);
}

void TestObjectLine::storeThenReadGivesTheElements_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < ObjectCount; ++index)
        QTest::newRow(qPrintable(catalogueAt(index).key.toString())) << index;
}

// What a store writes, split as the loader splits it, gives back every
// element in its slot and the name, edges, binding and hint in their fields.
void TestObjectLine::storeThenReadGivesTheElements()
{
    QFETCH(int, index);
    std::array<TElement, SlotCount> elements;
    for (int k = 0; k < SlotCount; ++k) {
        // The values depend on the slot, so an element read from the wrong place does not match:
        // slot 0 has left 0 and alpha 200, slot 1 has left 1 and alpha 201.
        elements[k].FileName = QStringLiteral("p%1.png").arg(k);
        elements[k].Method = k % 2 ? QStringLiteral("TileBoth") : QStringLiteral("StretchBoth");
        elements[k].Left = k;
        elements[k].Top = k + 1;
        elements[k].Right = k + 2;
        elements[k].Bottom = k + 3;
        elements[k].Alpha = static_cast<std::uint8_t>(200 + k);
    }
    StoreInput in{QStringLiteral("MyName"),
                  QStringLiteral("A hint"),
                  QStringLiteral("R-R-0"),
                  {QStringLiteral("-30"), QStringLiteral("4"), QStringLiteral("-5"), QStringLiteral("20")}};
    const QString line = buildStoreLine(index, in, elements);
    const Fields fields = SplitFields(line);
    QCOMPARE(objectNameFromHead(fields[0], index), in.name);
    // The array has SlotCount elements, but a line holds only as many as its kind uses: one for a
    // panel, three for a push-button, six for a switch.
    for (int k = 0; k < elementCount(index); ++k) {
        const TElement read = readSlotElement(fields, index, k);
        QCOMPARE(read.FileName, elements[k].FileName);
        QCOMPARE(read.Method, elements[k].Method);
        QCOMPARE(read.Left, elements[k].Left);
        QCOMPARE(read.Bottom, elements[k].Bottom);
        QCOMPARE(read.Alpha, elements[k].Alpha);
    }
    // layout.edges is the first of four neighbouring fields. In a default push-button line these
    // are fields 4 to 7; a switch line has its state setting and b1 in front, which moves them to
    // 6 to 9.
    const LineLayout layout = layoutOf(index);
    if (isButton(index)) {
        QCOMPARE(fields[static_cast<size_t>(layout.edges)], in.edges[0]);
        QCOMPARE(fields[static_cast<size_t>(layout.edges + 3)], in.edges[3]);
        QCOMPARE(fields[static_cast<size_t>(layout.binding)], in.bindingField);
        QCOMPARE(fields[static_cast<size_t>(layout.hint)], in.hint);
    } else {
        // Objects that are no buttons have no edges, marked by -1, which must not be cast to
        // size_t and used as an index.
        QCOMPARE(layout.edges, -1);
    }
}

// The six rows must survive the way to a code and back. Text that matches no code gives -1, but a
// row out of range, such as 99, falls back to the code of row 0.
void TestObjectLine::bindingCodes()
{
    QCOMPARE(bindingItems().size(), size_t(6));
    for (int row = 0; row < 6; ++row)
        QCOMPARE(bindingRowOf(bindingCodeOf(row)), row);
    QCOMPARE(bindingRowOf(u"LTLT"), 0);
    QCOMPARE(bindingRowOf(u"RTRT"), 1);
    QCOMPARE(bindingRowOf(u"rbrb"), -1); // compared as given
    QCOMPARE(bindingRowOf(u""), -1);
    QCOMPARE(bindingRowOf(u"XXXX"), -1);
    QCOMPARE(bindingCodeOf(99), bindingCodeOf(0));
}

void TestObjectLine::storedEdgesReadBack_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<BoxPosition>("boxes");
    const QList<BoxPosition> places = {{10, 8, 16, 16}, {224, 0, 25, 25}, {0, 480, 20, 20}, {240, 490, 30, 30}};
    for (int row = 0; row < 6; ++row)
        for (const BoxPosition &b : places)
            QTest::addRow("%s-%d-%d", qPrintable(bindingCodeOf(row)), b.left, b.top) << bindingCodeOf(row) << b;
}

// Storing a button's boxes under any binding and loading the written edges
// gives the same boxes: nothing moves on a save and reload.
void TestObjectLine::storedEdgesReadBack()
{
    QFETCH(QString, code);
    QFETCH(BoxPosition, boxes);
    const std::array<QString, 4> f = storeEdgeFields(code, boxes);
    // loadEdges writes into the box it is given. Starting from -1, which none of the places uses,
    // makes a value it failed to set show up in the comparison.
    BoxPosition read{-1, -1, -1, -1};
    loadEdges(code, f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt(), read);
    QCOMPARE(read, boxes);
}

void TestObjectLine::unknownLettersLeaveBoxes()
{
    BoxPosition boxes{1, 2, 3, 4};
    loadEdges(u"XY", 50, 60, 70, 80, boxes);
    QCOMPARE(boxes, (BoxPosition{1, 2, 3, 4}));
    loadEdges(u"R", 10, 60, 70, 80, boxes); // too short for the other three
    // An R edge counts from the right side of the mock-up, so 10 becomes 10 + MockupWidth. The
    // three missing letters leave the other values alone.
    QCOMPARE(boxes, (BoxPosition{10 + MockupWidth, 2, 3, 4}));
}

// The two limits behave differently. A drag that runs into the other guide is cut short so that
// the two just touch, while one that would leave the mock-up is ignored. The second rule wins when
// both apply: 20 - 50 = -30 leaves the second guide at 20, not at 10 + g.
void TestObjectLine::guideDrag_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("isFirst");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    const int g = GuideThickness;
    QTest::newRow("first-free-right") << 10 << 100 << true << 5 << 15;
    QTest::newRow("first-free-left") << 10 << 100 << true << -5 << 5;
    QTest::newRow("first-stops-against-second") << 90 << 100 << true << 50 << 100 - g;
    QTest::newRow("first-touching-towards") << 100 - g << 100 << true << 1 << 100 - g;
    // The expected 95 is 100 - g - 3 only while GuideThickness is 2, so a change of that constant
    // needs a change here.
    QTest::newRow("first-touching-away") << 100 - g << 100 << true << -3 << 95;
    QTest::newRow("first-below-zero-ignored") << 3 << 100 << true << -5 << 3;
    QTest::newRow("second-free-left") << 100 << 10 << false << -5 << 95;
    QTest::newRow("second-stops-against-first") << 20 << 10 << false << -9 << 10 + g;
    QTest::newRow("second-past-zero-ignored") << 20 << 10 << false << -50 << 20;
    QTest::newRow("second-past-last-ignored") << 245 << 10 << false << 10 << 245;
    QTest::newRow("second-to-last") << 245 << 10 << false << 3 << 248;
}

void TestObjectLine::guideDrag()
{
    QFETCH(int, place);
    QFETCH(int, other);
    QFETCH(bool, isFirst);
    QFETCH(int, delta);
    QFETCH(int, expected);
    QCOMPARE(draggedGuidePlace({place, other, isFirst, delta, MockupWidth - GuideThickness}), expected);
}

// Builds a main with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestObjectLine)
#include "test_objectline.moc"
