#include "designpagefixture.h"

#include "designer/designpage.h"
#include "designer/picturecontrol.h"
#include "model/catalogue.h"
#include "model/number.h"
#include "model/objecttable.h"
#include "platform/desktop/fakedesktop.h"

#include <QUndoStack>

#include <functional>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ql;
using namespace ql::testing;

class TestDesignPage : public QObject {
    Q_OBJECT
private slots:
    void mockupHoldsEveryObjectHiddenButTheWindow();
    void tickingCloseShowsAndLoadsIt();
    void buttonOverARowIsOnTop();
    void clearingCloseKeepsPlaceAndDropsPictures();
    void storeAtBuiltInPlace();
    void buttonLinePlacement_data();
    void buttonLinePlacement();
    void storeWritesOnlyWhatChanged_data();
    void storeWritesOnlyWhatChanged();
    void lowerCaseCodeOnSwitchKeepsSelector();
    void widthZeroBecomesOne();
    void positionBoxStoresOnMouseRelease();
    void dragMovesOnlyWithCtrl_data();
    void dragMovesOnlyWithCtrl();
    void selectingWindowShowsItsBoundsDisabled();
    void typedNameReachesLineOnSelection();
    void fieldsRefuseSeparators();
    void pointerStatesDrawSlotElements();
    void pressOnFixedObjectSelectsIt();
    void drawingErrorIsShown();
    void brokenLineStoresNothing();
    void unknownCommandsChangeNothing();
    void bandsOpenOneAtATime();
    void everyControlHasAnAccessibleName();
};

void TestDesignPage::mockupHoldsEveryObjectHiddenButTheWindow()
{
    Page p;
    const QObjectList stack = p.find(QStringLiteral("Panel2"))->children();
    for (int i = 0; i < ObjectCount; ++i) {
        const CatalogueEntry &e = catalogueAt(i);
        PictureControl *c = p.control(e.control.toString());
        QCOMPARE(c->geometry(), e.bounds);
        QCOMPARE(c->isVisible(), i == 0);
        QCOMPARE(c->toolTip(), e.tooltip.toString());
    }
    // Window parts, the list background, the rows, then the buttons, as the host draws them.
    const auto at = [&](const char *name) { return stack.indexOf(p.control(QString::fromLatin1(name))); };
    QVERIFY(stack.indexOf(p.find(QStringLiteral("Image5"))) < at("MainBG"));
    QVERIFY(at("ScrollBarBTNup") < at("BTNMainMenu"));
    QVERIFY(at("EventAreaImg") < at("BTNDBEditorMenu"));
    QVERIFY(at("CLBackground") < at("CloseGroup"));
    QVERIFY(at("CloseSubGroup") < at("BTNMainMenu"));
    QVERIFY(p.control(QStringLiteral("ScrollBarBTNup"))->stretch());
    QVERIFY(!p.control(QStringLiteral("ScrollBarBG"))->stretch());
}

// The host draws buttons above the list: one placed over a row, with its
// caption shown, is what the pointer meets at its centre.
void TestDesignPage::buttonOverARowIsOnTop()
{
    Page p;
    p.tick(QStringLiteral("OpenGroup"));
    p.tick(QStringLiteral("BTNClose"));
    p.selector()->setCurrentText(QStringLiteral("BTNClose"));
    PictureControl *row = p.control(QStringLiteral("OpenGroup"));
    p.typeInto(p.box("LeftPos"), QString::number(row->x() + 10));
    p.typeInto(p.box("TopPos"), QString::number(row->y()));
    PictureControl *close = p.control(QStringLiteral("BTNClose"));
    QVERIFY(row->geometry().contains(close->geometry().center()));
    QWidget *mockup = close->parentWidget();
    QCOMPARE(mockup->childAt(close->geometry().center()), close);
}

