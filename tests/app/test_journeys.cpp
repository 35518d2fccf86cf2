// A skin author's journeys through the real main window against a real
// folder tree: every file under the tree is compared before and after, so a
// journey shows exactly what it created, changed and deleted on disk.

#include "../graphic_dialog/dialogdriver.h"
#include "../platform/filehelpers.h"
#include "app/descriptionpage.h"
#include "app/errorhandler.h"
#include "app/mainwindow.h"
#include "app/previewpicturedialog.h"
#include "app/savepage.h"
#include "designer/designpage.h"
#include "graphic_dialog/renamepicturedialog.h"
#include "mainwindowtest.h"
#include "platform/textfile.h"
#include "skinfile/savetransaction.h"
#include "tests/shared/dropfiles.h"
#include "tests/shared/filetree.h"
#include "tests/shared/forgedstaging.h"
#include "tests/shared/links.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace ql;
using namespace qltest;

// Lets an answer be a column of the preview picture table below.
Q_DECLARE_METATYPE(ql::Desktop::Answer)

namespace {

// The main loop until the program ends it, or 1 after five seconds.
int runMainLoop()
{
    // A local timer: it is destroyed when the function returns, so it cannot end a loop started
    // later. A program that fails to end itself gives 1 here instead of hanging the test.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    return QCoreApplication::exec();
}

// A loaded skin's file: its status bar names bar.png.
const QStringList kSkin = {
    "[Skin_Description_Section]",
    "Name=My Skin",
    "Author=Anna",
    "Description=Light and small",
    "SkinFolder=MySkin",
    "",
    "[ModernSkin]",
    "$StatusBarPanel=sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
    "@0=s$StatusBarPanel:Main,ID=StatusBar",
    "",
    "[CLUI]",
    "TopClientMargin=b24",
    "LeftClientMargin=b7",
    "RightClientMargin=b5",
    "BottomClientMargin=b0",
};

// A loaded skin whose status bar shares its picture with a glyph the
// program does not take: a line a save carries over as it stands.
const QStringList kSharedSkin = {
    "[Skin_Description_Section]",
    "Name=Shared",
    "SkinFolder=Shared",
    "",
    "[ModernSkin]",
    "$StatusBarPanel=sGlyph,Image,shared.png,StretchBoth,2,2,2,2,255",
    "@0=s$StatusBarPanel:Main,ID=StatusBar",
    "$Frame2=sGlyph,Image,shared.png,StretchBoth,0,0,0,0,255",
    "@1=s$Frame2:Main,ID=Frame2",
    "",
    "[CLUI]",
    "TopClientMargin=b24",
};
// Has to match the $Frame2 line of kSharedSkin character for character, because the journeys look
// for it as a whole line of the saved file.
const QString kCarriedLine = QStringLiteral("$Frame2=sGlyph,Image,shared.png,StretchBoth,0,0,0,0,255");

// A skin file's lines; none when the save wrote no file.
QStringList savedLines(const QString &path)
{
    // With an empty list for an absent file, a contains check on it simply fails and names the
    // line that was expected.
    return QFileInfo(path).isFile() ? readLines(path) : QStringList();
}

} // namespace

// Drives the main window that MainWindowTest starts, together with its scripted desktop. The
// larger tables hold functions that take the test object: the test snapshots the tree, runs the
// row's function, closes the window and compares the tree again. The questions and messages the
// window raised are read back from m_desktop, and the texts of the error handler from m_shown.
class TestJourneys : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void journey_data();
    void journey();
    void brokenPicturesAreToldOnce();
    void skinWithoutObjectsSaysSo();
    void hostsDefaultSkinLoadsFromItsBuiltInAtlas_data();
    void hostsDefaultSkinLoadsFromItsBuiltInAtlas();
    void badSkinFile_data();
    void badSkinFile();
    void hostilePackage_data();
    void hostilePackage();
    void forgedStagingNeverActs_data();
    void forgedStagingNeverActs();
    void previewDialogEndsTheProgram_data();
    void previewDialogEndsTheProgram();
    void previewDialogStaysWhenTold();
    void previewPictureReplacesNothingUnasked_data();
    void previewPictureReplacesNothingUnasked();
    void enterKeepsWhatAQuestionWouldGiveUp_data();
    void enterKeepsWhatAQuestionWouldGiveUp();

private:
    // Ends with a slash, so relative paths are appended to it directly.
    QString root() const { return m_dir->path() + u'/'; }
    // Also used as a prefix without a further slash: the work folder of a skin is this path plus
    // the picture folder's name and a slash.
    QString workRoot() const { return m_form->state().workRoot; }
    // Create a skin: name "Skin One", picture folder `folder`, a picture in the
    // work folder, the close button included; ends on the design page.
    void designNewSkin(const QString &folder = QStringLiteral("SkinOne"));
    // In the preview dialog after a save: takes the mock-up, which must be
    // written into the work folder as `name`, and applies it to `skinFile`.
    void applyMockupPreview(const QString &name, const QString &skinFile);
    // Writes kSkin with its picture folder into `folder`; returns the file.
    QString writeLoadedSkin(const QString &folder);
    // Writes "shared/<name>.msf": kSharedSkin with `more` lines in its
    // [ModernSkin]; its folder "shared/Shared" holds shared.png. Returns the file.
    QString writeSharedSkin(const QString &name, const QStringList &more = {});
    // Makes the object of control `control` the one the design page edits.
    void selectObject(const QString &control);
    // From the design page: save into `target` typed into the path box, the
    // questions answered with `answers` in turn.
    void saveAnswering(const QString &target, const QString &name, const QList<Desktop::Answer> &answers);
};

// Builds the tree first and starts the window last, so that the window finds the program folder in
// place. The snapshots are taken later, in the tests themselves, and these files therefore do not
// count as created.
void TestJourneys::init()
{
    makeProgramFolder();
    // The sentinel tree: an author's skin, an empty target and a bystander.
    writeLoadedSkin(root() + QStringLiteral("skins"));
    QVERIFY(QDir().mkpath(root() + QStringLiteral("out")));
    QVERIFY(QDir().mkpath(root() + QStringLiteral("outside")));
    QVERIFY(writeBytes(root() + QStringLiteral("outside/keep.txt"), "a bystander"));
    writeSharedSkin(QStringLiteral("Shared"));
    startMainWindow();
    // A fixed time, so that what the window takes from its clock is the same in every run.
    m_form->setClock([] { return QDateTime(QDate(2009, 3, 5), QTime(7, 4, 9)); });
}

// Qt Test calls this after a failed test too, so a window left open by an early return is still
// stopped.
void TestJourneys::cleanup()
{
    stopMainWindow();
}

// The skin file is "My Skin.msf" and its picture folder "MySkin"; rows that want a clash with this
// skin use one name or both. The green of bar.png tells the original picture from the blue ones
// the rows write over it.
QString TestJourneys::writeLoadedSkin(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("/MySkin"));
    writeLines(folder + QStringLiteral("/My Skin.msf"), kSkin);
    savePng(folder + QStringLiteral("/MySkin/bar.png"), Qt::green);
    return folder + QStringLiteral("/My Skin.msf");
}

QString TestJourneys::writeSharedSkin(const QString &name, const QStringList &more)
{
    QDir().mkpath(root() + QStringLiteral("shared/Shared"));
    const QString path = root() + QStringLiteral("shared/") + name + QStringLiteral(".msf");
    // The further lines go into [ModernSkin], before the blank line and [CLUI].
    const qsizetype end = kSharedSkin.indexOf(QStringLiteral("[CLUI]")) - 1;
    // In kSharedSkin [CLUI] stands at index 10, so end is 9, the blank line before it. The first
    // nine lines come first, then the extra ones, then the blank line and the rest, which keeps
    // the extra lines inside [ModernSkin].
    writeLines(path, kSharedSkin.mid(0, end) + more + kSharedSkin.mid(end));
    // init has already made this picture, so a row that adds a second skin file beside Shared.msf
    // shows that file alone as new.
    if (!QFileInfo::exists(root() + QStringLiteral("shared/Shared/shared.png")))
        savePng(root() + QStringLiteral("shared/Shared/shared.png"), Qt::green);
    return path;
}

void TestJourneys::selectObject(const QString &control)
{
    auto *selector = m_form->designPage()->findChild<QComboBox *>(QStringLiteral("ObjectSelector"));
    QVERIFY(selector);
    // findText gives -1 for a name the selector lacks, and the check below then names the control
    // that was asked for.
    const int item = selector->findText(control);
    QVERIFY2(item >= 0, qPrintable(control));
    selector->setCurrentIndex(item);
    // Called directly, because setCurrentIndex from code does not emit the activated signal a
    // user's choice would.
    m_form->designPage()->SelectCurrentObject();
    // Shows that the page accepted the selection and did not move the selector elsewhere.
    QCOMPARE(selector->currentText(), control);
}

// Unlike saveInto, this leaves the whole list of answers to the caller, one for each question in
// the order the save asks them. A save that succeeds ends with the offer to add a preview picture,
// so its list usually closes with an answer to that.
void TestJourneys::saveAnswering(const QString &target, const QString &name, const QList<Desktop::Answer> &answers)
{
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("SavePage"));
    m_form->findChild<QLineEdit *>("SaveSkinName")->setText(name);
    m_form->savePage()->findChild<QLineEdit *>("ShellComboBox1")->setText(QDir::toNativeSeparators(target));
    // Set before the click, since the questions are asked while the click is being handled.
    m_desktop.askAnswers = answers;
    click("SaveButton");
}

void TestJourneys::designNewSkin(const QString &folder)
{
    click("CreateSkinButton");
    m_form->descriptionPage()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("Skin One"));
    m_form->descriptionPage()->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))->setText(folder);
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));
    // The picture goes straight into the work folder, whose path is known once the design page has
    // been reached. Red marks it as this window's own where a second window writes a blue one.
    savePng(m_form->state().workFolder + QStringLiteral("close.png"), Qt::red);
    // Ticked after the picture is there, so the design has the close button and its picture
    // together.
    auto *box = m_form->findChild<QAbstractButton *>(QStringLiteral("CheckBox_BTNClose"));
    QVERIFY(box);
    box->setChecked(true);
}

