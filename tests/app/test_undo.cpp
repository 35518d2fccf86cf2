// Undo and redo through the real main window on a loaded skin with its
// pictures: each edit a user makes comes back exactly, the document, the
// object table, the work folder's bytes and what the pages show; and the
// closing question follows the undo stack.

#include "../graphic_dialog/dialogdriver.h"
#include "app/descriptionpage.h"
#include "app/mainwindow.h"
#include "app/previewpicturedialog.h"
#include "designer/designpage.h"
#include "designer/picturecontrol.h"
#include "designer/slotspanel.h"
#include "graphic_dialog/renamepicturedialog.h"
#include "mainwindowtest.h"
#include "platform/textfile.h"
#include "tests/shared/filetree.h"

#include "tests/shared/dropfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QUndoStack>
#include <QtTest>

#include <functional>

using namespace ql;
using namespace qltest;

namespace {

// A skin with a status bar and a close button whose three states each have
// a picture of their own.
const QStringList kSkin = {
    "[Skin_Description_Section]",
    "Name=My Skin",
    "Author=Anna",
    "Description=Light and small",
    "SkinFolder=MySkin",
    "",
    "[ModernSkin]",
    "$StatusBarPanel=sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
    "$BTNCloseNormal=sGlyph,Image,close.png,StretchBoth,1,1,1,1,255",
    "$BTNCloseFocused=sGlyph,Image,closef.png,TileHorz,0,0,0,0,255",
    "$BTNClosePressed=sGlyph,Image,closep.png,StretchBoth,0,0,0,0,255",
    "@0=s$StatusBarPanel:Main,ID=StatusBar",
    "@1=s$BTNCloseNormal:MButton,ID=close",
    "@2=s$BTNCloseFocused:MButton,ID=close,Hovered=1",
    "@3=s$BTNClosePressed:MButton,ID=close,Down=1",
    "#close=sPush,CList/HK/CloseMiranda,-26,3,-1,19,R-R--,0,0,Close Miranda",
    "",
    "[CLUI]",
    "TopClientMargin=b24",
    "LeftClientMargin=b7",
    "RightClientMargin=b5",
    "BottomClientMargin=b0",
};

// The text the closing question starts with. unsavedQuestions() matches it with startsWith(), so
// the wording after it may vary without breaking the count.
const QString kUnsavedQuestion = QStringLiteral("Изменения скина не сохранены");

// Turns a document state into lines of text so that a failed QCOMPARE shows the field that
// differs. It covers just the fields listed here, which is why compareShots() also compares the
// states themselves.
QString describe(const DocumentState &s)
{
    QStringList fields = {s.description.name,       s.description.subStyle,   s.description.author,
                          s.description.contact,    s.description.url,        s.description.description,
                          s.description.skinFolder, s.description.keptPreview};
    QString included;
    // One digit for each flag in order: on, off, on becomes "101".
    for (bool on : s.included)
        included += on ? u'1' : u'0';
    fields << included
           << QStringLiteral("%1,%2,%3,%4")
                  .arg(s.margins.top)
                  .arg(s.margins.left)
                  .arg(s.margins.right)
                  .arg(s.margins.bottom);
    return (fields + s.lines).join(u'\n');
}

// Everything an edit may change and an undo must give back.
struct Shot {
    DocumentState document;
    QStringList table; // the object table's lines
    Snapshot files;    // the work folder, byte for byte
    QStringList view;  // what the pages show