void TestDesignPage::tickingCloseShowsAndLoadsIt()
{
    Page p;
    p.tick(QStringLiteral("BTNClose"));

    PictureControl *close = p.control(QStringLiteral("BTNClose"));
    QVERIFY(close->isVisible());
    QCOMPARE(close->geometry(), QRect(224, 0, 25, 25));
    QCOMPARE(p.selectorItems(), QStringList({"MainBG", "BTNClose"}));
    QCOMPARE(p.selector()->currentText(), QStringLiteral("BTNClose"));
    QCOMPARE(p.find<QComboBox>(QStringLiteral("ObjectType"))->currentText(), QStringLiteral("Кнопка"));
    QCOMPARE(p.find<QComboBox>(QStringLiteral("ObjectCommand"))->currentText(), QStringLiteral("Выход"));
    QVERIFY(!p.find(QStringLiteral("ObjectType"))->isEnabled());
    QVERIFY(!p.find(QStringLiteral("ObjectCommand"))->isEnabled());
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("ObjectHint"))->text(), QStringLiteral("Close Miranda"));
    QVERIFY(p.find(QStringLiteral("ObjectHint"))->isEnabled());
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("ObjectName"))->text(), QStringLiteral("BTNClose"));
    QCOMPARE(p.boxes(), QRect(224, 0, 25, 25));
    QVERIFY(p.box("LeftPos")->isEnabled());
    QVERIFY(p.find(QStringLiteral("BindingSelector"))->isEnabled());
    QVERIFY(p.page.state().editorReady);
    QCOMPARE(p.page.state().loadedKey, QStringLiteral("Close"));
    QVERIFY(p.page.isIncluded(indexOfKey(u"Close")));
}

void TestDesignPage::clearingCloseKeepsPlaceAndDropsPictures()
{
    Page p;
    p.table.PutLine(indexOfKey(u"Close"), lineWith("Close", {{4, "10"},
                                                             {5, "20"},
                                                             {6, "35"},
                                                             {7, "45"},
                                                             {12, "Solid"},
                                                             {13, "none.png"},
                                                             {15, "255"},
                                                             {26, "TileHorz"},
                                                             {27, "a.png"}}));
    p.tick(QStringLiteral("BTNClose"));
    QCOMPARE(p.control(QStringLiteral("BTNClose"))->geometry(), QRect(10, 20, 25, 25));
    QVERIFY(!p.control(QStringLiteral("BTNClose"))->picture().isNull());

    p.tick(QStringLiteral("BTNClose"));
    QVERIFY(!p.control(QStringLiteral("BTNClose"))->isVisible());
    QCOMPARE(p.selectorItems(), QStringList({"MainBG"}));
    QCOMPARE(p.selector()->currentText(), QStringLiteral("MainBG"));
    QCOMPARE(p.line("Close"), "$BTNClose:MButton,ID=close,sPush,CLIST/HK/CloseMiranda,10,20,35,45,-----,0,0,"
                              "Close Miranda," +
                                  QStringList(3, kNone).join(u','));
    QVERIFY(!p.page.isIncluded(indexOfKey(u"Close")));

    p.tick(QStringLiteral("BTNClose"));
    QCOMPARE(p.control(QStringLiteral("BTNClose"))->geometry(), QRect(10, 20, 25, 25));
    QVERIFY(p.control(QStringLiteral("BTNClose"))->picture().isNull());
}

void TestDesignPage::storeAtBuiltInPlace()
{
    Page p;
    p.page.storeCurrentObject(); // nothing loaded yet: nothing written
    QCOMPARE(p.table.lines(), ObjectTable().lines());

    p.tick(QStringLiteral("BTNClose"));
    p.page.storeCurrentObject();
    QCOMPARE(p.line("Close"), "$BTNClose:MButton,ID=close,sPush,CLIST/HK/CloseMiranda,224,0,249,25,-----,0,0,"
                              "Close Miranda," +
                                  QStringList(3, kNone).join(u','));
}