void TestJourneys::journey_data()
{
    // The row functions are wrapped in std::function because a cell's type has to equal the
    // column's type; a bare lambda has a type of its own.
    QTest::addColumn<std::function<void(TestJourneys *)>>("run");
    QTest::addColumn<QString>("message"); // the start of the one message shown; empty: none
    // Paths in these lists are relative to root(). A folder ends with a slash, while a link stands
    // without one even when it leads to a folder. The order inside a list is free, as journey
    // sorts it.
    QTest::addColumn<QStringList>("created");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("deleted");
    using T = TestJourneys;
    // The settings are written when the window really ends. journey closes the window after each
    // row, so this file is in each list of created files.
    const QString ops = QStringLiteral("E/Settings.ops");
    const QString refusedRoot = QStringLiteral("Скин нельзя сохранить в рабочую папку программы");
    const QString missing = QStringLiteral("В папке скина");

    // The work folder E/WorkDir/SkinOne is not in the list: after a successful save it is gone
    // once the window has closed. In the refused rows below it stays, with its picture.
    QTest::newRow("new-skin-into-empty-folder") << std::function([](T *t) {
        t->designNewSkin();
        t->saveInto(t->root() + QStringLiteral("out"));
    }) << QString() << QStringList{ops, "out/Skin One.msf", "out/SkinOne/", "out/SkinOne/close.png"}
                                                << QStringList{} << QStringList{};

    // The work root, and the work folder itself as target: refused, the
    // imported picture stays for the next try.
    QTest::newRow("new-skin-into-work-root") << std::function([](T *t) {
        t->designNewSkin(QStringLiteral("SkinOne"));
        // Saved under the work root with picture folder SkinOne, the skin's target folder would be
        // the very work folder it is copied from.
        t->saveInto(t->workRoot(), QStringLiteral("SkinOne"));
    }) << refusedRoot << QStringList{ops, "E/WorkDir/SkinOne/", "E/WorkDir/SkinOne/close.png"}
                                             << QStringList{} << QStringList{};
    QTest::newRow("new-skin-into-work-folder") << std::function([](T *t) {
        t->designNewSkin();
        t->saveInto(t->m_form->state().workFolder);
    }) << refusedRoot << QStringList{ops, "E/WorkDir/SkinOne/", "E/WorkDir/SkinOne/close.png"}
                                               << QStringList{} << QStringList{};

    // The new skin takes over the old one's file and picture folder, yet bar.png of the old skin
    // is neither changed nor deleted: a save adds and replaces pictures and clears none away.
    QTest::newRow("new-skin-over-existing-skin") << std::function([](T *t) {
        t->designNewSkin(QStringLiteral("MySkin"));
        t->saveInto(t->root() + QStringLiteral("skins"), QStringLiteral("My Skin"));
    }) << QString() << QStringList{ops, "skins/MySkin/close.png"}
                                                 << QStringList{"skins/My Skin.msf"} << QStringList{};

    // Asked before replacing another skin's file, the author keeps it.
    QTest::newRow("existing-skin-not-replaced") << std::function([](T *t) {
        t->designNewSkin(QStringLiteral("MySkin"));
        t->click("NextButton");
        t->m_form->findChild<QLineEdit *>("SaveSkinName")->setText(QStringLiteral("My Skin"));
        t->m_form->savePage()->findChild<QLineEdit *>("ShellComboBox1")->setText(t->root() + "skins");
        // Second keeps the existing file. No further answer is needed, because a save given up
        // here does not reach the preview offer.
        t->m_desktop.askAnswers = {Desktop::Answer::Second};
        t->click("SaveButton");
        const auto asked = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        QCOMPARE(asked.size(), 1);
        // The recorded arguments of a question are its title at 0, its text at 1, the first and
        // the second button at 2 and 3, and the button Enter presses at 4. The indexes used
        // throughout these tests follow that order.
        QCOMPARE(asked[0].args.value(2), QStringLiteral("Заменить"));
    }) << QString() << QStringList{ops, "E/WorkDir/MySkin/", "E/WorkDir/MySkin/close.png"}
                                                << QStringList{} << QStringList{};

#ifdef Q_OS_UNIX
    // A target picture folder that links out is never written through.
    QTest::newRow("target-picture-folder-is-a-link")
        << std::function([](T *t) {
               t->designNewSkin(QStringLiteral("Linked"));
               // Laid after the design and before the save, so the save is the step that meets the
               // link. Were it followed, a picture would appear in outside and show up among the
               // created files.
               QVERIFY(QFile::link(t->root() + QStringLiteral("outside"), t->root() + QStringLiteral("out/Linked")));
               t->saveInto(t->root() + QStringLiteral("out"));
           })
        << QStringLiteral("Папка скина")
        << QStringList{ops, "E/WorkDir/Linked/", "E/WorkDir/Linked/close.png", "out/Linked"} << QStringList{}
        << QStringList{};
#endif
    // Another skin of the target folder names a picture the save would replace: asked, kept.
    QTest::newRow("other-skin-pictures-kept") << std::function([](T *t) {
        t->designNewSkin(QStringLiteral("MySkin"));
        // A copy of bar.png in the work folder is enough to cause the clash: the save would carry
        // it over the bar.png that My Skin.msf names.
        savePng(t->m_form->state().workFolder + QStringLiteral("bar.png"), Qt::blue);
        t->saveInto(t->root() + QStringLiteral("skins"), QStringLiteral("Skin Two"), Desktop::Answer::Second);
        const auto asked = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        // One question, not two: "Skin Two" has no file in that folder yet, so there is no skin
        // file to ask about.
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].args.value(1).contains(QStringLiteral("«My Skin.msf»: bar.png")),
                 qPrintable(asked[0].args.value(1)));
    }) << QString() << QStringList{ops, "E/WorkDir/MySkin/", "E/WorkDir/MySkin/bar.png", "E/WorkDir/MySkin/close.png"}
                                              << QStringList{} << QStringList{};
    QTest::newRow("other-skin-pictures-replaced-when-told") << std::function([](T *t) {
        t->designNewSkin(QStringLiteral("MySkin"));
        savePng(t->m_form->state().workFolder + QStringLiteral("bar.png"), Qt::blue);
        // The first answer allows the pictures to be replaced, the second turns down the preview
        // offer after the save.
        t->m_desktop.askAnswers = {Desktop::Answer::First, Desktop::Answer::Dismissed};
        t->click("NextButton");
        t->m_form->findChild<QLineEdit *>("SaveSkinName")->setText(QStringLiteral("Skin Two"));
        t->m_form->savePage()->findChild<QLineEdit *>("ShellComboBox1")->setText(t->root() + "skins");
        t->click("SaveButton");
    }) << QString() << QStringList{ops, "skins/Skin Two.msf", "skins/MySkin/close.png"}
                                                            << QStringList{"skins/MySkin/bar.png"} << QStringList{};

    // Characters windows-1251 lacks: the author is asked before they become "?".
    const auto saveDescribed = [](T *t, const QString &description, QList<Desktop::Answer> answers) {
        // The description is edited by going back from the design page. The first NextButton after
        // it returns to the design, the second opens the save page.
        t->designNewSkin();
        t->click("ReturnButton");
        t->m_form->descriptionPage()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(description);
        t->click("NextButton");
        t->click("NextButton");
        QCOMPARE(t->m_form->activePageName(), QStringLiteral("SavePage"));
        t->m_form->findChild<QLineEdit *>("SaveSkinName")->setText(QStringLiteral("Skin One"));
        t->m_form->savePage()->findChild<QLineEdit *>("ShellComboBox1")->setText(t->root() + "out");
        t->m_desktop.askAnswers = answers;
        t->click("SaveButton");
    };
    QTest::newRow("characters-not-in-windows-1251-cancelled") << std::function([saveDescribed](T *t) {
        QStringList description;
        // Twelve lines with a character outside the code page, two more than the question lists:
        // ten are quoted and the last line of the list counts the other 2.
        for (int k = 1; k <= 12; ++k)
            description << QStringLiteral("Snow ☃ %1").arg(k);
        saveDescribed(t, description.join(u'\n'), {Desktop::Answer::Second});
        const auto asked = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        QCOMPARE(asked.size(), 1);
        const QString question = asked[0].args.value(1);
        QVERIFY2(question.contains(QStringLiteral("«Description=Snow ☃ 1» — ☃\n")), qPrintable(question));
        // Ten lines are named, the rest counted.
        QCOMPARE(question.count(QStringLiteral("\n строка ")), 10);
        QVERIFY2(question.endsWith(QStringLiteral("\n и ещё строк: 2\nСохранить так?")), qPrintable(question));
        // Saving is the first button and cancelling the second; the third text is the button Enter
        // presses, here cancelling again.
        QCOMPARE(asked[0].args.mid(2), (QStringList{"Сохранить", "Отмена", "Отмена"}));
    }) << QString() << QStringList{ops, "E/WorkDir/SkinOne/", "E/WorkDir/SkinOne/close.png"}
                                                              << QStringList{} << QStringList{};
    QTest::newRow("characters-not-in-windows-1251-saved") << std::function([saveDescribed](T *t) {
        saveDescribed(t, QStringLiteral("Snow ☃ here"), {Desktop::Answer::First, Desktop::Answer::Dismissed});
        const QStringList written = readLines(t->root() + QStringLiteral("out/Skin One.msf"));
        const qsizetype at = written.indexOf(QStringLiteral("Description=Snow ? here"));
        QVERIFY(at >= 0);
        const auto asked = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        // The question about the characters, then the preview offer after the finished save.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].args.value(1),
                 QStringLiteral("В файле скина есть символы, которых нет в кодировке windows-1251; они будут "
                                "записаны как «?»:\n строка %1: «Description=Snow ☃ here» — ☃\nСохранить так?")
                     .arg(at + 1));
    }) << QString() << QStringList{ops, "out/Skin One.msf", "out/SkinOne/", "out/SkinOne/close.png"}
                                                          << QStringList{} << QStringList{};

    // The author's own picture folder in the work root was the work folder.
    QTest::newRow("loaded-from-work-root-saved-elsewhere") << std::function([](T *t) {
        // writeLoadedSkin runs after the first snapshot, so the skin it lays into the work root
        // counts as created. That its folder is still listed at the end shows that the save and
        // the close did not clear it away as they do a work folder of the program's own.
        t->designLoadedSkin(t->writeLoadedSkin(t->workRoot()));
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("My Skin"));
    }) << QString() << QStringList{ops,
                                   "E/WorkDir/My Skin.msf",
                                   "E/WorkDir/MySkin/",
                                   "E/WorkDir/MySkin/bar.png",
                                   "out/My Skin.msf",
                                   "out/MySkin/",
                                   "out/MySkin/bar.png"} << QStringList{}
                                                           << QStringList{};

    QTest::newRow("loaded-modified-saved-into-its-folder") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        // The added picture is not named by the skin, yet it is saved with it. bar.png is in none
        // of the row's lists, as its contents stay the same.
        savePng(t->m_form->state().workFolder + QStringLiteral("new.png"), Qt::blue);
        t->saveInto(t->root() + QStringLiteral("skins"), QStringLiteral("My Skin"));
    }) << QString() << QStringList{ops, "skins/MySkin/new.png"}
                                                           << QStringList{"skins/My Skin.msf"} << QStringList{};

    // Another program changed a picture in the loaded skin's folder since the
    // load: the save into that folder names it and asks before replacing it.
    const auto changedOnDisk = [](T *t, Desktop::Answer answer) {
        // The load copies the green bar.png into the work folder; the blue one is then written
        // behind the program's back. The save would put the green copy back over it, and that is
        // what the second question is about.
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        savePng(t->root() + QStringLiteral("skins/MySkin/bar.png"), Qt::blue);
        // The answers are, in order, to replacing My Skin.msf, to replacing the changed picture,
        // and to the preview offer, which is reached only when the second one was a yes.
        t->saveAnswering(t->root() + QStringLiteral("skins"), QStringLiteral("My Skin"),
                         {Desktop::Answer::First, answer, Desktop::Answer::Dismissed});
        const auto asked = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        QVERIFY(asked.size() >= 2);
        QVERIFY2(asked[1].args.value(1).contains(QStringLiteral("\nbar.png\n")), qPrintable(asked[1].args.value(1)));
        // After a yes the green work copy is back on disk; after a no the blue picture of the
        // other program stays.
        const QColor expected = answer == Desktop::Answer::First ? Qt::green : Qt::blue;
        QCOMPARE(QImage(t->root() + QStringLiteral("skins/MySkin/bar.png")).pixelColor(0, 0), expected);
    };
    // The changed picture is the one the row itself wrote. My Skin.msf is not among the changed
    // files although its replacement was agreed to: the later no gives up the whole save.
    QTest::newRow("picture-changed-on-disk-kept")
        << std::function([changedOnDisk](T *t) { changedOnDisk(t, Desktop::Answer::Second); }) << QString()
        << QStringList{ops, "E/WorkDir/MySkin/", "E/WorkDir/MySkin/bar.png"} << QStringList{"skins/MySkin/bar.png"}
        << QStringList{};
    // Here bar.png is missing from the changed files: it went from green to blue and back to the
    // same bytes before the second snapshot.
    QTest::newRow("picture-changed-on-disk-replaced-when-told")
        << std::function([changedOnDisk](T *t) { changedOnDisk(t, Desktop::Answer::First); }) << QString()
        << QStringList{ops} << QStringList{"skins/My Skin.msf"} << QStringList{};

    // Failed saves: the previous skin file stays byte for byte, the user is
    // told, and the work folder keeps every picture.
    QTest::newRow("target-is-a-file") << std::function([](T *t) {
        t->designNewSkin();
        // The target is the bystander file itself. An empty list of changed files shows that it
        // was not touched.
        t->saveInto(t->root() + QStringLiteral("outside/keep.txt"));
    }) << QStringLiteral("Папка") << QStringList{ops, "E/WorkDir/SkinOne/", "E/WorkDir/SkinOne/close.png"}
                                      << QStringList{} << QStringList{};
    // Pictures the skin names that its folder would lack: the author is
    // asked first, and without a yes nothing is saved.
    const auto askedMissing = [](T *t, const QString &names) {
        // Compares the first question of the run, from its text to the button Enter presses. It
        // therefore suits rows whose target folder exists and holds no skin file of that name,
        // since those would bring other questions first.
        const auto asked = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked[0].args.mid(1), (QStringList{QStringLiteral("В папке рисунков скина нет рисунков, которые он "
                                                                   "называет: %1.\nСохранить скин без них?")
                                                        .arg(names),
                                                    "Сохранить", "Отмена", "Отмена"}));
    };
    QTest::newRow("work-folder-deleted-behind-the-program") << std::function([askedMissing](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        // Nothing but the settings file appears afterwards: the save makes neither a target folder
        // nor a new work folder when its question is not answered with a yes.
        QVERIFY(QDir(t->m_form->state().workFolder).removeRecursively());
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("My Skin"));
        askedMissing(t, QStringLiteral("bar.png"));
    }) << QString() << QStringList{ops} << QStringList{} << QStringList{};
    QTest::newRow("picture-deleted-between-load-and-save") << std::function([askedMissing](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        // The work folder remains, now empty, and is listed without a picture. The save looks at
        // the folder at the time of saving, not at what the load once found there.
        QVERIFY(QFile::remove(t->m_form->state().workFolder + QStringLiteral("bar.png")));
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("My Skin"));
        askedMissing(t, QStringLiteral("bar.png"));
    }) << QString() << QStringList{ops, "E/WorkDir/MySkin/"}
                                                           << QStringList{} << QStringList{};
    QTest::newRow("picture-deleted-saved-without-it") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        QVERIFY(QFile::remove(t->m_form->state().workFolder + QStringLiteral("bar.png")));
        // The yes is to saving without the picture. The skin's picture folder is still made,
        // empty, and the line that names bar.png is kept as it was.
        t->saveAnswering(t->root() + QStringLiteral("out"), QStringLiteral("My Skin"),
                         {Desktop::Answer::First, Desktop::Answer::Dismissed});
        QVERIFY(savedLines(t->root() + QStringLiteral("out/My Skin.msf"))
                    .contains(QStringLiteral("$StatusBarPanel=sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255")));
    }) << QString() << QStringList{ops, "out/My Skin.msf", "out/MySkin/"}
                                                      << QStringList{} << QStringList{};
    // A downloaded skin without a picture one of its carried lines names.
    QTest::newRow("carried-picture-missing-saved-when-told") << std::function([askedMissing](T *t) {
        // The missing picture is named by a glyph the program has no object for. Such a line still
        // counts when the save looks for missing pictures, and it is written out unchanged.
        t->designLoadedSkin(t->writeSharedSkin(
            QStringLiteral("Gone"), {"$Frame3=sGlyph,Image,gone.png,Tile,0,0,0,0,255", "@2=s$Frame3:Main,ID=Frame3"}));
        t->saveAnswering(t->root() + QStringLiteral("out"), QStringLiteral("Gone"),
                         {Desktop::Answer::First, Desktop::Answer::Dismissed});
        askedMissing(t, QStringLiteral("gone.png"));
        QVERIFY(savedLines(t->root() + QStringLiteral("out/Gone.msf"))
                    .contains(QStringLiteral("$Frame3=sGlyph,Image,gone.png,Tile,0,0,0,0,255")));
    }) << QString() << QStringList{ops, "shared/Gone.msf", "out/Gone.msf", "out/Shared/", "out/Shared/shared.png"}
                                                             << QStringList{} << QStringList{};
    QTest::newRow("many-missing-pictures-named-ten") << std::function([askedMissing](T *t) {
        QStringList lines;
        // Twelve glyph lines name p1.png to p12.png, none of which exists; the question names ten
        // and counts 12 - 10 = 2 more. The object keys start at @2, because kSharedSkin already
        // uses @0 and @1.
        for (int k = 1; k <= 12; ++k)
            lines << QStringLiteral("$Extra%1=sGlyph,Image,p%1.png,Tile,0,0,0,0,255").arg(k)
                  << QStringLiteral("@%1=s$Extra%1:Main,ID=Extra%1").arg(k + 1);
        t->designLoadedSkin(t->writeSharedSkin(QStringLiteral("Many"), lines));
        t->saveAnswering(t->root() + QStringLiteral("out"), QStringLiteral("Many"), {Desktop::Answer::Second});
        // The names come in the order of the skin's lines. Sorted as text, p10.png would stand
        // right after p1.png.
        askedMissing(t, QStringLiteral("p1.png, p2.png, p3.png, p4.png, p5.png, p6.png, p7.png, p8.png, p9.png, "
                                       "p10.png и ещё: 2"));
    }) << QString() << QStringList{ops, "shared/Many.msf", "E/WorkDir/Shared/", "E/WorkDir/Shared/shared.png"}
                                                     << QStringList{} << QStringList{};
    // A folder made for a save that does not happen goes again; one made
    // with "Новая папка" stays, as the user asked for it.
    QTest::newRow("typed-missing-folder-removed-when-declined") << std::function([askedMissing](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        QVERIFY(QFile::remove(t->m_form->state().workFolder + QStringLiteral("bar.png")));
        // The first answer has new/deeper made, the second declines to save without bar.png.
        // Neither "new/" nor "new/deeper/" is in the list, so both levels made for this save are
        // removed again.
        t->saveAnswering(t->root() + QStringLiteral("new/deeper"), QStringLiteral("My Skin"),
                         {Desktop::Answer::First, Desktop::Answer::Second});
        QCOMPARE(t->m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), 2);
    }) << QString() << QStringList{ops, "E/WorkDir/MySkin/"} << QStringList{}
                                                                << QStringList{};
    QTest::newRow("typed-missing-folder-removed-when-refused") << std::function([](T *t) {
        t->designNewSkin();
        // One answer is enough: the folder is made on a yes, and then the save is refused for
        // lying in the work root, with a message and not a question. The folder made for it goes,
        // the designed picture stays.
        t->saveAnswering(t->workRoot() + QStringLiteral("new/deeper"), QStringLiteral("Skin One"),
                         {Desktop::Answer::First});
        QCOMPARE(t->m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), 1);
    }) << refusedRoot << QStringList{ops, "E/WorkDir/SkinOne/", "E/WorkDir/SkinOne/close.png"}
                                                               << QStringList{} << QStringList{};
    QTest::newRow("new-folder-kept-when-declined") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        QVERIFY(QFile::remove(t->m_form->state().workFolder + QStringLiteral("bar.png")));
        t->click("NextButton");
        // The folder is made with the button before the save starts. The save is then declined
        // over the missing picture, and the new folder remains in the list of created ones.
        t->m_form->savePage()->selectFolder(t->root() + QStringLiteral("out"));
        t->m_desktop.textAnswers = {QStringLiteral("Свежая")};
        t->click("NewFolderButton");
        t->m_desktop.askAnswers = {Desktop::Answer::Second};
        t->click("SaveButton");
        // The one question is about the missing picture. The folder's name was asked for through
        // AskText, which is counted apart.
        QCOMPARE(t->m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), 1);
    }) << QString() << QStringList{ops, "out/Свежая/", "E/WorkDir/MySkin/"}
                                                   << QStringList{} << QStringList{};

    // Pictures carried lines name are in use: a reset, an import over the
    // slot or a rename keeps them, and the save holds them.
    QTest::newRow("carried-picture-kept-after-reset") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("shared/Shared.msf"));
        t->selectObject(QStringLiteral("StatusBarPanel"));
        // Slots are counted from 1 here and in openGraphicDialog, while slotElements is indexed
        // from 0: slot 1 is element 0.
        t->m_form->designPage()->resetSlot(1);
        // The status bar no longer uses the picture after the reset, but the $Frame2 line still
        // names it, so the file has to stay in the work folder.
        QVERIFY(QFileInfo::exists(t->m_form->state().workFolder + QStringLiteral("shared.png")));
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("Shared"));
        const QStringList written = savedLines(t->root() + QStringLiteral("out/Shared.msf"));
        QVERIFY(written.contains(kCarriedLine));
        // What a reset slot is saved as: none.png for the picture and zeros for the four margins,
        // which were 2 before.
        QVERIFY(written.contains(QStringLiteral("$StatusBarPanel=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255")));
    }) << QString() << QStringList{ops, "out/Shared.msf", "out/Shared/", "out/Shared/shared.png"}
                                                      << QStringList{} << QStringList{};
    QTest::newRow("carried-picture-kept-after-import") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("shared/Shared.msf"));
        t->selectObject(QStringLiteral("StatusBarPanel"));
        savePng(t->root() + QStringLiteral("outside/other.png"), Qt::blue);
        t->m_form->state().settings.showPropertiesDialog = false;
        // Registered before openGraphicDialog, because that call does not return until the dialog
        // has closed; a step placed after it would come too late to press the buttons.
        testing::whenModal<GraphicDialog>([t](GraphicDialog *dialog) {
            t->m_desktop.fileAnswers = {t->root() + QStringLiteral("outside/other.png")};
            clickIn(dialog, "ChangeAllButton");
            clickIn(dialog, "sButton1");
        });
        t->m_form->openGraphicDialog(1);
        // The slot shows the imported picture, and the check after it that the old one is still
        // there for the carried line. The save then holds both files.
        QCOMPARE(t->m_form->designPage()->state().slotElements[0].FileName, QStringLiteral("other.png"));
        QVERIFY(QFileInfo::exists(t->m_form->state().workFolder + QStringLiteral("shared.png")));
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("Shared"));
        QVERIFY(savedLines(t->root() + QStringLiteral("out/Shared.msf")).contains(kCarriedLine));
    }) << QString() << QStringList{ops,           "outside/other.png",    "out/Shared.msf",
                                   "out/Shared/", "out/Shared/other.png", "out/Shared/shared.png"}
                                                       << QStringList{} << QStringList{};
    QTest::newRow("carried-picture-kept-after-rename") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("shared/Shared.msf"));
        t->selectObject(QStringLiteral("StatusBarPanel"));
        // Two dialogs, one inside the other: the handler for the rename dialog is set up within
        // the first one's handler, before the click that leads to it.
        testing::whenModal<GraphicDialog>([t](GraphicDialog *dialog) {
            testing::whenModal<RenamePictureDialog>([](RenamePictureDialog *rename) {
                rename->findChild<QLineEdit *>(QStringLiteral("NewElementNameEdit"))->setText(QStringLiteral("mine"));
                clickIn(rename, "OkButton");
            });
            // The chosen file is the one already in the work folder, so its name is taken there
            // and the program asks for another.
            t->m_desktop.fileAnswers = {t->m_form->state().workFolder + QStringLiteral("shared.png")};
            clickIn(dialog, "ChangeAllButton");
            clickIn(dialog, "sButton1");
        });
        t->m_form->openGraphicDialog(1);
        // "mine" was typed without an ending, and the picture keeps that of the file it came from.
        QCOMPARE(t->m_form->designPage()->state().slotElements[0].FileName, QStringLiteral("mine.png"));
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("Shared"));
        QVERIFY(savedLines(t->root() + QStringLiteral("out/Shared.msf")).contains(kCarriedLine));
    }) << QString() << QStringList{ops, "out/Shared.msf", "out/Shared/", "out/Shared/mine.png", "out/Shared/shared.png"}
                                                       << QStringList{} << QStringList{};
