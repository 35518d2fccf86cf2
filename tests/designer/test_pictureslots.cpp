// The picture slots of the design page: which are in use, selecting and
// opening them, their menus with the external editor and the reset, and the
// element information.

#include "designpagefixture.h"

#include "designer/elementinfopanel.h"
#include "designer/slotspanel.h"
#include "tests/shared/dropfiles.h"
#include "tests/shared/tgawriter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>

using namespace ql;
using namespace ql::testing;

namespace {

// A push-button line with three descriptors.
QString closeLine(const QString &d1, const QString &d2, const QString &d3)
{
    // Twelve fields come before the first descriptor and each descriptor has seven, so split at
    // the commas slot 1 starts at field 12, slot 2 at 19 and slot 3 at 26. The tests that cut the
    // stored line with mid(12, 7) and mid(26, 7) depend on this count.
    return "$BTNClose:MButton,ID=close,sPush,CLIST/HK/CloseMiranda,0,0,0,0,-----,0,0,Close Miranda," + d1 + u',' + d2 +
           u',' + d3;
}

// The four fixed margins differ, so a mixed-up order would show in info(): they come out as left
// 1, top 2, right 3 and bottom 4. The alpha is the last of the seven fields.
QString Picture(const QString &file, int alpha = 255)
{
    return QStringLiteral("TileHorz,%1,1,2,3,4,%2").arg(file).arg(alpha);
}

// The format is named outright, so the data is PNG whatever the suffix says. The atlas.tga made
// for the reset rows is therefore a PNG under another name, which will do where only the file's
// existence is checked.
void writePng(const QString &path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

// Slots count from 1 to 6 here, as in the object names and in the signals' first argument, whereas
// state().slotElements counts from 0: slot 3 is slotElements[2].
SlotPicture *slotAt(Page &p, int k)
{
    return p.find<SlotPicture>(QStringLiteral("Picture%1").arg(k));
}

bool boxLook(Page &p, int k)
{
    return p.find<SlotFrame>(QStringLiteral("Select%1").arg(k))->boxLook();
}

void click(Page &p, int k)
{
    QTest::mouseClick(slotAt(p, k), Qt::LeftButton, {}, QPoint(25, 25));
}

// Right-clicks a slot and picks a menu item with the mouse.
void pickFromMenu(Page &p, int k, const QString &item)
{
    // A press is enough to open the menu, and it has to open without blocking, because the
    // following lines look it up and click in it. The slot must already be the selected one, or no
    // menu comes up.
    QTest::mousePress(slotAt(p, k), Qt::RightButton, {}, QPoint(25, 25));
    auto *menu = p.find<QMenu>(QStringLiteral("PopupMenu%1").arg(k));
    QVERIFY(menu->isVisible());
    auto *action = menu->findChild<QAction *>(item);
    QVERIFY(action != nullptr);
    // The click goes to the middle of the item's own rectangle, so the item is chosen through the
    // menu as a user would. Waiting for the menu to close keeps the caller's checks from running
    // while it is still up.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

QStringList info(Page &p)
{
    QStringList shown;
    for (const char *name : {"GraphTypeLabel", "AlphaLabel", "StretchMethodLabel", "StrechLeftLabel", "StrechTopLabel",
                             "StrechRightLabel", "StrechBottomLabel"})
        shown << p.find<QLabel>(QString::fromLatin1(name))->text();
    return shown;
}

} // namespace

// The tests share no state: each one builds its own Page, or a bare SlotsPanel, and so may run
// alone or in any order. Those driven by a stored line put it in the table before tick(), so that
// loading the object finds it there.
class TestPictureSlots : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void sixSlotsFitTheGroup_data();
    void sixSlotsFitTheGroup();
    void slotsInUseByKind_data();
    void slotsInUseByKind();
    void clickSelectsThenOpens();
    void secondClickWithoutSelectedObjectOpensNothing();
    void rightClickMenuOnlyOnSelectedSlot();
    void editStartsEditorWithPicturePath_data();
    void editStartsEditorWithPicturePath();
    void resetSlotThreeOfButton();
    void resetKeepsPictureNamedElsewhere_data();
    void resetKeepsPictureNamedElsewhere();
    void unmatchedElementKeepsGraphType();
    void slotShowsPictureSwatchOrNothing_data();
    void slotShowsPictureSwatchOrNothing();
    void droppedPictureOpensItsSlot_data();
    void droppedPictureOpensItsSlot();
};

void TestPictureSlots::startState()
{
    // With no object picked, only slot 1 is enabled and no slot is marked. The labels still carry
    // texts, and the method reads "не применён." here, unlike after a reset, where it is
    // "StretchBoth".
    Page p;
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(slotAt(p, k)->size(), QSize(50, 50));
        QCOMPARE(slotAt(p, k)->y(), 20);
        QCOMPARE(slotAt(p, k)->isEnabled(), k == 1);
        QVERIFY(!boxLook(p, k));
        QVERIFY(slotAt(p, k)->picture().isNull());
    }
    QCOMPARE(p.find<QGroupBox>("GraphicsGroup")->title(), QStringLiteral("Графика:"));
    QCOMPARE(p.find<QGroupBox>("InformationGroup")->title(), QStringLiteral("Информация:"));
    QCOMPARE(info(p), QStringList({"нет графики.", "255", "не применён.", "0", "0", "0", "0"}));
    QCOMPARE(p.find<ColorPatch>("SolidColor")->colour(), QColor(Qt::black));
    QVERIFY(p.find("InfoButton7")->isVisible());
    QVERIFY(p.find("Information8")->isVisible());
}