void TestDesignPage::buttonLinePlacement_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("place"); // Left,Top,Right,Bottom,binding as in the line
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("service");
    QTest::addColumn<QString>("stored"); // untouched: as loaded, unless it holds no place yet

    QTest::newRow("left-top") << "Close"
                              << "10,20,35,45,-----" << QRect(10, 20, 25, 25) << 0 << false << "10,20,35,45,-----";
    QTest::newRow("right-top") << "Close"
                               << "-30,20,-5,45,R-R--" << QRect(220, 20, 25, 25) << 1 << false << "-30,20,-5,45,R-R--";
    QTest::newRow("lower-case-on-push") << "Close"
                                        << "-30,20,-5,45,r-r--" << QRect(220, 20, 25, 25) << 1 << false
                                        << "-30,20,-5,45,r-r--";
    QTest::newRow("service-flag") << "Close"
                                  << "10,20,35,45,----I" << QRect(10, 20, 25, 25) << 0 << true << "10,20,35,45,----I";
    QTest::newRow("four-letter-field") << "Close"
                                       << "10,20,35,45,----" << QRect(10, 20, 25, 25) << 0 << true
                                       << "10,20,35,45,----";
    QTest::newRow("centre") << "Close"
                            << "99,0,124,25,C-C--" << QRect(224, 0, 25, 25) << 4 << false << "99,0,124,25,C-C--";
    QTest::newRow("right-bottom") << "Close"
                                  << "-26,-25,-1,0,RBRB-" << QRect(224, 475, 25, 25) << 3 << false
                                  << "-26,-25,-1,0,RBRB-";
    QTest::newRow("right-edge-is-minus-zero")
        << "Close"
        << "0,0,25,25,R-R--" << QRect(250, 0, 25, 25) << 1 << false << "0,0,25,25,R-R--";
    QTest::newRow("beyond-right-edge") << "Close"
                                       << "5,0,30,25,R-R--" << QRect(255, 0, 35, 25) << 1 << false << "5,0,30,25,R-R--";
    QTest::newRow("alias-code") << "Close"
                                << "10,20,35,45,LTLT-" << QRect(10, 20, 25, 25) << 0 << false << "10,20,35,45,LTLT-";
    QTest::newRow("zeros-keep-built-in") << "Close"
                                         << "0,0,0,0,-----" << QRect(224, 0, 25, 25) << 0 << false
                                         << "224,0,249,25,-----";
    QTest::newRow("zero-size-keeps-size")
        << "Minimize"
        << "10,20,10,20,-----" << QRect(10, 20, 25, 25) << 0 << false << "10,20,10,20,-----";
    QTest::newRow("switch") << "Groups"
                            << "-30,20,-5,45,R-R--" << QRect(220, 20, 25, 25) << 1 << false << "-30,20,-5,45,R-R--";
}

void TestDesignPage::buttonLinePlacement()
{
    QFETCH(QString, key);
    QFETCH(QString, place);
    QFETCH(QRect, bounds);
    QFETCH(int, row);
    QFETCH(bool, service);
    QFETCH(QString, stored);

    Page p;
    const int index = indexOfKey(key);
    const int first = kindOf(index) == ObjectKind::DBC ? 6 : 4;
    QMap<int, QString> fields;
    const QStringList parts = place.split(u',');
    for (int i = 0; i < 5; ++i)
        fields[first + i] = parts[i];
    p.table.PutLine(index, lineWith(key, fields));

    const QString control = catalogueAt(index).control.toString();
    p.tick(control);
    QCOMPARE(p.control(control)->geometry(), bounds);
    QCOMPARE(p.boxes(), bounds);
    QCOMPARE(p.find<QComboBox>(QStringLiteral("BindingSelector"))->currentIndex(), row);
    QCOMPARE(p.find<QCheckBox>(QStringLiteral("MenuStyleCheckBox"))->isChecked(), service);

    p.page.storeCurrentObject();
    QCOMPARE(placeFields(p.line(key), first), stored);
}

