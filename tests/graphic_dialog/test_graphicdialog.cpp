/*
 * Drives the graphic properties dialog through its widgets and compares what it shows and what it
 * hands back. A test builds its own Dialog, in most cases writes a picture into the work folder,
 * opens an element with a slot, a control name and an object size, then types, clicks or drags.
 * Apply is the step that commits, so element(), objectSize() and slotPicture() are read after it.
 * Guide positions are compared in picture pixels, which keeps one set of numbers valid at
 * different zooms. Opening picks a zoom itself, so a test that wants another sets it after open().
 */
#include "dialogdriver.h"

#include "graphic_dialog/colorbutton.h"
#include "graphic_dialog/pictureview.h"
#include "render/renderelement.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QImageReader>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

using namespace ql;
using namespace testing;

// Makes TElement usable inside a QVariant, which addColumn<TElement>() and QFETCH rely on. The
// macro has to stand at global scope, outside the namespaces, hence the full ql:: name.
Q_DECLARE_METATYPE(ql::TElement)

namespace {

// The tests look at two of these views: Image1 holds the picture file under the guides, Image2 the
// sample drawn from the element.
PictureView *view(Dialog &d, const char *name)
{
    return d.find<PictureView>(name);
}

// The design's 311 px without the picture area (569 px with it), and more
// where the test's letters make the longest drawing method wider than the
// 307 px of the properties: the closed list shows it whole.
int widthOf(int designed)
{
    // Measured once on a throwaway dialog and kept for later calls. If the group box came out 320
    // wide instead of 307, extra would be 13, and the widths 311 and 569 would be expected as 324
    // and 582.
    static const int extra = [] {
        Dialog d;
        return d.find("sGroupBox1")->width() - 307;
    }();
    return designed + extra;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot's _data partner
// first to fill its table of rows. zooms_data is declared above that section because it is a
// helper shared by two drag tests and has no test of its own name.
class TestGraphicDialog : public QObject {
    Q_OBJECT
    void zooms_data();
private slots:
    void startsAsDesigned();
    void openingFillsControls_data();
    void openingFillsControls();
    void closingWithNoneAfterAlpha();
    void solidAfterPickingAPicture();
    void pictureWithTileBothAndMargins();
    void pictureResizesButtonsOnly_data();
    void pictureResizesButtonsOnly();
    void onlyApplyCommits_data();
    void onlyApplyCommits();
    void applyKeepsWhatTheFormCannotShow_data();
    void applyKeepsWhatTheFormCannotShow();
    void noneClearsAndNarrows();
    void noneThenPictureDrawsTheOldFileAgain();
    void sampleSize();
    void openingClampsSampleSize();
    void emptyFieldReadsAsMinimum();
    void marginStepsKeepGuidesApart_data();
    void marginStepsKeepGuidesApart();
    void draggingRightGuideOntoLeft_data();
    void draggingRightGuideOntoLeft();
    void draggingLeftGuideStopsAtRight_data();
    void draggingLeftGuideStopsAtRight();
    void onlyTheLeftButtonDrags();
    void showingKeepsMarginsAtTheirMaximum();
    void marginsAboveMaximumShowClamped();
    void missingPictureOpensEmpty();
    void unreadablePictureReportsOnce_data();
    void unreadablePictureReportsOnce();
    void resetDeletesOnlyUnusedPictures_data();
    void resetDeletesOnlyUnusedPictures();
    void openingFitsThePicture_data();
    void openingFitsThePicture();
    void keysWheelAndButtonsZoom();
    void pixelGridFromFourTimes_data();
    void pixelGridFromFourTimes();
    void everyControlHasAnAccessibleName();
    void fragmentOpensOnTheWholeAtlas_data();
    void fragmentOpensOnTheWholeAtlas();
    void fieldsAndEdgesEditTheFragment_data();
    void fieldsAndEdgesEditTheFragment();
    void builtInPictureShowsANote();
    void resetClearsTheFragment();
};

// Looks at the form before any element is opened. The margin and sample size fields start
// disabled, and their ranges are the limits that later tests clamp against, such as 255 for the
// left margin and 250 for the right.
void TestGraphicDialog::startsAsDesigned()
{
    Dialog d;
    QCOMPARE(d.form.windowTitle(), QStringLiteral("Настройка графическиех параметров обекта..."));
    struct Range {
        const char *name;
        int minimum, maximum, value;
        bool enabled;
    };
    for (const Range &r : {Range{"Alpha", 0, 255, 255, true}, Range{"LeftFreeSpace", 0, 255, 0, false},
                           Range{"TopFreeSpace", 0, 500, 0, false}, Range{"RightFreeSpace", 0, 250, 0, false},
                           Range{"BottomFreeSpace", 0, 500, 0, false}, Range{"sSpinEdit1", 1, 230, 5, false},
                           Range{"sSpinEdit2", 1, 290, 5, false}}) {
        QSpinBox *f = d.field(r.name);
        QCOMPARE(f->minimum(), r.minimum);
        QCOMPARE(f->maximum(), r.maximum);
        QCOMPARE(f->value(), r.value);
        // Asks whether the field or a parent between it and the form is disabled, leaving the
        // state of the form itself out of the answer.
        QCOMPARE(f->isEnabledTo(&d.form), r.enabled);
    }
    QCOMPARE(d.list("GraphType")->currentIndex(), 0);
    QCOMPARE(d.list("GraphType")->count(), 3);
    QCOMPARE(d.list("StretchMethod")->itemText(1), QStringLiteral("Растянуть вер., замостить гор."));
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("none.png"));
    QVERIFY(d.find<QCheckBox>("sCheckBox1")->isChecked());
    QCOMPARE(d.form.width(), widthOf(311));
    QCOMPARE(d.find("sScrollBox1")->size(), QSize(250, 500));
    // The far guides are 2 pixels thick and lie against the far edges of the 250 x 500 area while
    // the margins are 0: 250 - 2 = 248 and 500 - 2 = 498.
    QCOMPARE(d.find("Image5")->geometry(), QRect(248, 0, 2, 500));
    QCOMPARE(d.find("Image3")->geometry(), QRect(0, 498, 250, 2));
}

// graphType is the expected index in the first list: 0 for none, 1 for a solid colour, 2 for a
// picture. The width follows from it, as the picture row alone expects the wide form.
void TestGraphicDialog::openingFillsControls_data()
{
    QTest::addColumn<TElement>("element");
    QTest::addColumn<int>("graphType");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("width");

    TElement solid;
    solid.Solid = 1;
    solid.Method = QStringLiteral("Solid");
    solid.Color = 0x00336699;
    QTest::newRow("none") << TElement() << 0 << 0 << 311;
    QTest::newRow("solid") << solid << 1 << 0 << 311;
    QTest::newRow("picture-tilevert") << pictureElement("a.png", "TileVert") << 2 << 2 << 569;
    // The file name stands for no picture while the method is still a listed one, so the method
    // list moves to entry 1 although the graph type stays at 0 and the form stays narrow.
    TElement odd = pictureElement("none.png", "TileHorz");
    // Fits no graph type: the list keeps what it had (here its start).
    QTest::newRow("none-with-tilehorz") << odd << 0 << 1 << 311;
}

void TestGraphicDialog::openingFillsControls()
{
    QFETCH(TElement, element);
    QFETCH(int, graphType);
    QFETCH(int, method);
    QFETCH(int, width);
    Dialog d;
    // Alpha and the margins are set here for all rows. The four margins differ from each other, so
    // a field that showed the wrong one would give a wrong number.
    element.Alpha = 77;
    element.Left = 1;
    element.Top = 2;
    element.Right = 3;
    element.Bottom = 4;
    d.open(element, 2, QStringLiteral("BTNClose"), QSize(25, 25));
    QCOMPARE(d.list("GraphType")->currentIndex(), graphType);
    QCOMPARE(d.list("StretchMethod")->currentIndex(), method);
    QCOMPARE(d.form.width(), widthOf(width));
    QCOMPARE(d.field("Alpha")->value(), 77);
    QCOMPARE(d.find<ColorButton>("SolidColor")->color(), element.Color);
    QCOMPARE(d.find<QLabel>("FileName")->text(), element.FileName);
    QCOMPARE(d.field("LeftFreeSpace")->value(), 1);
    QCOMPARE(d.field("BottomFreeSpace")->value(), 4);
    // The graph type decides which controls can be used: the colour button goes with index 1, the
    // margin panel and the button that picks a file with index 2.
    QCOMPARE(d.find("SolidColor")->isEnabled(), graphType == 1);
    QCOMPARE(d.find("sPanel1")->isEnabled(), graphType == 2);
    QCOMPARE(d.find("ChangeAllButton")->isEnabled(), graphType == 2);
}

// Choosing none discards the margin, colour and file name the element came with, but an alpha
// typed afterwards is still stored.
void TestGraphicDialog::closingWithNoneAfterAlpha()
{
    Dialog d;
    writePng(d.work.path(), "a.png", 20, 10);
    TElement start = pictureElement("a.png", "TileHorz");
    start.Left = 3;
    start.Color = 0x112233;
    d.open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    chooseItem(d.list("GraphType"), 0);
    typeInto(d.field("Alpha"), QStringLiteral("100"));
    d.apply();

    QVERIFY(!d.form.isVisible());
    // A default element that differs in alpha alone; Left 3, the colour and a.png from the opening
    // must not come back.
    TElement expected;
    expected.Alpha = 100;
    QCOMPARE(d.form.element(), expected);
    // No size is reported although BTNClose is a button, because there is no picture to take it
    // from.
    QVERIFY(!d.form.objectSize());
    // Switching to none leaves the picture file on disk. Removing it is the job of the reset
    // button, under the conditions of resetDeletesOnlyUnusedPictures.
    QVERIFY(QFile::exists(d.workFolder() + "a.png"));
}

// A solid colour wins over a picture picked earlier in the same session. The file name of that
// picture stays in the element, while the method and the margins are replaced.
void TestGraphicDialog::solidAfterPickingAPicture()
{
    Dialog d;
    d.open(pictureElement("old.png"), 1, QStringLiteral("BTNClose"), QSize(25, 25));
    d.form.setShowPropertiesDialog(false);
    // The answer has to be queued before the click, since the click is what asks for a file.
    d.desktop.fileAnswers << writePng(d.outside.path(), "picked.png", 30, 20);
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);
    typeInto(d.field("LeftFreeSpace"), QStringLiteral("5"));