void TestPictureSlots::sixSlotsFitTheGroup_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fullSpacing"); // slot k at x = 16 + 56 (k - 1)
    QTest::newRow("roomy") << 360 << true;
    // At full spacing slot 6 starts at 16 + 56 * 5 = 296, and its 50 pixels with the 2 pixel frame
    // edge end before 348, so 352 still holds the row and 333 does not.
    QTest::newRow("just-roomy") << 352 << true;
    QTest::newRow("a-column-of-the-page") << 333 << false;
    QTest::newRow("narrowest") << SlotsPanel(nullptr).minimumWidth() << false;
}

// Each slot's frame lies inside the group's frame, apart from the others: in
// a narrower group the slots come closer rather than the sixth being cut off.
void TestPictureSlots::sixSlotsFitTheGroup()
{
    QFETCH(int, width);
    QFETCH(bool, fullSpacing);
    SlotsPanel panel;
    panel.resize(width, panel.height());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.width(), width);
    const QRect inside = panel.contentsRect();
    for (int k = 1; k <= 6; ++k) {
        const QRect frame = panel.frame(k)->geometry();
        QCOMPARE(panel.picture(k)->geometry(), frame.adjusted(2, 2, -2, -2));
        // QRect::right() is the last column inside the rectangle, hence <= against the group and a
        // strict < between neighbours: frames may touch each other but share no column.
        QVERIFY2(inside.left() <= frame.left() && frame.right() <= inside.right(),
                 qPrintable(QStringLiteral("%1: %2..%3 in %4..%5")
                                .arg(k)
                                .arg(frame.left())
                                .arg(frame.right())
                                .arg(inside.left())
                                .arg(inside.right())));
        if (k > 1)
            QVERIFY2(panel.frame(k - 1)->geometry().right() < frame.left(), qPrintable(QString::number(k)));
        if (fullSpacing)
            QCOMPARE(panel.picture(k)->pos(), QPoint(16 + 56 * (k - 1), 20));
    }
    QCOMPARE(panel.findChild<QWidget *>(QStringLiteral("InfoButton7"))->x(), panel.frame(1)->x());
}

void TestPictureSlots::slotsInUseByKind_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("inUse");

    QTest::newRow("window") << "MainBG" << 1;
    QTest::newRow("panel") << "FrameImg" << 1;
    QTest::newRow("selection-bar") << "SelectedObject" << 1;
    QTest::newRow("scroll-bar-part") << "ScrollBarTUMB" << 1;
    QTest::newRow("push-button") << "BTNClose" << 3;
    QTest::newRow("group-row") << "OpenGroup" << 3;
    QTest::newRow("switch-button") << "BTNGroups" << 6;
}

