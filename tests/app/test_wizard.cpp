/*
 * Drives the skin wizard's main window by clicking its named buttons, then checks the page
 * reached, the widgets shown, the files written and the questions asked. Qt Test calls init and
 * cleanup around every test function and every data row, so no case may build on pages reached by
 * an earlier one. The desktop is a fake: answers to questions and file dialogs are queued in
 * m_desktop before the click that needs them, and its recorded calls are read afterwards. Messages
 * put before the user are read from m_shown, where an empty list means that nothing was complained
 * about. Tests about saving share designUpToSavePage, which leaves the window on the save page
 * with one object and one picture.
 */
#include "app/descriptionpage.h"
#include "app/errorhandler.h"
#include "app/loadprogressdialog.h"
#include "app/mainwindow.h"
#include "app/previewpicturedialog.h"
#include "app/savepage.h"
#include "designer/designpage.h"
#include "designer/picturecontrol.h"
#include "mainwindowtest.h"
#include "platform/desktop/fakedesktop.h"
#include "platform/textfile.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace ql;

namespace {

// Widgets whose visibility depends on the page. pageStates checks each name here against the row's
// shown list, so a widget that comes and goes with the pages is only covered once it is listed
// here.
const QStringList kSwitchable = {"SaveSkinName", "sLabel13",     "LoadSkinButton", "CreateSkinButton",
                                 "SaveButton",   "ReturnButton", "NextButton"};

} // namespace

// The tests are private slots because Qt Test finds them through the meta-object; the helpers
// below them are plain private members and so are not run as tests. QObject has to stay the first
// base for moc, and Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestWizard : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsOnWelcomePage();
    // Qt Test pairs a function with its rows by name: pageStates runs once for each row added by
    // pageStates_data. Renaming one without the other breaks the pairing.
    void pageStates_data();
    void pageStates();
    void createThenWalkThePages();
    void refusedFolderNameStaysOnDescriptionPage();
    void descriptionLinesTheHostWouldMisread_data();
    void descriptionLinesTheHostWouldMisread();
    void skinInformation_data();
    void skinInformation();
    void workFolderButtons();
    void closeButtonEndsAndWritesSettings();
    void progressWindow();
    void everyControlHasAnAccessibleName();

    void saveWithoutFolderWritesNothing();
    void saveAndLeave();
    void saveDismissedStaysOnSavePage();
    void saveThenAttachPreview();
    void failedSaveAsksNothingAndKeepsWorkFolder();
    void slotOpensGraphicDialogAndDrawsTheObject();
    void descriptionStaysAsTypedThroughSaves();
    void descriptionEditsAskBeforeClosing_data();
    void descriptionEditsAskBeforeClosing();

private:
    // Creates a skin with the close button and a picture, up to the save page.
    void designUpToSavePage();
    // Matches only what designUpToSavePage sets up: the name "Skin One" on the save page and the
    // folder "out". A test that saves elsewhere has to build its own path.
    QString skinFile() const { return m_dir->path() + QStringLiteral("/out/Skin One.msf"); }
    // Finds a widget by object name at any depth below the main window and gives null when there
    // is none.
    QWidget *W(const char *name) const { return m_form->findChild<QWidget *>(QLatin1String(name)); }
};

void TestWizard::init()
{
    makeProgramFolder();
    startMainWindow();
}

void TestWizard::cleanup()
{
    stopMainWindow();
}

void TestWizard::startsOnWelcomePage()
{
    QCOMPARE(m_form->activePageName(), QStringLiteral("WelcomPage"));
    QCOMPARE(m_form->findChild<QLabel *>("StatusLabel")->text(), QStringLiteral("Этап: Создания / загрузки скина ..."));
    QCOMPARE(W("Notebook1")->size(), QSize(825, 506));
    QCOMPARE(m_form->findChild<QLineEdit *>("SaveSkinName")->text(), QStringLiteral("My New Skin"));
    const QString text = m_form->findChild<QLabel *>("WelcomeText")->text();
    // Only the two ends of the text are compared, so the wording between them can change without
    // touching this test.
    QVERIFY(text.startsWith(QStringLiteral("Пошаговый мастер поможет Вам создать в визуальном режиме\n")));
    QVERIFY(
        text.endsWith(QStringLiteral("\n\nДля редактирования уже созданного скина нажмите кнопку \"Загрузить!\"...")));
}