#ifdef Q_OS_UNIX
    QTest::newRow("full-disk-while-copying")
        << std::function([](T *t) {
               t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
               savePng(t->m_form->state().workFolder + QStringLiteral("big.png"), Qt::blue, QSize(64, 64));
               // Limits files to 64 bytes for the save alone: big.png is written before it, and it
               // goes out of scope before journey closes the window and the settings are written.
               FileSizeLimit limit(64);
               QVERIFY(limit.active());
               // The save goes over an existing skin, so the row also shows that a copy that
               // breaks off leaves neither a new picture nor a changed skin file in the target.
               t->saveInto(t->root() + QStringLiteral("skins"), QStringLiteral("My Skin"));
           })
        << QStringLiteral("Не удалось сохранить скин: \"")
        << QStringList{ops, "E/WorkDir/MySkin/", "E/WorkDir/MySkin/bar.png", "E/WorkDir/MySkin/big.png"}
        << QStringList{} << QStringList{};
    // Root writes into read-only folders; there the full-disk row stands for a refused copy.
    if (::geteuid() != 0)
        QTest::newRow("read-only-target") << std::function([](T *t) {
            t->designNewSkin();
            // Read and enter, but no write: the save page can still show the folder while files
            // cannot be made in it. journey gives the permission back after closing the window.
            QVERIFY(QFile::setPermissions(t->root() + QStringLiteral("out"), QFile::ReadOwner | QFile::ExeOwner));
            t->saveInto(t->root() + QStringLiteral("out"));
        }) << QStringLiteral("Не удалось") << QStringList{ops, "E/WorkDir/SkinOne/", "E/WorkDir/SkinOne/close.png"}
                                          << QStringList{} << QStringList{};