void TestPictureSlots::slotsInUseByKind()
{
    QFETCH(QString, control);
    QFETCH(int, inUse);

    Page p;
    // Starting from a button with all six slots open makes the other kinds really close some; on a
    // fresh page slots 2 to 6 are disabled already.
    p.tick("BTNSound"); // six slots open before
    if (control == u"MainBG")
        QTest::mousePress(p.control("MainBG"), Qt::LeftButton, {}, QPoint(120, 300));
    else
        p.tick(control);
    QCOMPARE(p.page.state().loadedKey, catalogueAt(indexOfControl(control)).key.toString());

    // Slot 1 is left out because it is in use for every kind. An open slot is 52 high in a frame
    // of 54, a collapsed one 2 in a frame of 4; the 50 in startState is the height before an
    // object is loaded.
    for (int k = 2; k <= 6; ++k) {
        const bool used = k <= inUse;
        QCOMPARE(slotAt(p, k)->isEnabled(), used);
        QCOMPARE(slotAt(p, k)->height(), used ? 52 : 2);
        QCOMPARE(p.find(QStringLiteral("Select%1").arg(k))->height(), used ? 54 : 4);
    }
    // A collapsed slot takes no clicks.
    click(p, 6);
    QCOMPARE(boxLook(p, 6), inUse == 6);
    // Slot 1 is marked when the object loads and loses the mark only if slot 6 takes the click.
    // For BTNGroups the mark moves to slot 6; for BTNClose, with three slots, it stays on slot 1.
    QVERIFY(boxLook(p, 1) != (inUse == 6));
}

void TestPictureSlots::clickSelectsThenOpens()
{
    Page p;
    p.table.PutLine(indexOfKey(u"Close"), closeLine(Solid(255, 0, 0), Picture("p.png", 128), kNone));
    p.tick("BTNClose");
    QVERIFY(boxLook(p, 1));
    QSignalSpy opens(&p.page, &DesignPage::slotOpenRequested);

    click(p, 2);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(boxLook(p, k), k == 2);
    QCOMPARE(info(p), QStringList({"изображение.", "128", "TileHorz", "1", "2", "3", "4"}));
    QCOMPARE(opens.count(), 0);

    // Only a click on the slot already selected asks for it to be opened, and the signal carries
    // the slot's number. Going back to slot 1 is again a first click, so the count stays at 1.
    click(p, 2);
    QCOMPARE(opens.count(), 1);
    QCOMPARE(opens[0][0].toInt(), 2);

    click(p, 1);
    QCOMPARE(info(p), QStringList({"сплошная заливка.", "255", "Solid", "0", "0", "0", "0"}));
    QCOMPARE(p.find<ColorPatch>("SolidColor")->colour(), QColor(255, 0, 0));
    QCOMPARE(opens.count(), 1);
}

void TestPictureSlots::secondClickWithoutSelectedObjectOpensNothing()
{
    Page p;
    QSignalSpy opens(&p.page, &DesignPage::slotOpenRequested);
    // The first click still marks the slot, since slot 1 is enabled without an object. The second
    // would open it if an object were current; here it must emit nothing.
    click(p, 1);
    QVERIFY(boxLook(p, 1));
    click(p, 1);
    QCOMPARE(opens.count(), 0);
}

void TestPictureSlots::rightClickMenuOnlyOnSelectedSlot()
{
    Page p;
    p.tick("BTNClose");
    // Loading BTNClose marks slot 1, so slot 2 is in use but not selected, and a right press there
    // brings up no menu.
    QTest::mousePress(slotAt(p, 2), Qt::RightButton, {}, QPoint(25, 25));
    QVERIFY(!p.find("PopupMenu2")->isVisible());

    QTest::mousePress(slotAt(p, 1), Qt::RightButton, {}, QPoint(25, 25));
    auto *menu = p.find<QMenu>("PopupMenu1");
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), slotAt(p, 1)->mapToGlobal(QPoint(-1, 50)));
    const QList<QAction *> items = menu->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->objectName(), QStringLiteral("N1"));
    QCOMPARE(items[0]->text(), QStringLiteral("Редактировать"));
    QCOMPARE(items[1]->objectName(), QStringLiteral("N2"));
    QCOMPARE(items[1]->text(), QStringLiteral("Сброс"));
    menu->hide();

    // The items of the other slots' menus, in slot order.
    QStringList names;
    // Two items to a menu gives slot k the names MenuItem(2k - 3) and MenuItem(2k - 2). Slot 3 has
    // MenuItem3 to edit and MenuItem4 to reset, the names the later tests pass to pickFromMenu.
    for (int k = 2; k <= 6; ++k)
        for (QAction *a : p.find<QMenu>(QStringLiteral("PopupMenu%1").arg(k))->actions())
            names << a->objectName();
    QCOMPARE(names, QStringList({"MenuItem1", "MenuItem2", "MenuItem3", "MenuItem4", "MenuItem5", "MenuItem6",
                                 "MenuItem7", "MenuItem8", "MenuItem9", "MenuItem10"}));
}