// Every value of a loaded line that no control edits, and every value the
// controls show in another spelling, is stored as the line had it; an edit
// writes its own part only.
void TestDesignPage::storeWritesOnlyWhatChanged_data()
{
    using Edit = std::function<void(Page &)>;
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("line");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("stored");

    const QString none3 = QStringList(3, kNone).join(u',');
    const QString minimize = QStringLiteral("$BTNmin:MButton,ID=minimize,sPush,CList/ShowHide,-28,3,-5,17,R-R--,64,0,"
                                            "Minimize Miranda,");
    const QString states = QStringLiteral("StrechBoth,min.png,0,0,0,0,250,stretchboth,min-h.png,1,2,3,4,255,"
                                          "Solid,none.png,7,1,2,3,255");
    const QString mainMenu = QStringLiteral("$BTNmenu:MButton,ID=mainmenu,sPush,CList/ShowMainMenu,0,3,26,17,L-L--,0,0,"
                                            "Main Menu,") +
                             none3;
    const QString close = QStringLiteral("$BTNClose:MButton,ID=close,sPush,CLIST/HK/CloseMiranda,10,20,35,45,----,0,0,"
                                         "Close Miranda,") +
                          none3;
    const QString groups = QStringLiteral("$BTNgroups:MButton,ID=groupsonoff,sSwitch,CLISTMENUSGroup/UseGroupsHelper,"
                                          "CList/UseGroups,b1,54,3,79,17,l-l--,5,6,Groups On/Off,") +
                           QStringList(6, kNone).join(u',');
    const QString statusBar = QStringLiteral("$statusbar:Main,ID=StatusBar,Solid,none.png,4,10,20,30,255");
    const QString row = QStringLiteral("$opengroup:CL,ID=Row,StretchBoth,group-open.png,70000,2,2,2,150,") +
                        QStringList(2, kNone).join(u',');
    const Edit nothing = [](Page &) {};
    const auto typeName = [](const char *text) {
        return Edit(
            [text](Page &p) { p.typeInto(p.find<QLineEdit>(QStringLiteral("ObjectName")), QLatin1String(text)); });
    };
    const auto bindingKey = [](Qt::Key key) {
        return Edit([key](Page &p) {
            auto *binding = p.find<QComboBox>(QStringLiteral("BindingSelector"));
            binding->setFocus();
            QTest::keyClick(binding, key);
        });
    };

    QTest::newRow("button-untouched") << "Minimize" << minimize + states << nothing << minimize + states;
    QTest::newRow("button-name")
        << "Minimize" << minimize + states << typeName("BTNmini")
        << QString(minimize + states).replace(QStringLiteral("$BTNmin:"), QStringLiteral("$BTNmini:"));
    QTest::newRow("button-hint") << "Minimize" << minimize + states << Edit([](Page &p) {
        p.typeInto(p.find<QLineEdit>(QStringLiteral("ObjectHint")), QStringLiteral("Hide"));
    }) << QString(minimize + states).replace(QStringLiteral("Minimize Miranda"), QStringLiteral("Hide"));
    QTest::newRow("button-moved") << "Minimize" << minimize + states << Edit([](Page &p) {
        p.typeInto(p.box("LeftPos"), QStringLiteral("221"));
    }) << QString(minimize + states).replace(QStringLiteral("-28,3,-5,17"), QStringLiteral("-29,3,-6,17"));
    QTest::newRow("moved-onto-the-right-edge")
        << "Minimize" << minimize + states << Edit([](Page &p) { p.typeInto(p.box("LeftPos"), QStringLiteral("250")); })
        << QString(minimize + states).replace(QStringLiteral("-28,3,-5,17"), QStringLiteral("-0,3,23,17"));
    QTest::newRow("alias-anchor-moved") << "MainMenu" << mainMenu << Edit([](Page &p) {
        p.typeInto(p.box("LeftPos"), QStringLiteral("5"));
    }) << QString(mainMenu).replace(QStringLiteral("0,3,26,17"), QStringLiteral("5,3,31,17"));
    QTest::newRow("binding-changed") << "Minimize" << minimize + states << bindingKey(Qt::Key_Home)
                                     << QString(minimize + states)
                                            .replace(QStringLiteral("-28,3,-5,17,R-R--"),
                                                     QStringLiteral("222,3,245,17,-----"));
    QTest::newRow("four-letter-field-binding-changed")
        << "Close" << close << bindingKey(Qt::Key_Down)
        << QString(close).replace(QStringLiteral("10,20,35,45,----,"), QStringLiteral("-240,20,-215,45,R-R-,"));
    QTest::newRow("service-ticked") << "MainMenu" << mainMenu << Edit([](Page &p) {
        auto *service = p.find<QCheckBox>(QStringLiteral("MenuStyleCheckBox"));
        QTest::mouseClick(service, Qt::LeftButton, {}, QPoint(8, service->height() / 2));
    }) << QString(mainMenu).replace(QStringLiteral("L-L--"), QStringLiteral("L-L-I"));
    QTest::newRow("slot-reset-keeps-the-others-spelling")
        << "Minimize" << minimize + states << Edit([](Page &p) { p.page.resetSlot(2); })
        << QString(minimize + states).replace(QStringLiteral("stretchboth,min-h.png,1,2,3,4,255"), kNone);
    QTest::newRow("switch-lower-case-code-untouched") << "Groups" << groups << nothing << groups;
    QTest::newRow("panel-untouched") << "StatusBarPanel" << statusBar << nothing << statusBar;
    QTest::newRow("panel-name") << "StatusBarPanel" << statusBar << typeName("bar")
                                << QString(statusBar).replace(QStringLiteral("$statusbar:"), QStringLiteral("$bar:"));
    QTest::newRow("row-untouched") << "OpenGroup" << row << nothing << row;
}

