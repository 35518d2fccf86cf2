// The contact-list area of the design page: its layout, the redraw from the
// stored lines, the rows and their captions, and the client-area margins with
// their guides.

#include "designpagefixture.h"

#include "designer/mockup.h"
#include "designer/previewcontrols.h"
#include "designer/previewlayout.h"
#include "model/number.h"

#include <QEnterEvent>
#include <QSignalSpy>

using namespace ql;
using namespace ql::testing;

namespace {

// Drives a design page through its tick boxes, spin boxes, captions and guides, and checks where
// the contact-list mock-up puts its parts and which pictures they show. Stored lines in the table
// and the editor's slotElements are two separate states: a pass draws from the lines and must
// leave the editor as it was. The tests therefore put lines or margins in first, tick controls
// next, and then either run a pass directly or wait for the deferred one. bottomPanelsStackUpwards
// needs no page and calls computePreviewLayout alone. The expected numbers come from a mock-up 250
// wide and 500 high, panels 20 high and rows 23 high.
const QStringList kPanels = {"FrameImg", "StatusBarPanel", "EventAreaImg"};

// Builds a stored line with up to three pictures: d1 is shown at rest, d2 while the pointer is
// over the caption, d3 while it is pressed. Pictures left out become kNone.
QString rowLine(const QString &key, const QString &d1, const QString &d2 = kNone, const QString &d3 = kNone)
{
    // The end index of section() is inclusive, so 0 to 1 keeps two comma fields of the default
    // line, for OpenGroup the name with its type and then ID=Row. Everything after them is
    // replaced.
    const QString head = defaultLine(indexOfKey(key)).section(u',', 0, 1);
    return head + u',' + d1 + u',' + d2 + u',' + d3;
}

// The one-picture form of rowLine, for the background, the bottom panels and the selection bar,
// whose lines get no second or third picture here.
QString panelLine(const QString &key, const QString &d1)
{
    return defaultLine(indexOfKey(key)).section(u',', 0, 1) + u',' + d1;
}

// Margins set as the skin reader would, laid out, and no pass left waiting.
void settle(Page &p, const ClientMargins &m)
{
    // Setting margins may itself request a pass, so the wait below has to come last. Otherwise a
    // later look at previewPassPending() could report this set-up rather than the step under test.
    p.page.setMargins(m);
    p.page.RunPreviewPass();
    QTRY_VERIFY(!p.page.previewPassPending());
}

// The place is the guide's left or top edge in the mock-up, not the margin. For the 2 pixel right
// guide a margin of 5 gives 250 - 5 - 2 = 243.
int guidePlace(Page &p, const char *name)
{
    return p.find<MarginGuide>(QString::fromLatin1(name))->place();
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// the page is built inside the test body, so no row sees margins or ticks left by another.
class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void listAreaLayout_data();
    void listAreaLayout();
    void scrollBarParts();
    void bottomPanelsStackUpwards_data();
    void bottomPanelsStackUpwards();
    void rowsStackInTheirOrder_data();
    void rowsStackInTheirOrder();
    void captionsIconsAndGuidesStackOnTop();
    void passShowsStoredPictureNotEdited();
    void passGivesBackOnBrokenLine();
    void requestsMergeIntoOneDeferredPass();
    void captionsAndIconsFollowBoxesAndSettings_data();
    void captionsAndIconsFollowBoxesAndSettings();
    void pressReleaseLeaveOnCaption();
    void pressOnSelectionBarCaptionOnlySelects();
    void showGridShowsAndHidesGuides();
    void guideDrag_data();
    void guideDrag();
    void guideMovesOnlyWhileLeftButtonHeld();
    void arrowSteps_data();
    void arrowSteps();
    void typedChangeWhileTouchingRequestsNoPass();
    void typedValuesPulledIntoRange_data();
    void typedValuesPulledIntoRange();
    void stepRightDownRedrawsPanelsKeepsObject();
};

void TestPreview::listAreaLayout_data()
{
    QTest::addColumn<QStringList>("include");
    QTest::addColumn<ClientMargins>("margins");
    QTest::addColumn<QRect>("background");
    QTest::addColumn<int>("rowWidth");
    // The columns follow the order of kPanels, because the test matches them by index.
    QTest::addColumn<QList<int>>("panelTops"); // frame caption, status bar, event area
    QTest::addColumn<int>("panelWidth");

    const QStringList list = kPanels + QStringList{"CLBackground", "OpenGroup"};
    // Width is 250 - 5 - 5 = 240. Height is 500 - 30 - 10 less three panels of 20, which is 400,
    // so the background ends at 430 where the frame caption starts.
    QTest::newRow("defaults-three-panels")
        << list << ClientMargins() << QRect(5, 30, 240, 400) << 240 << QList<int>{430, 450, 470} << 240;
    // The thumb alone is enough to take 15 pixels from the background and the rows, 240 - 15 =
    // 225. The bottom panels run under the scroll bar and keep 240.
    QTest::newRow("scroll-bar-narrows-list") << list + QStringList{"ScrollBarTUMB"} << ClientMargins()
                                             << QRect(5, 30, 225, 400) << 225 << QList<int>{430, 450, 470} << 240;
    // ClientMargins lists top, left, right, bottom. So the width is 250 - 10 - 20 = 220, the
    // height 500 - 40 - 30 - 60 = 370, and the lowest panel lies at 500 - 30 - 20 = 450.
    QTest::newRow("other-margins") << list << ClientMargins{40, 10, 20, 30} << QRect(10, 40, 220, 370) << 220
                                   << QList<int>{410, 430, 450} << 220;
    // With the frame caption left out the background gains its 20 pixels. The hidden caption still
    // gets a place, the same 450 as the status bar.
    QTest::newRow("status-and-event-only")
        << QStringList{"StatusBarPanel", "EventAreaImg", "CLBackground", "OpenGroup"} << ClientMargins()
        << QRect(5, 30, 240, 420) << 240 << QList<int>{450, 450, 470} << 240;
}

void TestPreview::listAreaLayout()
{
    QFETCH(QStringList, include);
    QFETCH(ClientMargins, margins);
    QFETCH(QRect, background);
    QFETCH(int, rowWidth);
    QFETCH(QList<int>, panelTops);
    QFETCH(int, panelWidth);

    Page p;
    settle(p, margins);
    for (const QString &control : include)
        p.tick(control);

    QCOMPARE(p.control("CLBackground")->geometry(), background);
    QCOMPARE(p.control("OpenGroup")->geometry(), QRect(margins.left, margins.top, rowWidth, 23));
    // The caption lies exactly over its row and follows the row's width, so it too narrows beside
    // a scroll bar.
    QCOMPARE(p.find("OpenLabel")->geometry(), p.control("OpenGroup")->geometry());
    // Checks the panels that are not ticked as well, since a hidden panel is also moved.
    for (int i = 0; i < kPanels.size(); ++i)
        QCOMPARE(p.control(kPanels[i])->geometry(), QRect(margins.left, panelTops[i], panelWidth, 20));
}

void TestPreview::scrollBarParts()
{
    Page p;
    for (const QString &control : kPanels + QStringList{"ScrollBarBTNup", "ScrollBarBG", "ScrollBarBTNdown"})
        p.tick(control);

    // The scroll bar stands against the right margin: 250 - 5 - 15 = 230. Its upper button starts
    // at the top margin.
    QCOMPARE(p.control("ScrollBarBTNup")->geometry(), QRect(230, 30, 15, 15));
    // From under the upper button down to the bottom panels, less the lower button.
    QCOMPARE(p.control("ScrollBarBG")->geometry(), QRect(230, 45, 15, 500 - 30 - 10 - 60 - 15));
    // The lower button covers the last 15 pixels of the back: 45 + 385 - 15 = 415. It ends at 430,
    // right on top of the frame caption.
    QCOMPARE(p.control("ScrollBarBTNdown")->geometry(), QRect(230, 45 + 385 - 15, 15, 15));
    QCOMPARE(p.control("ScrollBarTUMB")->geometry(), QRect(230, 224, 15, 100)); // keeps its top

    // Without the lower button the back reaches the bottom panels.
    p.tick("ScrollBarBTNdown");
    QCOMPARE(p.control("ScrollBarBG")->geometry(), QRect(230, 45, 15, 400));
}

void TestPreview::bottomPanelsStackUpwards_data()
{
    // The event area stays at 470. The status bar rises to 450 when it and the event area are both
    // shown. The frame caption lies at 470 - 20 * (shown - 1), whether or not it is shown itself,
    // so "status-event" puts it at 450 together with the status bar.
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("status");
    QTest::addColumn<bool>("event");
    QTest::addColumn<QList<int>>("tops"); // frame caption, status bar, event area; empty: unchanged

    // Bottom margin 10: the lowest panel lies at 470.
    QTest::newRow("none") << false << false << false << QList<int>();
    QTest::newRow("frame") << true << false << false << QList<int>{470, 470, 470};
    QTest::newRow("status") << false << true << false << QList<int>{470, 470, 470};
    QTest::newRow("event") << false << false << true << QList<int>{470, 470, 470};
    QTest::newRow("frame-status") << true << true << false << QList<int>{450, 470, 470};
    QTest::newRow("frame-event") << true << false << true << QList<int>{450, 470, 470};
    QTest::newRow("status-event") << false << true << true << QList<int>{450, 450, 470};
    QTest::newRow("all") << true << true << true << QList<int>{430, 450, 470};
}

void TestPreview::bottomPanelsStackUpwards()
{
    QFETCH(bool, frame);
    QFETCH(bool, status);
    QFETCH(bool, event);
    QFETCH(QList<int>, tops);

    // A fresh input already has the default margins, 30 on top and 10 at the bottom, which the
    // numbers here count on.
    PreviewInput in;
    in.panels[FrameCaption] = frame;
    in.panels[StatusBar] = status;
    in.panels[EventArea] = event;
    const PreviewLayout layout = computePreviewLayout(in);
    // With no panel shown the layout gives no tops at all rather than some default, which tells
    // the caller to leave the panels where they are.
    QCOMPARE(layout.panelTops.has_value(), !tops.isEmpty());
    if (layout.panelTops) {
        const auto &t = *layout.panelTops;
        QCOMPARE((QList<int>{t[FrameCaption], t[StatusBar], t[EventArea]}), tops);
    }
    const int shown = int(frame) + int(status) + int(event);
    // Holds with no panel shown too: the height is then 460, and with three panels it is 400.
    QCOMPARE(layout.background.height(), 500 - 30 - 10 - 20 * shown);
}

void TestPreview::rowsStackInTheirOrder_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<QStringList>("include");
    QTest::addColumn<QStringList>("expected"); // control=y