void TestPictureSlots::editStartsEditorWithPicturePath_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("onDisk"); // the file in the work folder; empty: none
    QTest::addColumn<QString>("opened"); // the file the editor gets; empty: not started
    QTest::addColumn<bool>("warns");

    QTest::newRow("picture") << Picture("p 1.png") << "p 1.png"
                             << "p 1.png" << false;
    QTest::newRow("missing-picture-by-its-name") << Picture("p 1.png") << ""
                                                 << "p 1.png" << false;
    // The path handed over has the spelling found on disk, Bar.PNG, and not the bar.png of the
    // element.
    QTest::newRow("picture-in-other-case") << Picture("bar.png") << "Bar.PNG"
                                           << "Bar.PNG" << false;
    QTest::newRow("no-picture") << kNone << ""
                                << "" << false;
    QTest::newRow("solid-colour") << Solid(1, 2, 3) << ""
                                  << "" << false;
    // Leaving the work folder is the one case here that shows a message; an element without a
    // picture file just does nothing.
    QTest::newRow("path-outside-work-folder") << Picture("../p.png") << ""
                                              << "" << true;
}

void TestPictureSlots::editStartsEditorWithPicturePath()
{
    QFETCH(QString, element);
    QFETCH(QString, onDisk);
    QFETCH(QString, opened);
    QFETCH(bool, warns);

    Page p;
    if (!onDisk.isEmpty())
        writePng(p.dir.filePath(onDisk), QSize(8, 8), Qt::green);
    p.table.PutLine(indexOfKey(u"Close"), closeLine(kNone, kNone, element));
    p.tick("BTNClose");
    click(p, 3);
    p.editorPath = QStringLiteral("/opt/other/editor"); // a changed setting counts at once
    pickFromMenu(p, 3, QStringLiteral("MenuItem3"));

    const QList<FakeDesktop::Call> started = p.desktop.callsOf(QStringLiteral("StartProgram"));
    QCOMPARE(started.size(), opened.isEmpty() ? 0 : 1);
    // The program comes first, then the picture's path as a single argument, even with the space
    // in "p 1.png".
    if (!opened.isEmpty())
        QCOMPARE(started[0].args, QStringList({"/opt/other/editor", QDir::toNativeSeparators(p.dir.filePath(opened))}));
    QCOMPARE(p.desktop.callsOf(QStringLiteral("Message")).size(), warns ? 1 : 0);
}

void TestPictureSlots::resetSlotThreeOfButton()
{
    Page p;
    writePng(p.dir.filePath("c.png"), QSize(8, 8), Qt::green);
    p.table.PutLine(indexOfKey(u"Close"), closeLine(Solid(255, 0, 0), kNone, Picture("c.png", 128)));
    p.tick("BTNClose");
    QVERIFY(!slotAt(p, 3)->picture().isNull());
    click(p, 3);

    pickFromMenu(p, 3, QStringLiteral("MenuItem4"));
    QVERIFY(!QFile::exists(p.dir.filePath("c.png")));
    QCOMPARE(info(p), QStringList({"нет графики.", "255", "StretchBoth", "0", "0", "0", "0"}));
    QVERIFY(slotAt(p, 3)->picture().isNull());
    QCOMPARE(p.page.state().slotElements[2], TElement());
    QCOMPARE(p.pixel("BTNClose"), qRgba(255, 0, 0, 255));
    // The reset reaches the stored line at once: slot 3's seven fields are back to kNone, while
    // slot 1's red fill, at field 12, is untouched and is still what the control draws.
    QCOMPARE(p.line("Close").split(u',').mid(26, 7).join(u','), kNone);
    QCOMPARE(p.line("Close").split(u',').mid(12, 7).join(u','), Solid(255, 0, 0));
}