    chooseItem(d.list("GraphType"), 1);
    // Set up ahead of the click that opens the colour dialog. The dialog is modal, so the click
    // does not return until something has accepted or closed it, and code placed after the click
    // would come too late.
    whenModal<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    QTest::mouseClick(d.find("SolidColor"), Qt::LeftButton);
    d.apply();

    const TElement e = d.form.element();
    QCOMPARE(e.FileName, QStringLiteral("picked.png"));
    QCOMPARE(e.Method, QStringLiteral("Solid"));
    QCOMPARE(e.Solid, std::uint8_t(1));
    // The element keeps red in the lowest byte: 10, 20, 30 are 0x0A, 0x14, 0x1E, which read from
    // blue down to red give 0x1E140A.
    QCOMPARE(e.Color, std::uint32_t(0x1E140A));
    // The left margin of 5 typed while the graph type was still picture is gone, as a solid colour
    // is stored with four zero margins.
    QCOMPARE(QList<int>({e.Left, e.Top, e.Right, e.Bottom}), QList<int>({0, 0, 0, 0}));
    // The slot shows the sample: the colour over the whole 290 x 230.
    QCOMPARE(d.form.slotPicture().size(), QSize(290, 230));
    QCOMPARE(d.form.slotPicture().pixel(100, 100), qRgba(10, 20, 30, 255));
}

void TestGraphicDialog::pictureWithTileBothAndMargins()
{
    Dialog d;
    writePng(d.work.path(), "a.png", 40, 30);
    d.open(pictureElement("a.png"), 3, QStringLiteral("BTNClose"), QSize(25, 25));
    chooseItem(d.list("StretchMethod"), 3);
    typeInto(d.field("LeftFreeSpace"), QStringLiteral("3"));
    typeInto(d.field("TopFreeSpace"), QStringLiteral("4"));
    typeInto(d.field("RightFreeSpace"), QStringLiteral("5"));
    typeInto(d.field("BottomFreeSpace"), QStringLiteral("6"));
    // The guides follow the fields: the far ones from the picture's edge.
    QCOMPARE(d.guideAt("Image6"), 3);
    QCOMPARE(d.guideAt("Image4"), 4);
    // A far guide stands back by its margin and by its own 2 pixels: the right one at 40 - 5 - 2 =
    // 33, the bottom one at 30 - 6 - 2 = 22. The near guides sit at the margin's own number.
    QCOMPARE(d.guideAt("Image5"), 40 - 5 - 2);
    QCOMPARE(d.guideAt("Image3"), 30 - 6 - 2);
    d.apply();

    const TElement e = d.form.element();
    QCOMPARE(e.Method, QStringLiteral("TileBoth"));
    QCOMPARE(e.FileName, QStringLiteral("a.png"));
    QCOMPARE(QList<int>({e.Left, e.Top, e.Right, e.Bottom}), QList<int>({3, 4, 5, 6}));
    // The slot number given to open() is handed back unchanged, so the caller can tell which
    // picture of the object was edited.
    QCOMPARE(d.form.slot(), 3);
    // A picture slot shows the picture itself.
    QCOMPARE(d.form.slotPicture().size(), QSize(40, 30));
}

// A new object size needs both a control that counts as a button and the graph type picture. Each
// of the last three rows lacks one of the two and expects no size.
void TestGraphicDialog::pictureResizesButtonsOnly_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("graphType");
    QTest::addColumn<bool>("resized");
    QTest::newRow("button-picture") << "BTNClose" << 2 << true;
    QTest::newRow("switch-button-picture") << "BTNSound" << 2 << true;
    QTest::newRow("window-picture") << "MainBG" << 2 << false;
    QTest::newRow("group-row-picture") << "OpenGroup" << 2 << false;
    QTest::newRow("button-solid") << "BTNClose" << 1 << false;
}

void TestGraphicDialog::pictureResizesButtonsOnly()
{
    QFETCH(QString, control);
    QFETCH(int, graphType);
    QFETCH(bool, resized);
    Dialog d;
    writePng(d.work.path(), "b.png", 40, 30);
    // The object starts at 250 x 500 in all rows, so a result of 40 x 30 can come from nothing but
    // the picture file.
    d.open(pictureElement("b.png"), 1, control, QSize(250, 500));
    chooseItem(d.list("GraphType"), graphType);
    d.apply();
    QCOMPARE(d.form.objectSize().has_value(), resized);
    // The size is an optional and is empty in the rows that expect no resize, so it is read in the
    // other rows only.
    if (resized)
        QCOMPARE(*d.form.objectSize(), QSize(40, 30));
}

void TestGraphicDialog::onlyApplyCommits_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("applied");
    QTest::newRow("apply-button") << 0 << true;
    QTest::newRow("cancel-button") << 1 << false;
    QTest::newRow("escape") << 2 << false;
    QTest::newRow("window-close") << 3 << false;
}

// Goes through four ways of leaving the dialog after the same edit. All of them hide the form, and
// the apply button alone commits.
void TestGraphicDialog::onlyApplyCommits()
{
    QFETCH(int, way);
    QFETCH(bool, applied);
    Dialog d;
    writePng(d.work.path(), "b.png", 40, 30);
    d.open(pictureElement("b.png"), 1, QStringLiteral("BTNClose"), QSize(25, 25));
    typeInto(d.field("Alpha"), QStringLiteral("42"));
    if (way == 0)
        d.apply();
    else if (way == 1)
        QTest::mouseClick(d.find("CancelButton"), Qt::LeftButton);
    else if (way == 2)
        QTest::keyClick(&d.form, Qt::Key_Escape);
    else
        d.form.close();
    QVERIFY(!d.form.isVisible());
    QCOMPARE(d.form.cancelled(), !applied);
    // Without apply, element() still has the alpha of 255 it was opened with, although the field
    // showed 42 when the form closed.
    QCOMPARE(d.form.element().Alpha, std::uint16_t(applied ? 42 : 255));
    QCOMPARE(d.form.objectSize().has_value(), applied);
}