    // Ticked in the opposite order on purpose: OpenGroup still comes first at 30 and the selection
    // bar 23 lower at 53. The order of the clicks must not matter.
    QTest::newRow("open-group-and-selection")
        << 30 << QStringList{"SelectedObject", "OpenGroup"}
        << QStringList{"OpenGroup=30", "OpenLabel=30", "SelectedObject=53", "SelectedObjectLabel=53"};
    // Steps of 23 from the top margin: 30, 53, 76, 99, 122. The selection bar lies between the two
    // subgroup rows, and the captions share the y of their rows.
    QTest::newRow("all-rows") << 30
                              << QStringList{"CloseSubGroup", "SelectedObject", "OpenSubGroup", "OpenGroup",
                                             "CloseGroup"}
                              << QStringList{"CloseGroup=30",     "OpenGroup=53",      "OpenSubGroup=76",
                                             "SelectedObject=99", "CloseSubGroup=122", "SubCloseLabel=122"};
    // Rows that are not ticked leave no gap: the last row of the order follows straight after the
    // first, 50 + 23 = 73.
    QTest::newRow("top-margin-moves-rows")
        << 50 << QStringList{"CloseSubGroup", "CloseGroup"} << QStringList{"CloseGroup=50", "CloseSubGroup=73"};
}