#endif

    // Imported before the name changed: the pictures follow the new name.
    QTest::newRow("picture-folder-renamed-after-import") << std::function([](T *t) {
        // Neither a SkinOne folder in out nor one in the work root is left in the list, so the
        // picture was moved along and not copied.
        t->designNewSkin(QStringLiteral("SkinOne"));
        t->click("ReturnButton");
        t->m_form->descriptionPage()
            ->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))
            ->setText(QStringLiteral("SkinTwo"));
        t->click("NextButton");
        t->saveInto(t->root() + QStringLiteral("out"));
    }) << QString() << QStringList{ops, "out/Skin One.msf", "out/SkinTwo/", "out/SkinTwo/close.png"}
                                                         << QStringList{} << QStringList{};

    // Back to the description and forward again: the loaded skin is not
    // read again, so the design and a picture edited in place stay.
    const auto editThenBackAndForth = [](T *t, const QString &pictureFolder) {
        t->designLoadedSkin(t->root() + QStringLiteral("shared/Shared.msf"));
        // The load itself has already told the author something. The count is taken here so that a
        // second reading, which would tell it again, can be noticed below.
        const int told = t->m_desktop.callsOf(QStringLiteral("Message")).size();
        // The file says 24 and the edit 30, and the picture written next is 12 by 6 where savePng
        // otherwise makes 10 by 6. Reading the skin again would bring the old values back for
        // both.
        t->m_form->designPage()->findChild<QSpinBox *>(QStringLiteral("TopFreeSpace"))->setValue(30);
        savePng(t->m_form->state().workFolder + QStringLiteral("shared.png"), Qt::blue, QSize(12, 6));
        t->click("ReturnButton");
        if (!pictureFolder.isEmpty())
            t->m_form->descriptionPage()
                ->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))
                ->setText(pictureFolder);
        t->click("NextButton");
        QCOMPARE(t->m_form->activePageName(), QStringLiteral("DevPage"));
        QCOMPARE(t->m_desktop.callsOf(QStringLiteral("Message")).size(), told);
        QCOMPARE(t->m_form->designPage()->findChild<QSpinBox *>(QStringLiteral("TopFreeSpace"))->value(), 30);
        QCOMPARE(QImage(t->m_form->state().workFolder + QStringLiteral("shared.png")).size(), QSize(12, 6));
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("Shared"));
        QVERIFY(
            savedLines(t->root() + QStringLiteral("out/Shared.msf")).contains(QStringLiteral("TopClientMargin=b30")));
    };
    QTest::newRow("loaded-back-and-forward-keeps-the-design") << std::function([editThenBackAndForth](T *t) {
        editThenBackAndForth(t, QString());
        QCOMPARE(QImage(t->root() + QStringLiteral("out/Shared/shared.png")).size(), QSize(12, 6));
    }) << QString() << QStringList{ops, "out/Shared.msf", "out/Shared/", "out/Shared/shared.png"}
                                                              << QStringList{} << QStringList{};
    QTest::newRow("loaded-picture-folder-renamed-on-the-way-back") << std::function([editThenBackAndForth](T *t) {
        editThenBackAndForth(t, QStringLiteral("Renamed"));
        // The work folder takes the new name and the old one is gone. The skin file is still
        // Shared.msf, as its name comes from the save page and not from the picture folder.
        QCOMPARE(t->m_form->state().workFolder, t->workRoot() + QStringLiteral("Renamed/"));
        QVERIFY(!QFileInfo::exists(t->workRoot() + QStringLiteral("Shared")));
        QCOMPARE(QImage(t->root() + QStringLiteral("out/Renamed/shared.png")).size(), QSize(12, 6));
    }) << QString() << QStringList{ops, "out/Shared.msf", "out/Renamed/", "out/Renamed/shared.png"}
                                                                   << QStringList{} << QStringList{};

    // A second program on a skin of the same picture-folder name works in a
    // folder of its own: the first one's save and end leave its picture be.
    // Here both are windows of this process, whose lock counts as running too.
    QTest::newRow("second-program-same-picture-folder") << std::function([](T *t) {
        t->designNewSkin(QStringLiteral("SkinOne"));
        // Declared before the window that uses it: locals are destroyed in reverse order, so the
        // desktop outlives the window.
        FakeDesktop desktop;
        MainWindow other(Environment{t->programFolder(), QStringLiteral("/usr/bin")}, desktop);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        clickIn(&other, "CreateSkinButton");
        other.descriptionPage()
            ->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))
            ->setText(QStringLiteral("SkinOne"));
        clickIn(&other, "NextButton");
        // The folder SkinOne is in use by the first window, so the second gets the same name with
        // a number added.
        QCOMPARE(other.state().workFolder, t->workRoot() + QStringLiteral("SkinOne (2)/"));
        savePng(other.state().workFolder + QStringLiteral("close.png"), Qt::blue);

        t->saveInto(t->root() + QStringLiteral("out"));
        QVERIFY(t->m_form->close());
        // Red is the first window's picture and blue the second's, both named close.png. The
        // colours show that neither save nor close mixed the two folders up.
        QCOMPARE(QImage(t->root() + QStringLiteral("out/SkinOne/close.png")).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(QImage(other.state().workFolder + QStringLiteral("close.png")).pixelColor(0, 0), QColor(Qt::blue));
        // The second window has unsaved work of its own and asks before closing. Leaving keeps its
        // folder, which is why "SkinOne (2)" is in the list.
        desktop.askAnswers = {Desktop::Answer::First};
        QVERIFY(other.close());
    }) << QString()
                                                        << QStringList{ops,
                                                                       "out/Skin One.msf",
                                                                       "out/SkinOne/",
                                                                       "out/SkinOne/close.png",
                                                                       "E/WorkDir/SkinOne (2)/",
                                                                       "E/WorkDir/SkinOne (2)/close.png"}
                                                        << QStringList{} << QStringList{};

    // "Новая папка" under the folder selected in the tree: made, selected,
    // and the skin goes into it.
    QTest::newRow("new-folder-created-and-selected") << std::function([](T *t) {
        t->designNewSkin();
        t->click("NextButton");
        SavePage *page = t->m_form->savePage();
        page->selectFolder(t->root() + QStringLiteral("out"));
        // Typed with a space on either side; the folder made has the name without them.
        t->m_desktop.textAnswers = {QStringLiteral(" Свежая ")};
        t->click("NewFolderButton");
        QCOMPARE(t->m_desktop.callsOf(QStringLiteral("AskText")).size(), 1);
        QCOMPARE(page->selectedFolder(), t->root() + QStringLiteral("out/Свежая"));
        // The name on the save page is left as the page has it, so the file becomes My New
        // Skin.msf. The one answer is to the preview offer.
        t->m_desktop.askAnswers = {Desktop::Answer::Dismissed};
        t->click("SaveButton");
    }) << QString()
                                                     << QStringList{ops, "out/Свежая/", "out/Свежая/My New Skin.msf",
                                                                    "out/Свежая/SkinOne/",
                                                                    "out/Свежая/SkinOne/close.png"}
                                                     << QStringList{} << QStringList{};
    // What remains when a design is dropped at closing: the settings and the work folder with its
    // picture.
    const QStringList unsavedWork = {ops, "E/WorkDir/SkinOne/", "E/WorkDir/SkinOne/close.png"};
    // A name that would leave the selected folder, or none: refused, nothing made.
    const QStringList badNames = {"../escape", "a/b", "a\\b", "..", ".", "   ", "C:x"};
    // One row for each name, with the name in the row's title. The function holds a copy of the
    // name, since it runs long after this loop has ended.
    for (const QString &name : badNames)
        QTest::addRow("new-folder-bad-name-%s", qPrintable(name)) << std::function([name](T *t) {
            t->designNewSkin();
            t->click("NextButton");
            t->m_form->savePage()->selectFolder(t->root() + QStringLiteral("out"));
            t->m_desktop.textAnswers = {name};
            t->click("NewFolderButton");
            // A refused name leaves the selection where it was, so a save after it would still go
            // to the folder chosen before.
            QCOMPARE(t->m_form->savePage()->selectedFolder(), t->root() + QStringLiteral("out"));
        }) << QStringLiteral("Недопустимое имя папки") << unsavedWork
                                                                  << QStringList{} << QStringList{};
    QTest::newRow("new-folder-name-taken") << std::function([](T *t) {
        t->designNewSkin();
        t->click("NextButton");
        t->m_form->savePage()->selectFolder(t->root() + QStringLiteral("outside"));
        // The taken name belongs to a plain file: a file blocks a new folder just as a folder
        // would.
        t->m_desktop.textAnswers = {QStringLiteral("keep.txt")};
        t->click("NewFolderButton");
    }) << QStringLiteral("Такое имя уже занято")
                                           << unsavedWork << QStringList{} << QStringList{};
    QTest::newRow("new-folder-cancelled") << std::function([](T *t) {
        t->designNewSkin();
        t->click("NextButton");
        t->m_form->savePage()->selectFolder(t->root() + QStringLiteral("out"));
        // No text answer has been set, and that stands for a cancelled box: the name is asked for
        // once and neither a folder nor a message follows.
        t->click("NewFolderButton");
        QCOMPARE(t->m_desktop.callsOf(QStringLiteral("AskText")).size(), 1);
    }) << QString() << unsavedWork << QStringList{}
                                          << QStringList{};

    // A typed folder that does not exist is offered for creation first.
    const auto saveIntoMissing = [](T *t, Desktop::Answer create) {
        t->designNewSkin();
        t->click("NextButton");
        t->m_form->savePage()->findChild<QLineEdit *>("ShellComboBox1")->setText(t->root() + "new/deeper");
        // The second answer is for the preview offer and is reached only when the folder is
        // created and the skin saved.
        t->m_desktop.askAnswers = {create, Desktop::Answer::Dismissed};
        t->click("SaveButton");
        const auto asked = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        QVERIFY(!asked.isEmpty());
        QVERIFY2(asked[0].args.value(1).contains(QDir::toNativeSeparators(t->root() + "new/deeper")),
                 qPrintable(asked[0].args.value(1)));
        QCOMPARE(asked[0].args.value(2), QStringLiteral("Создать"));
    };
    QTest::newRow("typed-missing-folder-created") << std::function([saveIntoMissing](T *t) {
        saveIntoMissing(t, Desktop::Answer::First);
        // The created folder also becomes the selected one, so the page and the saved skin agree
        // on the place.
        QCOMPARE(t->m_form->savePage()->selectedFolder(), t->root() + QStringLiteral("new/deeper"));
    }) << QString() << QStringList{ops,
                                   "new/",
                                   "new/deeper/",
                                   "new/deeper/My New Skin.msf",
                                   "new/deeper/SkinOne/",
                                   "new/deeper/SkinOne/close.png"}
                                                  << QStringList{} << QStringList{};
    QTest::newRow("typed-missing-folder-declined") << std::function([saveIntoMissing](T *t) {
        saveIntoMissing(t, Desktop::Answer::Second);
        // A no to the folder ends the save then and there: one question, and the save page stays
        // open for another try.
        QCOMPARE(t->m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), 1);
        QCOMPARE(t->m_form->activePageName(), QStringLiteral("SavePage"));
    }) << QString() << unsavedWork << QStringList{} << QStringList{};

    // Closing with unsaved design work asks first; staying leaves the
    // end-of-run work undone until the program really ends.
    const auto closeAsked = [](T *t, Desktop::Answer answer) {
        t->m_desktop.askAnswers = {answer};
        // Counted before closing, because a save earlier in the row may have asked something
        // already; closing has to add exactly one question.
        const int before = t->m_desktop.callsOf(QStringLiteral("AskWithButtons")).size();
        const bool closed = t->m_form->close();
        const auto asked = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        // QCOMPARE leaves its function with a plain return when it fails, which does not compile
        // in a function that returns bool. The inner lambda returns nothing and can hold the
        // checks.
        [&] {
            QCOMPARE(asked.size(), before + 1);
            QCOMPARE(asked.last().args.value(2), QStringLiteral("Выйти"));
        }();
        return closed;
    };
    QTest::newRow("close-unsaved-stay") << std::function([closeAsked](T *t) {
        t->designNewSkin();
        QVERIFY(!closeAsked(t, Desktop::Answer::Second));
        QVERIFY(t->m_form->isVisible());
        // The settings are written when the program ends, so their absence shows that none of that
        // work was done. The file is in the row's list all the same, since journey closes the
        // window for good afterwards.
        QVERIFY(!QFileInfo::exists(t->m_form->settingsPath()));
        // Closing the question box is no answer to leave.
        QVERIFY(!closeAsked(t, Desktop::Answer::Dismissed));
    }) << QString() << unsavedWork << QStringList{}
                                        << QStringList{};
    QTest::newRow("close-unsaved-leave") << std::function([closeAsked](T *t) {
        t->designNewSkin();
        QVERIFY(closeAsked(t, Desktop::Answer::First));
        QVERIFY(!t->m_form->isVisible());
        // The counterpart of the row above: with a yes the settings are there as soon as close has
        // returned.
        QVERIFY(QFileInfo::exists(t->m_form->settingsPath()));
    }) << QString() << unsavedWork << QStringList{}
                                         << QStringList{};
    QTest::newRow("close-after-save-asks-nothing") << std::function([](T *t) {
        t->designNewSkin();
        t->saveInto(t->root() + QStringLiteral("out"));
        const auto closing = t->m_desktop.callsOf(QStringLiteral("AskWithButtons"));
        // The question after the save has no title of its own.
        QCOMPARE(closing.size(), 1);
        // Tells the preview offer from the question on closing: this one has an empty title and
        // offers to add, that one offers to leave.
        QCOMPARE(closing[0].args.value(0), QString());
        QCOMPARE(closing[0].args.value(2), QStringLiteral("Добавить"));
        QVERIFY(t->m_form->close());
        QCOMPARE(t->m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), closing.size());
    }) << QString() << QStringList{ops, "out/Skin One.msf", "out/SkinOne/", "out/SkinOne/close.png"}
                                                   << QStringList{} << QStringList{};
    QTest::newRow("close-after-load-asks-nothing") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        // Loading is no edit, so closing needs no answer. The copied pictures stay in the work
        // folder, unlike after a save.
        QVERIFY(t->m_form->close());
        QVERIFY(t->m_desktop.callsOf(QStringLiteral("AskWithButtons")).isEmpty());
    }) << QString() << QStringList{ops, "E/WorkDir/MySkin/", "E/WorkDir/MySkin/bar.png"}
                                                   << QStringList{} << QStringList{};
    // An edit after a save is unsaved again, and the work folder is kept
    // while the program stays open.
    // A picture changed in the work folder (the external editor) is an edit too.
    QTest::newRow("close-picture-edited-after-save") << std::function([closeAsked](T *t) {
        t->designNewSkin();
        t->saveInto(t->root() + QStringLiteral("out"));
        // A different size and colour under the same name. No control of the window was touched,
        // so the program has to notice the change from the file itself.
        savePng(t->m_form->state().workFolder + QStringLiteral("close.png"), Qt::blue, QSize(12, 6));
        QVERIFY(!closeAsked(t, Desktop::Answer::Second));
    }) << QString() << QStringList{ops,
                                   "out/Skin One.msf",
                                   "out/SkinOne/",
                                   "out/SkinOne/close.png",
                                   "E/WorkDir/SkinOne/",
                                   "E/WorkDir/SkinOne/close.png"}
                                                     << QStringList{} << QStringList{};
    QTest::newRow("close-edited-after-save") << std::function([closeAsked](T *t) {
        t->designNewSkin();
        t->saveInto(t->root() + QStringLiteral("out"));
        t->click("ReturnButton");
        // The edit is made after the save, on the design page reached by going back. The work
        // folder must still be there at this point, though it goes after the final close: the row
        // lists none, while the row before, whose picture was changed, does.
        t->m_form->findChild<QAbstractButton *>(QStringLiteral("CheckBox_BTNClose"))->setChecked(false);
        QVERIFY(!closeAsked(t, Desktop::Answer::Second));
        QVERIFY(QFileInfo::exists(t->m_form->state().workFolder + QStringLiteral("close.png")));
    }) << QString() << QStringList{ops, "out/Skin One.msf", "out/SkinOne/", "out/SkinOne/close.png"}
                                             << QStringList{} << QStringList{};

    // A preview picture that lies in the skin's own folder is used where it is.
    QTest::newRow("preview-from-inside-the-skin-folder") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        // The last argument accepts the preview offer, which brings up the dialog used below.
        t->saveInto(t->root() + QStringLiteral("skins"), QStringLiteral("My Skin"), Desktop::Answer::First);
        PreviewPictureDialog *dialog = t->m_form->previewDialog();
        QVERIFY(dialog->isVisible());
        t->m_desktop.fileAnswers = {t->root() + QStringLiteral("skins/MySkin/bar.png")};
        // The first button asks for a picture file and the second applies the choice. No file is
        // created in this row, as the chosen picture is already in the folder of the skin and
        // needs no copy.
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("sBitBtn2"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("sBitBtn3"), Qt::LeftButton);
        QVERIFY(readLines(t->root() + QStringLiteral("skins/My Skin.msf")).contains(QStringLiteral("Preview=bar.png")));
    }) << QString() << QStringList{ops} << QStringList{"skins/My Skin.msf"}
                                                         << QStringList{};

    // The mock-up as the preview: written into the work folder beside, never
    // over, a picture of that name there or in the skin folder, and applied
    // as a chosen file is.
    QTest::newRow("preview-from-the-mock-up") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        // Takes the name the mock-up would use. The save carries this picture to out as well, so
        // the name is taken in both places and the mock-up becomes preview1.png.
        savePng(t->m_form->state().workFolder + QStringLiteral("preview.png"), Qt::yellow);
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("My Skin"), Desktop::Answer::First);
        t->applyMockupPreview(QStringLiteral("preview1.png"), t->root() + QStringLiteral("out/My Skin.msf"));
        // 10 by 6 is the size savePng gave the yellow picture; a mock-up written over it would
        // measure 148 by 270.
        QCOMPARE(QImage(t->root() + QStringLiteral("out/MySkin/preview.png")).size(), QSize(10, 6));
    }) << QString() << QStringList{ops,
                                   "out/My Skin.msf",
                                   "out/MySkin/",
                                   "out/MySkin/bar.png",
                                   "out/MySkin/preview.png",
                                   "out/MySkin/preview1.png"}
                                              << QStringList{} << QStringList{};
    QTest::newRow("preview-from-the-mock-up-beside-the-authors") << std::function([](T *t) {
        t->designNewSkin();
        QVERIFY(QDir().mkpath(t->root() + QStringLiteral("out/SkinOne")));
        // The name is taken in the target folder alone and in capital letters. The mock-up still
        // moves on to preview1.png, so names are compared without regard to case, also where the
        // file system keeps the two apart.
        savePng(t->root() + QStringLiteral("out/SkinOne/Preview.PNG"), Qt::yellow);
        t->saveInto(t->root() + QStringLiteral("out"), QStringLiteral("Skin One"), Desktop::Answer::First);
        t->applyMockupPreview(QStringLiteral("preview1.png"), t->root() + QStringLiteral("out/Skin One.msf"));
        QCOMPARE(QImage(t->root() + QStringLiteral("out/SkinOne/Preview.PNG")).size(), QSize(10, 6));
    }) << QString() << QStringList{ops,
                                   "out/Skin One.msf",
                                   "out/SkinOne/",
                                   "out/SkinOne/close.png",
                                   "out/SkinOne/Preview.PNG",
                                   "out/SkinOne/preview1.png"} << QStringList{}
                                                                 << QStringList{};
}