void TestWizard::pageStates_data()
{
    // Buttons to press in order from the welcome page. The other columns describe the window after
    // the last press.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("welcome") << QStringList{} << "WelcomPage"
                             << "Этап: Создания / загрузки скина ..."
                             << QStringList{"LoadSkinButton", "CreateSkinButton"};
    QTest::newRow("info") << QStringList{"CreateSkinButton"} << "InfoPage"
                          << "Этап: Описания ..." << QStringList{"ReturnButton", "NextButton"};
    QTest::newRow("design") << QStringList{"CreateSkinButton", "NextButton"} << "DevPage"
                            << "Этап: Создания дизайна ..." << QStringList{"ReturnButton", "NextButton"};
    QTest::newRow("save") << QStringList{"CreateSkinButton", "NextButton", "NextButton"} << "SavePage"
                          << "Этап: Сохранения скина ..."
                          << QStringList{"sLabel13", "SaveSkinName", "SaveButton", "ReturnButton"};
    // Expects the same as the "design" row, but arrives from the save page. It fails if the name
    // field, its label or the save button stay visible after going back.
    QTest::newRow("back-to-design") << QStringList{"CreateSkinButton", "NextButton", "NextButton", "ReturnButton"}
                                    << "DevPage"
                                    << "Этап: Создания дизайна ..." << QStringList{"ReturnButton", "NextButton"};
}

void TestWizard::pageStates()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, page);
    QFETCH(QString, status);
    QFETCH(QStringList, shown);

    for (const QString &c : clicks)
        click(qPrintable(c));
    QCOMPARE(m_form->activePageName(), page);
    QCOMPARE(m_form->findChild<QLabel *>("StatusLabel")->text(), status);
    // Comparing for equality catches both a missing widget and a leftover one. In the "save" row
    // NextButton is not in the shown list, so it must be hidden there.
    for (const QString &name : kSwitchable)
        QVERIFY2(W(qPrintable(name))->isVisible() == shown.contains(name), qPrintable(name));
    // These three are not tied to a page and must be visible in every row.
    for (const char *always : {"SettingsButton", "AboutButton", "CloseButton"})
        QVERIFY(W(always)->isVisible());
}

void TestWizard::createThenWalkThePages()
{
    click("CreateSkinButton");
    QVERIFY(m_form->state().newSkin);
    click("ReturnButton"); // nothing on the description page
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));

    m_form->descriptionPage()
        ->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))
        ->setText(QStringLiteral("MySkin"));
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));
    // The work folder is the root, the typed name and a closing slash. Other tests append file
    // names such as "close.png" directly, so that slash has to stay.
    QCOMPARE(m_form->state().workFolder, m_form->state().workRoot + QStringLiteral("MySkin/"));
    QVERIFY(QFileInfo(m_form->state().workFolder).isDir());

    // Leaving before any object was chosen stores nothing and still moves on.
    const QStringList before = m_form->state().document->table().lines();
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("SavePage"));
    QCOMPARE(m_form->state().document->table().lines(), before);

    // Two steps back: from the save page to the design page, then to the description page.
    click("ReturnButton");
    click("ReturnButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));
    // With the folder name emptied, going forward again moves the work folder from "MySkin/" to
    // the fallback "Temp/", without any message.
    m_form->descriptionPage()->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))->clear();
    click("NextButton");
    QCOMPARE(m_form->state().workFolder, m_form->state().workRoot + QStringLiteral("Temp/"));
    QVERIFY(m_shown.isEmpty());
}

void TestWizard::refusedFolderNameStaysOnDescriptionPage()
{
    click("CreateSkinButton");
    m_form->descriptionPage()
        ->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))
        ->setText(QStringLiteral("../outside"));
    // Taken before the refused click, to show that a refusal leaves the state as it was and does
    // not store half of the new path.
    const QString before = m_form->state().workFolder;
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));
    QCOMPARE(m_form->state().workFolder, before);
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(m_shown.first().contains(QStringLiteral("../outside")));
    // Joined to the root, the name would point beside the work root, not inside it. Nothing may
    // have been created there.
    QVERIFY(!QFileInfo::exists(m_form->state().workRoot + QStringLiteral("../outside")));
}