void TestPreview::rowsStackInTheirOrder()
{
    QFETCH(int, top);
    QFETCH(QStringList, include);
    QFETCH(QStringList, expected);

    Page p;
    settle(p, {top, 5, 5, 10});
    for (const QString &control : include)
        p.tick(control);
    // Cuts "OpenGroup=53" into a control name and the y it must have. The x is the left margin set
    // above.
    for (const QString &pair : expected) {
        const QString name = pair.section(u'=', 0, 0);
        QCOMPARE(p.find(name)->y(), pair.section(u'=', 1).toInt());
        QCOMPARE(p.find(name)->x(), 5);
    }
}

void TestPreview::captionsIconsAndGuidesStackOnTop()
{
    Page p;
    // Qt keeps child widgets in stacking order, the last one on top, so an index here tells what
    // covers what. This is a copy, which is why the list is fetched again after the button has
    // been raised.
    const QObjectList stack = p.find("Panel2")->children();
    const QStringList order = {
        "CLBackground",   "CloseGroup",          "CloseLabel",        "OpenGroup",     "OpenLabel",
        "SelectedObject", "SelectedObjectLabel", "OpenSubGroup",      "CloseSubGroup", "SubCloseLabel",
        "SubOpenLabel",   "GroupIcon1",          "SelectObjectIcon2", "Panel1",        "Panel7"};
    // Compares neighbours in the list, so other children may lie between them without breaking the
    // test.
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(stack.indexOf(p.find(order[i - 1])) < stack.indexOf(p.find(order[i])), qPrintable(order[i]));

    auto *caption = p.find<QLabel>("CloseLabel");
    QCOMPARE(caption->text(), QStringLiteral("Закрытая Группа"));
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(205, 213, 222));
    QCOMPARE(caption->alignment(), Qt::AlignCenter);
    // Nothing is ticked yet, and a caption must not show without its row.
    QVERIFY(caption->isHidden());
    QCOMPARE(p.find("GroupIcon1")->size(), QSize(16, 16));

    // A button under the pointer comes to the front, below the guides only.
    p.tick("BTNClose");
    // The event is sent by hand so that the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(p.control("BTNClose"), &enter);
    const QObjectList after = p.find("Panel2")->children();
    QVERIFY(after.indexOf(p.control("BTNClose")) > after.indexOf(p.find("SelectObjectIcon2")));
    QVERIFY(after.indexOf(p.control("BTNClose")) < after.indexOf(p.find("Panel1")));
}