void TestDesignPage::storeWritesOnlyWhatChanged()
{
    using Edit = std::function<void(Page &)>;
    QFETCH(QString, key);
    QFETCH(QString, line);
    QFETCH(Edit, edit);
    QFETCH(QString, stored);
    Page p;
    const int index = indexOfKey(key);
    p.table.PutLine(index, line);
    p.tick(catalogueAt(index).control.toString());
    edit(p);
    p.page.storeCurrentObject();
    QCOMPARE(p.line(key), stored);
    // Another object selected: stored once more, the same.
    p.selector()->setCurrentIndex(0);
    p.page.SelectCurrentObject();
    QCOMPARE(p.line(key), stored);
}

void TestDesignPage::lowerCaseCodeOnSwitchKeepsSelector()
{
    Page p;
    p.table.PutLine(indexOfKey(u"Close"), lineWith("Close", {{4, "99"}, {6, "124"}, {7, "25"}, {8, "C-C--"}}));
    p.table.PutLine(indexOfKey(u"Groups"),
                    lineWith("Groups", {{6, "-30"}, {7, "20"}, {8, "-5"}, {9, "45"}, {10, "r-r--"}}));
    p.tick(QStringLiteral("BTNClose"));
    QCOMPARE(p.find<QComboBox>(QStringLiteral("BindingSelector"))->currentIndex(), 4);

    p.tick(QStringLiteral("BTNGroups"));
    QCOMPARE(p.find<QComboBox>(QStringLiteral("BindingSelector"))->currentIndex(), 4);
    // Left and width are those the boxes held: the close button's.
    QCOMPARE(p.control(QStringLiteral("BTNGroups"))->geometry(), QRect(224, 20, 25, 25));
}

void TestDesignPage::widthZeroBecomesOne()
{
    Page p;
    p.tick(QStringLiteral("BTNClose"));
    p.typeInto(p.box("WidthSize"), QStringLiteral("0"));
    QCOMPARE(p.box("WidthSize")->value(), 1);
    QCOMPARE(p.control(QStringLiteral("BTNClose"))->width(), 1);

    p.typeInto(p.box("HeightSize"), QStringLiteral("40"));
    QCOMPARE(p.control(QStringLiteral("BTNClose"))->height(), 40);
}

void TestDesignPage::positionBoxStoresOnMouseRelease()
{
    Page p;
    p.tick(QStringLiteral("BTNClose"));
    p.typeInto(p.box("LeftPos"), QStringLiteral("100"));
    QCOMPARE(p.control(QStringLiteral("BTNClose"))->x(), 100);
    // Every edit reaches the line at once: it is a command of its own.
    QCOMPARE(placeFields(p.line("Close"), 4), QStringLiteral("100,0,125,25,-----"));
    QCOMPARE(p.document.undoStack()->undoText(), QStringLiteral("перемещение BTNClose"));

    QTest::mouseClick(p.box("LeftPos")->findChild<QLineEdit *>(), Qt::LeftButton);
    QCOMPARE(placeFields(p.line("Close"), 4), QStringLiteral("100,0,125,25,-----"));

    // Nothing is stored while a skin is being built.
    p.page.setBuilding(true);
    p.typeInto(p.box("TopPos"), QStringLiteral("7"));
    QTest::mouseClick(p.box("TopPos")->findChild<QLineEdit *>(), Qt::LeftButton);
    QCOMPARE(placeFields(p.line("Close"), 4), QStringLiteral("100,0,125,25,-----"));
    p.page.setBuilding(false);
}