void TestWizard::descriptionLinesTheHostWouldMisread_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("atSave");     // typed in after the design page, met by the save
    QTest::addColumn<QString>("message"); // empty: the line is taken

    // The message quotes the line without its leading blanks: the memo line "  [Extra]" appears in
    // it as «[Extra]».
    const QString section = QStringLiteral("Строка описания «[Extra]» начинается с «[»: Miranda прочтёт её как начало "
                                           "нового раздела. Измените строку.");
    // The key is recognised whatever its case and with blanks before the equals sign: "author =
    // Bob" counts as "Author=".
    const QString key = QStringLiteral("Строка описания «author = Bob» начинается с ключа «Author=»: Miranda прочтёт "
                                       "её как этот ключ, а не как описание. Измените строку.");
    QTest::newRow("section-forward") << "Light\n  [Extra]" << false << section;
    QTest::newRow("key-forward") << "Light\nauthor = Bob" << false << key;
    QTest::newRow("section-at-save") << "Light\n[Extra]" << true << section;
    QTest::newRow("key-at-save") << "Light\nauthor = Bob" << true << key;
    // The last two rows are near misses that must be accepted: a line that starts with a
    // semicolon, and one where "Author=" occurs but not at the start.
    QTest::newRow("comment") << "Light\n;Author=Bob" << false << QString();
    QTest::newRow("equals-later") << "Light\nby: Author=Bob" << true << QString();
}

// Each memo line after the first stands alone in the skin file: one that the
// host would read as a section or a key is refused, and the page stays.
void TestWizard::descriptionLinesTheHostWouldMisread()
{
    QFETCH(QString, memo);
    QFETCH(bool, atSave);
    QFETCH(QString, message);
    auto *memoEdit = m_form->descriptionPage()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    const QString page = atSave ? QStringLiteral("SavePage") : QStringLiteral("InfoPage");
    if (atSave) {
        // The pages are walked with an empty memo first, because NextButton on the description
        // page would already refuse the bad line. The text is then put into the memo from the save
        // page, so that the save is the first to meet it.
        designUpToSavePage();
        // The folder "out" exists at this point but "new" does not, so the check at the end can
        // tell whether a refused save created anything.
        m_form->savePage()->findChild<QLineEdit *>("ShellComboBox1")->setText(m_dir->path() + "/out/new");
        memoEdit->setPlainText(memo);
        // Enough answers for two questions on the row that is accepted. On the refused rows no
        // question may come up at all, which is checked below.
        m_desktop.askAnswers = {Desktop::Answer::First, Desktop::Answer::Second};
        click("SaveButton");
    } else {
        click("CreateSkinButton");
        memoEdit->setPlainText(memo);
        click("NextButton");
    }
    if (message.isEmpty()) {
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
        // section drops the first memo line, which shares its file line with the Description key.
        // For "Light\nby: Author=Bob" the file must contain "by: Author=Bob" as a line of its own.
        if (atSave)
            QVERIFY(readLines(m_dir->path() + "/out/new/Skin One.msf").contains(memo.section(u'\n', 1)));
        else
            QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));
        return;
    }
    QCOMPARE(m_shown, QStringList{message});
    QCOMPARE(m_form->activePageName(), page);
    // Refused before anything is asked or made.
    QVERIFY(m_desktop.callsOf(QStringLiteral("AskWithButtons")).isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->path() + "/out/new"));
}