void TestPreview::passShowsStoredPictureNotEdited()
{
    Page p;
    // The line has to be in place before the tick, so that the tick loads and draws the red
    // picture from it.
    p.table.PutLine(indexOfKey(u"CloseGroup"), rowLine("CloseGroup", Solid(255, 0, 0)));
    p.tick("CloseGroup");
    QCOMPARE(p.pixel("CloseGroup"), qRgba(255, 0, 0, 255));

    // A new picture from the graphic parameters dialog, not stored yet.
    TElement green;
    green.Method = QStringLiteral("Solid");
    green.Solid = 1;
    green.Color = 0x00FF00;
    // Changes the picture in the editor alone. The stored line stays red, so from here on the
    // colour shown tells which of the two was drawn.
    p.page.state().slotElements[0] = green;
    p.page.redrawCurrentObject();
    QCOMPARE(p.pixel("CloseGroup"), qRgba(0, 255, 0, 255));

    // A pass no edit asked for (an edit stores the editor first).
    p.page.RequestPreviewPass();
    QVERIFY(p.page.previewPassPending());
    QTRY_VERIFY(!p.page.previewPassPending());
    QCOMPARE(p.pixel("CloseGroup"), qRgba(255, 0, 0, 255));
    // The editor keeps what it was editing.
    QCOMPARE(p.page.state().current, p.control("CloseGroup"));
    QCOMPARE(p.page.state().slotElements[0], green);

    // After storing, the line holds the green picture as well, and the same pass that brought back
    // red now shows green.
    p.page.storeCurrentObject();
    p.page.RunPreviewPass();
    QCOMPARE(p.pixel("CloseGroup"), qRgba(0, 255, 0, 255));
}

void TestPreview::passGivesBackOnBrokenLine()
{
    Page p;
    p.tick("OpenGroup");
    p.tick("CLBackground");
    // The background was ticked last and is the current object, so this is its picture, to be
    // found unchanged after the failed pass.
    const TElement first = p.page.state().slotElements[0];
    QVERIFY(p.control("CLBackground")->picture().isNull());

    // The last field must be a number. The "x" makes reading the line throw once the pass gets to
    // this row.
    p.table.PutLine(indexOfKey(u"OpenGroup"), rowLine("OpenGroup", "StretchBoth,none.png,0,0,0,0,x"));
    // The table key is "Background" while the control is called "CLBackground".
    p.table.PutLine(indexOfKey(u"Background"), panelLine("Background", Solid(0, 0, 255)));
    // The pass is run directly, not requested, so that the exception comes out here and not in the
    // event loop.
    QVERIFY_THROWS_EXCEPTION(ConversionError, p.page.RunPreviewPass());

    // The pass was working on another object when it threw, so the current object and its pictures
    // must be put back on the failure path too.
    QCOMPARE(p.page.state().current, p.control("CLBackground"));
    QCOMPARE(p.page.state().slotElements[0], first);
    // The pass stopped before the background, which comes last.
    QVERIFY(p.control("CLBackground")->picture().isNull());
}

void TestPreview::requestsMergeIntoOneDeferredPass()
{
    Page p;
    p.tick("CLBackground");
    QSignalSpy passes(&p.page, &DesignPage::previewPassRun);
    p.typeInto(p.box("TopFreeSpace"), QStringLiteral("50"));
    // Typing in the box has already asked for a pass. This second request must join the waiting
    // one, so the spy counts one run.
    p.page.RequestPreviewPass();
    QVERIFY(p.page.previewPassPending());
    QCOMPARE(passes.count(), 0);
    QCOMPARE(p.control("CLBackground")->y(), 30); // not laid out before the pass

    QTRY_VERIFY(!p.page.previewPassPending());
    QCOMPARE(passes.count(), 1);
    // With the new top margin and no bottom panels the height is 500 - 50 - 10 = 440.
    QCOMPARE(p.control("CLBackground")->geometry(), QRect(5, 50, 240, 440));
}

void TestPreview::captionsAndIconsFollowBoxesAndSettings_data()
{
    QTest::addColumn<bool>("groupIcons");
    QTest::addColumn<bool>("selectionIcons");
    QTest::addColumn<QStringList>("icons");

    QTest::newRow("both-off") << false << false << QStringList();
    // Just the second group icon, because the test ticks OpenGroup and no other group row.
    QTest::newRow("group-icons") << true << false << QStringList{"GroupIcon2"};
    QTest::newRow("selection-icons") << false << true << QStringList{"SelectObjectIcon1", "SelectObjectIcon2"};
    QTest::newRow("both-on") << true << true << QStringList{"GroupIcon2", "SelectObjectIcon1", "SelectObjectIcon2"};
}