void TestDesignPage::dragMovesOnlyWithCtrl_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("place");

    QTest::newRow("ctrl-left") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(10, 20);
    QTest::newRow("plain-left") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(0, 0);
    QTest::newRow("ctrl-right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(0, 0);
}

void TestDesignPage::dragMovesOnlyWithCtrl()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, place);

    Page p;
    p.tick(QStringLiteral("BTNMainMenu"));
    p.tick(QStringLiteral("BTNClose"));
    const QString lineBefore = p.line("MainMenu");
    PictureControl *menu = p.control(QStringLiteral("BTNMainMenu"));

    QTest::mousePress(menu, button, modifiers, QPoint(5, 5));
    QCOMPARE(p.selector()->currentText(), QStringLiteral("BTNMainMenu")); // a press selects
    // Positions are within the button: once it has followed the pointer, the
    // pointer is back at the pressed spot and the button stays.
    QTest::mouseEvent(QTest::MouseMove, menu, Qt::NoButton, modifiers, QPoint(15, 25));
    QTest::mouseEvent(QTest::MouseMove, menu, Qt::NoButton, modifiers, QPoint(5, 5));
    QTest::mouseRelease(menu, button, modifiers, QPoint(5, 5));

    QCOMPARE(menu->pos(), place);
    QCOMPARE(p.boxes(), QRect(place, QSize(25, 25)));
    QVERIFY(!p.page.state().dragging);
    // The drag's end puts the new place into the line.
    if (place == QPoint(0, 0))
        QCOMPARE(p.line("MainMenu"), lineBefore);
    QCOMPARE(placeFields(p.line("MainMenu"), 4),
             QStringLiteral("%1,%2,%3,%4,-----").arg(place.x()).arg(place.y()).arg(place.x() + 25).arg(place.y() + 25));
}

void TestDesignPage::selectingWindowShowsItsBoundsDisabled()
{
    Page p;
    p.tick(QStringLiteral("BTNClose"));
    QTest::keyClick(p.selector(), Qt::Key_Home);

    QCOMPARE(p.selector()->currentText(), QStringLiteral("MainBG"));
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("ObjectName"))->text(), QStringLiteral("window"));
    QCOMPARE(p.find<QComboBox>(QStringLiteral("ObjectType"))->currentIndex(), -1);
    QCOMPARE(p.find<QComboBox>(QStringLiteral("ObjectCommand"))->currentIndex(), -1);
    QVERIFY(p.find<QLineEdit>(QStringLiteral("ObjectHint"))->text().isEmpty());
    QVERIFY(!p.find(QStringLiteral("ObjectHint"))->isEnabled());
    QVERIFY(!p.find(QStringLiteral("ObjectHintLabel"))->isEnabled());
    QCOMPARE(p.boxes(), QRect(0, 0, 250, 500));
    for (const char *name : {"LeftPos", "TopPos", "WidthSize", "HeightSize"})
        QVERIFY(!p.box(name)->isEnabled());
    QVERIFY(!p.find(QStringLiteral("MenuStyleCheckBox"))->isEnabled());
    QCOMPARE(p.page.state().loadedKey, QStringLiteral("Window"));
}

void TestDesignPage::typedNameReachesLineOnSelection()
{
    Page p;
    p.tick(QStringLiteral("BTNClose"));
    p.typeInto(p.find<QLineEdit>(QStringLiteral("ObjectName")), QStringLiteral("MyClose"));
    p.typeInto(p.find<QLineEdit>(QStringLiteral("ObjectHint")), QStringLiteral("Bye now"));
    QVERIFY(p.line("Close").startsWith(u"$MyClose:"));

    QTest::keyClick(p.selector(), Qt::Key_Home);
    QVERIFY(p.line("Close").startsWith(u"$MyClose:MButton,ID=close,sPush,CLIST/HK/CloseMiranda,224,0,249,25,"
                                       u"-----,0,0,Bye now,"));
    QTest::keyClick(p.selector(), Qt::Key_End);
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("ObjectName"))->text(), QStringLiteral("MyClose"));
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("ObjectHint"))->text(), QStringLiteral("Bye now"));
}