void TestWizard::skinInformation_data()
{
    QTest::addColumn<QStringList>("fields"); // name, description, author, email, url
    QTest::addColumn<QString>("text");

    // Line feed first, then carriage return: the reverse of the usual Windows pair. The whole text
    // is compared exactly, so the order matters.
    const QString sep = QStringLiteral("\n\r");
    // Labels stay even when their fields are empty. The four separators at the start are two after
    // the empty name and two after the empty description.
    QTest::newRow("empty") << QStringList{"", "", "", "", ""}
                           << sep + sep + sep + sep + "Автор(ы):       " + sep + "Email:" + sep + "URL:" + sep + sep +
                                  "Имя файла";
    QTest::newRow("filled") << QStringList{"My Skin", "Line one\nLine two", "Ann", "a@b.c", "http://x"}
                            << "My Skin" + sep + sep + "Line one\nLine two" + sep + sep + "Автор(ы):       Ann" + sep +
                                   "Email:a@b.c" + sep + "URL:http://x" + sep + sep + "Имя файла";
}

void TestWizard::skinInformation()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, text);

    click("CreateSkinButton");
    DescriptionPage *p = m_form->descriptionPage();
    p->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(fields[0]);
    p->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(fields[1]);
    p->findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(fields[2]);
    p->findChild<QLineEdit *>(QStringLiteral("Edit4"))->setText(fields[3]);
    p->findChild<QLineEdit *>(QStringLiteral("Edit5"))->setText(fields[4]);
    // These two fields are filled so that the exact comparison below fails if either of them finds
    // its way into the text.
    p->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("style is not shown"));
    p->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))->setText(QStringLiteral("folder is not shown"));
    click("SkinInfoButton");

    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    QCOMPARE(messages.size(), 1);
    // The fake desktop records arguments as strings: title, text, then the icon as a decimal
    // number, hence the conversion of the enum value.
    QCOMPARE(messages[0].args[0], QStringLiteral("Skin information"));
    QCOMPARE(messages[0].args[1], text);
    QCOMPARE(messages[0].args[2], QString::number(int(Desktop::Icon::Information)));
}

void TestWizard::workFolderButtons()
{
    click("CreateSkinButton");
    DescriptionPage *p = m_form->descriptionPage();
    // The wording is spelled out here, while the check after the reset uses the constant. Together
    // they also pin the value of the constant.
    QCOMPARE(p->findChild<QLineEdit *>(QStringLiteral("WorkDirEdit"))->text(),
             QStringLiteral("Стандартная рабочая папка (Qvl Folder\\WorkDir)"));
    QVERIFY(p->findChild<QLineEdit *>(QStringLiteral("WorkDirEdit"))->isReadOnly());
    click("ShowWorkDirButton");
    const auto opened = m_desktop.callsOf(QStringLiteral("OpenFolder"));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].args[0], m_form->state().workRoot);

    // Read-only stops typing, not setText, so the test can put a wrong text in the field for the
    // reset button to replace.
    p->findChild<QLineEdit *>(QStringLiteral("WorkDirEdit"))->setText(QStringLiteral("changed"));
    click("ResetWorkDirButton");
    QCOMPARE(p->findChild<QLineEdit *>(QStringLiteral("WorkDirEdit"))->text(), DescriptionPage::StandardWorkDirText);
    // Counts calls of every kind, so the change button fails this check whichever desktop function
    // it might use.
    const int before = m_desktop.calls.size();
    click("ChangeWorkDirButton");
    QCOMPARE(m_desktop.calls.size(), before);
}

void TestWizard::closeButtonEndsAndWritesSettings()
{
    // Nothing has been started on the welcome page, so closing works with no answer queued.
    click("CloseButton");
    QVERIFY(!m_form->isVisible());
    QVERIFY(QFileInfo::exists(m_form->settingsPath()));
}

void TestWizard::progressWindow()
{
    LoadProgressDialog *f = m_form->progressDialog();
    QCOMPARE(f->windowTitle(), QStringLiteral("Пожалуйста подождите, выполняется загрузка …"));
    QCOMPARE(f->labelText(), QStringLiteral("..."));
    QCOMPARE(f->size(), QSize(482, 96));
    f->showProgress();
    QVERIFY(f->isVisible());
    QVERIFY(!f->isModal());
    // The maximum decides when the window goes away: at 2 of 3 it stays, at 3 of 3 it hides
    // itself. The position can still be read afterwards.
    f->setMaximum(3);
    f->setLabelText(QStringLiteral("Подготовка к загрузке..."));
    QCOMPARE(f->labelText(), QStringLiteral("Подготовка к загрузке..."));
    f->setPosition(2);
    QVERIFY(f->isVisible());
    f->setPosition(3);
    QVERIFY(!f->isVisible());
    QCOMPARE(f->position(), 3);
}