void TestPreview::captionsAndIconsFollowBoxesAndSettings()
{
    QFETCH(bool, groupIcons);
    QFETCH(bool, selectionIcons);
    QFETCH(QStringList, icons);
    const QStringList allIcons = {"GroupIcon1", "GroupIcon2",        "GroupIcon3",
                                  "GroupIcon4", "SelectObjectIcon1", "SelectObjectIcon2"};

    Page p;
    // Both settings have to be set before the ticks, since it is the tick that shows or hides the
    // icons.
    p.groupIcons = groupIcons;
    p.selectionIcons = selectionIcons;
    p.tick("OpenGroup");
    p.tick("SelectedObject");
    // The click itself shows them: nothing polls the boxes.
    for (const char *label : {"CloseLabel", "OpenLabel", "SubOpenLabel", "SelectedObjectLabel", "SubCloseLabel"})
        QCOMPARE(!p.find(label)->isHidden(),
                 QByteArray(label) == "OpenLabel" || QByteArray(label) == "SelectedObjectLabel");
    for (const QString &icon : allIcons)
        QVERIFY2(p.find(icon)->isHidden() == !icons.contains(icon), qPrintable(icon));

    const QRect open = p.find("OpenLabel")->geometry();
    const QRect bar = p.find("SelectedObjectLabel")->geometry();
    // With the default margins the row starts at (5, 30), which puts the icon at (13, 33).
    QCOMPARE(p.find("GroupIcon2")->pos(), QPoint(open.x() + 8, open.y() + 3));
    QCOMPARE(p.find("SelectObjectIcon1")->pos(), QPoint(bar.x() + 8, bar.y() + 3));
    // Counted from the right end of the bar: 5 + 240 - 24 = 221. Unlike the left icon it moves
    // when the bar gets narrower.
    QCOMPARE(p.find("SelectObjectIcon2")->pos(), QPoint(bar.x() + bar.width() - 24, bar.y() + 3));

    // A second tick clears the box. The caption and the icon must go with the row although the
    // icon setting is still on.
    p.tick("OpenGroup");
    QVERIFY(p.find("OpenLabel")->isHidden());
    QVERIFY(p.find("GroupIcon2")->isHidden());
}

void TestPreview::pressReleaseLeaveOnCaption()
{
    Page p;
    // Three different colours, so that one pixel tells the state: red at rest, green under the
    // pointer, blue while pressed.
    p.table.PutLine(indexOfKey(u"OpenGroup"),
                    rowLine("OpenGroup", Solid(255, 0, 0), Solid(0, 255, 0), Solid(0, 0, 255)));
    p.tick("OpenGroup");
    // Makes the background the current object, so that the press below really has to switch to the
    // row.
    p.tick("CLBackground");
    p.page.runLabelsManager();
    QWidget *label = p.find("OpenLabel");
    PictureControl *row = p.control("OpenGroup");

    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(p.selector()->currentText(), QStringLiteral("OpenGroup"));
    QCOMPARE(p.page.state().current, row);
    QCOMPARE(p.pixel("OpenGroup"), qRgba(0, 0, 255, 255));
    QCOMPARE(p.boxes(), row->geometry());
    QVERIFY(p.page.state().dragging);
    QVERIFY(p.page.state().editorReady);

    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(20, 10));
    // The button is up but the pointer has not left the caption, so the second picture shows and
    // not yet the one at rest.
    QCOMPARE(p.pixel("OpenGroup"), qRgba(0, 255, 0, 255));
    QVERIFY(!p.page.state().dragging);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QCOMPARE(p.pixel("OpenGroup"), qRgba(255, 0, 0, 255));

    // A press stores and reloads the row even when it is current already.
    p.typeInto(p.find<QLineEdit>("ObjectName"), QStringLiteral("MyOpen"));
    // The new name was typed but not stored; the press writes it to the line. A right press does
    // this without starting a drag.
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(20, 10));
    QVERIFY(p.line("OpenGroup").startsWith(u"$MyOpen:CL,ID=Row,"));
    QVERIFY(!p.page.state().dragging);
}

void TestPreview::pressOnSelectionBarCaptionOnlySelects()
{
    Page p;
    p.table.PutLine(indexOfKey(u"SelectedObject"), panelLine("SelectedObject", Solid(255, 0, 0)));
    p.tick("SelectedObject");
    p.tick("CLBackground");
    p.page.runLabelsManager();

    QTest::mousePress(p.find("SelectedObjectLabel"), Qt::RightButton, {}, QPoint(30, 10));
    QCOMPARE(p.selector()->currentText(), QStringLiteral("SelectedObject"));
    QCOMPARE(p.page.state().current, p.control("SelectedObject"));
    // The position and size boxes must show the bar just selected, not the background that was
    // current before.
    QCOMPARE(p.boxes(), p.control("SelectedObject")->geometry());
    QTest::mouseRelease(p.find("SelectedObjectLabel"), Qt::RightButton, {}, QPoint(30, 10));
    // Its normal picture only: there is no pressed or focused one to show.
    QCOMPARE(p.pixel("SelectedObject"), qRgba(255, 0, 0, 255));
}