void TestPictureSlots::resetKeepsPictureNamedElsewhere_data()
{
    QTest::addColumn<QString>("workSub");
    QTest::addColumn<QString>("file");        // as the element names it
    QTest::addColumn<QString>("onDisk");      // where it lies, relative to the test folder
    QTest::addColumn<QString>("slot2");       // the button's slot 2
    QTest::addColumn<QString>("minimize1");   // the minimize button's stored slot 1; empty: default
    QTest::addColumn<QStringList>("carried"); // pictures a loaded skin's carried lines name
    QTest::addColumn<bool>("kept");

    QTest::newRow("only-this-slot") << ""
                                    << "c.png"
                                    << "c.png" << kNone << "" << QStringList{} << false;
    QTest::newRow("same-object-other-slot") << ""
                                            << "c.png"
                                            << "c.png" << Picture("c.png") << "" << QStringList{} << true;
    // The other object's stored line counts too, and C.PNG is the same file as c.png because case
    // is ignored.
    QTest::newRow("other-object-stored") << ""
                                         << "c.png"
                                         << "c.png" << kNone << Picture("C.PNG") << QStringList{} << true;
    QTest::newRow("only-this-slot-other-case") << ""
                                               << "bar.png"
                                               << "Bar.PNG" << kNone << "" << QStringList{} << false;
    // With work/ as the work folder, ../c.png is the c.png one level up; it is not deleted, though
    // no other slot names it.
    QTest::newRow("outside-work-folder") << "work/"
                                         << "../c.png"
                                         << "c.png" << kNone << "" << QStringList{} << true;
    QTest::newRow("carried-line") << ""
                                  << "c.png"
                                  << "c.png" << kNone << "" << QStringList{"other.png", "C.png"} << true;
    QTest::newRow("carried-line-other-picture") << ""
                                                << "c.png"
                                                << "c.png" << kNone << "" << QStringList{"other.png"} << false;
    // An atlas is named by every fragment of it, each with its own rectangle.
    QTest::newRow("fragment-only-this-slot") << ""
                                             << "atlas.tga|0|0|4|4"
                                             << "atlas.tga" << kNone << "" << QStringList{} << false;
    // Only the part before the first bar names the file. Atlas.TGA|1|1|2|2 and atlas.tga|0|0|4|4
    // are different rectangles of one picture, so the one in slot 2 keeps the file when slot 3 is
    // reset.
    QTest::newRow("fragment-same-object-other-slot")
        << ""
        << "atlas.tga|0|0|4|4"
        << "atlas.tga" << Picture("Atlas.TGA|1|1|2|2") << "" << QStringList{} << true;
    QTest::newRow("fragment-other-object-stored")
        << ""
        << "atlas.tga|0|0|4|4"
        << "atlas.tga" << kNone << Picture("atlas.tga|4|0|4|4") << QStringList{} << true;
}

void TestPictureSlots::resetKeepsPictureNamedElsewhere()
{
    QFETCH(QString, workSub);
    QFETCH(QString, file);
    QFETCH(QString, onDisk);
    QFETCH(QString, slot2);
    QFETCH(QString, minimize1);
    QFETCH(QStringList, carried);
    QFETCH(bool, kept);

    Page p;
    p.workSub = workSub;
    p.carriedPictures = carried;
    QVERIFY(QDir(p.dir.path()).mkpath(QStringLiteral("work")));
    writePng(p.dir.filePath(onDisk), QSize(8, 8), Qt::green);
    // BTNMinimize is never selected, so its use of the picture can be found only in the table. An
    // empty value leaves the table's own line for it in place.
    if (!minimize1.isEmpty())
        p.table.PutLine(indexOfKey(u"Minimize"),
                        "$BTNMinimize:MButton,ID=minimize,sPush,CList/ShowHide,0,0,0,0,-----,0,0,Hide Window," +
                            minimize1 + u',' + kNone + u',' + kNone);
    p.table.PutLine(indexOfKey(u"Close"), closeLine(kNone, slot2, Picture(file)));
    p.tick("BTNClose");
    click(p, 3);
    pickFromMenu(p, 3, QStringLiteral("MenuItem4"));

    QCOMPARE(QFile::exists(p.dir.filePath(onDisk)), kept);
    QCOMPARE(p.page.state().slotElements[2], TElement()); // the element is reset all the same
    QCOMPARE(p.line("Close").split(u',').mid(26, 7).join(u','), kNone);
}