    // Compares member by member, so a member added later takes part here by itself. compareShots()
    // goes through the members by hand and needs a new check for it.
    bool operator==(const Shot &) const = default;
};

// A click on the box itself: a check box wider than its text takes no click
// in the blank beyond.
void clickCheckBox(QCheckBox *box)
{
    // Where the indicator sits depends on the style and on the size of the box. The option takes
    // both from the widget, and the style then answers with a rectangle in the widget's own
    // coordinates, which mouseClick() expects.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

} // namespace

// Drives the main window that MainWindowTest provides and compares shots of it before and after
// undo and redo. Qt Test calls init() and cleanup() around each data row, so rows share no window
// and no files. The _data functions run before init() has started the window for a row, so they
// store steps as functions taking the test object and must not touch m_form themselves. The steps
// run later, in the test functions.
class TestUndo : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyEditUndoesAndRedoes_data();
    void everyEditUndoesAndRedoes();
    void cancelledGraphicDialogLeavesNoTrace();
    void shortcutsReachTheWindowFromANumberBox_data();
    void shortcutsReachTheWindowFromANumberBox();
    void unsavedFollowsTheStack_data();
    void unsavedFollowsTheStack();

private:
    // Ends with a slash, so relative paths are appended directly.
    QString root() const { return m_dir->path() + u'/'; }
    // Asked from the window on each call. File names are appended to it directly, so it has to end
    // with a separator.
    QString workFolder() const { return m_form->state().workFolder; }
    // Dereferences without a check: usable once init() has loaded the skin.
    SkinDocument &document() const { return *m_form->state().document; }
    template <typename T> T *designChild(const char *name) const
    {
        auto *child = m_form->designPage()->findChild<T *>(QLatin1String(name));
        // A missing control ends the whole run, not just the current row, so callers may use the
        // result without a null check. A control renamed in the form shows up here.
        if (child == nullptr)
            qFatal("no %s on the design page", name);
        return child;
    }
    // Picks `control` in the object selector as a user would.
    void selectObject(const QString &control);
    // Opens the graphic dialog of the first slot with a click, `act` then
    // clicks through it.
    void openFirstSlot(std::function<void(GraphicDialog *)> act);
    // Reads the document, the folder on disk and the widgets anew on each call, so two shots can
    // be compared after any step.
    Shot shoot() const;
    QStringList view() const;
    void compareShots(const Shot &actual, const Shot &expected, const char *when);
    // How often closing asked about unsaved changes so far.
    int unsavedQuestions() const;
};

void TestUndo::init()
{
    // The order matters: the skin and its pictures must be on disk before designLoadedSkin() reads
    // them, and the window must be running before its clock can be set.
    makeProgramFolder();
    QVERIFY(QDir().mkpath(root() + QStringLiteral("skins/MySkin")));
    writeLines(root() + QStringLiteral("skins/My Skin.msf"), kSkin);
    // Each picture has its own colour, so the corner pixel that view() records tells which one a
    // slot shows. The picture outside the skin also differs in size, 30x20 against 25x25.
    savePng(root() + QStringLiteral("skins/MySkin/bar.png"), Qt::green);
    savePng(root() + QStringLiteral("skins/MySkin/close.png"), Qt::red, QSize(25, 25));
    savePng(root() + QStringLiteral("skins/MySkin/closef.png"), Qt::yellow, QSize(25, 25));
    savePng(root() + QStringLiteral("skins/MySkin/closep.png"), Qt::magenta, QSize(25, 25));
    QVERIFY(QDir().mkpath(root() + QStringLiteral("outside")));
    savePng(root() + QStringLiteral("outside/other.png"), Qt::blue, QSize(30, 20));
    QVERIFY(QDir().mkpath(root() + QStringLiteral("out")));
    startMainWindow();
    // A fixed time, so that whatever the window takes from its clock is the same on each run.
    m_form->setClock([] { return QDateTime(QDate(2009, 3, 5), QTime(7, 4, 9)); });
    designLoadedSkin(root() + QStringLiteral("skins/My Skin.msf"));
    // The rows that select, move or exclude BTNClose rely on the loaded skin having it switched
    // on.
    QVERIFY(designChild<QAbstractButton>("CheckBox_BTNClose")->isChecked());
    // A message during loading fails the row here, with its text, instead of confusing a later
    // check that expects none.
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
}

void TestUndo::cleanup()
{
    // Runs after a failed test function too, so the next row does not meet the window of this one.
    stopMainWindow();
}

void TestUndo::selectObject(const QString &control)
{
    auto *selector = designChild<QComboBox>("ObjectSelector");
    const int item = selector->findText(control);
    // A failing check returns from this helper alone, not from the test that called it. That is
    // why the tests look at currentTestFailed() after running a step.
    QVERIFY2(item >= 0, qPrintable(control));
    testing::chooseItem(selector, item);
    // Reads the choice back, since the window reacts to it and could have moved the selector
    // elsewhere.
    QCOMPARE(selector->currentText(), control);
}