// Takes the mock-up and applies it in one go. It expects the preview dialog to be open, so the
// save before it must have accepted the preview offer, and it leaves the program ended.
void TestJourneys::applyMockupPreview(const QString &name, const QString &skinFile)
{
    PreviewPictureDialog *dialog = m_form->previewDialog();
    QVERIFY(dialog->isVisible());
    clickIn(dialog, "MockupSnapshotButton");
    const QString written = m_form->state().workFolder + name;
    const QImage picture(written);
    QCOMPARE(picture.size(), QSize(148, 270));
    // Both pictures are brought to one format first, because QImage compares pictures of different
    // formats as unequal and a PNG may be read back in another format than it was drawn in.
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             m_form->designPage()->renderMockup(QSize(148, 270)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // The dialog holds the path of the written file, just as if it had been chosen there, and
    // shows it in its label.
    QCOMPARE(dialog->previewPath(), written);
    QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
    const int asked = m_desktop.callsOf(QStringLiteral("AskWithButtons")).size();
    clickIn(dialog, "sBitBtn3");
    QVERIFY(readLines(skinFile).contains(QStringLiteral("Preview=") + name));
    // The snapshot belongs to the saved skin: the program ends without a question.
    QCOMPARE(m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), asked);
    // The settings file is written at the program's end, so finding it proves that applying the
    // picture went on to end the program.
    QVERIFY(QFileInfo::exists(m_form->settingsPath()));
}