void TestPictureSlots::unmatchedElementKeepsGraphType()
{
    Page p;
    p.table.PutLine(indexOfKey(u"Close"),
                    closeLine(Picture("p.png"), "TileVert,none.png,0,0,0,0,255", Solid(0, 0, 255)));
    p.tick("BTNClose");
    // Pinning the text for slot 1 first is what shows that it is kept: slot 2 then changes the
    // method and the margins, yet the graph type reads the same.
    QCOMPARE(info(p).first(), QStringLiteral("изображение."));
    click(p, 2);
    QCOMPARE(info(p), QStringList({"изображение.", "255", "TileVert", "0", "0", "0", "0"}));
}

void TestPictureSlots::slotShowsPictureSwatchOrNothing_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QSize>("picture"); // 0 x 0: no picture
    QTest::addColumn<QRgb>("centre");   // the slot's painted centre

    QTest::newRow("picture-file") << Picture("wide.png") << QSize(100, 40) << qRgb(0, 0, 255);
    QTest::newRow("solid-colour") << Solid(255, 0, 0) << QSize(50, 50) << qRgb(255, 0, 0);
    // The file name in a Solid element is ignored: wide.png is blue, the swatch is green.
    QTest::newRow("solid-with-file-name") << "Solid,wide.png,0,0,255,0,255" << QSize(50, 50) << qRgb(0, 255, 0);
    QTest::newRow("missing-file") << Picture("gone.png") << QSize(0, 0) << QRgb(0);
    QTest::newRow("none") << kNone << QSize(0, 0) << QRgb(0);
    // A fragment shows its part of the atlas, cut at the atlas's edges.
    QTest::newRow("fragment") << "TileBoth,Atlas.TGA|10|5|30|20,1,1,1,1,255" << QSize(30, 20) << qRgb(0, 255, 0);
    // From (90, 30) only 10 x 10 of the asked 40 x 40 lie inside the 100 x 40 atlas, the corner
    // painted yellow.
    QTest::newRow("fragment-crossing-the-edges")
        << "StretchBoth,atlas.tga|90|30|40|40,0,0,0,0,255" << QSize(10, 10) << qRgb(255, 255, 0);
    QTest::newRow("built-in-picture") << "StretchBoth,back%.tga|0|0|10|10,0,0,0,0,255" << QSize(50, 50) << QRgb(0);
}

void TestPictureSlots::slotShowsPictureSwatchOrNothing()
{
    QFETCH(QString, element);
    QFETCH(QSize, picture);
    QFETCH(QRgb, centre);

    Page p;
    writePng(p.dir.filePath("wide.png"), QSize(100, 40), Qt::blue);
    QImage atlas(100, 40, QImage::Format_ARGB32);
    atlas.fill(Qt::red);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            if (x >= 90 && y >= 30)
                atlas.setPixel(x, y, qRgb(255, 255, 0));
            else if (QRect(10, 5, 30, 20).contains(x, y))
                atlas.setPixel(x, y, qRgb(0, 255, 0));
    QFile tga(p.dir.filePath("atlas.tga"));
    QVERIFY(tga.open(QIODevice::WriteOnly));
    tga.write(qltest::tgaBytes(atlas));
    tga.close();
    p.table.PutLine(indexOfKey(u"Close"), closeLine(element, kNone, kNone));
    p.tick("BTNClose");
    SlotPicture *slot = slotAt(p, 1);
    QCOMPARE(slot->picture().size(), picture);
    // A bar in the element marks a fragment, and a percent sign with it a picture built into
    // Miranda, for which the slot has a 50 x 50 picture whose colour is not checked.
    if (element.contains(u'|'))
        QCOMPARE(info(p).first(), element.contains(u'%') ? QStringLiteral("рисунок, встроенный в Miranda.")
                                                         : QStringLiteral("фрагмент рисунка."));
    // A centre of 0 means there is no colour to check. No expected colour can collide with it, as
    // qRgb() sets the alpha to 255.
    if (picture.isEmpty() || centre == 0)
        return;
    // Larger pictures are scaled down into the slot, keeping their proportions.
    const QImage shown = slot->grab().toImage();
    QCOMPARE(QColor(shown.pixel(25, 25)).rgb(), centre);
    if (picture.width() > 50) {
        // Halved to fit, 100 x 40 becomes 50 x 20 in the middle of the slot, about rows 15 to 34.
        // Row 5 is therefore outside the picture and row 20 inside, as far out as column 2.
        QVERIFY(QColor(shown.pixel(25, 5)).rgb() != centre);
        QCOMPARE(QColor(shown.pixel(2, 20)).rgb(), centre);
    }
}