void TestUndo::openFirstSlot(std::function<void(GraphicDialog *)> act)
{
    bool acted = false;
    // Set up before the click, because the dialog is expected to open and finish within
    // mouseClick(). `act` therefore has to end by closing the dialog, and `acted` may be captured
    // by reference.
    testing::whenModal<GraphicDialog>([&acted, act](GraphicDialog *dialog) {
        acted = true;
        act(dialog);
    });
    QTest::mouseClick(designChild<SlotPicture>("Picture1"), Qt::LeftButton);
    // Without this check a click that opened nothing would pass unnoticed, as none of the checks
    // inside `act` would have run.
    QVERIFY2(acted, "the slot opened no graphic dialog");
}

QStringList TestUndo::view() const
{
    QStringList shown;
    DesignPage *page = m_form->designPage();
    const auto *service = designChild<QCheckBox>("MenuStyleCheckBox");
    // isHidden() looks at the control's own flag, while isVisible() would also be false whenever
    // the design page is not in front. The description-field row takes its shots from the other
    // page and still has to see these controls.
    for (const PictureControl *control : page->findChildren<PictureControl *>())
        if (!control->isHidden()) {
            const QRect r = control->geometry();
            shown << QStringLiteral("%1 at %2,%3 %4x%5")
                         .arg(control->objectName())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height());
        }
    // MenuStyleCheckBox is left out here and gets its own line below, where a disabled state is
    // written as "-" instead of its stale tick.
    for (const QCheckBox *box : page->findChildren<QCheckBox *>())
        if (box != service)
            shown << QStringLiteral("%1 %2").arg(box->objectName(),
                                                 box->isChecked() ? QLatin1String("on") : QLatin1String("off"));
    // A disabled binding belongs to no object: what it last showed does not count.
    for (const char *name : {"ObjectSelector", "BindingSelector"}) {
        const auto *list = designChild<QComboBox>(name);
        shown << QStringLiteral("%1 = %2").arg(QLatin1String(name), list->isEnabled() ? list->currentText() : "-");
    }
    shown << QStringLiteral("service %1").arg(!service->isEnabled() ? "-" : service->isChecked() ? "on" : "off");
    for (const char *name : {"ObjectName", "ObjectHint"})
        shown << QStringLiteral("%1 = %2").arg(QLatin1String(name), designChild<QLineEdit>(name)->text());
    for (const char *name : {"LeftPos", "TopPos", "WidthSize", "HeightSize", "TopFreeSpace", "LeftFreeSpace",
                             "RightFreeSpace", "BottomFreeSpace"})
        shown << QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(designChild<QSpinBox>(name)->value());
    for (int slot = 1; slot <= 3; ++slot) {
        // The size and the corner pixel stand for the picture: a 30x20 one with an opaque blue
        // corner on slot 1 gives "Picture1 30x20 ff0000ff". A null picture has no pixel to read,
        // so it gives "0x0 -".
        const QImage picture = designChild<SlotPicture>(qPrintable(QStringLiteral("Picture%1").arg(slot)))->picture();
        shown << QStringLiteral("Picture%1 %2x%3 %4")
                     .arg(slot)
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(picture.isNull() ? QStringLiteral("-") : QString::number(picture.pixel(0, 0), 16));
    }
    // Read even while the design page is in front, so an undo that changes the document but
    // forgets this page is noticed.
    DescriptionPage *description = m_form->descriptionPage();
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "SkinFolderPach"})
        shown << QStringLiteral("%1 = %2").arg(QLatin1String(name),
                                               description->findChild<QLineEdit *>(QLatin1String(name))->text());
    shown << QStringLiteral("Memo1 = ") + description->findChild<QPlainTextEdit *>("Memo1")->toPlainText();
    return shown;
}

Shot TestUndo::shoot() const
{
    // The values follow the order of the members in Shot.
    return {document().state(), document().table().lines(), snapshot(workFolder(), true), view()};
}