void TestPreview::showGridShowsAndHidesGuides()
{
    Page p;
    const QStringList guides = {"Panel1", "Panel4", "Panel6", "Panel7"};
    for (const QString &g : guides)
        QVERIFY(p.find(g)->isHidden());

    auto *grid = p.find<QCheckBox>("ShowGrid");
    QCOMPARE(grid->text(), QStringLiteral("Сетка редактирования"));
    // A check box reacts on its indicator and text, not on the empty space beside them, so the
    // click goes near the left edge and not to the centre.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(8, grid->height() / 2));
    // Guides are 2 pixels thick and cross the whole mock-up. The left and top ones start at their
    // margin; the right one lies at 250 - 5 - 2 = 243 and the bottom one at 500 - 10 - 2 = 488.
    QCOMPARE(p.find("Panel1")->geometry(), QRect(5, 0, 2, 500));
    QCOMPARE(p.find("Panel4")->geometry(), QRect(243, 0, 2, 500));
    QCOMPARE(p.find("Panel6")->geometry(), QRect(0, 30, 250, 2));
    QCOMPARE(p.find("Panel7")->geometry(), QRect(0, 488, 250, 2));
    // isVisible() also needs the parents to be shown, so this asks for more than the guide's own
    // flag, which is what isHidden() reads.
    for (const QString &g : guides)
        QVERIFY(p.find(g)->isVisible());
    QCOMPARE(p.find("Image25")->cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(p.find("Image31")->cursor().shape(), Qt::SizeVerCursor);

    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(8, grid->height() / 2));
    for (const QString &g : guides)
        QVERIFY(p.find(g)->isHidden());
}

void TestPreview::guideDrag_data()
{
    QTest::addColumn<QString>("grip");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("box");
    QTest::addColumn<ClientMargins>("margins");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("value");
    // False when the guides end up touching or nothing moved. In the first row the drag asks for
    // 30 + 400 = 430, but the top guide stops 2 above the bottom one, at 396.
    QTest::addColumn<bool>("pass");

    // Bottom margin 100: the bottom guide lies at 398.
    QTest::newRow("top-onto-bottom-stops-above-it")
        << "Image30"
        << "Panel6"
        << "TopFreeSpace" << ClientMargins{30, 5, 5, 100} << QPoint(100, 1) << QPoint(100, 401) << 396 << 396 << false;
    // The guide moves by the difference between press and move: 4 - 1 = 3, so 30 becomes 33.
    QTest::newRow("top-small-step") << "Image30"
                                    << "Panel6"
                                    << "TopFreeSpace" << ClientMargins() << QPoint(100, 1) << QPoint(100, 4) << 33 << 33
                                    << true;
    // Moving up makes the bottom margin larger: the guide goes from 488 to 478 and the value from
    // 10 to 20.
    QTest::newRow("bottom-moves-up") << "Image31"
                                     << "Panel7"
                                     << "BottomFreeSpace" << ClientMargins() << QPoint(100, 1) << QPoint(100, -9) << 478
                                     << 20 << true;
    // The right guide starts at 250 - 100 - 2 = 148 and would pass the left one at 100. It stops
    // at 102, which is a margin of 250 - 2 - 102 = 146.
    QTest::newRow("right-onto-left-stops-beside-it") << "Image29"
                                                     << "Panel4"
                                                     << "RightFreeSpace" << ClientMargins{30, 100, 100, 10}
                                                     << QPoint(1, 100) << QPoint(-100, 100) << 102 << 146 << false;
    // The move asks for 5 - 11 = -6. Such a move is dropped as a whole; the guide is not pulled to
    // 0.
    QTest::newRow("left-off-the-mock-up-stays")
        << "Image25"
        << "Panel1"
        << "LeftFreeSpace" << ClientMargins() << QPoint(1, 100) << QPoint(-10, 100) << 5 << 5 << false;
}

void TestPreview::guideDrag()
{
    QFETCH(QString, grip);
    QFETCH(QString, guide);
    QFETCH(QString, box);
    QFETCH(ClientMargins, margins);
    QFETCH(QPoint, press);
    QFETCH(QPoint, move);
    QFETCH(int, place);
    QFETCH(int, value);
    QFETCH(bool, pass);

    Page p;
    settle(p, margins);
    // The guides are hidden until the grid is on, and a grip has to be shown before it can be
    // pressed.
    p.find<QCheckBox>("ShowGrid")->click();
    QWidget *handle = p.find(grip);
    QTest::mousePress(handle, Qt::LeftButton, {}, press);
    QVERIFY(p.page.state().guideDragging);
    // A move event has no button of its own, hence NoButton. The drag goes on because of the press
    // before it.
    QTest::mouseEvent(QTest::MouseMove, handle, Qt::NoButton, {}, move);

    QCOMPARE(p.find<MarginGuide>(guide)->place(), place);
    QCOMPARE(p.find<QSpinBox>(box)->value(), value);
    QCOMPARE(p.page.previewPassPending(), pass);

    // Pressed against the other guide, moving on towards it changes nothing.
    if (!pass) {
        QTest::mouseEvent(QTest::MouseMove, handle, Qt::NoButton, {}, move);
        QCOMPARE(p.find<MarginGuide>(guide)->place(), place);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, press);
    QVERIFY(!p.page.state().guideDragging);
}