// A value the controls show otherwise than the element holds it stays as it
// was unless its control is changed; the list's method left from an earlier
// opening, and the margin ranges of a picture imported then, count for nothing.
void TestGraphicDialog::applyKeepsWhatTheFormCannotShow_data()
{
    QTest::addColumn<TElement>("start");
    QTest::addColumn<QString>("change"); // "": none; "method": the list's third entry
    QTest::addColumn<TElement>("stored");

    // Builds a b.png element from plain ints. The margins and alpha are narrowed to 16 bits, so
    // 65535 is the largest number a row can pass without it changing.
    const auto picture = [](const char *method, int left, int top, int right, int bottom, int alpha = 255) {
        TElement e = pictureElement("b.png", QLatin1String(method));
        e.Left = std::uint16_t(left);
        e.Top = std::uint16_t(top);
        e.Right = std::uint16_t(right);
        e.Bottom = std::uint16_t(bottom);
        e.Alpha = std::uint16_t(alpha);
        return e;
    };
    // This method and the lower case one in the next row match no list entry letter for letter.
    // Both must come back exactly as spelt, not replaced by whichever entry the list happens to
    // show.
    QTest::newRow("misspelt-method") << picture("StrechBoth", 0, 0, 0, 0) << "" << picture("StrechBoth", 0, 0, 0, 0);
    QTest::newRow("lower-case-method") << picture("tilehorz", 1, 2, 3, 4) << "" << picture("tilehorz", 1, 2, 3, 4);
    // The same unknown method, but now the user picks the third entry. That is a real change, so
    // TileVert replaces the old text.
    QTest::newRow("method-changed") << picture("StrechBoth", 0, 0, 0, 0) << "method" << picture("TileVert", 0, 0, 0, 0);
    // 40 is more than the 20 x 10 picture imported in the earlier opening has room for. If the
    // field ranges set by that import were still in force, these margins would come back cut.
    QTest::newRow("margins-over-the-imported-picture")
        << picture("StretchBoth", 40, 40, 40, 40) << "" << picture("StretchBoth", 40, 40, 40, 40);
    // Each margin lies above the maximum of its own field: 300 over 255, 600 over 500, 251 over
    // 250 and 65535 over 500. The fields can't show them, and they still have to survive an apply.
    QTest::newRow("margins-over-the-fields-range")
        << picture("StretchBoth", 300, 600, 251, 65535) << "" << picture("StretchBoth", 300, 600, 251, 65535);
    // The alpha field ends at 255, so 300 is shown otherwise than stored and must be kept as long
    // as the field is not touched.
    QTest::newRow("alpha-over-its-range")
        << picture("TileBoth", 0, 0, 0, 0, 300) << "" << picture("TileBoth", 0, 0, 0, 0, 300);
    TElement none;
    none.Method = QStringLiteral("TileHorz"); // no graph type shows it
    none.Left = 5;
    QTest::newRow("none-with-a-method") << none << "" << none;
}

// Uses one dialog for two openings, because the state left by the first is what could leak into
// the second. The first run ends with TileBoth in the method list and a small picture imported.
void TestGraphicDialog::applyKeepsWhatTheFormCannotShow()
{
    QFETCH(TElement, start);
    QFETCH(QString, change);
    QFETCH(TElement, stored);
    Dialog d;
    d.form.setShowPropertiesDialog(false);
    writePng(d.work.path(), "b.png", 300, 600);
    // An earlier opening leaves the last method and a small picture's ranges.
    d.open(pictureElement("b.png"), 2, QStringLiteral("BTNClose"), QSize(25, 25), {QStringLiteral("b.png")});
    // Assigned, not appended, so small.png is the one answer waiting when the button asks for a
    // file.
    d.desktop.fileAnswers = {writePng(d.outside.path(), "small.png", 20, 10)};
    QTest::mouseClick(d.find("ChangeAllButton"), Qt::LeftButton);
    chooseItem(d.list("StretchMethod"), 3);
    d.apply();
    QCOMPARE(d.form.element().Method, QStringLiteral("TileBoth"));

    d.open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    // A left margin of 300 is shown clamped, so the field is compared with the element only where
    // the value is within its range.
    if (start.Left <= 255)
        QCOMPARE(d.field("LeftFreeSpace")->value(), int(start.Left));
    if (change == u"method")
        chooseItem(d.list("StretchMethod"), 2);
    // Apart from the one row that changes the method, nothing is touched between open() and
    // apply(), so the element must come back whole.
    d.apply();
    QVERIFY(d.form.element() == stored);
}

void TestGraphicDialog::noneClearsAndNarrows()
{
    Dialog d;
    writePng(d.work.path(), "a.png", 40, 30);
    d.open(pictureElement("a.png"), 1, QStringLiteral("BTNClose"), QSize(25, 25));
    QCOMPARE(d.form.width(), widthOf(569));
    QVERIFY(!view(d, "Image1")->picture().isNull());
    QVERIFY(!view(d, "Image2")->picture().isNull());

    // Going to none empties both views at once and folds the picture area away, which takes the
    // form from 569 back to 311 designed pixels.
    chooseItem(d.list("GraphType"), 0);
    QCOMPARE(d.form.width(), widthOf(311));
    QVERIFY(view(d, "Image1")->picture().isNull());
    QVERIFY(view(d, "Image2")->picture().isNull());
    // No sample either when something else would draw it.
    typeInto(d.field("Alpha"), QStringLiteral("9"));
    QVERIFY(view(d, "Image2")->picture().isNull());
    // With no picture and no colour these controls have nothing to act on and are disabled. Alpha
    // stays enabled, since it is stored even for none.
    for (const char *name : {"SolidColor", "ChangeAllButton", "ResetButton", "StretchMethod", "sPanel1"})
        QVERIFY2(!d.find(name)->isEnabled(), name);
    QVERIFY(d.field("Alpha")->isEnabled());
}

// Going to none and back does not reload the picture view, yet the element still names the file,
// so the sample is drawn from it again. Image1 and Image2 therefore differ in the end: the first
// is empty, the second is not.
void TestGraphicDialog::noneThenPictureDrawsTheOldFileAgain()
{
    Dialog d;
    writePng(d.work.path(), "a.png", 40, 30);
    d.open(pictureElement("a.png"), 1, QStringLiteral("BTNClose"), QSize(25, 25));
    chooseItem(d.list("GraphType"), 0);
    chooseItem(d.list("GraphType"), 2);
    QCOMPARE(d.form.width(), widthOf(569));
    QVERIFY(view(d, "Image1")->picture().isNull());
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("a.png"));
    QVERIFY(!view(d, "Image2")->picture().isNull());
    d.apply();
    // The slot picture is empty although the element names a.png, in line with the picture view,
    // which was cleared and not filled again.
    QVERIFY(d.form.slotPicture().isNull());
    QCOMPARE(d.form.element().FileName, QStringLiteral("a.png"));
    // The picture area kept the picture's size after it was cleared.
    QCOMPARE(*d.form.objectSize(), QSize(40, 30));
}