// Skin packages from strangers: names that are no folder names, links out
// of the package or the work root, special files. Each is refused with a
// message or skipped; nothing outside the roots changes.
void TestJourneys::hostilePackage_data()
{
    // An empty path in place of a skin file reports that the row's link could not be made;
    // hostilePackage then skips or fails the row.
    QTest::addColumn<std::function<QString(TestJourneys *)>>("prepare"); // returns the skin file to load
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("created");
    using T = TestJourneys;
    const QString ops = QStringLiteral("E/Settings.ops");
    const QString noFolder = QStringLiteral("При загрузке скина");
    // Without SkinFolder the file's name names the picture folder.
    for (const char *name : {"...msf", "..msf", ".msf"}) {
        // Without the ending, "...msf" leaves "..", "..msf" leaves "." and ".msf" leaves nothing.
        // None of these names a folder of its own, and the first would lead out of the skins
        // folder.
        QTest::newRow(name) << std::function([name](T *t) {
            QStringList lines = kSkin;
            lines.removeAll(QStringLiteral("SkinFolder=MySkin"));
            const QString path = t->root() + QStringLiteral("skins/") + QLatin1String(name);
            writeLines(path, lines);
            return path;
        }) << noFolder << QStringList{ops, QStringLiteral("skins/") + QLatin1String(name)};
    }
    QTest::newRow("work-folder-is-a-link-out") << std::function([](T *t) {
        // The link stands where the program would make its work folder for this skin. Copying
        // pictures into it would put them into outside.
        if (!qltest::makeLink(t->root() + QStringLiteral("outside"), t->workRoot() + QStringLiteral("MySkin")))
            return QString();
        return t->root() + QStringLiteral("skins/My Skin.msf");
    }) << QStringLiteral("Рабочая папка") << QStringList{ops, "E/WorkDir/MySkin"};
    // A picture of the work folder that links out is never written through.
    QTest::newRow("work-picture-is-a-link-out") << std::function([](T *t) {
        // The check sits in a small lambda because the row's function returns a string, and
        // QVERIFY leaves its function with a plain return.
        [&] { QVERIFY(QDir().mkpath(t->workRoot() + QStringLiteral("MySkin"))); }();
        // The work folder itself is real here, and just the one file in it is a link to the
        // bystander. The load goes on with a notice, the link stays a link, and hostilePackage
        // reads keep.txt to see that it was not written.
        if (!qltest::makeLink(t->root() + QStringLiteral("outside/keep.txt"),
                              t->workRoot() + QStringLiteral("MySkin/bar.png")))
            return QString();
        return t->root() + QStringLiteral("skins/My Skin.msf");
    }) << QStringLiteral("При загрузке скина замечено")
                                                << QStringList{ops, "E/WorkDir/MySkin/", "E/WorkDir/MySkin/bar.png"};
    // A package whose picture folder links to a private folder: nothing of it is taken.
    QTest::newRow("picture-folder-links-to-a-private-folder") << std::function([](T *t) {
        QStringList lines = kSkin;
        // The skin names its picture folder correctly, but that folder is a link. Nothing of
        // outside appears under the work root in the row's list.
        lines.replaceInStrings(QStringLiteral("SkinFolder=MySkin"), QStringLiteral("SkinFolder=Private"));
        writeLines(t->root() + QStringLiteral("skins/Linked.msf"), lines);
        if (!qltest::makeLink(t->root() + QStringLiteral("outside"), t->root() + QStringLiteral("skins/Private")))
            return QString();
        return t->root() + QStringLiteral("skins/Linked.msf");
    }) << noFolder << QStringList{ops, "skins/Linked.msf", "skins/Private"};
#ifdef Q_OS_UNIX
    // Windows has no FIFOs.
    QTest::newRow("package-with-link-and-fifo") << std::function([](T *t) {
        // Two links out, a link to a device and a pipe, all beside the real bar.png. Reading
        // /dev/zero would never end and opening a pipe without a writer would wait for one, so the
        // load has to sort these out before it opens them. The list has bar.png alone in the saved
        // folder.
        const QString package = t->root() + QStringLiteral("skins/MySkin/");
        [&] {
            QVERIFY(QFile::link(t->root() + QStringLiteral("outside/keep.txt"), package + "avatar.png"));
            QVERIFY(QFile::link(t->root() + QStringLiteral("outside"), package + "linked"));
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), package + "device.png"));
            QCOMPARE(::mkfifo(qPrintable(package + "pipe.png"), 0600), 0);
        }();
        return t->root() + QStringLiteral("skins/My Skin.msf");
    }) << QStringLiteral("При загрузке скина замечено")
                                                << QStringList{ops,
                                                               "skins/MySkin/avatar.png",
                                                               "skins/MySkin/device.png",
                                                               "skins/MySkin/linked",
                                                               "skins/MySkin/pipe.png",
                                                               "out/My Skin.msf",
                                                               "out/MySkin/",
                                                               "out/MySkin/bar.png"};
#endif
}

// A PNG whose header claims `width` x `height` and whose data stops there.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // The checksum a PNG chunk ends with, worked out bit by bit. It starts from all ones and is
    // inverted at the end; a wrong one would let a reader refuse the header before it looked at
    // the size.
    const auto crc = [](const QByteArray &bytes) {
        quint32 c = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            c ^= quint8(byte);
            // Subtracting the low bit from zero gives all ones when it is set and zero when not,
            // so the constant is mixed in for set bits without a branch.
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    // PNG stores its numbers with the highest byte first: the shifts are 24, 16, 8 and 0, so
    // 60000, which is 0xEA60, becomes 00 00 EA 60.
    const auto be32 = [](quint32 v) {
        QByteArray bytes(4, '\0');
        for (int k = 0; k < 4; ++k)
            bytes[k] = char(v >> (24 - 8 * k));
        return bytes;
    };
    // The length of 5 is given because the literal holds zero bytes, at which a plain C string
    // would end.
    const QByteArray ihdr = "IHDR" + be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    // The chunk length is 13: four bytes of width, four of height and the five after them. The
    // chunk's name is not counted in the length but is covered by the checksum.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc(ihdr));
}

void TestJourneys::brokenPicturesAreToldOnce()
{
    // Panels and the list background whose pictures cannot be drawn.
    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // Drawn into memory so that half of its bytes can be cut off below.
        QImage(40, 40, QImage::Format_ARGB32).save(&buffer, "PNG");
    }
    // Text, an empty file, a picture cut in half, and a header that claims 60000 by 60000, which
    // is 3,600,000,000 pixels with no data behind them.
    const QList<QByteArray> pictures = {"not a picture", QByteArray(), png.left(png.size() / 2),
                                        pngHeader(60000, 60000)};
    // Takes kSkin up to and including [ModernSkin]: its index is 6, so seven lines. The skin
    // therefore still uses the folder MySkin.
    QStringList lines = kSkin.mid(0, kSkin.indexOf(QStringLiteral("[ModernSkin]")) + 1);
    const QStringList objects = {"Main,ID=StatusBar", "Main,ID=FrameCaption", "Main,ID=EventArea", "CL,ID=Background"};
    // Object k gets picture k, so the two lists have to stay equally long. The first arg fills
    // each %1 in the object line, the second puts the object's selector in for %2.
    for (int k = 0; k < objects.size(); ++k) {
        lines << QStringLiteral("$G%1=sGlyph,Image,broken%1.png,StretchBoth,0,0,0,0,255").arg(k)
              << QStringLiteral("@%1=s$G%1:%2").arg(k).arg(objects[k]);
        QVERIFY(writeBytes(root() + QStringLiteral("skins/MySkin/broken%1.png").arg(k), pictures[k]));
    }
    lines << "[CLUI]";
    writeLines(root() + QStringLiteral("skins/Broken.msf"), lines);
    designLoadedSkin(root() + QStringLiteral("skins/Broken.msf"));
    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    // Four broken pictures and one box that names them all; a box for each would stop the author
    // four times.
    QCOMPARE(messages.size(), 1);
    for (int k = 0; k < objects.size(); ++k)
        QVERIFY2(messages[0].args.value(1).contains(QStringLiteral("broken%1.png").arg(k)),
                 qPrintable(messages[0].args.value(1)));
    // Its objects were placed, if without pictures.
    QVERIFY(!messages[0].args.value(1).contains(QStringLiteral("нет ни одного объекта")));
    // The error handler was not called: a picture that cannot be drawn is a notice of the load and
    // no failure.
    QVERIFY(m_shown.isEmpty());
}

// The skin that comes with the host: its atlas is built into the host, so
// the author is told so, not that its lines were dropped.
void TestJourneys::hostsDefaultSkinLoadsFromItsBuiltInAtlas_data()
{
    QTest::addColumn<bool>("folderBeside");
    QTest::newRow("empty-folder-beside") << true;
    // Its only picture is built into the host: no folder is needed.
    QTest::newRow("no-folder-beside") << false;
}

void TestJourneys::hostsDefaultSkinLoadsFromItsBuiltInAtlas()
{
    QFETCH(bool, folderBeside);
    // Copied from the test fixtures into the tree under its usual name, without the atlas.
    writeLines(root() + QStringLiteral("skins/Default.msf"),
               readLines(QStringLiteral(QL_TEST_FIXTURES "/default-spaced.msf")));
    if (folderBeside)
        QVERIFY(QDir().mkpath(root() + QStringLiteral("skins/Default")));
    // No SkinFolder is chosen here; whether the folder beside the file exists is the one
    // difference between the two rows.
    designLoadedSkin(root() + QStringLiteral("skins/Default.msf"));
    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    // One notice in both rows, so the missing folder does not add a second one.
    QCOMPARE(messages.size(), 1);
    const QString text = messages[0].args.value(1);
    QVERIFY2(text.contains(QStringLiteral("Рисунок back%.tga встроен в Miranda")), qPrintable(text));
    // The text used for atlas lines that were dropped must be absent, because here the lines were
    // taken and only the picture is out of reach.
    QVERIFY2(!text.contains(QStringLiteral("фрагменты атласа")), qPrintable(text));
    for (const char *box : {"CheckBox_StatusBarPanel", "CheckBox_FrameImg", "CheckBox_BTNMainMenu",
                            "CheckBox_BTNMinimize", "CheckBox_OpenGroup", "CheckBox_CloseSubGroup"})
        QVERIFY2(m_form->findChild<QAbstractButton *>(QLatin1String(box))->isChecked(), box);
    // A control the skin does not turn on. It shows that the ticks above come from the skin's own
    // lines and not from ticking everything.
    QVERIFY(!m_form->findChild<QAbstractButton *>(QStringLiteral("CheckBox_BTNClose"))->isChecked());
}

// A skin of nothing the program can take: the page would be empty, and the
// author is told why instead.
void TestJourneys::skinWithoutObjectsSaysSo()
{
    // The three lines fall into two groups: the $bg fragment with its coordinates of -1 and the
    // object that draws it make 2, and the contact row, for which there is no object, makes 1.
    writeLines(root() + QStringLiteral("skins/Atlas.msf"),
               {"[Skin_Description_Section]", "Name=Atlas", "SkinFolder=MySkin", "[ModernSkin]",
                "$bg=sGlyph,Fragment,atlas.tga,-1,-1,10,10,StretchBoth,0,0,0,0,255", "@0=s$bg:Main,ID=Background",
                "@1=s$row:CL,ID=Row,Type=Contact"});
    designLoadedSkin(root() + QStringLiteral("skins/Atlas.msf"));
    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    // Both the missing objects and the reasons for them arrive in one box, which is why the later
    // checks read the same text.
    QCOMPARE(messages.size(), 1);
    const QString text = messages[0].args.value(1);
    QVERIFY2(text.contains(QStringLiteral("нет ни одного объекта")), qPrintable(text));
    // In the same box: the three lines not taken, grouped by why.
    QVERIFY2(text.contains(QStringLiteral("ничего не взято: 3")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("фрагменты атласа с отрицательными координатами или размером: 2")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("в программе нет объекта для такой строки: она сохранится в скине без "
                                          "изменений, править её можно в самом файле скина: 1")),
             qPrintable(text));
}