void TestUndo::compareShots(const Shot &actual, const Shot &expected, const char *when)
{
    // The same lines below serve several calls in one test, so a failure's line number does not
    // tell which call it was. The printed word does.
    qInfo("%s", when);
    // The text comes first for its readable difference. The comparison after it catches what
    // describe() leaves out.
    QCOMPARE(describe(actual.document), describe(expected.document));
    QVERIFY(actual.document == expected.document);
    QCOMPARE(actual.table, expected.table);
    // Goes from the expected files to the actual ones: "created" lists files that are there but
    // should not be, "deleted" those that should have come back and did not.
    const Changes files = compare(expected.files, actual.files);
    QCOMPARE(files.created, QStringList());
    QCOMPARE(files.changed, QStringList());
    QCOMPARE(files.deleted, QStringList());
    QCOMPARE(actual.view, expected.view);
}

int TestUndo::unsavedQuestions() const
{
    int asked = 0;
    // value(1) gives an empty value when a call has no second argument, so such a call counts as
    // 0. Other questions asked the same way are passed over by their text.
    for (const auto &call : m_desktop.callsOf(QStringLiteral("AskWithButtons")))
        asked += call.args.value(1).startsWith(kUnsavedQuestion) ? 1 : 0;
    return asked;
}

void TestUndo::everyEditUndoesAndRedoes_data()
{
    using Step = std::function<void(TestUndo *)>;
    QTest::addColumn<Step>("prepare"); // before the edit, no edit itself
    QTest::addColumn<Step>("edit");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("created"); // in the work folder by the edit
    QTest::addColumn<QStringList>("deleted");
    using T = TestUndo;
    const Step onClose = [](T *t) { t->selectObject(QStringLiteral("BTNClose")); };
    // The step keeps the bare `box` pointer until the row runs, so only string literals may be
    // passed. The text is copied.
    const auto typeInto = [](const char *box, const QString &text) {
        return Step([box, text](T *t) { testing::typeInto(t->designChild<QSpinBox>(box), text); });
    };

    // Starts from the first object of the selector. The selection is part of the shot, so undo has
    // to bring it back along with the check box.
    QTest::newRow("include") << Step([](T *t) {
        t->selectObject(t->designChild<QComboBox>("ObjectSelector")->itemText(0));
    }) << Step([](T *t) { clickCheckBox(t->designChild<QCheckBox>("CheckBox_BTNMainMenu")); })
                             << "включение BTNMainMenu" << QStringList() << QStringList();
    QTest::newRow("exclude") << onClose
                             << Step([](T *t) { clickCheckBox(t->designChild<QCheckBox>("CheckBox_BTNClose")); })
                             << "исключение BTNClose" << QStringList() << QStringList();
    QTest::newRow("drag-move") << onClose << Step([](T *t) {
        auto *button = t->designChild<PictureControl>("BTNClose");
        const QPoint from = button->pos();
        // The positions are relative to the button. Pressing at (5,5) and moving to (2,15) shifts
        // it by (-3,+10).
        QTest::mousePress(button, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        // QTest::mouseMove() takes no modifiers, so the general call is used to keep Ctrl held
        // during the move.
        QTest::mouseEvent(QTest::MouseMove, button, Qt::NoButton, Qt::ControlModifier, QPoint(2, 15));
        // The button has moved under the pointer: from (x,y) to (x-3,y+10). The point (5,5) inside
        // it is now (x+2,y+15) in the parent, just where the move event was, so the release adds
        // no further shift.
        QTest::mouseRelease(button, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(button->pos(), from + QPoint(-3, 10));
    }) << "перемещение BTNClose"
                               << QStringList() << QStringList();
    // Typing a position must give the same command name as dragging, and a single command even
    // though the text has three digits.
    QTest::newRow("typed-move") << onClose << typeInto("LeftPos", QStringLiteral("100")) << "перемещение BTNClose"
                                << QStringList() << QStringList();
    QTest::newRow("typed-resize") << onClose << typeInto("WidthSize", QStringLiteral("40"))
                                  << "изменение размера BTNClose" << QStringList() << QStringList();
    QTest::newRow("binding") << onClose << Step([](T *t) {
        // One key press is one choice.
        auto *binding = t->designChild<QComboBox>("BindingSelector");
        const int was = binding->currentIndex();
        // Steps down unless the last entry is current, then up: with three entries and index 2, 2
        // + 1 < 3 is false and Up is pressed. The index thus changes in a list of two or more
        // entries.
        QTest::keyClick(binding, was + 1 < binding->count() ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(binding->currentIndex() != was);
    }) << "привязка BTNClose" << QStringList()
                             << QStringList();
    // The check box is another way to set the binding, so its command carries the same name as in
    // the row above.
    QTest::newRow("service-binding") << onClose << Step([](T *t) {
        clickCheckBox(t->designChild<QCheckBox>("MenuStyleCheckBox"));
    }) << "привязка BTNClose" << QStringList()
                                     << QStringList();
    // The skin sets the top margin to 24. Typing that same value would leave both shots equal and
    // fail the test, so the row needs another number.
    QTest::newRow("margin") << onClose << typeInto("TopFreeSpace", QStringLiteral("30")) << "изменение отступов"
                            << QStringList() << QStringList();
    QTest::newRow("description-field") << Step([](T *t) {
        // Leaving the design page belongs to `prepare`, so the first shot is already taken on the
        // page where the edit happens.
        t->click("ReturnButton");
        QCOMPARE(t->m_form->activePageName(), QStringLiteral("InfoPage"));
    }) << Step([](T *t) {
        auto *author = t->m_form->descriptionPage()->findChild<QLineEdit *>("Edit3");
        author->setFocus();
        QTest::keyClick(author, Qt::Key_End);
        // Four key presses, yet the test allows just one new command, so typing on in one field
        // has to merge into a single undo step.
        QTest::keyClicks(author, QStringLiteral(" Lee"));
    }) << "правка поля «Автор»" << QStringList()
                                       << QStringList();
    QTest::newRow("object-name") << onClose << Step([](T *t) {
        auto *name = t->designChild<QLineEdit>("ObjectName");
        name->setFocus();
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, QStringLiteral("X2"));
    }) << "имя BTNClose" << QStringList()
                                 << QStringList();
    // Two parameters change in one visit to the dialog, and confirming it must give one command
    // for both. No file is touched, so both lists are empty.
    QTest::newRow("graphic-parameters") << onClose << Step([](T *t) {
        t->openFirstSlot([](GraphicDialog *dialog) {
            testing::chooseItem(dialog->findChild<QComboBox *>("StretchMethod"), 3);
            testing::typeInto(dialog->findChild<QSpinBox *>("Alpha"), QStringLiteral("128"));
            clickIn(dialog, "sButton1");
        });
    }) << "графические параметры BTNClose"
                                        << QStringList() << QStringList();
    // In this skin only the normal state of the close button uses close.png. The import is
    // therefore expected to take that file out of the work folder, and undo has to put it back
    // with the same bytes.
    QTest::newRow("picture-imported") << onClose << Step([](T *t) {
        t->m_form->state().settings.showPropertiesDialog = false;
        t->openFirstSlot([t](GraphicDialog *dialog) {
            // The answer for the file dialog must be in place before the click that asks for a
            // file.
            t->m_desktop.fileAnswers = {t->root() + QStringLiteral("outside/other.png")};
            clickIn(dialog, "ChangeAllButton");
            clickIn(dialog, "sButton1");
        });
    }) << "графические параметры BTNClose"
                                      << QStringList{"other.png"} << QStringList{"close.png"};
    QTest::newRow("picture-imported-and-renamed") << onClose << Step([](T *t) {
        t->m_form->state().settings.showPropertiesDialog = true;
        t->openFirstSlot([t](GraphicDialog *dialog) {
            // Set up before ChangeAllButton is clicked, because the rename dialog opens during
            // that click. The name is given without an extension, and the file is expected as
            // mine.png.
            testing::whenModal<RenamePictureDialog>([](RenamePictureDialog *rename) {
                rename->findChild<QLineEdit *>(QStringLiteral("NewElementNameEdit"))->setText(QStringLiteral("mine"));
                clickIn(rename, "OkButton");
            });
            t->m_desktop.fileAnswers = {t->root() + QStringLiteral("outside/other.png")};
            clickIn(dialog, "ChangeAllButton");
            clickIn(dialog, "sButton1");
        });
    }) << "графические параметры BTNClose" << QStringList{"mine.png"}
                                                  << QStringList{"close.png"};
    // A file dragged from the file manager onto the slot, in the real window.
    QTest::newRow("picture-dropped-on-the-slot") << onClose << Step([](T *t) {
        t->m_form->state().settings.showPropertiesDialog = false;
        bool shown = false;
        testing::whenModal<GraphicDialog>([&shown](GraphicDialog *dialog) {
            shown = true;
            // The dialog takes the drop once its own loop runs; which of two
            // due timers runs first differs between systems.
            if (!QTest::qWaitFor([dialog] { return dialog->element().FileName == u"other.png"; }, 5000))
                qWarning("the dialog has not taken the dropped picture");
            clickIn(dialog, "sButton1");
        });
        const droptest::Dropped drop =
            droptest::dropUrls(t->designChild<SlotPicture>("Picture1"),
                               droptest::localUrls({t->root() + QStringLiteral("outside/other.png")}));
        QVERIFY(drop.entered && drop.dropped);
        // The drop ended before the dialog opened: the dragging program waits for nothing.
        QVERIFY(!shown);
        // The dialog opens and runs while this waits, so the slot can be checked afterwards. The
        // wait also keeps `shown` alive for the handler, which holds it by reference.
        QTRY_VERIFY(shown);
        QCOMPARE(t->m_form->designPage()->state().slotElements[0].FileName, QStringLiteral("other.png"));
    }) << "графические параметры BTNClose" << QStringList{"other.png"}
                                                 << QStringList{"close.png"};
    QTest::newRow("slot-reset") << onClose << Step([](T *t) {
        // The press alone opens the menu, and it does not block: the next lines find it visible
        // and go on to click in it.
        QTest::mousePress(t->designChild<SlotPicture>("Picture1"), Qt::RightButton);
        auto *menu = t->designChild<QMenu>("PopupMenu1");
        QVERIFY(menu->isVisible());
        QAction *reset = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == u"Сброс")
                reset = action;
        QVERIFY(reset);
        // Clicks the entry's rectangle inside the popup, so the menu itself is exercised and not
        // just the action behind it.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(reset).center());
    }) << "сброс рисунка BTNClose"
                                << QStringList() << QStringList{"close.png"};
}

void TestUndo::everyEditUndoesAndRedoes()
{
    using Step = std::function<void(TestUndo *)>;
    QFETCH(Step, prepare);
    QFETCH(Step, edit);
    QFETCH(QString, command);
    QFETCH(QStringList, created);
    QFETCH(QStringList, deleted);

    // Runs before the command count and the first shot are taken, so selecting an object or
    // changing the page is not counted as part of the edit.
    prepare(this);
    if (QTest::currentTestFailed())
        return;
    const int commands = document().undoStack()->count();
    const Shot before = shoot();
    edit(this);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    const Shot after = shoot();
    // An edit that did nothing would let all the undo checks below pass, so the shot must differ.
    // The document must differ as well, not just what the pages show.
    QVERIFY(!(after == before));
    QVERIFY(!(after.document == before.document));
    const Changes files = compare(before.files, after.files);
    QCOMPARE(files.created, created);
    // Pictures come and go as whole files. No edit in the table may rewrite one in place.
    QCOMPARE(files.changed, QStringList());
    QCOMPARE(files.deleted, deleted);
    // The edit is one command, named for what the user did.
    QCOMPARE(document().undoStack()->count(), commands + 1);
    auto *undo = m_form->findChild<QAbstractButton *>("UndoButton");
    auto *redo = m_form->findChild<QAbstractButton *>("RedoButton");
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->toolTip(), QStringLiteral("Отменить: ") + command);

    click("UndoButton");
    compareShots(shoot(), before, "undone");
    if (QTest::currentTestFailed())
        return;
    // After the undo the same command is offered on the other button, under the same name.
    QCOMPARE(redo->toolTip(), QStringLiteral("Повторить: ") + command);
    QVERIFY(redo->isEnabled());

    click("RedoButton");
    compareShots(shoot(), after, "redone");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(undo->toolTip(), QStringLiteral("Отменить: ") + command);

    // And back once more: what was kept aside for the first undo still serves.
    click("UndoButton");
    compareShots(shoot(), before, "undone again");
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
}