// While the box is ticked the sample is drawn at 290 x 230. Unticked, it takes the size of the
// object, which can then be edited in the two size fields.
void TestGraphicDialog::sampleSize()
{
    Dialog d;
    TElement solid;
    solid.Solid = 1;
    solid.Method = QStringLiteral("Solid");
    // Red is the lowest byte, so 0xFF is pure red; the pixel check further down expects 255, 0, 0.
    solid.Color = 0xFF;
    d.open(solid, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    QCOMPARE(view(d, "Image2")->picture().size(), QSize(290, 230));

    auto *fixed = d.find<QCheckBox>("sCheckBox1");
    // Clicked near the left end, at the indicator. A check box answers to clicks on its indicator
    // and label, and its centre may lie beyond both when the widget is wider than its text.
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(8, fixed->height() / 2));
    QVERIFY(!fixed->isChecked());
    QVERIFY(d.field("sSpinEdit1")->isEnabled());
    // Unticking takes over the 25 x 25 object size that was passed to open().
    QCOMPARE(view(d, "Image2")->size(), QSize(25, 25));
    // sSpinEdit1 is the height and sSpinEdit2 the width, so typing 120 and then 60 gives a sample
    // 60 wide and 120 high.
    typeInto(d.field("sSpinEdit1"), QStringLiteral("120"));
    typeInto(d.field("sSpinEdit2"), QStringLiteral("60"));
    QCOMPARE(view(d, "Image2")->size(), QSize(60, 120));
    QCOMPARE(view(d, "Image2")->picture().size(), QSize(60, 120));
    QCOMPARE(view(d, "Image2")->picture().pixel(0, 0), qRgba(255, 0, 0, 255));

    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(8, fixed->height() / 2));
    QVERIFY(!d.field("sSpinEdit2")->isEnabled());
    QCOMPARE(view(d, "Image2")->picture().size(), QSize(290, 230));

    // Unticked, the next opening draws at the new object's size.
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(8, fixed->height() / 2));
    // The same form is opened again after the apply, which shows that the state of the check box
    // outlives a closing while the size does not.
    d.apply();
    d.open(solid, 1, QStringLiteral("BTNClose"), QSize(33, 44));
    QCOMPARE(view(d, "Image2")->picture().size(), QSize(33, 44));
}

// The object's 250 x 500 is fitted into the ranges of the size fields: the width of 250 is below
// 290 and stays, the height of 500 is cut to 230.
void TestGraphicDialog::openingClampsSampleSize()
{
    Dialog d;
    d.open(TElement(), 1, QStringLiteral("MainBG"), QSize(250, 500));
    QCOMPARE(d.field("sSpinEdit2")->value(), 250);
    QCOMPARE(d.field("sSpinEdit1")->value(), 230);
}

// An emptied field counts as its minimum, and that differs by field: 1 for the sample height, so
// the sample keeps one row, and 0 for alpha, which is what apply stores. The box is unticked first
// because the size fields are disabled while it is ticked.
void TestGraphicDialog::emptyFieldReadsAsMinimum()
{
    Dialog d;
    TElement solid;
    solid.Solid = 1;
    solid.Method = QStringLiteral("Solid");
    d.open(solid, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    auto *fixed = d.find<QCheckBox>("sCheckBox1");
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(8, fixed->height() / 2));
    typeInto(d.field("sSpinEdit1"), QString());
    QCOMPARE(d.field("sSpinEdit1")->value(), 1);
    QCOMPARE(view(d, "Image2")->height(), 1);
    typeInto(d.field("Alpha"), QString());
    d.apply();
    QCOMPARE(d.form.element().Alpha, std::uint16_t(0));
}

// Each row presses one arrow key in one margin field and gives the margin and guide position
// afterwards. A step that would bring a guide onto its opposite is refused and leaves both numbers
// alone.
void TestGraphicDialog::marginStepsKeepGuidesApart_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<int>("guideAt");
    // A 10 x 10 picture with margins left 4, right 3 (guides at 4 and 5: adjacent),
    // top 0 and bottom 2 (guides at 0 and 6).
    QTest::newRow("left-up-adjacent") << "LeftFreeSpace" << int(Qt::Key_Up) << 4 << "Image6" << 4;
    // A right margin of 4 would put the guide at 10 - 4 - 2 = 4, right on the left guide, so the
    // field stays at 3 and the guide at 5.
    QTest::newRow("right-up-adjacent") << "RightFreeSpace" << int(Qt::Key_Up) << 3 << "Image5" << 5;
    QTest::newRow("left-down") << "LeftFreeSpace" << int(Qt::Key_Down) << 3 << "Image6" << 3;
    // A smaller margin moves the far guide outwards: 10 - 2 - 2 = 6.
    QTest::newRow("right-down") << "RightFreeSpace" << int(Qt::Key_Down) << 2 << "Image5" << 6;
    QTest::newRow("top-up") << "TopFreeSpace" << int(Qt::Key_Up) << 1 << "Image4" << 1;
    QTest::newRow("top-down-at-zero") << "TopFreeSpace" << int(Qt::Key_Down) << 0 << "Image4" << 0;
    // There is room between the guides here, so the step is taken: 10 - 3 - 2 = 5, still below the
    // top guide at 0.
    QTest::newRow("bottom-up") << "BottomFreeSpace" << int(Qt::Key_Up) << 3 << "Image3" << 5;
}

void TestGraphicDialog::marginStepsKeepGuidesApart()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(QString, guide);
    QFETCH(int, guideAt);
    Dialog d;
    writePng(d.work.path(), "s.png", 10, 10);
    TElement e = pictureElement("s.png");
    e.Left = 4;
    e.Right = 3;
    e.Bottom = 2;
    d.open(e, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    QSpinBox *f = d.field(field.toLatin1().constData());
    f->setFocus();
    QTest::keyClick(f, Qt::Key(key));
    QCOMPARE(f->value(), expected);
    QCOMPARE(d.guideAt(guide.toLatin1().constData()), guideAt);
}

// The drags run at 1 x, at the fitting zoom of the picture (2 x) and at 8 x:
// the pointer moves as many screen pixels as the picture pixels at 1 x
// times the zoom, give or take less than half a picture pixel, and the
// guides land on the same picture pixels with the same margins.
void TestGraphicDialog::zooms_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("1x") << 1;
    // The zoom this 100 x 60 picture opens with anyway: 250 / 100 is 2.5, rounded down to 2.
    QTest::newRow("2x-fitting") << 2;
    QTest::newRow("8x") << 8;
}

void TestGraphicDialog::draggingRightGuideOntoLeft_data()
{
    zooms_data();
}