void TestJourneys::badSkinFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A good skin file with the line ends of Windows, from which the cut rows below are made.
    const QByteArray whole = kSkin.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    QTest::newRow("empty") << QByteArray();
    QByteArray binary;
    // Runs through byte values in a fixed order, starting 7, 138, 13. As 131 is odd, each of the
    // 256 values comes once in 256 steps, line ends and zero bytes included, and every run tests
    // the same file.
    for (int i = 0; i < 65536; ++i)
        binary += char((i * 131 + 7) % 256);
    QTest::newRow("binary") << binary;
    // One line of 52,428,800 letters with no end of line and no equals sign, to show that the
    // reader gets to the end of it.
    QTest::newRow("fifty-megabyte-line") << "[ModernSkin]\r\n$" + QByteArray(50 * 1024 * 1024, 'x');
    QByteArray wide = "[ModernSkin]\r\n$StatusBarPanel=sGlyph,Image,bar.png";
    // With the three fields already there the line has 303, against nine in the same line of
    // kSkin.
    for (int k = 0; k < 300; ++k)
        wide += ",9";
    QTest::newRow("three-hundred-fields") << wide + "\r\n@0=s$StatusBarPanel:Main,ID=StatusBar\r\n";
    // The cut falls by length and not by line, so it may part a key from its value or split a line
    // end.
    for (int tenth = 1; tenth < 10; ++tenth)
        QTest::addRow("cut-at-%d-tenths", tenth) << whole.left(whole.size() * tenth / 10);
}

// A skin file that is empty, binary, huge or cut anywhere: the load ends,
// at most one message tells of it, and the author's files stay as they were.
void TestJourneys::badSkinFile()
{
    QFETCH(QByteArray, bytes);
    const QString path = root() + QStringLiteral("skins/Bad.msf");
    QVERIFY(writeBytes(path, bytes));
    // Taken after Bad.msf is written, so that the file itself does not count and a change found
    // later is the program's doing.
    const Snapshot before = snapshot(root() + QStringLiteral("skins"));
    m_desktop.fileAnswers = {path};
    click("LoadSkinButton");
    // A refused load does not get as far as the information page. Going on is tried where it can
    // be, because opening the design page is part of taking the skin in.
    if (m_form->activePageName() == u"InfoPage" && m_shown.isEmpty())
        click("NextButton");
    // Texts of the error handler and message boxes are put together, as the limit of one message
    // holds for both kinds taken together.
    QStringList told = m_shown;
    for (const auto &call : m_desktop.callsOf(QStringLiteral("Message")))
        told << call.args.value(1);
    QVERIFY2(told.size() <= 1, qPrintable(told.join(u'\n')));
    // Closed before the comparison, so that what the program does at its end is covered too.
    m_form->close();
    const Changes c = compare(before, snapshot(root() + QStringLiteral("skins")));
    QVERIFY(c.created.isEmpty() && c.changed.isEmpty() && c.deleted.isEmpty());
    QCOMPARE(readBytes(root() + QStringLiteral("outside/keep.txt")), QByteArray("a bystander"));
}

void TestJourneys::hostilePackage()
{
    QFETCH(std::function<QString(TestJourneys *)>, prepare);
    QFETCH(QString, message);
    QFETCH(QStringList, created);

    // Taken before the row prepares its package: the links and files laid by the row count as
    // created and stand in its list, and so does whatever the program adds.
    const Snapshot before = snapshot(root());
    const QString skin = prepare(this);
    // A check that fails inside prepare ends that function alone, so the failure is asked for here
    // before a half-made package is loaded.
    if (QTest::currentTestFailed())
        return;
    if (skin.isEmpty()) { // the row's link could not be made
        // Where the platform may refuse links the row is skipped; elsewhere a link that cannot be
        // made is a failure, so that the row does not drop out unnoticed.
        if (qltest::kLinksMayFail)
            QL_SKIP_NO_LINKS();
        QFAIL("no link made");
    }
    m_desktop.fileAnswers = {skin};
    click("LoadSkinButton");
    // The load may stop at the first page with its message; only a skin that got to the
    // information page is taken further.
    if (m_form->activePageName() == u"InfoPage")
        click("NextButton");
    // Saving after a load that skipped something shows the skipped entries stay out of the skin.
    if (m_form->activePageName() == u"DevPage" && m_shown.isEmpty() && created.contains(u"out/MySkin/"))
        saveInto(root() + QStringLiteral("out"), QStringLiteral("My Skin"));
    m_form->close();
    const Changes c = compare(before, snapshot(root()));

    if (message.isEmpty()) {
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    } else {
        // Refused loads are told in a message box, refused steps by the error handler.
        QStringList all = m_shown;
        for (const auto &call : m_desktop.callsOf(QStringLiteral("Message")))
            all << call.args.value(1);
        // Exactly one text from the two sources, whichever of them the row leads to.
        QCOMPARE(all.size(), 1);
        QVERIFY2(all.first().startsWith(message), qPrintable(all.first()));
    }
    created.sort();
    // Joined into one line each, so that a failure prints both lists whole and not just the first
    // entry that differs.
    QCOMPARE(c.created.join(u' '), created.join(u' '));
    QCOMPARE(c.changed, QStringList());
    QCOMPARE(c.deleted, QStringList());
    // Read by its path and not through a link, which shows directly that the bystander kept its
    // contents.
    QCOMPARE(readBytes(root() + QStringLiteral("outside/keep.txt")), QByteArray("a bystander"));
}

// Runs one row: snapshot, journey, close, second snapshot. The close belongs to the measured part,
// so the lists hold the settings file and whatever the end of the program leaves of the work
// folder.
void TestJourneys::journey()
{
    QFETCH(std::function<void(TestJourneys *)>, run);
    QFETCH(QString, message);
    QFETCH(QStringList, created);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, deleted);

    const Snapshot before = snapshot(root());
    // Kept for the rows that end in a message, where this file has to be the same byte for byte
    // afterwards.
    const QByteArray oldSkin = readBytes(root() + QStringLiteral("skins/My Skin.msf"));
    run(this);
    // A failed check returns from the row's lambda but not from here. Without this test the
    // comparison would go on and report differences that merely follow from the first failure.
    if (QTest::currentTestFailed())
        return;
    // Leaving the journey's window leaves any unsaved work.
    m_desktop.askAnswers = {Desktop::Answer::First};
    m_form->close();
    QVERIFY(!m_form->isVisible());
    // Gives back the write permission that the read-only row took from out, so that the temporary
    // tree can be removed.
    QFile::setPermissions(root() + QStringLiteral("out"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Changes c = compare(before, snapshot(root()));

    if (message.isEmpty()) {
        // On failure the unexpected texts themselves are printed, which tells more than their
        // number.
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    } else {
        // One message and no more, even where several steps of a save fail after each other.
        QCOMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.first().startsWith(message), qPrintable(m_shown.first()));
        QCOMPARE(readBytes(root() + QStringLiteral("skins/My Skin.msf")), oldSkin);
    }
    // The rows list their paths in reading order; they are sorted to stand against the lists of
    // the comparison.
    created.sort();
    changed.sort();
    deleted.sort();
#ifdef Q_OS_WIN
    // Under Wine the folder tree's change watcher keeps the parent folder the
    // save made open, and Wine removes no folder that is held open.
    if (c.created == QStringList(created) << c.created.value(created.size()) &&
        c.created.last().endsWith(QStringLiteral("new/")))
        QSKIP("the made parent folder is held open by the folder tree's watcher under Wine");
#endif
    QCOMPARE(c.created, created);
    QCOMPARE(c.changed, changed);
    QCOMPARE(c.deleted, deleted);
}

void TestJourneys::forgedStagingNeverActs_data()
{
    // Each row is one kind of harm a forged staging folder might be laid out for. The test itself
    // is the same for them all, since nothing outside the skin may change in any of them.
    QTest::addColumn<qltest::ForgedAttack>("attack");
    QTest::newRow("delete") << qltest::ForgedAttack::Delete;
    QTest::newRow("replace") << qltest::ForgedAttack::Replace;
    QTest::newRow("plant") << qltest::ForgedAttack::Plant;
    QTest::newRow("remove-folder") << qltest::ForgedAttack::RemoveFolder;
    QTest::newRow("autostart") << qltest::ForgedAttack::Autostart;
}

// A package's own staging folders: the program's load names them as left
// alone, and a save of the package into its own folder changes the skin's
// file and picture folder only.
void TestJourneys::forgedStagingNeverActs()
{
    QFETCH(qltest::ForgedAttack, attack);
    // Puts the program's save records into the test's own tree, so that neither real records count
    // nor test records are left behind.
    ql::setSaveRecordFolder(root() + QStringLiteral("records"));
    // Runs however the test is left, a failed check included, so the setting does not reach the
    // next row.
    const auto resetRecords = qScopeGuard([] { ql::setSaveRecordFolder(QString()); });
    const QString home = root() + QStringLiteral("home/");
    const QString evil = qltest::layOutForgedPackage(home, attack);
    // Taken after the package is laid out: its own files are the starting point and do not count
    // as created.
    const Snapshot before = snapshot(home, true);

    designLoadedSkin(evil);
    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    QCOMPARE(messages.size(), 1);
    // The notice says twice that the program cannot prove it made a folder itself, once for each
    // staging folder it leaves alone.
    QCOMPARE(messages[0].args.value(1).count(QStringLiteral("программа не может доказать, что сделала её сама")), 2);
    saveInto(home, QStringLiteral("Evil"));
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));

    const Changes c = compare(before, snapshot(home, true));
    // What the save may touch is the skin file and the inside of its picture folder. Created,
    // changed and deleted paths go through the same test, as a staging folder that was acted on
    // could show up in each of the three.
    for (const QString &path : c.created + c.changed + c.deleted)
        QVERIFY2(path == u"Evil.msf" || path.startsWith(QStringLiteral("Evil/")), qPrintable(path));
    // Proves that the save took place; without it the loop above would pass on empty lists.
    QVERIFY(c.changed.contains(QStringLiteral("Evil.msf")));
}

void TestJourneys::previewDialogEndsTheProgram_data()
{
    // Either the object name of the button to click or one of the two words "Escape" and "close",
    // which the test handles by themselves.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("snapshot"); // a mock-up picture taken first
    QTest::newRow("apply") << "sBitBtn3" << false;
    QTest::newRow("leave") << "sBitBtn1" << false;
    QTest::newRow("escape") << "Escape" << false;
    QTest::newRow("close-box") << "close" << false;
    QTest::newRow("snapshot-apply") << "sBitBtn3" << true;
    QTest::newRow("snapshot-leave") << "sBitBtn1" << true;
}

// After a save with the preview question answered, every way of closing the
// dialog ends the program with its settings written.
void TestJourneys::previewDialogEndsTheProgram()
{
    QFETCH(QString, how);
    QFETCH(bool, snapshot);
    designNewSkin();
    // The last argument says yes to the preview offer, which hides the main window and shows the
    // dialog in its place.
    saveInto(root() + QStringLiteral("out"), QStringLiteral("Skin One"), Desktop::Answer::First);
    PreviewPictureDialog *dialog = m_form->previewDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(!m_form->isVisible());
    // The snapshot puts a new picture into the work folder after the save. That must not count as
    // unsaved work, as the single question at the end shows.
    if (snapshot)
        clickIn(dialog, "MockupSnapshotButton");
    // Queued to run inside the main loop. Closing the dialog before the loop had started would
    // lose the request to end, since exit does nothing while no loop is running.
    QTimer::singleShot(0, this, [&] {
        if (how == u"Escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == u"close")
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(qPrintable(how)), Qt::LeftButton);
    });
    // The main loop ends only when the program asks it to.
    const int code = runMainLoop();
    // 0 comes from the program's own end; runMainLoop would give 1 if nothing had ended the loop.
    QCOMPARE(code, 0);
    QVERIFY(!dialog->isVisible());
    QVERIFY(QFileInfo::exists(m_form->settingsPath()));
    // The skin was saved: ending asks nothing beyond the preview question.
    QCOMPARE(m_desktop.callsOf(QStringLiteral("AskWithButtons")).size(), 1);
}