void TestWizard::everyControlHasAnAccessibleName()
{
    // Walk every page so that each control has been shown once.
    click("CreateSkinButton");
    click("NextButton");
    click("NextButton");

    // Names are collected and reported together, so one run lists every control that lacks one and
    // does not stop at the first.
    QStringList unnamed;
    const QList<QWidget *> widgets = m_form->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                             qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                             qobject_cast<QAbstractSpinBox *>(w);
        // Skips the parts Qt builds into its own widgets, such as the line edit inside a combo box
        // or spin box and the buttons inside a line edit. The outer control is the one that needs
        // the name.
        if (!control || w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QLineEdit *>(w->parent()) ||
            qobject_cast<QAbstractSpinBox *>(w->parent()) || qobject_cast<QComboBox *>(w->parent()))
            continue;
        // Qt owns the returned interface, so it must not be deleted here. A missing interface or a
        // name of blanks alone counts as unnamed.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->objectName());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
}

void TestWizard::designUpToSavePage()
{
    // A fixed time makes the stamp in the saved file predictable. One-digit values are chosen on
    // purpose of the format: 5 March 2009, 07:04:09 is written as "5/3/2009 7:4:9", day first and
    // without leading zeros.
    m_form->setClock([] { return QDateTime(QDate(2009, 3, 5), QTime(7, 4, 9)); });
    click("CreateSkinButton");
    m_form->descriptionPage()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("Skin One"));
    m_form->descriptionPage()
        ->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))
        ->setText(QStringLiteral("SkinOne"));
    // This click makes the work folder, so the picture can only be written after it.
    click("NextButton");
    QFile picture(m_form->state().workFolder + QStringLiteral("close.png"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    // Not a real image. The tests that use this file only ask whether it exists in a folder.
    picture.write("png bytes");
    picture.close();
    auto *box = m_form->findChild<QAbstractButton *>(QStringLiteral("CheckBox_BTNClose"));
    QVERIFY(box);
    // Ticking the box adds the close button to the skin. saveAndLeave later looks for its
    // "#close=" line in the file.
    box->setChecked(true);
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("SavePage"));
    // Gives the saved file its name, which skinFile relies on.
    m_form->findChild<QLineEdit *>("SaveSkinName")->setText(QStringLiteral("Skin One"));
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/out")));
}

void TestWizard::saveWithoutFolderWritesNothing()
{
    // The helper creates the folder "out" but does not choose it, so the save has no target. One
    // message is expected, and the work folder must survive.
    designUpToSavePage();
    click("SaveButton");
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(m_desktop.callsOf(QStringLiteral("AskWithButtons")).isEmpty());
    QVERIFY(QFileInfo(m_form->state().workFolder).isDir());
    QCOMPARE(m_form->activePageName(), QStringLiteral("SavePage"));
}

void TestWizard::saveAndLeave()
{
    designUpToSavePage();
    m_form->savePage()->selectFolder(m_dir->path() + QStringLiteral("/out"));
    // Second stands for the second button of the question, whose caption "Выход" is checked below
    // as args[3].
    m_desktop.askAnswers = {Desktop::Answer::Second};
    click("SaveButton");
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));

    const QStringList lines = readLines(skinFile());
    QCOMPARE(lines.first(), QStringLiteral("[Skin_Description_Section]"));
    QVERIFY(lines.contains(QStringLiteral("Name=Skin One")));
    QVERIFY(lines.contains(QStringLiteral("SkinFolder=SkinOne")));
    QVERIFY(lines.contains(QStringLiteral("[CLUI]")));
    QCOMPARE(lines.last(), QStringLiteral(";Created by Quiverleaf 0.7.1 at 5/3/2009 7:4:9"));
    // Only the start of the object's line is checked, so the values after "sPush," are free to
    // change.
    QVERIFY(std::any_of(lines.begin(), lines.end(),
                        [](const QString &l) { return l.startsWith(QStringLiteral("#close=sPush,")); }));
    QVERIFY(QFileInfo::exists(m_dir->path() + QStringLiteral("/out/SkinOne/close.png")));
    // The time stamp belongs to the file alone. The memo was empty before the save and must still
    // be.
    QVERIFY(m_form->descriptionPage()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().isEmpty());

    const auto asked = m_desktop.callsOf(QStringLiteral("AskWithButtons"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].args[2], QStringLiteral("Добавить"));
    QCOMPARE(asked[0].args[3], QStringLiteral("Выход"));
    QVERIFY(!m_form->isVisible());
    // Leaving after a successful save removes the work folder.
    // failedSaveAsksNothingAndKeepsWorkFolder checks the opposite case.
    QVERIFY(!QFileInfo::exists(m_form->state().workFolder));
}