// "Отмена" after an import: the element, the table and the work folder are
// as the dialog found them, and no command was made.
void TestUndo::shortcutsReachTheWindowFromANumberBox_data()
{
    QTest::addColumn<QKeySequence>("undo");
    QTest::addColumn<QKeySequence>("redo");
    // Both rows undo with Ctrl+Z and differ in the key for redo.
    QTest::newRow("ctrl+shift+z") << QKeySequence(Qt::CTRL | Qt::Key_Z)
                                  << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("ctrl+y") << QKeySequence(Qt::CTRL | Qt::Key_Z) << QKeySequence(Qt::CTRL | Qt::Key_Y);
}

// The keys undo the window's edits also while a number box has the focus;
// a text field keeps them for its own typing.
void TestUndo::shortcutsReachTheWindowFromANumberBox()
{
    QFETCH(QKeySequence, undo);
    QFETCH(QKeySequence, redo);
    m_form->activateWindow();
    // Key shortcuts work only in the active window, and activation may take a while to arrive from
    // the window system.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto *top = designChild<QSpinBox>("TopFreeSpace");
    const int before = top->value();
    top->setFocus();
    QTest::keyClick(top, Qt::Key_Up);
    // The box and the document are both checked, as one could follow the key without the other:
    // from 24, both must read 25.
    QCOMPARE(top->value(), before + 1);
    QCOMPARE(document().margins().top, before + 1);

    // Sent to whatever has the focus now, as a real key press would be, since an edit or undo
    // might have moved it away from the box.
    QTest::keySequence(QApplication::focusWidget(), undo);
    QCOMPARE(document().margins().top, before);
    QCOMPARE(top->value(), before);
    QTest::keySequence(QApplication::focusWidget(), redo);
    QCOMPARE(document().margins().top, before + 1);
    QCOMPARE(top->value(), before + 1);

    // In the object's name field Ctrl+Z is the field's own.
    auto *name = designChild<QLineEdit>("ObjectName");
    name->setFocus();
    // index() and not count(): an undone command stays on the stack for redo, so count() would be
    // the same whether or not the window had taken the key.
    const int commands = document().undoStack()->index();
    QTest::keyClick(name, Qt::Key_X);
    QCOMPARE(document().undoStack()->index(), commands + 1);
    QTest::keySequence(name, undo);
    // Had the window taken Ctrl+Z, the index would be back at `commands`.
    QCOMPARE(document().undoStack()->index(), commands + 1);
}