void TestPictureSlots::droppedPictureOpensItsSlot_data()
{
    QTest::addColumn<bool>("object");       // the close button is the object being edited
    QTest::addColumn<int>("slot");          // dropped on
    QTest::addColumn<QStringList>("names"); // files made beside the work folder, dropped by local URLs
    QTest::addColumn<QString>("remote");    // or this URL
    QTest::addColumn<bool>("entered");
    QTest::addColumn<bool>("opens");
    QTest::newRow("picture-slot-1") << true << 1 << QStringList{"pic.png"} << "" << true << true;
    QTest::newRow("picture-slot-3") << true << 3 << QStringList{"Pic.PNG"} << "" << true << true;
    QTest::newRow("tga-picture") << true << 1 << QStringList{"atlas.Tga"} << "" << true << true;
    // The close button uses three slots, so slot 5 is disabled and the drag is not even accepted.
    QTest::newRow("slot-out-of-use") << true << 5 << QStringList{"pic.png"} << "" << false << false;
    // Slot 1 is enabled without an object, so the drag enters, but the drop asks for nothing.
    QTest::newRow("no-object") << false << 1 << QStringList{"pic.png"} << "" << true << false;
    QTest::newRow("two-pictures") << true << 1 << QStringList{"a.png", "b.png"} << "" << false << false;
    QTest::newRow("text-file") << true << 1 << QStringList{"notes.txt"} << "" << false << false;
    // The closing slash makes the test create a folder; its name alone would pass for a picture.
    QTest::newRow("folder") << true << 1 << QStringList{"pics.png/"} << "" << false << false;
    QTest::newRow("remote-url") << true << 1 << QStringList{} << "https://example.org/pic.png" << false << false;
}

void TestPictureSlots::droppedPictureOpensItsSlot()
{
    QFETCH(bool, object);
    QFETCH(int, slot);
    QFETCH(QStringList, names);
    QFETCH(QString, remote);
    QFETCH(bool, entered);
    QFETCH(bool, opens);

    Page p;
    p.workSub = QStringLiteral("work/");
    QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("work")));
    QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("from")));
    const QString from = p.dir.path() + QStringLiteral("/from/");
    writePng(p.dir.path() + QStringLiteral("/work/old.png"), QSize(8, 8), Qt::blue);
    p.table.PutLine(indexOfKey(u"Close"), closeLine(Picture("old.png"), kNone, kNone));
    if (object)
        p.tick("BTNClose");
    QList<QUrl> urls;
    for (const QString &name : names) {
        if (name.endsWith(u'/')) {
            QVERIFY(QDir(from).mkdir(name.chopped(1)));
            urls << QUrl::fromLocalFile(from + name.chopped(1));
            continue;
        }
        if (name.endsWith(u".txt")) {
            QFile text(from + name);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("no picture");
        } else {
            writePng(from + name, QSize(20, 10), Qt::green);
        }
        urls << QUrl::fromLocalFile(from + name);
    }
    if (!remote.isEmpty())
        urls << QUrl(remote);
    const QImage shown = slotAt(p, 1)->picture();
    // Taken after the test's own files are made and before the drop, over both the work folder and
    // the one the files come from.
    const auto before = droptest::folderSnapshot(p.dir.path());
    QSignalSpy opening(&p.page, &DesignPage::slotPictureDropped);
    QSignalSpy clicks(&p.page, &DesignPage::slotOpenRequested);

    const droptest::Dropped result = droptest::dropUrls(slotAt(p, slot), urls, QPoint(25, 25));
    QCOMPARE(result.entered, entered);
    QCOMPARE(opening.count(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(opening[0][0].toInt(), slot);
        QCOMPARE(opening[0][1].toString(), QFileInfo(from + names.first()).absoluteFilePath());
        // An accepted drop also selects its slot, without a separate select click, and goes out
        // through slotPictureDropped only, not as a slotOpenRequested.
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(boxLook(p, k), k == slot);
    }
    QCOMPARE(clicks.count(), 0);
    // The import is the graphic dialog's: the page itself writes nothing.
    QCOMPARE(droptest::folderSnapshot(p.dir.path()), before);
    QCOMPARE(slotAt(p, 1)->picture(), shown);
}

QTEST_MAIN(TestPictureSlots)
#include "test_pictureslots.moc"