// The right guide may jump over the left one in a single move. The next move that still heads left
// sets it back to one pixel right of the left guide.
void TestGraphicDialog::draggingRightGuideOntoLeft()
{
    QFETCH(int, zoom);
    Dialog d;
    writePng(d.work.path(), "w.png", 100, 60);
    TElement e = pictureElement("w.png");
    e.Left = 10;
    d.open(e, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    // Has to follow open(), which would otherwise replace the zoom with the fitting one.
    d.pane()->setZoom(zoom);
    QWidget *right = d.find("Image5");
    QCOMPARE(d.guideAt("Image5"), 98);

    // grip and off come to 0 and 0 at 1 x, 1 and 0 at 2 x, 4 and 3 at 8 x. The offset moves the
    // pointer off the exact multiple of the zoom without reaching the next picture pixel, so the
    // rounding is exercised too.
    const int grip = zoom / 2;      // inside the guide's first picture pixel
    const int off = (zoom - 1) / 2; // less than half a picture pixel
    QTest::mousePress(right, Qt::LeftButton, {}, QPoint(grip, 20));
    // Ninety picture pixels to the left: 98 - 90 = 8, and the margin becomes 100 - 8 - 2 = 90. The
    // left guide at 10 has been passed.
    QTest::mouseMove(right, QPoint(grip - 90 * zoom + off, 20)); // onto x 8, past the left guide
    QCOMPARE(d.guideAt("Image5"), 8);
    QCOMPARE(d.field("RightFreeSpace")->value(), 90);
    // Positions are relative to the guide, which has moved along, so this is one pixel left of x 8
    // and not of x 98. The guide ends at 10 + 1 = 11 with a margin of 100 - 11 - 2 = 87.
    QTest::mouseMove(right, QPoint(grip + off - zoom, 20)); // one more pixel towards the left guide
    QTest::mouseRelease(right, Qt::LeftButton, {}, QPoint(grip + off - zoom, 20));
    QCOMPARE(d.guideAt("Image5"), 11);
    QCOMPARE(d.field("RightFreeSpace")->value(), 87);
    QCOMPARE(d.field("LeftFreeSpace")->value(), 10);

    // Released: moves no longer drag.
    QTest::mouseMove(right, QPoint(30 * zoom, 20));
    QCOMPARE(d.guideAt("Image5"), 11);
}

void TestGraphicDialog::draggingLeftGuideStopsAtRight_data()
{
    zooms_data();
}

// The left guide behaves otherwise than the right one: a move that would reach or pass the
// opposite guide, or leave the picture, is refused whole and the guide stays where the last
// accepted move put it.
void TestGraphicDialog::draggingLeftGuideStopsAtRight()
{
    QFETCH(int, zoom);
    Dialog d;
    writePng(d.work.path(), "w.png", 100, 60);
    TElement e = pictureElement("w.png");
    e.Right = 50; // right guide at 48
    d.open(e, 1, QStringLiteral("MainBG"), QSize(250, 500));
    d.pane()->setZoom(zoom);
    const int grip = zoom / 2;
    const int off = (zoom - 1) / 2;
    QWidget *left = d.find("Image6");
    QTest::mousePress(left, Qt::LeftButton, {}, QPoint(grip, 5));
    // 47 is the last position short of the right guide at 100 - 50 - 2 = 48.
    QTest::mouseMove(left, QPoint(grip + 47 * zoom + off, 5)); // to x 47: adjacent to 48
    QCOMPARE(d.guideAt("Image6"), 47);
    // Counted from the guide's new place, so this aims at 47 + 10 = 57, beyond the right guide.
    QTest::mouseMove(left, QPoint(grip + 10 * zoom, 5)); // further right: refused
    QCOMPARE(d.guideAt("Image6"), 47);
    QCOMPARE(d.field("LeftFreeSpace")->value(), 47);
    QTest::mouseMove(left, QPoint(grip - 200 * zoom, 5)); // out of the picture: refused
    QCOMPARE(d.guideAt("Image6"), 47);
    QTest::mouseRelease(left, Qt::LeftButton, {}, QPoint(grip, 5));

    QWidget *bottom = d.find("Image3");
    QCOMPARE(d.guideAt("Image3"), 58);
    QTest::mousePress(bottom, Qt::LeftButton, {}, QPoint(5, grip));
    // Vertical guides and horizontal ones share the arithmetic: up by 20 gives 58 - 20 = 38, and
    // the margin is 60 - 38 - 2 = 20. The offset is subtracted here because the drag goes the
    // other way.
    QTest::mouseMove(bottom, QPoint(5, grip - 20 * zoom - off));
    QTest::mouseRelease(bottom, Qt::LeftButton, {}, QPoint(5, grip));
    QCOMPARE(d.guideAt("Image3"), 38);
    QCOMPARE(d.field("BottomFreeSpace")->value(), 20);
}

void TestGraphicDialog::onlyTheLeftButtonDrags()
{
    Dialog d;
    writePng(d.work.path(), "w.png", 100, 60);
    d.open(pictureElement("w.png"), 1, QStringLiteral("MainBG"), QSize(250, 500));
    QWidget *top = d.find("Image4");
    // The move that follows is 10 screen pixels, which at the opening zoom of 2 would shift the
    // guide by 5 picture pixels had the left button been pressed.
    QTest::mousePress(top, Qt::RightButton, {}, QPoint(5, 1));
    QTest::mouseMove(top, QPoint(5, 11));
    QTest::mouseRelease(top, Qt::RightButton, {}, QPoint(5, 11));
    QCOMPARE(top->y(), 0);
    QCOMPARE(d.field("TopFreeSpace")->value(), 0);
}

// Margins far larger than the picture must survive being shown. The rule that keeps the guides
// apart applies to steps and drags; on opening, the values are taken as they are up to the maximum
// of each field.
void TestGraphicDialog::showingKeepsMarginsAtTheirMaximum()
{
    Dialog d;
    writePng(d.work.path(), "w.png", 100, 60);
    TElement e = pictureElement("w.png");
    e.Left = 255;
    e.Top = 500;
    e.Right = 250;
    e.Bottom = 7;
    d.open(e, 1, QStringLiteral("MainBG"), QSize(250, 500));
    QCOMPARE(d.field("LeftFreeSpace")->value(), 255);
    QCOMPARE(d.field("TopFreeSpace")->value(), 500);
    QCOMPARE(d.field("RightFreeSpace")->value(), 250);
    QCOMPARE(d.field("BottomFreeSpace")->value(), 7);
    QCOMPARE(d.guideAt("Image6"), 255);
    // Guides may lie outside the picture: the right one comes to 100 - 250 - 2 = -152, and the
    // left one is at 255 in a picture 100 wide.
    QCOMPARE(d.guideAt("Image5"), 100 - 250 - 2);
    QCOMPARE(d.guideAt("Image3"), 60 - 7 - 2);
    // The guides span the picture, not the area.
    QCOMPARE(d.inPicture("Image6").height(), 60);
    QCOMPARE(d.inPicture("Image4").width(), 100);
}

// The fields show 300, 251 and 65535 as 255, 250 and 500, but the clamped numbers are for display.
// Apply stores a field's number where the user has edited that field and keeps the element's own
// elsewhere.
void TestGraphicDialog::marginsAboveMaximumShowClamped()
{
    Dialog d;
    writePng(d.work.path(), "w.png", 10, 10);
    TElement e = pictureElement("w.png");
    e.Left = 300;
    e.Right = 251;
    e.Bottom = 65535;
    d.open(e, 1, QStringLiteral("MainBG"), QSize(250, 500));
    QCOMPARE(d.field("LeftFreeSpace")->value(), 255);
    QCOMPARE(d.field("RightFreeSpace")->value(), 250);
    QCOMPARE(d.field("BottomFreeSpace")->value(), 500);
    // A margin typed is stored as typed; the others as they were.
    typeInto(d.field("RightFreeSpace"), QStringLiteral("7"));
    d.apply();
    QCOMPARE(d.form.element().Left, std::uint16_t(300));
    QCOMPARE(d.form.element().Right, std::uint16_t(7));
    QCOMPARE(d.form.element().Bottom, std::uint16_t(65535));
}

// A file that does not exist is treated as an empty picture, without a message, unlike a file that
// exists and can't be decoded. The element keeps the name through an apply.
void TestGraphicDialog::missingPictureOpensEmpty()
{
    Dialog d;
    d.open(pictureElement("gone.png"), 1, QStringLiteral("BTNClose"), QSize(25, 25));
    QVERIFY(view(d, "Image1")->picture().isNull());
    // With no picture to take a size from, the view keeps the designed 250 x 500.
    QCOMPARE(view(d, "Image1")->size(), QSize(250, 500));
    QVERIFY(view(d, "Image2")->picture().isNull());
    QVERIFY(d.messages().isEmpty());
    // A picture that is not there gives the button no size.
    d.apply();
    QVERIFY(!d.form.objectSize());
    QVERIFY(d.form.element() == pictureElement("gone.png"));
}

void TestGraphicDialog::unreadablePictureReportsOnce_data()
{
    QTest::addColumn<bool>("overLimit");
    QTest::newRow("not-a-picture") << false;
    QTest::newRow("over-allocation-limit") << true;
}

// Both rows leave a file on disk that Qt cannot turn into an image, one through its content and
// one through its size. The user must be told once, however often the sample is drawn afterwards.
void TestGraphicDialog::unreadablePictureReportsOnce()
{
    QFETCH(bool, overLimit);
    Dialog d;
    // The limit belongs to the whole process and not to one reader, so the old value is remembered
    // and put back below.
    const int limit = QImageReader::allocationLimit();
    if (overLimit) {
        writePng(d.work.path(), "bad.png", 800, 800); // 2.5 MB decoded
        // Qt counts this limit in megabytes. 800 x 800 pixels at 4 bytes each are 2,560,000 bytes,
        // so a limit of 1 makes the decoding fail although the file is a valid PNG.
        QImageReader::setAllocationLimit(1);
    } else {
        // The eight signature bytes of a PNG followed by eleven characters of text, 19 bytes in
        // all: it begins like a PNG and has no image data behind that.
        writeBytes(d.work.path(), "bad.png", QByteArray("\x89PNG\r\n\x1a\n not really", 19));
    }
    d.open(pictureElement("bad.png"), 1, QStringLiteral("BTNClose"), QSize(25, 25));
    // These two edits come after the failed opening and would each give the dialog a reason to try
    // the file again; neither may add a second message.
    typeInto(d.field("Alpha"), QStringLiteral("12"));
    typeInto(d.field("LeftFreeSpace"), QStringLiteral("3"));
    // Restored before the first comparison. A failing QCOMPARE returns from the function at once,
    // and the low limit would then stay in force for the tests that follow.
    QImageReader::setAllocationLimit(limit);

    QCOMPARE(d.messages().size(), 1);
    QCOMPARE(d.messages().first().args.at(1), QStringLiteral("Ошибка чтения изображения!"));
    QVERIFY(view(d, "Image1")->picture().isNull());
    QVERIFY(view(d, "Image2")->picture().isNull());
    QVERIFY(d.form.isVisible());
    // Still usable: another graph type draws, and closing commits.
    chooseItem(d.list("GraphType"), 1);
    QVERIFY(!view(d, "Image2")->picture().isNull());
    d.apply();
    QCOMPARE(d.form.element().Alpha, std::uint16_t(12));
}

// The reset button deletes the file unless another element still names it. Names are compared
// without regard to case, both against the list of names in use and against the file on disk.
void TestGraphicDialog::resetDeletesOnlyUnusedPictures_data()
{
    QTest::addColumn<QStringList>("namesInUse");
    QTest::addColumn<QString>("onDisk"); // the element names "a.png"
    QTest::addColumn<bool>("deleted");
    QTest::newRow("unused") << QStringList{"other.png"} << "a.png" << true;
    QTest::newRow("named-elsewhere") << QStringList{"other.png", "a.png"} << "a.png" << false;
    QTest::newRow("named-elsewhere-other-case") << QStringList{"A.PNG"} << "a.png" << false;
    // The element says a.png and the file is called A.Png. It is still found and, as nobody else
    // names it, deleted.
    QTest::newRow("unused-other-case-on-disk") << QStringList() << "A.Png" << true;
    QTest::newRow("named-elsewhere-other-case-on-disk") << QStringList{"a.png"} << "A.Png" << false;
}

void TestGraphicDialog::resetDeletesOnlyUnusedPictures()
{
    QFETCH(QStringList, namesInUse);
    QFETCH(QString, onDisk);
    QFETCH(bool, deleted);
    Dialog d;
    writePng(d.work.path(), onDisk, 40, 30);
    TElement e = pictureElement("a.png");
    e.Left = 3;
    e.Bottom = 2;
    d.open(e, 1, QStringLiteral("BTNClose"), QSize(25, 25), namesInUse);
    // Whether or not the file goes, the form ends in the same state: the name none.png, zero
    // margins and two empty views.
    QTest::mouseClick(d.find("ResetButton"), Qt::LeftButton);
    QCOMPARE(QFile::exists(d.workFolder() + onDisk), !deleted);
    QCOMPARE(d.find<QLabel>("FileName")->text(), QStringLiteral("none.png"));
    QCOMPARE(d.field("LeftFreeSpace")->value(), 0);
    QCOMPARE(d.field("BottomFreeSpace")->value(), 0);
    QVERIFY(view(d, "Image1")->picture().isNull());
    QVERIFY(view(d, "Image2")->picture().isNull());
}

// The opening zoom is the largest whole number at which the picture fits the 250 x 500 pane, held
// between 1 and 16. For 20 x 24 the width decides: 250 / 20 = 12.5 gives 12, while the height
// alone would allow 20.
void TestGraphicDialog::openingFitsThePicture_data()
{
    QTest::addColumn<QSize>("picture"); // empty: no picture file
    QTest::addColumn<int>("zoom");
    QTest::newRow("button-20x24") << QSize(20, 24) << 12;
    QTest::newRow("wide-100x60") << QSize(100, 60) << 2;
    QTest::newRow("exactly-twice-125x250") << QSize(125, 250) << 2;
    // At 2 x this would be 252 wide, two pixels more than the pane, so it drops to 1. The row
    // above fills the pane exactly and still counts as fitting.
    QTest::newRow("one-pixel-over-126x250") << QSize(126, 250) << 1;
    // 250 / 10 = 25 would fit, but the zoom stops at 16.
    QTest::newRow("tiny-capped-10x10") << QSize(10, 10) << 16;
    QTest::newRow("larger-than-pane-300x40") << QSize(300, 40) << 1;
    QTest::newRow("no-picture") << QSize() << 1;
}

void TestGraphicDialog::openingFitsThePicture()
{
    QFETCH(QSize, picture);
    QFETCH(int, zoom);
    Dialog d;
    if (!picture.isEmpty())
        writePng(d.work.path(), "p.png", picture.width(), picture.height());
    TElement e = pictureElement("p.png");
    e.Left = 1;
    e.Bottom = 1;
    d.open(e, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    // Without a picture the area keeps its designed size, and the guides are placed in that area
    // as they would be in a picture.
    const QSize area = picture.isEmpty() ? QSize(250, 500) : picture;
    QCOMPARE(d.zoom(), zoom);
    QCOMPARE(d.inPicture("Image1"), QRect(QPoint(0, 0), area));
    QCOMPARE(d.pane()->canvas()->size(), area * zoom);
    QCOMPARE(d.guideAt("Image6"), 1);
    QCOMPARE(d.guideAt("Image3"), area.height() - 1 - 2);
    QCOMPARE(d.find<QLabel>("ZoomLabel")->text(), QStringLiteral("%1 %").arg(zoom * 100));
    // Shown whole when it fits: no scroll bar.
    QCOMPARE(d.pane()->horizontalScrollBar()->maximum(), qMax(0, area.width() * zoom - 250));
    d.apply();
    QCOMPARE(d.form.objectSize(), picture.isEmpty() ? std::optional<QSize>() : std::optional<QSize>(area));
}

void TestGraphicDialog::keysWheelAndButtonsZoom()
{
    Dialog d;
    writePng(d.work.path(), "b.png", 20, 24);
    TElement e = pictureElement("b.png");
    e.Left = 4;
    e.Right = 3;
    d.open(e, 1, QStringLiteral("BTNClose"), QSize(20, 24));
    d.form.activateWindow();
    // Key presses and focus changes depend on the window being active, so the steps wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    QCOMPARE(d.zoom(), 12);
    // Wheel angles come in eighths of a degree, 120 to a usual notch. The pixel delta is left
    // empty, so the angle is the one thing the pane can go by.
    const auto wheel = [&](int angle, Qt::KeyboardModifiers modifiers) {
        QWidget *viewport = d.pane()->viewport();
        const QPointF at(40, 60);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    const auto press = [&](Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(d.pane(), key);
    };
    // zoom is the value expected after act has run, and what names the step in a failure message.
    struct Step {
        const char *what;
        std::function<void()> act;
        int zoom;
    };
    // The steps build on each other and can't be reordered: starting at 12 the zoom goes 13, 16,
    // 15, 15, 16, 1, 2, 2, 1.
    const Step steps[] = {
        {"plus", [&] { press(Qt::Key_Plus); }, 13},
        {"plus-past-the-top", [&] { press(Qt::Key_Plus, 5); }, 16},
        {"ctrl-wheel-down", [&] { wheel(-120, Qt::ControlModifier); }, 15},
        {"plain-wheel-scrolls", [&] { wheel(-120, Qt::NoModifier); }, 15},
        {"ctrl-wheel-half-notches",
         [&] {
             // Two half notches of 60 add up to one of 120 and so to one zoom step, from 15 to 16.
             // Dropping the remainder after the first would leave the zoom at 15.
             wheel(60, Qt::ControlModifier);
             wheel(60, Qt::ControlModifier);
         },
         16},
        {"minus-past-the-bottom", [&] { press(Qt::Key_Minus, 20); }, 1},
        {"zoom-in-button", [&] { QTest::mouseClick(d.find("ZoomIn"), Qt::LeftButton); }, 2},
        {"plus-typed-into-a-field",
         [&] {
             // A plus typed while a margin field has the focus belongs to that field and must not
             // reach the zoom.
             d.field("TopFreeSpace")->setFocus();
             QTest::keyClick(d.field("TopFreeSpace"), Qt::Key_Plus);
         },
         2},
        {"ctrl-minus", [&] { QTest::keyClick(d.pane(), Qt::Key_Minus, Qt::ControlModifier); }, 1},
    };
    for (const Step &step : steps) {
        step.act();
        QVERIFY2(d.zoom() == step.zoom, step.what);
        // The guides keep their picture pixels, and the margins their numbers.
        QVERIFY2(d.guideAt("Image6") == 4 && d.guideAt("Image5") == 20 - 3 - 2, step.what);
        QVERIFY2(d.find("Image1")->size() == QSize(20, 24) * step.zoom, step.what);
        // The buttons are disabled at the ends of the range, 16 and 1, and the steps reach both
        // ends.
        QVERIFY2(d.find("ZoomIn")->isEnabled() == (step.zoom < 16), step.what);
        QVERIFY2(d.find("ZoomOut")->isEnabled() == (step.zoom > 1), step.what);
    }
    QCOMPARE(d.field("LeftFreeSpace")->value(), 4);
    QCOMPARE(d.field("RightFreeSpace")->value(), 3);
}

void TestGraphicDialog::pixelGridFromFourTimes_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("grid");
    QTest::newRow("1x") << 1 << false;
    QTest::newRow("3x") << 3 << false;
    QTest::newRow("4x") << 4 << true;
    QTest::newRow("16x") << 16 << true;
}

void TestGraphicDialog::pixelGridFromFourTimes()
{
    QFETCH(int, zoom);
    QFETCH(bool, grid);
    Dialog d;
    // The picture has a single flat colour, so a pixel that differs from it must have been drawn
    // by the grid.
    const QRgb colour = qRgba(200, 40, 40, 255);
    writePng(d.work.path(), "b.png", 20, 24, colour);
    d.open(pictureElement("b.png"), 1, QStringLiteral("BTNClose"), QSize(20, 24));
    d.pane()->setZoom(zoom);
    const QImage shown = d.find("Image1")->grab().toImage();
    QCOMPARE(shown.size(), QSize(20, 24) * zoom);
    int edges = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // The grid takes the first screen column and row of a picture pixel. At 1 x this is
            // true of all pixels, which is why the check below also asks whether a grid is
            // expected.
            const bool onEdge = x % zoom == 0 || y % zoom == 0;
            if (shown.pixel(x, y) != colour) {
                QVERIFY2(grid && onEdge, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                ++edges;
            }
        }
    // Every pixel edge inside the picture is drawn, and only those.
    QCOMPARE(edges > 0, grid);
    // Total pixels less those on no grid line. At 4 x the view is 80 x 96 with 20 grid columns and
    // 24 grid rows: 7680 - 60 * 72 = 3360. Crossings are counted once this way.
    if (grid)
        QCOMPARE(edges, shown.width() * shown.height() - (shown.width() - 20) * (shown.height() - 24));
}

void TestGraphicDialog::everyControlHasAnAccessibleName()
{
    Dialog d;
    for (QWidget *w : d.form.findChildren<QWidget *>()) {
        // Skips unnamed widgets, the inner parts of Qt's own widgets, whose names start with qt_,
        // and labels, whose text can be read out as it is.
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") || qobject_cast<QLabel *>(w))
            continue;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(d.find("sButton1")->accessibleName(), QStringLiteral("Применить"));
    QCOMPARE(d.find("ChangeAllButton")->accessibleName(), d.find("ChangeAllButton")->toolTip());
}

namespace {

constexpr QSize AtlasSize(60, 40); // shown at 4 x in the pane

// What the margins of a fragment count in: its rectangle cut at the atlas.
QRect cutToAtlas(const QRect &part)
{
    // For example, a part at 50, 30 of 30 x 30 is cut to 10 x 10, because the atlas ends at 60 and
    // 40.
    return part.intersected(QRect(QPoint(0, 0), AtlasSize));
}

FragmentRect fragmentOf(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// Four different margins, small enough to leave the guides apart in the smallest rectangle used,
// 10 x 10: left at 2 and right at 10 - 4 - 2 = 4. compareGuidesInside has the same numbers written
// into it, so change both together.
TElement withMargins(TElement e)
{
    e.Left = 2;
    e.Top = 3;
    e.Right = 4;
    e.Bottom = 1;
    return e;
}

// The four guides of margins 2, 3, 4, 1 inside `area`, in picture pixels.
void compareGuidesInside(Dialog &d, const QRect &area)
{
    // For the part 10, 8, 20 x 12 the left guide is at x 12, the top one at y 11, the right one at
    // 10 + 20 - 4 - 2 = 24 and the bottom one at 8 + 12 - 1 - 2 = 17. A failure here returns from
    // this helper alone; the calling test carries on but is still reported as failed.
    QCOMPARE(d.inPicture("Image6"), QRect(area.x() + 2, area.y(), 2, area.height()));
    QCOMPARE(d.inPicture("Image4"), QRect(area.x(), area.y() + 3, area.width(), 2));
    QCOMPARE(d.inPicture("Image5"), QRect(area.x() + area.width() - 4 - 2, area.y(), 2, area.height()));
    QCOMPARE(d.inPicture("Image3"), QRect(area.x(), area.y() + area.height() - 1 - 2, area.width(), 2));
}

} // namespace

void TestGraphicDialog::fragmentOpensOnTheWholeAtlas_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fragment");
    QTest::addColumn<QRect>("part");
    QTest::newRow("png-inside") << "atlas.png" << true << QRect(10, 8, 20, 12);
    QTest::newRow("tga-inside") << "atlas.tga" << true << QRect(10, 8, 20, 12);
    QTest::newRow("top-left-corner") << "atlas.png" << true << QRect(0, 0, 16, 10);
    QTest::newRow("past-the-atlas-kept-as-named") << "atlas.png" << true << QRect(50, 30, 30, 30);
    // An ordinary picture element as the counterpart: the margins count from the whole atlas, and
    // neither the group of fields nor the frame appears.
    QTest::newRow("image-element") << "atlas.png" << false << QRect(0, 0, 60, 40);
}

void TestGraphicDialog::fragmentOpensOnTheWholeAtlas()
{
    QFETCH(QString, file);
    QFETCH(bool, fragment);
    QFETCH(QRect, part);
    Dialog d;
    writeAtlas(d.work.path(), file, AtlasSize);
    TElement e = withMargins(pictureElement(file));
    if (fragment)
        e = withMargins(fragmentElement(file, fragmentOf(part)));
    d.open(e, 1, QStringLiteral("BTNClose"), QSize(25, 25));

    QVERIFY(d.messages().isEmpty());
    QCOMPARE(view(d, "Image1")->picture(), atlasPicture(AtlasSize));
    QCOMPARE(d.zoom(), 4);
    QCOMPARE(d.find("FragmentGroup")->isVisible(), fragment);
    QCOMPARE(d.find("FragmentFrame")->isVisible(), fragment);
    QVERIFY(!d.find("BuiltInNote")->isVisible());
    if (fragment) {
        // The fields show the rectangle as the element names it, even where it runs past the
        // atlas: 30 x 30 in that row, while the guides below are placed in the cut 10 x 10.
        QCOMPARE(d.field("FragmentLeft")->value(), part.x());
        QCOMPARE(d.field("FragmentTop")->value(), part.y());
        QCOMPARE(d.field("FragmentWidth")->value(), part.width());
        QCOMPARE(d.field("FragmentHeight")->value(), part.height());
    }
    const QRect area = cutToAtlas(part);
    compareGuidesInside(d, area);

    // Inside the rectangle the atlas shows as it is; around it, changed.
    const int z = d.zoom();
    const QImage shown = d.pane()->canvas()->grab().toImage();
    const QImage atlas = atlasPicture(AtlasSize);
    // Reads the middle of an atlas pixel, 2 screen pixels in at 4 x, which keeps clear of the grid
    // lines drawn on the pixel edges.
    const auto at = [&](QPoint p) { return shown.pixel(p * z + QPoint(z / 2, z / 2)); };
    const QPoint inside = area.topLeft() + QPoint(1, 6); // clear of the guides
    QCOMPARE(at(inside), atlas.pixel(inside));
    // Picks a point on the side of the atlas away from the rectangle: 57, 36 for the one at 10, 8
    // and 5, 5 for the one at 50, 30. In the image row the point 57, 36 also misses the guides at
    // x 54 and y 37.
    const QPoint outside(area.x() >= 30 ? 5 : 57, area.y() >= 20 ? 5 : 36);
    QCOMPARE(at(outside) == atlas.pixel(outside), !fragment);
    // The line just right of the rectangle stands out from the rest of the
    // same atlas pixel.
    const int right = area.x() + area.width();
    // The rectangle that runs past the atlas ends at its right border, so there is no pixel beyond
    // it to compare.
    if (fragment && right < AtlasSize.width())
        QVERIFY(shown.pixel(right * z, inside.y() * z) != shown.pixel(right * z + 2, inside.y() * z));

    d.apply();
    // Opening and applying changes nothing, so a rectangle reaching past the atlas comes back with
    // its full 30 x 30 and not cut.
    QCOMPARE(d.form.element(), e);
}

// The start is 10, 8 with 20 x 12, so the right edge is at 30 and the bottom edge at 20. A typed
// number changes that number alone, while a dragged edge leaves the opposite edge in place: left
// by -4 gives x 6 and width 24.
void TestGraphicDialog::fieldsAndEdgesEditTheFragment_data()
{
    QTest::addColumn<QString>("control"); // a field typed into, or the edge dragged
    QTest::addColumn<int>("amount");      // the value typed, or picture pixels dragged
    QTest::addColumn<QRect>("part");      // the rectangle the element comes back with
    QTest::newRow("type-x") << "FragmentLeft" << 14 << QRect(14, 8, 20, 12);
    QTest::newRow("type-y") << "FragmentTop" << 2 << QRect(10, 2, 20, 12);
    QTest::newRow("type-width") << "FragmentWidth" << 25 << QRect(10, 8, 25, 12);
    QTest::newRow("type-height") << "FragmentHeight" << 6 << QRect(10, 8, 20, 6);
    QTest::newRow("drag-left-out") << "left" << -4 << QRect(6, 8, 24, 12);
    QTest::newRow("drag-left-in") << "left" << 5 << QRect(15, 8, 15, 12);
    // The left edge can't pass the right one at 30; it stops at 29 and leaves a width of 1.
    QTest::newRow("drag-left-past-right") << "left" << 40 << QRect(29, 8, 1, 12);
    QTest::newRow("drag-right") << "right" << 7 << QRect(10, 8, 27, 12);
    // 30 + 33 would be 63, so the edge stops at the atlas border of 60 and the width is 60 - 10 =
    // 50.
    QTest::newRow("drag-right-past-atlas") << "right" << 33 << QRect(10, 8, 50, 12);
    QTest::newRow("drag-top-to-atlas-edge") << "top" << -12 << QRect(10, 0, 20, 20);
    QTest::newRow("drag-bottom") << "bottom" << 3 << QRect(10, 8, 20, 15);
}

void TestGraphicDialog::fieldsAndEdgesEditTheFragment()
{
    QFETCH(QString, control);
    QFETCH(int, amount);
    QFETCH(QRect, part);
    Dialog d;
    writeAtlas(d.work.path(), "atlas.png", AtlasSize);
    const TElement start = withMargins(fragmentElement("atlas.png", {10, 8, 20, 12}));
    d.open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    const QImage sampleBefore = view(d, "Image2")->picture();
    QVERIFY(!sampleBefore.isNull());

    if (control.startsWith(u"Fragment")) {
        typeInto(d.field(qPrintable(control)), QString::number(amount));
    } else {
        // Pressed one screen pixel outside the edge, clear of the guides.
        const int z = d.zoom();
        // At 4 x the left edge is pressed at x 39, just before 10 * 4 = 40, and the right one at
        // 30 * 4 = 120, the first pixel beyond the rectangle. Picture y 14 lies between the guides
        // at 11 and 17, and x 20 between those at 12 and 24, so the press lands on the frame and
        // not on a guide.
        const QPoint press = control == u"left"    ? QPoint(10 * z - 1, 14 * z)
                             : control == u"right" ? QPoint(30 * z, 14 * z)
                             : control == u"top"   ? QPoint(20 * z, 8 * z - 1)
                                                   : QPoint(20 * z, 20 * z);
        const bool acrossX = control == u"left" || control == u"right";
        const QPoint to = press + (acrossX ? QPoint(amount * z, 0) : QPoint(0, amount * z));
        QWidget *frame = d.find("FragmentFrame");
        QTest::mousePress(frame, Qt::LeftButton, {}, press);
        QTest::mouseMove(frame, to);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, to);
    }
    QCOMPARE(d.field("FragmentLeft")->value(), part.x());
    QCOMPARE(d.field("FragmentWidth")->value(), part.width());
    compareGuidesInside(d, cutToAtlas(part));

    TElement expected = start;
    expected.Part = fragmentOf(part);
    PictureView *sample = view(d, "Image2");
    // The edit has to reach the sample at once, before apply. The expected image is drawn by
    // RenderElement from the edited element at the size of the sample view.
    QVERIFY(sample->picture() != sampleBefore);
    QCOMPARE(sample->picture(), RenderElement(expected, sample->size(), d.workFolder()).image);

    d.apply();
    QCOMPARE(d.form.element(), expected);
    // A fragment's button takes the size of the part it draws.
    QCOMPARE(*d.form.objectSize(), cutToAtlas(part).size());
    // The slot picture of a fragment is the part cut out of the atlas, not the atlas that the
    // picture view shows.
    QCOMPARE(d.form.slotPicture(), atlasPicture(AtlasSize).copy(cutToAtlas(part)));
}

// For a name the host supplies itself the dialog shows a note in place of the picture and reads no
// file, yet the rectangle and the margins can still be edited and stored.
void TestGraphicDialog::builtInPictureShowsANote()
{
    Dialog d;
    // A file of the name is there, yet the host never reads it.
    writeAtlas(d.work.path(), "back%.tga", AtlasSize);
    const TElement start = withMargins(fragmentElement("back%.tga", {4, 4, 20, 10}));
    d.open(start, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    QVERIFY(view(d, "Image1")->picture().isNull());
    QVERIFY(d.find("BuiltInNote")->isVisible());
    QVERIFY(d.find<QLabel>("BuiltInNote")->text().contains(u"встроен в Miranda"));
    QVERIFY(d.find("FragmentGroup")->isVisible());
    // The empty picture view is expected for such a name, so it is not reported as a reading
    // error.
    QVERIFY(d.messages().isEmpty());
    compareGuidesInside(d, QRect(4, 4, 20, 10));

    // The fields still edit the rectangle, and the sample shows its outline.
    typeInto(d.field("FragmentWidth"), QStringLiteral("30"));
    compareGuidesInside(d, QRect(4, 4, 30, 10));
    TElement expected = start;
    expected.Part.width = 30;
    PictureView *sample = view(d, "Image2");
    QVERIFY(!sample->picture().isNull());
    QCOMPARE(sample->picture(), RenderElement(expected, sample->size(), d.workFolder()).image);
    d.apply();
    QCOMPARE(d.form.element(), expected);
}

// Reset turns a fragment back into an element without a picture, so the group of fields and the
// frame disappear along with the file name.
void TestGraphicDialog::resetClearsTheFragment()
{
    Dialog d;
    writeAtlas(d.work.path(), "atlas.png", AtlasSize);
    d.open(withMargins(fragmentElement("atlas.png", {10, 8, 20, 12})), 1, QStringLiteral("BTNClose"), QSize(25, 25),
           {QStringLiteral("atlas.png")});
    QTest::mouseClick(d.find("ResetButton"), Qt::LeftButton);
    QVERIFY(!d.find("FragmentGroup")->isVisible());
    QVERIFY(!d.find("FragmentFrame")->isVisible());
    // The left margin is back at 0, and the guide is still 40 high: the area keeps the atlas size
    // after the picture has been cleared.
    QCOMPARE(d.inPicture("Image6"), QRect(0, 0, 2, AtlasSize.height()));
    d.apply();
    QCOMPARE(d.form.element().Fragment, false);
    QCOMPARE(d.form.element().FileName, QStringLiteral("none.png"));
    // The atlas was passed to open() as a name in use, so the reset leaves the file on disk for
    // the others that name it.
    QVERIFY(QFile::exists(d.workFolder() + "atlas.png"));
}

// Supplies a main() that creates the QApplication the widgets need and runs the slots. The moc
// output is included after it because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestGraphicDialog)
#include "test_graphicdialog.moc"