void TestDesignPage::fieldsRefuseSeparators()
{
    Page p;
    p.tick(QStringLiteral("BTNClose"));
    auto *name = p.find<QLineEdit>(QStringLiteral("ObjectName"));
    auto *hint = p.find<QLineEdit>(QStringLiteral("ObjectHint"));
    p.typeInto(name, QStringLiteral("a,b:c"));
    QCOMPARE(name->text(), QStringLiteral("abc"));
    p.typeInto(hint, QStringLiteral("x,y:z"));
    QCOMPARE(hint->text(), QStringLiteral("xy:z"));

    QGuiApplication::clipboard()->setText(QStringLiteral("p,q:r"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(hint, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("abcpqr"));
    QCOMPARE(hint->text(), QStringLiteral("xy:zpq:r"));

    QTest::keyClick(p.selector(), Qt::Key_Home);
    QCOMPARE(p.line("Close").split(u',').size(), 33); // still every field in its place
    QVERIFY(p.line("Close").startsWith(u"$abcpqr:MButton,"));
}

void TestDesignPage::pointerStatesDrawSlotElements()
{
    Page p;
    p.table.PutLine(indexOfKey(u"Close"), "$BTNClose:MButton,ID=close,sPush,CLIST/HK/CloseMiranda,0,0,0,0,-----,0,0,"
                                          "Close Miranda," +
                                              Solid(255, 0, 0) + u',' + Solid(0, 255, 0) + u',' + Solid(0, 0, 255));
    p.tick(QStringLiteral("BTNClose"));
    PictureControl *close = p.control(QStringLiteral("BTNClose"));
    QCOMPARE(close->picture().size(), QSize(25, 25));
    QCOMPARE(p.pixel("BTNClose"), qRgba(255, 0, 0, 255));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), close->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(close, &enter);
    QCOMPARE(p.pixel("BTNClose"), qRgba(0, 255, 0, 255));
    QTest::mousePress(close, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.pixel("BTNClose"), qRgba(0, 0, 255, 255));
    QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.pixel("BTNClose"), qRgba(0, 255, 0, 255));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(close, &leave);
    QCOMPARE(p.pixel("BTNClose"), qRgba(255, 0, 0, 255));

    // Another object's control is never drawn into.
    p.tick(QStringLiteral("BTNMinimize"));
    QCoreApplication::sendEvent(close, &enter);
    QCOMPARE(p.pixel("BTNClose"), qRgba(255, 0, 0, 255));
}