void TestUndo::cancelledGraphicDialogLeavesNoTrace()
{
    selectObject(QStringLiteral("BTNClose"));
    m_form->state().settings.showPropertiesDialog = false;
    const int commands = document().undoStack()->count();
    const Shot before = shoot();
    // A copy made before the dialog opens, to compare with the slot after the cancel.
    const TElement element = m_form->designPage()->state().slotElements[0];
    // Noted inside the dialog and checked after it. A failing check within the handler would
    // return before CancelButton is clicked and leave the dialog open.
    bool imported = false;
    openFirstSlot([&](GraphicDialog *dialog) {
        m_desktop.fileAnswers = {root() + QStringLiteral("outside/other.png")};
        clickIn(dialog, "ChangeAllButton");
        // The dialog did take it: the picture is in the work folder until the cancel.
        imported = QFileInfo::exists(workFolder() + QStringLiteral("other.png")) &&
                   !QFileInfo::exists(workFolder() + QStringLiteral("close.png"));
        clickIn(dialog, "CancelButton");
    });
    QVERIFY(imported);
    QVERIFY(!m_form->graphicDialog()->isVisible());
    compareShots(shoot(), before, "cancelled");
    QVERIFY(m_form->designPage()->state().slotElements[0] == element);
    // count() would also reveal a command that was made and then undone, since that one would
    // remain for redo.
    QCOMPARE(document().undoStack()->count(), commands);
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
}