void TestPreview::guideMovesOnlyWhileLeftButtonHeld()
{
    Page p;
    p.find<QCheckBox>("ShowGrid")->click();
    QWidget *handle = p.find("Image30");
    // Tries a move with no press and then one with the right button down. Neither may start a
    // drag, so the guide and the margin both stay at 30.
    QTest::mouseEvent(QTest::MouseMove, handle, Qt::NoButton, {}, QPoint(100, 20));
    QTest::mousePress(handle, Qt::RightButton, {}, QPoint(100, 1));
    QTest::mouseEvent(QTest::MouseMove, handle, Qt::NoButton, {}, QPoint(100, 20));
    QTest::mouseRelease(handle, Qt::RightButton, {}, QPoint(100, 20));
    QCOMPARE(guidePlace(p, "Panel6"), 30);
    QCOMPARE(p.box("TopFreeSpace")->value(), 30);
}

void TestPreview::arrowSteps_data()
{
    QTest::addColumn<ClientMargins>("margins");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("pass");

    const ClientMargins sidesTouch{30, 120, 126, 10}; // left 120 + 2 = right 122
    const ClientMargins endsTouch{248, 5, 5, 248};    // top 248 + 2 = bottom 250
    // One more would put the left guide over the right one, so the box refuses the step and keeps
    // 120.
    QTest::newRow("left-up-refused-while-touching")
        << sidesTouch << "LeftFreeSpace" << int(Qt::Key_Up) << 120 << "Panel1" << 120 << false;
    // Moving away from the other guide is allowed while they touch, and as the guides are then
    // apart a pass is requested.
    QTest::newRow("left-down-while-touching")
        << sidesTouch << "LeftFreeSpace" << int(Qt::Key_Down) << 119 << "Panel1" << 119 << true;
    // A larger right margin moves its guide left, from 122 to 121, which would overlap the left
    // guide.
    QTest::newRow("right-up-refused-while-touching")
        << sidesTouch << "RightFreeSpace" << int(Qt::Key_Up) << 126 << "Panel4" << 122 << false;
    QTest::newRow("top-up-refused-while-touching")
        << endsTouch << "TopFreeSpace" << int(Qt::Key_Up) << 248 << "Panel6" << 248 << false;
    // A margin of 247 puts the guide at 500 - 247 - 2 = 251, one pixel clear of the top guide.
    QTest::newRow("bottom-down-while-touching")
        << endsTouch << "BottomFreeSpace" << int(Qt::Key_Down) << 247 << "Panel7" << 251 << true;
    // The side guides have room, so the value and the guide change. The top and bottom guides
    // still touch, though, and that alone holds back the pass.
    QTest::newRow("right-up-while-ends-touch-no-pass")
        << endsTouch << "RightFreeSpace" << int(Qt::Key_Up) << 6 << "Panel4" << 242 << false;
    QTest::newRow("top-up") << ClientMargins() << "TopFreeSpace" << int(Qt::Key_Up) << 31 << "Panel6" << 31 << true;
    QTest::newRow("left-stops-at-zero") << ClientMargins{30, 0, 5, 10} << "LeftFreeSpace" << int(Qt::Key_Down) << 0
                                        << "Panel1" << 0 << false;
    // At the limit the guide lies at 500 - 500 - 2 = -2. The place follows from the margin and is
    // not kept inside the mock-up.
    QTest::newRow("bottom-stops-at-500") << ClientMargins{0, 5, 5, 500} << "BottomFreeSpace" << int(Qt::Key_Up) << 500
                                         << "Panel7" << -2 << false;
}

void TestPreview::arrowSteps()
{
    QFETCH(ClientMargins, margins);
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(QString, guide);
    QFETCH(int, place);
    QFETCH(bool, pass);

    Page p;
    settle(p, margins);
    QTest::keyClick(p.find<QSpinBox>(box), Qt::Key(key));
    QCOMPARE(p.find<QSpinBox>(box)->value(), value);
    QCOMPARE(p.find<MarginGuide>(guide)->place(), place);
    QCOMPARE(p.page.previewPassPending(), pass);
}