void TestDesignPage::pressOnFixedObjectSelectsIt()
{
    Page p;
    p.tick(QStringLiteral("BTNClose"));
    p.typeInto(p.box("LeftPos"), QStringLiteral("150"));
    QTest::mousePress(p.control(QStringLiteral("MainBG")), Qt::RightButton, {}, QPoint(100, 300));

    QCOMPARE(p.selector()->currentText(), QStringLiteral("MainBG"));
    QCOMPARE(p.page.state().current, p.control(QStringLiteral("MainBG")));
    QCOMPARE(p.boxes(), QRect(0, 0, 250, 500));
    QCOMPARE(placeFields(p.line("Close"), 4), QStringLiteral("150,0,175,25,-----"));

    // A press on another button selects that one.
    QTest::mousePress(p.control(QStringLiteral("BTNClose")), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(p.control(QStringLiteral("BTNClose")), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(p.selector()->currentText(), QStringLiteral("BTNClose"));
    QCOMPARE(p.boxes(), QRect(150, 0, 25, 25));
}

void TestDesignPage::drawingErrorIsShown()
{
    Page p;
    QFile bad(p.dir.filePath(QStringLiteral("bad.png")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    p.table.PutLine(indexOfKey(u"FrameImg"), "$FrameImg:Main,ID=FrameCaption,StretchBoth,bad.png,0,0,0,0,255");
    QTest::mouseClick(p.find<QToolButton>(QStringLiteral("Band2")), Qt::LeftButton);
    p.tick(QStringLiteral("FrameImg"));

    const QList<FakeDesktop::Call> messages = p.desktop.callsOf(QStringLiteral("Message"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].args.value(2), QString::number(int(Desktop::Icon::Error)));
    QVERIFY(!messages[0].args.value(1).isEmpty());
    QVERIFY(p.page.state().editorReady);
}

void TestDesignPage::brokenLineStoresNothing()
{
    Page p;
    p.tick(QStringLiteral("BTNMainMenu"));
    p.page.storeCurrentObject();
    const QStringList before = p.table.lines();
    const QString broken = lineWith("Close", {{5, "x"}});
    p.table.PutLine(indexOfKey(u"Close"), broken);

    QVERIFY_THROWS_EXCEPTION(ConversionError, p.page.RunObjectCommand("GetClose " + broken));
    QVERIFY(!p.page.state().editorReady);
    // Neither the broken line nor the object edited before is written over.
    p.page.storeCurrentObject();
    QCOMPARE(p.line("Close"), broken);
    QCOMPARE(p.line("MainMenu"), before[indexOfKey(u"MainMenu")]);
}

void TestDesignPage::unknownCommandsChangeNothing()
{
    Page p;
    p.tick(QStringLiteral("BTNClose"));
    const QStringList before = p.table.lines();
    for (const char *command : {"GetClose", "Bogus x,y", "SetNothing", "getClose $x", ""})
        p.page.RunObjectCommand(QString::fromLatin1(command));
    QCOMPARE(p.table.lines(), before);
    QCOMPARE(p.page.state().loadedKey, QStringLiteral("Close"));
    QVERIFY(p.page.state().editorReady);
}

void TestDesignPage::bandsOpenOneAtATime()
{
    Page p;
    QSignalSpy passes(&p.page, &DesignPage::previewPassRun);
    auto *buttons = p.find(QStringLiteral("Band1Body"));
    auto *panels = p.find(QStringLiteral("Band2Body"));
    QVERIFY(buttons->isVisible());
    QVERIFY(!panels->isVisible());

    QTest::mouseClick(p.find<QToolButton>(QStringLiteral("Band2")), Qt::LeftButton);
    QVERIFY(!buttons->isVisible());
    QVERIFY(panels->isVisible());
    QVERIFY(!p.find(QStringLiteral("Band3Body"))->isVisible());

    p.tick(QStringLiteral("StatusBarPanel"));
    QCOMPARE(passes.size(), 1);
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("ObjectName"))->text(), QStringLiteral("StatusBarPanel"));
    QTest::mouseClick(p.find<QToolButton>(QStringLiteral("Band2")), Qt::LeftButton);
    QVERIFY(!panels->isVisible()); // a second click closes the open band
    p.find<QCheckBox>(QStringLiteral("CheckBox_BTNClose"))->click();
    QCOMPARE(passes.size(), 1); // buttons need no preview pass
}

void TestDesignPage::everyControlHasAnAccessibleName()
{
    Page p;
    for (QWidget *w : p.page.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        // What a screen reader hears: a label with text speaks its text.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(p.find(QStringLiteral("CheckBox_BTNClose"))->accessibleName(), QStringLiteral("Кнопка выключения"));
    QCOMPARE(p.find(QStringLiteral("BTNClose"))->accessibleName(), QStringLiteral("Кнопка закрытия миранды"));
    QCOMPARE(p.find(QStringLiteral("InfoButton3"))->accessibleName(), QStringLiteral("Справка: Тип объекта"));
    QCOMPARE(p.find(QStringLiteral("InfoOfBindingButton"))->accessibleName(), QStringLiteral("Справка: Привязка"));
    QCOMPARE(p.find(QStringLiteral("LeftPos"))->accessibleName(), QStringLiteral("Положение по X"));
    QCOMPARE(p.find(QStringLiteral("HeightSize"))->accessibleName(), QStringLiteral("Высота"));

    // The slots speak the states of the current object, and change with it.
    const auto slotNames = [&p] {
        QStringList names;
        for (int k = 1; k <= 6; ++k)
            names << p.find(QStringLiteral("Picture%1").arg(k))->accessibleName();
        return names;
    };
    const QString unused = QStringLiteral("Не используется");
    p.tick(QStringLiteral("BTNClose"));
    QCOMPARE(slotNames(), (QStringList{QStringLiteral("Обычное"), QStringLiteral("Наведение"),
                                       QStringLiteral("Нажатое"), unused, unused, unused}));
    p.tick(QStringLiteral("StatusBarPanel"));
    QCOMPARE(slotNames(), (QStringList{QStringLiteral("Обычное"), unused, unused, unused, unused, unused}));
}

QTEST_MAIN(TestDesignPage)
#include "test_designpage.moc"