void TestWizard::saveDismissedStaysOnSavePage()
{
    designUpToSavePage();
    m_form->savePage()->selectFolder(m_dir->path() + QStringLiteral("/out"));
    // Dismissed means that neither button was chosen: the file is already written, and the window
    // simply stays open.
    m_desktop.askAnswers = {Desktop::Answer::Dismissed};
    click("SaveButton");
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_form->activePageName(), QStringLiteral("SavePage"));
    QVERIFY(QFileInfo::exists(skinFile()));
    // The work folder lives until the program ends.
    QVERIFY(QFileInfo::exists(m_form->state().workFolder + QStringLiteral("close.png")));

    // A second save elsewhere in the same run gets every picture too.
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/again")));
    m_form->savePage()->selectFolder(m_dir->path() + QStringLiteral("/again"));
    // The answer queued for the first save does not serve the second, so the list is filled again.
    m_desktop.askAnswers = {Desktop::Answer::Dismissed};
    click("SaveButton");
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    QVERIFY(QFileInfo::exists(m_dir->path() + QStringLiteral("/again/SkinOne/close.png")));

    // At the end the work folder goes: both saves hold its pictures.
    m_form->close();
    QVERIFY(!QFileInfo::exists(m_form->state().workFolder));
    QVERIFY(m_shown.isEmpty());
}

void TestWizard::saveThenAttachPreview()
{
    designUpToSavePage();
    m_form->savePage()->selectFolder(m_dir->path() + QStringLiteral("/out"));
    // First is the "Добавить" button. It hides the main window and brings up the preview dialog,
    // which then carries the run to its end.
    m_desktop.askAnswers = {Desktop::Answer::First};
    click("SaveButton");
    QVERIFY(!m_form->isVisible());
    PreviewPictureDialog *dialog = m_form->previewDialog();
    QVERIFY(dialog->isVisible());

    // Choose a real picture, then apply.
    const QString picture = m_dir->path() + QStringLiteral("/shot.png");
    QImage image(40, 60, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));
    // Answers the file dialog that the next click opens. The picture lies outside the skin's
    // folder, so finding it under "out/SkinOne" later proves that it was copied.
    m_desktop.fileAnswers = {picture};
    QTest::mouseClick(dialog->findChild<QAbstractButton *>("sBitBtn2"), Qt::LeftButton);
    QCOMPARE(dialog->previewName(), QStringLiteral("shot.png"));
    QTest::mouseClick(dialog->findChild<QAbstractButton *>("sBitBtn3"), Qt::LeftButton);

    // The skin file holds the bare file name, not the path the picture was chosen from.
    QVERIFY(readLines(skinFile()).contains(QStringLiteral("Preview=shot.png")));
    QVERIFY(QFileInfo::exists(m_dir->path() + QStringLiteral("/out/SkinOne/shot.png")));
    QVERIFY(!dialog->isVisible());
    QVERIFY(QFileInfo::exists(m_form->settingsPath())); // the program ended normally
    // The preview belongs to the saved skin: ending asks nothing more.
    QCOMPARE(m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), 1);
}