// Changes made while the preview dialog is up are asked about; staying
// keeps the program and brings its window back.
void TestJourneys::previewDialogStaysWhenTold()
{
    designNewSkin();
    saveInto(root() + QStringLiteral("out"), QStringLiteral("Skin One"), Desktop::Answer::First);
    PreviewPictureDialog *dialog = m_form->previewDialog();
    QVERIFY(dialog->isVisible());
    // Changed after the save while the dialog is up, and with another size, so the work folder no
    // longer matches what was saved.
    savePng(m_form->state().workFolder + QStringLiteral("close.png"), Qt::blue, QSize(12, 6));
    m_desktop.askAnswers = {Desktop::Answer::Second};
    QTimer::singleShot(0, this, [&] {
        QTest::mouseClick(dialog->findChild<QAbstractButton *>("sBitBtn1"), Qt::LeftButton);
        // The program is expected to stay, so the test has to end the loop itself. 2 differs from
        // 0, with which the program ends, and from 1, with which runMainLoop gives up.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(2); });
    });
    const int code = runMainLoop();
    QCOMPARE(code, 2);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_form->isVisible());
    // No settings file yet: the work of ending the program waits until it really ends.
    QVERIFY(!QFileInfo::exists(m_form->settingsPath()));
    const auto asked = m_desktop.callsOf(QStringLiteral("AskWithButtons"));
    // The first question is the preview offer after the save, the second the one about leaving;
    // its second button is the one that stays.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1].args.value(3), QStringLiteral("Остаться"));
}

void TestJourneys::previewPictureReplacesNothingUnasked_data()
{
    QTest::addColumn<QString>("name");     // of the picture chosen from outside the skin
    QTest::addColumn<QString>("inFolder"); // what the skin folder holds by that name: "", "file", "folder"
    QTest::addColumn<Desktop::Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("told"); // the start of the message shown; empty: none
    QTest::addColumn<bool>("applied");

    using A = Desktop::Answer;
    // Nothing of that name is in the folder, so no question comes and the answer in the row goes
    // unused.
    QTest::newRow("free-name") << "shot.png"
                               << "" << A::Dismissed << false << "" << true;
    // A file that belongs to no line of the skin: the author may give it up, so the answer
    // decides. Closing the box counts as a no, as the next row shows.
    QTest::newRow("taken-kept") << "notes.png"
                                << "file" << A::Second << true << "" << false;
    QTest::newRow("taken-dismissed") << "notes.png"
                                     << "file" << A::Dismissed << true << "" << false;
    QTest::newRow("taken-replaced-when-told") << "notes.png"
                                              << "file" << A::First << true << "" << true;
    // bar.png is the status bar's picture: a line of the skin names it.
    QTest::newRow("skin-picture-refused") << "bar.png"
                                          << "file" << A::First << false << "Рисунок «" << false;
    // The skin names bar.png and the chosen file is BAR.PNG. It is refused too, because on a file
    // system that ignores case the two would be the same file.
    QTest::newRow("skin-picture-in-other-case") << "BAR.PNG"
                                                << "" << A::First << false << "Рисунок «" << false;
    // A folder stands where the picture should go, so the copy fails even after a yes. The skin
    // must then get no Preview line for a picture that is not there.
    QTest::newRow("copy-fails") << "held.png"
                                << "folder" << A::First << true << "Не удалось скопировать" << false;
}

// The preview picture lands in the saved skin's folder: a file there is
// replaced only when the author agrees, a picture of the skin never, and
// the key is written only once the picture is in place.
void TestJourneys::previewPictureReplacesNothingUnasked()
{
    QFETCH(QString, name);
    QFETCH(QString, inFolder);
    QFETCH(Desktop::Answer, answer);
    QFETCH(bool, asked);
    QFETCH(QString, told);
    QFETCH(bool, applied);
    designLoadedSkin(root() + QStringLiteral("skins/My Skin.msf"));
    saveInto(root() + QStringLiteral("out"), QStringLiteral("My Skin"), Desktop::Answer::First);
    PreviewPictureDialog *dialog = m_form->previewDialog();
    QVERIFY(dialog->isVisible());
    const QString skinFile = root() + QStringLiteral("out/My Skin.msf");
    const QString destination = root() + QStringLiteral("out/MySkin/") + name;
    // bar.png is left out because the save has just put the real one there; writing over it would
    // break the skin the row is about.
    if (inFolder == u"file" && name != u"bar.png")
        QVERIFY(writeBytes(destination, "the author's"));
    if (inFolder == u"folder")
        QVERIFY(QDir().mkpath(destination));
    // The chosen picture lies outside the skin, so applying it needs a copy into the skin's
    // folder.
    savePng(root() + QStringLiteral("outside/") + name, Qt::yellow);
    const QByteArray chosenBytes = readBytes(root() + QStringLiteral("outside/") + name);
    // Taken after the folder has been prepared, so in the rows that are not applied it can be
    // compared as it stands.
    const QMap<QString, QByteArray> before = droptest::folderSnapshot(root() + QStringLiteral("out"));
    // The preview offer has been asked by now. Cutting the list at this number leaves the
    // questions the dialog itself brings.
    const qsizetype questionsBefore = m_desktop.callsOf(QStringLiteral("AskWithButtons")).size();

    m_desktop.fileAnswers = {root() + QStringLiteral("outside/") + name};
    m_desktop.askAnswers = {answer};
    clickIn(dialog, "sBitBtn2");
    clickIn(dialog, "sBitBtn3");

    const auto questions = m_desktop.callsOf(QStringLiteral("AskWithButtons")).mid(questionsBefore);
    QCOMPARE(questions.size(), asked ? 1 : 0);
    // The buttons are to replace, to cancel, and cancel once more as the one Enter presses.
    if (asked)
        QCOMPARE(questions[0].args.mid(2), (QStringList{"Заменить", "Отмена", "Отмена"}));
    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    QCOMPARE(messages.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
        QVERIFY2(messages[0].args.value(1).startsWith(told), qPrintable(messages[0].args.value(1)));
    // The dialog closes once the picture is applied and stays open otherwise, so that another one
    // can be chosen.
    QCOMPARE(dialog->isVisible(), !applied);
    const QStringList keys = readLines(skinFile).filter(QStringLiteral("Preview="));
    if (!applied) {
        // Without an applied picture the saved skin is as before in both respects: no key in the
        // file, and no new, changed or half-copied picture in the folder.
        QCOMPARE(keys, QStringList());
        QCOMPARE(droptest::folderSnapshot(root() + QStringLiteral("out")), before);
        return;
    }
    // One key and not several, naming the picture without a path; the file it names has the bytes
    // of the chosen one.
    QCOMPARE(keys, QStringList{QStringLiteral("Preview=") + name});
    QCOMPARE(readBytes(destination), chosenBytes);
}

void TestJourneys::enterKeepsWhatAQuestionWouldGiveUp_data()
{
    QTest::addColumn<std::function<void(TestJourneys *)>>("ask");
    // Written as "first button > Enter's button", built from arguments 2 and 4 of the recorded
    // question. Where the two differ, Enter keeps what the first button would give up.
    QTest::addColumn<QStringList>("questions"); // each: its first button > the button Enter presses
    using T = TestJourneys;
    using A = Desktop::Answer;

    QTest::newRow("unsaved-design-on-close") << std::function([](T *t) {
        t->designNewSkin();
        t->m_form->close();
    }) << QStringList{"Выйти > Остаться"};
    QTest::newRow("unsaved-description-on-close") << std::function([](T *t) {
        t->click("CreateSkinButton");
        // Typed key by key as a user would, because setText from code does not emit the textEdited
        // signal. The description alone, with no design begun, is already work worth asking about.
        QTest::keyClicks(t->m_form->descriptionPage()->findChild<QLineEdit *>(QStringLiteral("Edit1")), "Skin");
        t->m_form->close();
    }) << QStringList{"Выйти > Остаться"};
    QTest::newRow("replace-a-skin-file") << std::function([](T *t) {
        t->designNewSkin(QStringLiteral("MySkin"));
        // Declined, so the save stops after this question and the list holds no other.
        t->saveAnswering(t->root() + QStringLiteral("skins"), QStringLiteral("My Skin"), {A::Second});
    }) << QStringList{"Заменить > Отмена"};
    QTest::newRow("replace-another-skins-pictures") << std::function([](T *t) {
        t->designNewSkin(QStringLiteral("MySkin"));
        savePng(t->m_form->state().workFolder + QStringLiteral("bar.png"), Qt::blue);
        t->saveAnswering(t->root() + QStringLiteral("skins"), QStringLiteral("Skin Two"), {A::Second});
    }) << QStringList{"Заменить > Отмена"};
    QTest::newRow("characters-lost-to-windows-1251") << std::function([](T *t) {
        t->designNewSkin();
        t->click("ReturnButton");
        // A single character that the code page lacks is enough to bring the question.
        t->m_form->descriptionPage()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText("☃");
        t->click("NextButton");
        t->saveAnswering(t->root() + QStringLiteral("out"), QStringLiteral("Skin One"), {A::Second});
    }) << QStringList{"Сохранить > Отмена"};
    QTest::newRow("pictures-left-out") << std::function([](T *t) {
        t->designLoadedSkin(t->root() + QStringLiteral("skins/My Skin.msf"));
        QVERIFY(QFile::remove(t->m_form->state().workFolder + QStringLiteral("bar.png")));
        t->saveAnswering(t->root() + QStringLiteral("out"), QStringLiteral("My Skin"), {A::Second});
    }) << QStringList{"Сохранить > Отмена"};
    QTest::newRow("preview-replaces-a-file") << std::function([](T *t) {
        t->designNewSkin();
        // The yes brings up the preview dialog. Its offer is the first entry of the list, and
        // there Enter adds the picture, since nothing is lost by it.
        t->saveAnswering(t->root() + QStringLiteral("out"), QStringLiteral("Skin One"), {A::First});
        // Laid down after the save and named like the picture chosen next, so that applying it
        // asks about replacing a file.
        QVERIFY(writeBytes(t->root() + QStringLiteral("out/SkinOne/shot.png"), "the author's"));
        savePng(t->root() + QStringLiteral("outside/shot.png"), Qt::yellow);
        t->m_desktop.fileAnswers = {t->root() + QStringLiteral("outside/shot.png")};
        t->m_desktop.askAnswers = {A::Second};
        clickIn(t->m_form->previewDialog(), "sBitBtn2");
        clickIn(t->m_form->previewDialog(), "sBitBtn3");
    }) << QStringList{"Добавить > Добавить", "Заменить > Отмена"};
    // Neither answer gives anything up: Enter goes on.
    QTest::newRow("make-a-missing-folder") << std::function([](T *t) {
        t->designNewSkin();
        // The no leaves the folder unmade. What counts here is the button Enter would press, and
        // the question is recorded whatever the answer is.
        t->saveAnswering(t->root() + QStringLiteral("new"), QStringLiteral("Skin One"), {A::Second});
    }) << QStringList{"Создать > Создать"};
}

// Where one answer gives something up (the design, a file, characters,
// pictures), Enter presses the one that keeps it.
void TestJourneys::enterKeepsWhatAQuestionWouldGiveUp()
{
    QFETCH(std::function<void(TestJourneys *)>, ask);
    QFETCH(QStringList, questions);
    ask(this);
    QStringList asked;
    // Goes through all the questions of the run, so a row also fails when one more or one fewer is
    // asked than it lists.
    for (const FakeDesktop::Call &call : m_desktop.callsOf(QStringLiteral("AskWithButtons")))
        asked << call.args.value(2) + QStringLiteral(" > ") + call.args.value(4);
    QCOMPARE(asked, questions);
}

int main(int argc, char **argv)
{
    // Written out in place of QTEST_MAIN so that the program's own application class runs the
    // tests. It has to exist before the test makes its windows.
    QuiverleafApplication app(argc, argv);
    TestJourneys test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_journeys.moc"