void TestPreview::typedChangeWhileTouchingRequestsNoPass()
{
    Page p;
    // Top and bottom guides touch here, 248 + 2 = 250. The typed left margin must still be taken
    // over even though no pass is requested.
    settle(p, {248, 5, 5, 248});
    p.typeInto(p.box("LeftFreeSpace"), QStringLiteral("7"));
    QCOMPARE(p.page.margins().left, 7);
    QVERIFY(!p.page.previewPassPending());

    // The same page with the guides apart, to show that it was the touching that held the pass
    // back.
    settle(p, {30, 5, 5, 10});
    p.typeInto(p.box("LeftFreeSpace"), QStringLiteral("8"));
    QVERIFY(p.page.previewPassPending());
}

void TestPreview::typedValuesPulledIntoRange_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    // The upper limit is the size of the mock-up in that direction: 500 for top and bottom, 250
    // for left and right.
    QTest::newRow("top-600") << "TopFreeSpace"
                             << "600" << 500;
    QTest::newRow("left-300") << "LeftFreeSpace"
                              << "300" << 250;
    QTest::newRow("right-negative") << "RightFreeSpace"
                                    << "-5" << 0;
    QTest::newRow("bottom-emptied") << "BottomFreeSpace"
                                    << "" << 0;
    QTest::newRow("bottom-in-range") << "BottomFreeSpace"
                                     << "44" << 44;
}

void TestPreview::typedValuesPulledIntoRange()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, value);

    Page p;
    // The test depends on the box losing the focus, and focus changes reach widgets only in an
    // active window.
    p.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.page));
    auto *spin = p.find<QSpinBox>(box);
    p.typeInto(spin, typed);
    // An empty string types no keys, so Delete is what clears the box.
    if (typed.isEmpty())
        QTest::keyClick(spin, Qt::Key_Delete);
    // What the margin counts as while the box still has the text.
    QCOMPARE(spin->value(), value);
    // The text is left alone while the user is typing: the box may read "600" while its value is
    // already 500.
    QCOMPARE(spin->text(), typed);

    // Leaving the box is the moment when its text is rewritten to the value in force, so an
    // emptied box then reads "0".
    p.find("ObjectName")->setFocus();
    QVERIFY(!spin->hasFocus());
    QCOMPARE(spin->text(), QString::number(value));
    QCOMPARE(spin->value(), value);
}

void TestPreview::stepRightDownRedrawsPanelsKeepsObject()
{
    Page p;
    for (const QString &panel : kPanels)
        p.table.PutLine(indexOfKey(panel), panelLine(panel, Solid(255, 0, 0)));
    // StatusBarPanel is left out so that a panel which is not shown can be checked as well.
    for (const char *panel : {"FrameImg", "EventAreaImg"})
        p.tick(panel);
    // Ticked last, so the button is the current object while the panels are redrawn.
    p.tick("BTNClose");
    p.typeInto(p.find<QLineEdit>("ObjectName"), QStringLiteral("MyClose"));
    QCOMPARE(p.pixel("FrameImg"), qRgba(255, 0, 0, 255));

    // Stored lines that differ from what the panels show.
    for (const QString &panel : kPanels)
        p.table.PutLine(indexOfKey(panel), panelLine(panel, Solid(0, 0, 255)));
    // The right margin goes from 5 to 4, which moves the guide to 250 - 4 - 2 = 244.
    QTest::keyClick(p.box("RightFreeSpace"), Qt::Key_Down);

    QCOMPARE(p.box("RightFreeSpace")->value(), 4);
    QCOMPARE(guidePlace(p, "Panel4"), 244);
    // Read without waiting for the deferred pass: the step itself must have redrawn the shown
    // panels from their new lines.
    QCOMPARE(p.pixel("FrameImg"), qRgba(0, 0, 255, 255));
    QCOMPARE(p.pixel("EventAreaImg"), qRgba(0, 0, 255, 255));
    QVERIFY(p.control("StatusBarPanel")->picture().isNull()); // not shown: not pressed
    QCOMPARE(p.selector()->currentText(), QStringLiteral("BTNClose"));
    // Redrawing the panels must end with the button selected again and its own key loaded, or
    // later edits would go to a panel's line.
    QCOMPARE(p.page.state().current, p.control("BTNClose"));
    QCOMPARE(p.page.state().loadedKey, QStringLiteral("Close"));
    // The typed name has to be stored before the panels are handled; otherwise reloading the
    // button would bring back the old one.
    QVERIFY(p.line("Close").startsWith(u"$MyClose:MButton,"));
    QCOMPARE(p.find<QLineEdit>("ObjectName")->text(), QStringLiteral("MyClose"));
}

// QTEST_MAIN creates the QApplication that the widgets need. The class with Q_OBJECT is declared
// in this .cpp, so its moc output has to be included here as well.
QTEST_MAIN(TestPreview)
#include "test_preview.moc"