void TestWizard::failedSaveAsksNothingAndKeepsWorkFolder()
{
    designUpToSavePage();
    m_form->savePage()->selectFolder(m_dir->path() + QStringLiteral("/out"));
    // A folder where the skin file should go: the write cannot succeed.
    QVERIFY(QDir().mkpath(skinFile()));
    click("SaveButton");
    QCOMPARE(m_shown.size(), 1);
    // The message must name the skin file as the cause and also tell the author that nothing was
    // changed.
    QVERIFY2(m_shown.first().startsWith(QStringLiteral("Файл скина")) &&
                 m_shown.first().contains(QStringLiteral("ничего не изменено")),
             qPrintable(m_shown.first()));
    QVERIFY(m_desktop.callsOf(QStringLiteral("AskWithButtons")).isEmpty());
    QVERIFY(QFileInfo(m_form->state().workFolder).isDir());
    QVERIFY(m_form->isVisible());
    // Nothing was saved, so leaving clears nothing.
    m_desktop.askAnswers = {Desktop::Answer::First}; // leave without saving
    // The object was never saved, so closing asks first and needs the answer queued above. The
    // work folder then stays, as it holds the only copy the wizard made use of.
    m_form->close();
    QVERIFY(!m_form->isVisible());
    QVERIFY(QFileInfo::exists(m_form->state().workFolder + QStringLiteral("close.png")));
}

void TestWizard::slotOpensGraphicDialogAndDrawsTheObject()
{
    click("CreateSkinButton");
    click("NextButton");
    // Ticking the box also selects the object, which fills the slots with its parts.
    m_form->findChild<QAbstractButton *>(QStringLiteral("CheckBox_BTNClose"))->setChecked(true);
    QWidget *slot = W("Picture1");
    QVERIFY(slot);

    // The dialog is modal: answer it from its own event loop as a user would.
    bool answered = false;
    // The timer has to run before the slot is clicked: that click does not return until the modal
    // dialog has closed, so nothing after it could answer the dialog.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = m_form->findChild<QDialog *>(QStringLiteral("StrechForm"));
        // The dialog may not exist yet, or may exist without being shown. In both cases the next
        // tick, 20 ms later, tries again.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the dialog is touched, so that a later tick cannot answer it a second
        // time.
        poll.stop();
        dialog->findChild<QComboBox *>(QStringLiteral("GraphType"))->setCurrentIndex(1); // "Заливка цветом"
        answered = true;
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("sButton1")), Qt::LeftButton);
    });
    poll.start();
    // Including the object made slot 1 the selected one: one more click opens it.
    QTest::mouseClick(slot, Qt::LeftButton);
    // Without this check the test could go on although the dialog never appeared.
    QVERIFY(answered);

    // Slots are numbered from 1 on the page and from 0 in the list, so Picture1 belongs to entry
    // 0.
    const TElement &element = m_form->designPage()->state().slotElements[0];
    QCOMPARE(element.Method, QStringLiteral("Solid"));
    QCOMPARE(element.Solid, 1);
    // The button now shows the colour, opaque.
    const QImage drawn = m_form->findChild<PictureControl *>(QStringLiteral("BTNClose"))->picture();
    QVERIFY(!drawn.isNull());
    // Samples the middle of the picture, away from its edges. Only the low byte of Alpha is
    // compared, since qAlpha gives 0 to 255.
    QCOMPARE(qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), int(element.Alpha & 0xFF));
    QVERIFY(m_shown.isEmpty());
}