void TestUndo::unsavedFollowsTheStack_data()
{
    using Step = std::function<void(TestUndo *)>;
    QTest::addColumn<Step>("run");
    QTest::addColumn<bool>("asked");
    using T = TestUndo;
    // The helpers are captured by copy in the rows below, because these locals are gone by the
    // time a row runs.
    const auto move = [](T *t) {
        t->selectObject(QStringLiteral("BTNClose"));
        testing::typeInto(t->designChild<QSpinBox>("LeftPos"), QStringLiteral("100"));
    };
    // `preview` answers the question about a preview picture: Dismissed finishes the save without
    // one, First leads to the preview dialog.
    const auto save = [](T *t, Desktop::Answer preview) {
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("My Skin"), preview);
        QVERIFY(QFileInfo::exists(t->root() + QStringLiteral("out/My Skin.msf")));
    };
    // A save leaves the window on another page, so the rows that undo after it return to the
    // design page first.
    const auto backToDesign = [](T *t) {
        t->click("ReturnButton");
        QCOMPARE(t->m_form->activePageName(), QStringLiteral("DevPage"));
    };

    QTest::newRow("loaded") << Step([](T *) {}) << false;
    QTest::newRow("edited") << Step(move) << true;
    QTest::newRow("edited-then-undone") << Step([move](T *t) {
        move(t);
        t->click("UndoButton");
    }) << false;
    QTest::newRow("edited-undone-redone") << Step([move](T *t) {
        move(t);
        t->click("UndoButton");
        t->click("RedoButton");
    }) << true;
    QTest::newRow("saved") << Step([move, save](T *t) {
        move(t);
        save(t, Desktop::Answer::Dismissed);
    }) << false;
    // The save moves the point that counts as unchanged. The move makes the stack index 1 and the
    // save marks it; undo goes to 0, which no longer matches the saved skin, so the window asks.
    QTest::newRow("saved-then-undone-past-the-save") << Step([move, save, backToDesign](T *t) {
        move(t);
        save(t, Desktop::Answer::Dismissed);
        backToDesign(t);
        t->click("UndoButton");
    }) << true;
    // Here redo brings the index from 0 back to 1, the saved point, and there is nothing to ask.
    QTest::newRow("saved-undone-redone-to-the-save") << Step([move, save, backToDesign](T *t) {
        move(t);
        save(t, Desktop::Answer::Dismissed);
        backToDesign(t);
        t->click("UndoButton");
        t->click("RedoButton");
    }) << false;
    // The snapshot adds a file to the work folder after the save, but the window made it itself
    // and must not ask. A file added from outside, as in picture-added-on-disk, does count as a
    // change.
    QTest::newRow("saved-then-mockup-snapshot") << Step([move, save](T *t) {
        move(t);
        const Snapshot files = snapshot(t->workFolder(), true);
        save(t, Desktop::Answer::First);
        PreviewPictureDialog *dialog = t->m_form->previewDialog();
        QVERIFY(dialog->isVisible());
        clickIn(dialog, "MockupSnapshotButton");
        // The snapshot is a new picture of the work folder.
        QCOMPARE(compare(files, snapshot(t->workFolder(), true)).created.size(), 1);
    }) << false;
    // Files changed behind the window's back make no command, so the stack alone cannot answer
    // whether anything is unsaved. These rows require the folder to be looked at as well.
    QTest::newRow("picture-changed-on-disk")
        << Step([](T *t) { savePng(t->workFolder() + QStringLiteral("bar.png"), Qt::blue, QSize(12, 6)); }) << true;
    QTest::newRow("picture-added-on-disk")
        << Step([](T *t) { savePng(t->workFolder() + QStringLiteral("new.png"), Qt::blue); }) << true;
    QTest::newRow("saved-then-picture-changed-on-disk") << Step([move, save](T *t) {
        move(t);
        save(t, Desktop::Answer::Dismissed);
        savePng(t->workFolder() + QStringLiteral("bar.png"), Qt::blue, QSize(12, 6));
    }) << true;
}

void TestUndo::unsavedFollowsTheStack()
{
    using Step = std::function<void(TestUndo *)>;
    QFETCH(Step, run);
    QFETCH(bool, asked);

    run(this);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    // Questions are counted from here, so one asked during `run` would not be taken for the
    // closing one.
    const int before = unsavedQuestions();
    // Asked, the author stays: the window must then stay open.
    m_desktop.askAnswers = {Desktop::Answer::Second};
    const bool closed = m_form->close();
    // The number of questions is checked apart from the result, so a window that stays open
    // without asking, or asks twice, fails too.
    QCOMPARE(unsavedQuestions() - before, asked ? 1 : 0);
    QCOMPARE(closed, !asked);
}

int main(int argc, char **argv)
{
    // Written out because QTEST_MAIN would create an application object of Qt's own class instead
    // of this one. It has to exist before the test starts a window.
    QuiverleafApplication app(argc, argv);
    TestUndo test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_undo.moc"