// The save stamps its time into the file's own line; the description stays
// what the author typed, save after save.
void TestWizard::descriptionStaysAsTypedThroughSaves()
{
    designUpToSavePage();
    // Back from the save page to the description page, to type the memo only after the design is
    // done.
    click("ReturnButton");
    click("ReturnButton");
    auto *memo = m_form->descriptionPage()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    memo->setPlainText(QStringLiteral("Dark skin"));
    click("NextButton");
    click("NextButton");
    m_form->savePage()->selectFolder(m_dir->path() + QStringLiteral("/out"));
    for (int save = 1; save <= 2; ++save) {
        // The second save replaces the first file, the author agreeing.
        m_desktop.askAnswers = save == 1 ? QList<Desktop::Answer>{Desktop::Answer::Dismissed}
                                         : QList<Desktop::Answer>{Desktop::Answer::First, Desktop::Answer::Dismissed};
        click("SaveButton");
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
        QCOMPARE(memo->toPlainText(), QStringLiteral("Dark skin"));
        const QStringList lines = readLines(skinFile());
        const qsizetype at = lines.indexOf(QStringLiteral("Description=Dark skin"));
        // indexOf gives -1 when the line is missing, and 0 is the section header, so a valid
        // position is above 0.
        QVERIFY2(at > 0, qPrintable(QString::number(save)));
        // The folder line must follow directly. A stamp added to the description would show up as
        // an extra line between the two.
        QCOMPARE(lines.value(at + 1), QStringLiteral("SkinFolder=SkinOne"));
        QCOMPARE(lines.last(), QStringLiteral(";Created by Quiverleaf 0.7.1 at 5/3/2009 7:4:9"));
    }
    // Nothing is left unsaved: ending asks nothing.
    const qsizetype asked = m_desktop.callsOf(QStringLiteral("AskWithButtons")).size();
    m_form->close();
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), asked);
}

void TestWizard::descriptionEditsAskBeforeClosing_data()
{
    // Chooses between a skin loaded from a file and a newly created one. Both must treat their own
    // starting text as unchanged.
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("typedInto"); // empty: nothing typed
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("asked");

    QTest::newRow("new-untouched") << false << QString() << false << false;
    QTest::newRow("new-name-typed") << false << "Edit1" << false << true;
    // Undoing back to the starting text counts as no edit, so this row expects no question
    // although something was typed.
    QTest::newRow("new-typed-then-undone") << false << "Edit1" << true << false;
    QTest::newRow("loaded-untouched") << true << QString() << false << false;
    QTest::newRow("loaded-description-typed") << true << "Memo1" << false << true;
    QTest::newRow("loaded-typed-then-undone") << true << "Memo1" << true << false;
}

// Before the design page, the description is all the author has edited:
// closing with it unsaved asks as the design page's question does.
void TestWizard::descriptionEditsAskBeforeClosing()
{
    QFETCH(bool, loaded);
    QFETCH(QString, typedInto);
    QFETCH(bool, undone);
    QFETCH(bool, asked);
    DescriptionPage *page = m_form->descriptionPage();
    if (loaded) {
        const QString skin = m_dir->path() + QStringLiteral("/in/Loaded.msf");
        // The folder named by the SkinFolder line is created next to the skin file before loading.
        QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/in/Loaded")));
        writeLines(skin, {"[Skin_Description_Section]", "Name=Loaded", "Description=As loaded", "SkinFolder=Loaded"});
        m_desktop.fileAnswers = {skin};
        click("LoadSkinButton");
    } else {
        click("CreateSkinButton");
    }
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));
    // Taken after the skin was created or loaded, so the texts read from a file are part of the
    // starting point.
    const SkinDescription before = page->description();
    if (!typedInto.isEmpty()) {
        QWidget *field = page->findChild<QWidget *>(typedInto);
        field->setFocus();
        // Sent as key presses because setText and setPlainText clear the undo history, which would
        // leave UndoButton nothing to take back.
        QTest::keyClicks(field, QStringLiteral("xy"));
        QVERIFY(page->description() != before);
    }
    if (undone) {
        click("UndoButton");
        QCOMPARE(page->description(), before);
    }

    // Used only if a question comes up. Dismissing it keeps the window open, so after close the
    // window is visible exactly when the question was asked.
    m_desktop.askAnswers = {Desktop::Answer::Dismissed};
    m_form->close();
    const auto questions = m_desktop.callsOf(QStringLiteral("AskWithButtons"));
    QCOMPARE(questions.size(), asked ? 1 : 0);
    QCOMPARE(m_form->isVisible(), asked);
    // mid(2) skips the first two arguments and compares the rest, which hold the button captions.
    if (asked)
        QCOMPARE(questions[0].args.mid(2), (QStringList{"Выйти", "Остаться", "Остаться"}));
}

// Written out in place of QTEST_MAIN so that the tests run under QuiverleafApplication. The
// application has to exist before any widget, and the value returned by qExec is nonzero when a
// test fails.
int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestWizard test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wizard.moc"
