// Loading a skin through the main window: the description stage on the
// welcome page, the load that runs on entering the design page, and saving
// the loaded skin again.

#include "app/descriptionpage.h"
#include "app/errorhandler.h"
#include "app/loadprogressdialog.h"
#include "app/mainwindow.h"
#include "app/previewpicturedialog.h"
#include "app/savepage.h"
#include "app/settingsfile.h"
#include "app/skinloadtexts.h"
#include "app/translations.h"
#include "cli/commandline.h"
#include "designer/designpage.h"
#include "document/skindocument.h"
#include "mainwindowtest.h"
#include "model/catalogue.h"
#include "platform/desktop/fakedesktop.h"
#include "platform/errorroute.h"
#include "platform/textfile.h"
#include "skinfile/skinreader.h"
#include "tests/shared/authorroundtrip.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace ql;

// Takes skins through a whole main window whose file dialogs, questions and messages are answered
// and recorded by a fake desktop. Tests write a skin file under a temporary folder, mostly kSkin
// with a line or two changed, then load it, walk on with NextButton and compare window state,
// messages and saved files. A load has two stages: choosing the file fills the description page,
// and entering the design page reads the objects. Answers must therefore be queued in m_desktop
// before the click that uses them. Notices of a load are looked up in the recorded Message calls,
// while m_shown holds the errors that reached the user.
Q_DECLARE_METATYPE(ql::ClientMargins)

namespace ql {
// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// ClientMargins. With it a failed comparison prints the values, for example {24, 7, 5, 0} in the
// order top, left, right, bottom.
char *toString(const ClientMargins &m)
{
    // QTest::toString allocates the returned characters with new[], and the test library deletes
    // them after printing. A pointer to a local or static buffer must not be returned here.
    return QTest::toString(QStringLiteral("{%1, %2, %3, %4}").arg(m.top).arg(m.left).arg(m.right).arg(m.bottom));
}
} // namespace ql

namespace {

// A skin as the program writes it, with a picture, a push button and a group
// row in a solid colour.
const QStringList kSkin = {
    "[Skin_Description_Section]",
    "Name=My Skin",
    "SubStyle=Flat",
    "Author=Anna",
    "Contact=anna@example.org",
    "URL=http://example.org",
    "Description=Light and small",
    "SkinFolder=MySkin",
    "",
    "[ModernSkin]",
    "$StatusBarPanel=sGlyph,Image,bar.png,StretchBoth,2,2,2,2,255",
    "$BTNMainMenuNormal=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255",
    "$BTNMainMenuFocused=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255",
    "$BTNMainMenuPressed=sGlyph,Image,none.png,StretchBoth,0,0,0,0,255",
    "$GroupOpenNormal=sGlyph,Solid,40,60,90,200",
    "",
    "@0=s$StatusBarPanel:Main,ID=StatusBar",
    "@1=s$BTNMainMenuPressed:MButton,ID=mainmenu,Down=1",
    "@2=s$BTNMainMenuFocused:MButton,ID=mainmenu,Hovered=1",
    "@3=s$BTNMainMenuNormal:MButton,ID=mainmenu",
    "@4=s$GroupOpenNormal:CL,ID=Row,Type=Group,Open=True",
    "",
    "#mainmenu=sPush,CList/ShowMainMenu,0,40,0,0,-----,0,0,Main Menu",
    "",
    "[CLUI]",
    "TopClientMargin=b24",
    "LeftClientMargin=b7",
    "RightClientMargin=b5",
    "BottomClientMargin=b0",
    "",
    ";Created by Quiverleaf 0.7.1 at 5/3/2009 7:4:9",
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot named with _data
// first to get the rows for its namesake. QObject must stay the first base for moc. The window,
// the fake desktop and the folder come from MainWindowTest.
class TestSkinLoad : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    // Runs before each data row, not once per test function, so a row starts with a window of its
    // own.
    void init();
    void cleanup();

    void loadDesignAndSaveGivesTheSameFile();
    void cancellingTheDialogChangesNothing();
    void missingPictureFolder_data();
    void missingPictureFolder();
    void marginThatIsNoNumberKeepsItsDefault_data();
    void marginThatIsNoNumberKeepsItsDefault();
    void reenteringTheDesignPageKeepsTheDesign();
    void brokenLineLeavesNoProgressWindowNorBuilding();
    void skinFileGoneBeforeTheDesignPage();
    void skinFileInTheWorkRootSurvivesTheSave();
    void previewOutsideTheSkinFolderIsNeverRead();
    void programLoadAndCheckAgree_data();
    void programLoadAndCheckAgree();
    void descriptionSectionKeptThroughASave_data();
    void descriptionSectionKeptThroughASave();
    void roundTripKeepsWhatTheAuthorWrote_data();
    void roundTripKeepsWhatTheAuthorWrote();
    void argumentOpensTheSkin_data();
    void argumentOpensTheSkin();
    void recentSkinsSurviveARestartAndReopen();
    void recentSkinThatIsGoneIsShownDisabled();
    void fileDialogsStartInTheLastFolderUsed();
    void loadMessageSpeaksTheProgramsLanguage_data();
    void loadMessageSpeaksTheProgramsLanguage();

private:
    // Writes `lines` as a skin file with its picture folder; returns its path.
    QString writeSkin(const QString &folder, const QStringList &lines, bool withPictures = true);
    // Leaves the window on the description page when the first stage succeeds and on the welcome
    // page when it fails; callers check which one they got.
    void loadSkin(const QString &path);
    // From the description page of a loaded skin through the design page to
    // a save into `folder`, answering the question after it with `answer`;
    // returns the saved file's path.
    QString saveLoadedSkin(const QString &folder, Desktop::Answer answer = Desktop::Answer::Dismissed);
    // True if the design page's box for `control` is ticked. A control without such a box counts
    // as not ticked.
    bool ticked(const QString &control) const;
    // A new main window over the same program folder, as after a restart.
    void restart();
    // Buttons are numbered from 1, the most recent skin first. Returns null when the list has no
    // such entry, which tests use to check its length.
    QToolButton *recentButton(int number) const;
};

void TestSkinLoad::init()
{
    makeProgramFolder();
    startMainWindow();
    // A fixed clock makes the stamp in saved files predictable: 5 March 2009, 07:04:09 is written
    // as "5/3/2009 7:4:9", day first and without leading zeros. It belongs to this window, so a
    // window made by restart() does not have it.
    m_form->setClock([] { return QDateTime(QDate(2009, 3, 5), QTime(7, 4, 9)); });
}

void TestSkinLoad::cleanup()
{
    stopMainWindow();
}

// The file is called "My Skin.msf" in whichever folder it goes to. Two folders thus give two skins
// of one name, and a second call for the same folder replaces the first file.
QString TestSkinLoad::writeSkin(const QString &folder, const QStringList &lines, bool withPictures)
{
    const QString at = m_dir->path() + u'/' + folder;
    QDir().mkpath(at);
    const QString path = at + QStringLiteral("/My Skin.msf");
    writeLines(path, lines);
    // The folder name has to match the SkinFolder line of kSkin. Of the pictures kSkin names,
    // bar.png is made here and none.png is not.
    if (withPictures) {
        QDir().mkpath(at + QStringLiteral("/MySkin"));
        QImage picture(10, 6, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        picture.save(at + QStringLiteral("/MySkin/bar.png"));
    }
    return path;
}

void TestSkinLoad::loadSkin(const QString &path)
{
    // Queued first, because the click opens the file dialog and the load runs before click()
    // returns.
    m_desktop.fileAnswers = {path};
    click("LoadSkinButton");
}

// Expects the window on the description page: the first click enters the design page and so runs
// the second stage of the load, the second goes on to the save page. The returned path holds for
// skins saved under the name My Skin.
QString TestSkinLoad::saveLoadedSkin(const QString &folder, Desktop::Answer answer)
{
    click("NextButton");
    click("NextButton");
    const QString at = m_dir->path() + u'/' + folder;
    QDir().mkpath(at);
    m_form->savePage()->selectFolder(at);
    // The question comes up during the save, so its answer has to be waiting before the click.
    // Dismissed ends there, while First goes on to the preview dialog.
    m_desktop.askAnswers = {answer};
    click("SaveButton");
    return at + QStringLiteral("/My Skin.msf");
}

void TestSkinLoad::roundTripKeepsWhatTheAuthorWrote_data()
{
    qltest::addAuthorRoundTripRows();
}

// The program's own load and save, as the command line's roundtrip.
void TestSkinLoad::roundTripKeepsWhatTheAuthorWrote()
{
    // The row is an index into authorRoundTrips(), which the shared row builder is expected to
    // have counted the same way.
    QFETCH(int, row);
    const qltest::AuthorRoundTrip skin = qltest::authorRoundTrips().at(row);
    const QString path = writeSkin(QStringLiteral("in"), qltest::authorSkinFile(skin));
    // The pictures go into the folder writeSkin has just made, and must be there before the load
    // looks for them.
    QVERIFY(qltest::makeAuthorPictures(skin.modern, m_dir->path() + QStringLiteral("/in/MySkin")));
    loadSkin(path);
    // Checked before going on, since saveLoadedSkin clicks NextButton blindly and would fail far
    // from the cause if the first stage had not succeeded.
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));
    const QString saved = saveLoadedSkin(QStringLiteral("out"));
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    const QStringList faults = qltest::authorRoundTripFaults(skin, readLines(saved));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // Skins with no reported reason are done once the saved file compares well. The others must
    // also have told the author why something was dropped.
    if (skin.reported.isEmpty())
        return;
    QString told;
    // Turns the short word of the row into the sentence the window shows, by trying the reasons
    // from 0 up to Repeated. A reason placed after Repeated would not be found; `told` would then
    // stay empty and the check below would fail.
    for (int reason = 0; reason <= int(DropReason::Repeated); ++reason)
        if (dropReasonWord(DropReason(reason)) == skin.reported)
            told = dropReasonText(DropReason(reason));
    QVERIFY(!told.isEmpty());
    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    // One message containing the sentence is enough, because the same load may have noticed other
    // things as well.
    QVERIFY(std::any_of(messages.begin(), messages.end(),
                        [&told](const auto &call) { return call.args.value(1).contains(told); }));
}

bool TestSkinLoad::ticked(const QString &control) const
{
    const auto *box = m_form->findChild<QAbstractButton *>(QStringLiteral("CheckBox_") + control);
    return box != nullptr && box->isChecked();
}

// The full path with an untouched skin. It checks the state after each stage, then that the saved
// file equals the loaded one line for line except for the stamp, and last that closing the window
// tidies up the work root without touching the author's file.
void TestSkinLoad::loadDesignAndSaveGivesTheSameFile()
{
    const QString path = writeSkin(QStringLiteral("in"), kSkin);
    loadSkin(path);
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));
    const auto opened = m_desktop.callsOf(QStringLiteral("OpenFile"));
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].args.contains(QStringLiteral("Miranda Skin File (*.msf)")));
    // The description is already filled here although the design page has not been entered: the
    // first stage alone provides it.
    const SkinDescription info = m_form->descriptionPage()->description();
    QCOMPARE(info.name, QStringLiteral("My Skin"));
    QCOMPARE(info.author, QStringLiteral("Anna"));
    QCOMPARE(info.skinFolder, QStringLiteral("MySkin"));
    QCOMPARE(info.description, QStringLiteral("Light and small"));
    QCOMPARE(m_form->findChild<QLineEdit *>("SaveSkinName")->text(), QStringLiteral("My Skin"));
    QVERIFY(!m_form->state().newSkin);

    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));
    DesignPage &page = *m_form->designPage();
    QVERIFY(!m_form->progressDialog()->isVisible());
    QVERIFY(!page.isBuilding());
    QVERIFY(ticked("StatusBarPanel"));
    QVERIFY(ticked("BTNMainMenu"));
    // The box comes from the row object @4, which uses $GroupOpenNormal. kSkin has no line for a
    // closed group or a frame, so the next two boxes must stay clear.
    QVERIFY(ticked("OpenGroup"));
    QVERIFY(!ticked("FrameImg"));
    QVERIFY(!ticked("CloseGroup"));
    QCOMPARE(m_form->findChild<QComboBox *>("ObjectSelector")->currentText(), QStringLiteral("MainBG"));
    // A margin of 0 is the author's margin like any other.
    QCOMPARE(page.margins(), (ClientMargins{24, 7, 5, 0}));
    // The button stands where its line puts it.
    QCOMPARE(m_form->findChild<QWidget *>("BTNMainMenu")->pos(), QPoint(0, 40));
    const AppState &state = m_form->state();
    // The work folder is the work root plus the SkinFolder value. The picture is copied there from
    // the author's folder, and the skin file itself is copied next to it, into the work root.
    QCOMPARE(state.workFolder, state.workRoot + QStringLiteral("MySkin/"));
    QVERIFY(QFileInfo::exists(state.workFolder + QStringLiteral("bar.png")));
    QCOMPARE(state.loadedSkinWorkCopy, state.workRoot + QStringLiteral("My Skin.msf"));
    QVERIFY(QFileInfo::exists(state.loadedSkinWorkCopy));
    // The table holds a selector and its glyph definition as one line. "@1"-style numbering and
    // the leading "s" are gone, and "Image,bar.png,StretchBoth,2,2,2,2,255" has become
    // "StretchBoth,bar.png,2,2,2,2,255", with the mode before the picture.
    QVERIFY(state.document->table().LineAt(1).startsWith(
        QStringLiteral("$StatusBarPanel:Main,ID=StatusBar,StretchBoth,bar.png,2,2,2,2,255")));

    click("NextButton");
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/out")));
    m_form->savePage()->selectFolder(m_dir->path() + QStringLiteral("/out"));
    m_desktop.askAnswers = {Desktop::Answer::Dismissed};
    click("SaveButton");
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    // The stamp is the last line of kSkin, so last() is the one line to change: "Created by" turns
    // into "Mod by" because the skin was loaded and not begun here.
    QStringList expected = kSkin;
    expected.last() = QStringLiteral(";Mod by Quiverleaf 0.7.1 at 5/3/2009 7:4:9");
    QCOMPARE(readLines(m_dir->path() + QStringLiteral("/out/My Skin.msf")), expected);
    QVERIFY(QFileInfo::exists(m_dir->path() + QStringLiteral("/out/MySkin/bar.png")));
    // Leaving after the save takes the work copy with the work folder.
    m_form->close();
    // `state` refers into the window, which close() hides but does not destroy, so it may still be
    // read. It would dangle after m_form.reset().
    QVERIFY(!QFileInfo::exists(state.workRoot + QStringLiteral("My Skin.msf")));
    QVERIFY(QFileInfo::exists(path));
}

void TestSkinLoad::cancellingTheDialogChangesNothing()
{
    // An empty path is how the fake desktop answers for a cancelled dialog.
    m_desktop.fileAnswers = {QString()};
    click("LoadSkinButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("WelcomPage"));
    QVERIFY(m_form->state().loadedSkinPath.isEmpty());
    QVERIFY(m_desktop.callsOf(QStringLiteral("Message")).isEmpty());
}

// shownFolder is relative to the test's folder. It is joined as text and not normalised, so the
// "outside" row expects "in/../elsewhere/" in the message and not "elsewhere/".
void TestSkinLoad::missingPictureFolder_data()
{
    QTest::addColumn<QString>("skinFolderLine");
    QTest::addColumn<QString>("shownFolder");
    QTest::newRow("missing") << "SkinFolder=MySkin"
                             << "in/MySkin/";
    // With no value the folder takes the base name of the file: "My Skin.msf" leads to "in/My
    // Skin/", which does not exist either.
    QTest::newRow("empty value: named after the file") << "SkinFolder="
                                                       << "in/My Skin/";
    // An existing folder, but outside the skin's own: never copied.
    QTest::newRow("outside") << "SkinFolder=../elsewhere"
                             << "in/../elsewhere/";
}

void TestSkinLoad::missingPictureFolder()
{
    QFETCH(QString, skinFolderLine);
    QFETCH(QString, shownFolder);
    // Made for all rows, so that the "outside" row is refused for where the folder lies and not
    // because it is absent.
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/elsewhere")));
    QStringList lines = kSkin;
    lines.replace(lines.indexOf(QStringLiteral("SkinFolder=MySkin")), skinFolderLine);
    // Passing false leaves out in/MySkin, which is what makes the first row's folder missing.
    const QString path = writeSkin(QStringLiteral("in"), lines, false);
    loadSkin(path);

    QCOMPARE(m_form->activePageName(), QStringLiteral("WelcomPage"));
    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    // The load stops at the first stage with a single message: args[0] is its title and args[1]
    // its text, with the folder written in the platform's separators.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].args[0], QStringLiteral("Ошибка!"));
    const QString folder = QDir::toNativeSeparators(m_dir->path() + u'/' + shownFolder);
    QCOMPARE(messages[0].args[1], QStringLiteral("При загрузке скина: My Skin.msf\n\r\n\rПапка с ресурсами не была "
                                                 "найдена!\n\rОписание папки ресурсов в скине:\n\r") +
                                      folder);
    // A refused skin must leave nothing of itself behind, neither in the fields of the page nor in
    // the state. Leftover margins would otherwise be applied to the next design.
    QVERIFY(m_form->descriptionPage()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text().isEmpty());
    QVERIFY(m_form->descriptionPage()->findChild<QLineEdit *>(QStringLiteral("SkinFolderPach"))->text().isEmpty());
    QVERIFY(m_form->descriptionPage()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().isEmpty());
    QVERIFY(m_form->state().loadedSkinPath.isEmpty());
    QCOMPARE(m_form->state().pendingMargins, PendingMargins{});
}

void TestSkinLoad::marginThatIsNoNumberKeepsItsDefault_data()
{
    QTest::addColumn<QString>("line"); // of kSkin
    QTest::addColumn<QString>("odd");  // what replaces it
    QTest::addColumn<QString>("told"); // the sentence of the load message
    // The type of this column needs the metatype declaration at the top, and QFETCH must name
    // exactly the same type.
    QTest::addColumn<ClientMargins>("page");
    QTest::addColumn<QString>("saved"); // what the save writes instead

    // kSkin gives 24, 7, 5, 0. With the left margin unreadable, its default of 5 takes the place
    // of 7 and the page shows 24, 5, 5, 0; the save then writes b5 where the file had bx.
    QTest::newRow("letters") << "LeftClientMargin=b7"
                             << "LeftClientMargin=bx"
                             << "Отступ LeftClientMargin в файле My Skin.msf не число («bx»): оставлено значение по "
                                "умолчанию."
                             << ClientMargins{24, 5, 5, 0} << "LeftClientMargin=b5";
    // A key without a value is treated like letters. The top margin falls back to 30 in place of
    // 24, and the message quotes the empty value as «».
    QTest::newRow("empty") << "TopClientMargin=b24"
                           << "TopClientMargin="
                           << "Отступ TopClientMargin в файле My Skin.msf не число («»): оставлено значение по "
                              "умолчанию."
                           << ClientMargins{30, 7, 5, 0} << "TopClientMargin=b30";
}

// One odd margin costs the author that margin, not the skin: the rest loads,
// the load message says which key, and the save writes the page's value.
void TestSkinLoad::marginThatIsNoNumberKeepsItsDefault()
{
    QFETCH(QString, line);
    QFETCH(QString, odd);
    QFETCH(QString, told);
    QFETCH(ClientMargins, page);
    QFETCH(QString, saved);
    QStringList lines = kSkin;
    lines.replace(lines.indexOf(line), odd);
    loadSkin(writeSkin(QStringLiteral("in"), lines));
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));
    QCOMPARE(m_form->descriptionPage()->description().name, QStringLiteral("My Skin"));

    // Saving also takes the window through the design page, so the margins and the message can be
    // checked afterwards.
    const QString written = saveLoadedSkin(QStringLiteral("out"));
    QCOMPARE(m_form->designPage()->margins(), page);
    QVERIFY(ticked("StatusBarPanel"));
    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    // One message for the whole load, however many stages it ran through. It is a notice and not
    // an error, which is why m_shown must still be empty.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].args.value(1), QStringLiteral("При загрузке скина замечено:\n\n") + told);
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    QStringList expected = lines;
    // Replaces the odd line before the stamp is set, so the expected file differs from the loaded
    // one in two lines.
    expected.replace(expected.indexOf(odd), saved);
    expected.last() = QStringLiteral(";Mod by Quiverleaf 0.7.1 at 5/3/2009 7:4:9");
    QCOMPARE(readLines(written), expected);
}

// The skin is read once per load: going back and on again keeps the
// author's edits and the work folder as they are.
void TestSkinLoad::reenteringTheDesignPageKeepsTheDesign()
{
    loadSkin(writeSkin(QStringLiteral("in"), kSkin));
    click("NextButton");
    DesignPage &page = *m_form->designPage();
    // Move the button and leave backwards: the edit is in the table.
    m_form->findChild<QComboBox *>("ObjectSelector")->setCurrentText(QStringLiteral("BTNMainMenu"));
    // The object must be selected before its fields are changed: the position boxes belong to the
    // current object, and storeCurrentObject writes them to that object's table line.
    page.SelectCurrentObject();
    m_form->findChild<QSpinBox *>("LeftPos")->setValue(60);
    page.storeCurrentObject();
    QVERIFY(m_form->state().document->table().LineAt(10).contains(QStringLiteral(",60,40,")));
    // The picture serves as a marker. A second load would copy it from the author's folder again,
    // so its absence later proves that none took place.
    QFile::remove(m_form->state().workFolder + QStringLiteral("bar.png"));
    click("ReturnButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));

    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));
    QVERIFY(m_form->state().document->table().LineAt(10).contains(QStringLiteral(",60,40,")));
    QCOMPARE(m_form->findChild<QWidget *>("BTNMainMenu")->pos(), QPoint(60, 40));
    QVERIFY(!QFileInfo::exists(m_form->state().workFolder + QStringLiteral("bar.png")));
    QVERIFY(ticked("BTNMainMenu"));
    QVERIFY(!page.isBuilding());
}

void TestSkinLoad::brokenLineLeavesNoProgressWindowNorBuilding()
{
    // A line whose number is no number is dropped without a word.
    QStringList lines = kSkin;
    // The top position "forty" replaces 40 in an otherwise sound line, so only the conversion of
    // the number can fail.
    lines.replace(lines.indexOf(QStringLiteral("#mainmenu=sPush,CList/ShowMainMenu,0,40,0,0,-----,0,0,Main Menu")),
                  QStringLiteral("#mainmenu=sPush,CList/ShowMainMenu,0,forty,0,0,-----,0,0,Main Menu"));
    loadSkin(writeSkin(QStringLiteral("in"), lines));
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));
    QVERIFY(!m_form->progressDialog()->isVisible());
    QVERIFY(!m_form->designPage()->isBuilding());
    QVERIFY(m_shown.isEmpty());
    // The status bar is still there, so one unusable line did not stop the objects around it from
    // loading.
    QVERIFY(ticked("StatusBarPanel"));
}

// Removes the file between the two stages. The first has already read the description, the second
// then fails when it opens the file again, and that failure must reach the user once and still
// close the progress window and end the building state.
void TestSkinLoad::skinFileGoneBeforeTheDesignPage()
{
    const QString path = writeSkin(QStringLiteral("in"), kSkin);
    loadSkin(path);
    QVERIFY(QFile::remove(path));
    click("NextButton");
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(!m_form->progressDialog()->isVisible());
    QVERIFY(!m_form->designPage()->isBuilding());
}

void TestSkinLoad::skinFileInTheWorkRootSurvivesTheSave()
{
    // The work root ends with a separator, so names are appended to it directly.
    const QString workRoot = m_form->state().workRoot;
    QVERIFY(QDir().mkpath(workRoot + QStringLiteral("MySkin")));
    const QString picture = workRoot + QStringLiteral("MySkin/bar.png");
    QImage(4, 4, QImage::Format_ARGB32).save(picture);
    const QString path = workRoot + QStringLiteral("My Skin.msf");
    writeLines(path, kSkin);
    loadSkin(path);
    click("NextButton");
    // The file already lies where its work copy would go. An empty loadedSkinWorkCopy records that
    // no copy was made, so that saving and closing have none to delete and the author's own file
    // stays.
    QVERIFY(m_form->state().loadedSkinWorkCopy.isEmpty());
    click("NextButton");
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/out")));
    m_form->savePage()->selectFolder(m_dir->path() + QStringLiteral("/out"));
    m_desktop.askAnswers = {Desktop::Answer::Dismissed};
    click("SaveButton");
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    QVERIFY(QFileInfo::exists(m_dir->path() + QStringLiteral("/out/My Skin.msf")));
    QVERIFY(QFileInfo::exists(path));
    // Its picture folder was the work folder: the author's pictures stay.
    m_form->close();
    QVERIFY(QFileInfo::exists(picture));
    QVERIFY(QFileInfo::exists(path));
}

void TestSkinLoad::previewOutsideTheSkinFolderIsNeverRead()
{
    // From the loaded and from the saved skin folder the name points at the
    // same picture, so a read or a copy through either would show.
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_dir->path() + QStringLiteral("/secret.png")));
    QStringList lines = kSkin;
    // Two levels up from in/MySkin is the test's folder, and the same holds for out/MySkin. Both
    // lead to secret.png written above.
    lines.insert(lines.indexOf(QStringLiteral("SkinFolder=MySkin")), QStringLiteral("Preview=../../secret.png"));
    loadSkin(writeSkin(QStringLiteral("in"), lines));
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));
    // The name is kept for the save but resolves to no path, so nothing can be read through it.
    QVERIFY(m_form->state().previewPath.isEmpty());

    // Through the design page and the save to the preview dialog it offers.
    const QString saved = saveLoadedSkin(QStringLiteral("out"), Desktop::Answer::First);
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    QVERIFY(m_form->previewDialog()->isVisible());
    // The dialog does open, as the answer First asked for, but without a picture.
    QVERIFY(m_form->previewDialog()->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
    // Refusing to read the picture does not change the author's line, which is saved as it was.
    QVERIFY(readLines(saved).contains(QStringLiteral("Preview=../../secret.png")));
    QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/out/secret.png")));
    QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/out/MySkin/secret.png")));

    // The counterpart: a bare name does get a path inside the skin's picture folder. shot.png does
    // not exist, so the path is built from the name alone.
    lines.replace(lines.indexOf(QStringLiteral("Preview=../../secret.png")), QStringLiteral("Preview=shot.png"));
    m_desktop.fileAnswers = {writeSkin(QStringLiteral("in"), lines)};
    m_form->chooseSkinToLoad();
    QCOMPARE(m_form->state().previewName, QStringLiteral("shot.png"));
    QCOMPARE(m_form->state().previewPath, m_dir->path() + QStringLiteral("/in/MySkin/shot.png"));
}

void TestSkinLoad::programLoadAndCheckAgree_data()
{
    QTest::addColumn<QString>("folderLine");
    // All four spellings mean the folder MySkin. Separators at the end must be dropped alike by
    // the check and by the load.
    QTest::newRow("plain") << "SkinFolder=MySkin";
    QTest::newRow("backslash after") << "SkinFolder=MySkin\\";
    QTest::newRow("slash after") << "SkinFolder=MySkin/";
    QTest::newRow("two after") << "SkinFolder=MySkin\\/";
}

// The command line's check says what the program's load does: the same
// picture folder, objects, lines and missing pictures.
void TestSkinLoad::programLoadAndCheckAgree()
{
    QFETCH(QString, folderLine);
    QStringList lines = kSkin;
    // Replaces within the string, which here is the whole line, and does not need its position.
    lines.replaceInStrings(QStringLiteral("SkinFolder=MySkin"), folderLine);
    const QString path = writeSkin(QStringLiteral("in"), lines);
    QString out;
    QString err;
    {
        // The inner block ends the life of both streams before `out` and `err` are read. A
        // QTextStream buffers its text and writes it to the string at the latest when it is
        // destroyed.
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(runCommandLine({QStringLiteral("check"), path}, outStream, errStream), 0);
    }
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QMap<int, QString> checked;
    QStringList missing;
    QString folder;
    for (const QString &line : out.split(u'\n')) {
        // Such a line reads "object", the object's number and its table line. mid(7) skips the
        // word and its space; section(' ', 1) keeps everything after the number, including further
        // spaces, so that the table line arrives whole.
        if (line.startsWith(u"object ")) {
            const QString rest = line.mid(7);
            checked.insert(rest.section(u' ', 0, 0).toInt(), rest.section(u' ', 1));
        } else if (line.startsWith(u"missing-picture ")) {
            // 16 is the length of "missing-picture " with its space, as 11 below is that of
            // "skinfolder ".
            missing << line.mid(16);
        } else if (line.startsWith(u"skinfolder ")) {
            folder = line.mid(11);
        }
    }
    QVERIFY(!checked.isEmpty());
    // kSkin names none.png, which writeSkin does not make, so the check must not count that name
    // as a missing picture.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));

    loadSkin(path);
    QCOMPARE(m_form->descriptionPage()->pictureFolderName(), folder);
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    const SkinDocument &document = *m_form->state().document;
    QVERIFY(QFileInfo::exists(m_form->state().workFolder + QStringLiteral("bar.png")));
    // Goes through all objects and not just the listed ones, so an object that the window includes
    // and the check leaves out is noticed too.
    for (int index = 0; index < ObjectCount; ++index) {
        // The window background has no box: its line says whether it is in the skin.
        if (index != indexOfControl(u"MainBG"))
            QCOMPARE(document.isIncluded(index), checked.contains(index));
        if (checked.contains(index))
            QCOMPARE(document.table().LineAt(index), checked.value(index));
    }
}

void TestSkinLoad::descriptionSectionKeptThroughASave_data()
{
    QTest::addColumn<QString>("line");            // a line of kSkin
    QTest::addColumn<QStringList>("replacement"); // the file's lines in its place
    QTest::addColumn<QString>("description");     // the page's description

    // Lines without a key that follow Description= belong to it. They are joined with line breaks,
    // and the two spaces before "by Anna" are kept.
    QTest::newRow("description-on-three-lines")
        << "Description=Light and small"
        << QStringList{"Description=Light and small", "for the modern list", "  by Anna"}
        << "Light and small\nfor the modern list\n  by Anna";
    // A preview name that is no bare name is kept as the author wrote it.
    QTest::newRow("preview-with-a-backslash")
        << "URL=http://example.org" << QStringList{"URL=http://example.org", "Preview=..\\shot.png"}
        << "Light and small";
    QTest::newRow("preview-in-a-subfolder")
        << "URL=http://example.org" << QStringList{"URL=http://example.org", "Preview=pics/shot.png"}
        << "Light and small";
    QTest::newRow("preview-as-a-bare-name")
        << "URL=http://example.org" << QStringList{"URL=http://example.org", "Preview=shot.png"} << "Light and small";
}

void TestSkinLoad::descriptionSectionKeptThroughASave()
{
    QFETCH(QString, line);
    QFETCH(QStringList, replacement);
    QFETCH(QString, description);
    QStringList lines = kSkin;
    // Guards the edits below: with -1 for a line that kSkin does not have, remove() and insert()
    // would work at a wrong place.
    const qsizetype at = lines.indexOf(line);
    QVERIFY(at >= 0);
    lines.remove(at);
    // Inserting at `at` + k keeps the order of the replacement. Three lines end up at `at`, `at` +
    // 1 and `at` + 2, and the rest of the file moves down by two.
    for (qsizetype k = 0; k < replacement.size(); ++k)
        lines.insert(at + k, replacement[k]);

    loadSkin(writeSkin(QStringLiteral("in"), lines));
    QCOMPARE(m_form->descriptionPage()->description().description, description);
    const QString saved = saveLoadedSkin(QStringLiteral("out"));
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    // The save changes only the stamp.
    QStringList expected = lines;
    expected.last() = QStringLiteral(";Mod by Quiverleaf 0.7.1 at 5/3/2009 7:4:9");
    QCOMPARE(readLines(saved), expected);

    // Loading the saved file again shows that the description survives being read from the
    // program's own output, not just that the lines look the same.
    m_desktop.fileAnswers = {saved};
    m_form->chooseSkinToLoad();
    QCOMPARE(m_form->state().loadedSkinPath, saved);
    QCOMPARE(m_form->descriptionPage()->description().description, description);
}

void TestSkinLoad::restart()
{
    // Destroyed before the new window starts, so that the two do not work on the same program
    // folder at once.
    m_form.reset();
    startMainWindow();
}

QToolButton *TestSkinLoad::recentButton(int number) const
{
    return m_form->findChild<QToolButton *>(QStringLiteral("RecentSkin%1").arg(number));
}

// The file that is not a skin does exist, since writeSkin makes bar.png, whereas Other.msf does
// not. The two rows fail for different reasons but must look alike to the user.
void TestSkinLoad::argumentOpensTheSkin_data()
{
    QTest::addColumn<QString>("argument"); // under the test's folder; "" for none
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("told");
    QTest::newRow("skin") << "in/My Skin.msf"
                          << "InfoPage" << false;
    QTest::newRow("no argument") << ""
                                 << "WelcomPage" << false;
    QTest::newRow("no such file") << "in/Other.msf"
                                  << "WelcomPage" << true;
    QTest::newRow("not a skin file") << "in/MySkin/bar.png"
                                     << "WelcomPage" << true;
    QTest::newRow("a folder") << "in"
                              << "WelcomPage" << true;
}

// As the program's start hands its arguments over: errors reach the usual message.
void TestSkinLoad::argumentOpensTheSkin()
{
    QFETCH(QString, argument);
    QFETCH(QString, page);
    QFETCH(bool, told);
    writeSkin(QStringLiteral("in"), kSkin);
    const QStringList arguments = argument.isEmpty() ? QStringList() : QStringList{m_dir->path() + u'/' + argument};
    // guarded() gives a callable that passes errors from openArguments on to the message, where
    // m_shown counts them.
    guarded(m_form.get(), &MainWindow::openArguments)(arguments);
    QCOMPARE(m_form->activePageName(), page);
    QCOMPARE(m_shown.size(), told ? 1 : 0);
    QVERIFY(m_desktop.callsOf(QStringLiteral("OpenFile")).isEmpty());
    if (page == QStringLiteral("InfoPage")) {
        // first() is valid here because the description page is expected only in the row that has
        // an argument.
        QCOMPARE(m_form->state().loadedSkinPath, arguments.first());
        QCOMPARE(m_form->descriptionPage()->description().name, QStringLiteral("My Skin"));
        QCOMPARE(m_form->findChild<QLineEdit *>("SaveSkinName")->text(), QStringLiteral("My Skin"));
    } else {
        QVERIFY(m_form->state().loadedSkinPath.isEmpty());
        // A file that could not be opened must not enter the list of recent skins.
        QVERIFY(m_form->state().settings.recentSkins.isEmpty());
    }
}

void TestSkinLoad::recentSkinsSurviveARestartAndReopen()
{
    // The whole block is hidden as long as there are no recent skins.
    QVERIFY(!m_form->findChild<QWidget *>("RecentSkins")->isVisible());
    const QString loaded = writeSkin(QStringLiteral("in"), kSkin);
    loadSkin(loaded);
    const QString saved = saveLoadedSkin(QStringLiteral("out"));
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    // Both the load and the save add an entry, the newest in front, so the saved copy comes before
    // the file it was made from.
    QCOMPARE(m_form->state().settings.recentSkins, (QStringList{saved, loaded}));

    // [Main] as the program writes it when no skin is recent.
    Settings withoutRecent = m_form->state().settings;
    withoutRecent.recentSkins.clear();
    const QString reference = m_dir->path() + QStringLiteral("/reference.ops");
    writeSettings(reference, withoutRecent, m_form->state().workFolder);
    // Gives empty bytes when the file cannot be opened, which the check for [Main] then turns into
    // a failure.
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray main = bytes(reference);
    QVERIFY(main.contains("[Main]"));

    restart();
    const QByteArray written = bytes(programFolder() + QStringLiteral("Settings.ops"));
    // The list must come after [Main] in a section of its own, and [Main] must be byte for byte
    // what it would be without it. Writing the same settings with an empty list gives the text to
    // compare with.
    QCOMPARE(written.left(main.size()), main);
    QVERIFY(written.mid(main.size()).trimmed().startsWith("[Recent]"));
    QCOMPARE(m_form->state().settings.recentSkins, (QStringList{saved, loaded}));
    QCOMPARE(m_form->activePageName(), QStringLiteral("WelcomPage"));
    for (int k = 0; k < 2; ++k) {
        QToolButton *button = recentButton(k + 1);
        QVERIFY(button && button->isVisible() && button->isEnabled());
        // Two skins of one name, told apart by their folders.
        const QString skin = k == 0 ? saved : loaded;
        QCOMPARE(button->text(),
                 QStringLiteral("My Skin.msf — ") + QDir::toNativeSeparators(QFileInfo(skin).absolutePath()));
        QCOMPARE(button->toolTip(), QDir::toNativeSeparators(skin));
    }
    QVERIFY(!recentButton(3));

    // One click opens the older one, which then comes first.
    click("RecentSkin2");
    QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
    QCOMPARE(m_form->activePageName(), QStringLiteral("InfoPage"));
    QCOMPARE(m_form->state().loadedSkinPath, loaded);
    QCOMPARE(m_form->descriptionPage()->description().name, QStringLiteral("My Skin"));
    // Opening a skin that is already listed moves it to the front and does not add it twice.
    QCOMPARE(m_form->state().settings.recentSkins, (QStringList{loaded, saved}));
}

void TestSkinLoad::recentSkinThatIsGoneIsShownDisabled()
{
    const QString there = writeSkin(QStringLiteral("in"), kSkin);
    const QString gone = m_dir->path() + QStringLiteral("/gone/Old.msf");
    // The window goes first and the settings file is written afterwards, so that the next window
    // starts from these lines and not from anything the old one wrote.
    m_form.reset();
    QFile ops(programFolder() + QStringLiteral("Settings.ops"));
    QVERIFY(ops.open(QIODevice::WriteOnly));
    ops.write(QStringLiteral("[Recent]\r\nSkin1=%1\r\nSkin2=%2\r\n").arg(gone, there).toUtf8());
    ops.close();
    startMainWindow();
    QToolButton *first = recentButton(1);
    QVERIFY(first->isVisible());
    QVERIFY(!first->isEnabled());
    // The button shows the file's name and its folder even though neither exists: both are taken
    // from the stored path.
    QCOMPARE(first->text(), QStringLiteral("Old.msf — ") + QDir::toNativeSeparators(m_dir->path() + "/gone"));
    QVERIFY(first->toolTip().contains(QStringLiteral("не найден")));
    QVERIFY(first->toolTip().contains(QDir::toNativeSeparators(gone)));
    QVERIFY(recentButton(2)->isEnabled());
    QVERIFY(!recentButton(3));
    // A skin loaded after goes first; the gone one stays listed after it.
    loadSkin(there);
    // `there` moves up from second place. The missing file is pushed down but not removed from the
    // list.
    QCOMPARE(m_form->state().settings.recentSkins, (QStringList{there, gone}));
}

void TestSkinLoad::loadMessageSpeaksTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("russian") << RussianLanguage;
    QTest::newRow("english") << EnglishLanguage;
}

// What the load noticed is worded in the language shown, and a button is
// named as the element list names it, not by its ID in the file.
void TestSkinLoad::loadMessageSpeaksTheProgramsLanguage()
{
    QFETCH(QString, language);
    applyLanguage(language);
    // The language holds for the whole process, and a failed QCOMPARE or QVERIFY returns from the
    // function at once. The guard restores Russian on those ways out too, as other tests compare
    // Russian texts.
    const auto russianAgain = qScopeGuard([] { applyLanguage(RussianLanguage); });
    QStringList lines = kSkin;
    lines.replace(lines.indexOf(QStringLiteral("LeftClientMargin=b7")), QStringLiteral("LeftClientMargin=bx"));
    // A sound switch without pictures for its "off" states.
    lines.insert(
        lines.indexOf(QStringLiteral("[CLUI]")),
        QStringLiteral("$snOn=sGlyph,Image,on.png,StretchBoth,0,0,0,0,255\n"
                       "$snOnF=sGlyph,Image,on.png,StretchBoth,0,0,0,0,255\n"
                       "$snOnP=sGlyph,Image,on.png,StretchBoth,0,0,0,0,255\n"
                       "$snOff=sGlyph,Image,on.png,StretchBoth,0,0,0,0,255\n"
                       "@30=s$snOnP:MButton,ID=soundonoff,Down=1,Value=1\n"
                       "@31=s$snOnF:MButton,ID=soundonoff,Hovered=1,Value=1\n"
                       "@32=s$snOn:MButton,ID=soundonoff,Value=1\n"
                       "@33=s$snOff:MButton,ID=soundonoff,Value=0\n"
                       "#soundonoff=sSwitch,CList/ToggleSound,Skin/UseSound,b1,101,3,122,17,L-L--,0,0,Sounds"));
    // The block above went in as one list entry with line breaks inside. Joining and splitting
    // again gives one entry per line.
    const QString path = writeSkin(QStringLiteral("in"), lines.join(u'\n').split(u'\n'));
    // Needed so that the missing "off" pictures, and not a missing on.png, are what the load
    // notices.
    QImage(4, 4, QImage::Format_ARGB32).save(m_dir->path() + QStringLiteral("/in/MySkin/on.png"));
    loadSkin(path);
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));

    const auto messages = m_desktop.callsOf(QStringLiteral("Message"));
    // The odd margin and the incomplete switch are reported together in one message.
    QCOMPARE(messages.size(), 1);
    const QString text = messages[0].args.value(1);
    // Translated after applyLanguage, so the caption is in the row's language. For Russian it is
    // the source text itself.
    const QString caption = QCoreApplication::translate("ql::ModelTexts", "Кнопка Вкл./Выкл. Звук");
    QVERIFY2(text.contains(QStringLiteral("«%1»").arg(caption)), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("soundonoff")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("LeftClientMargin")), qPrintable(text));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    // Works both ways: the Russian message must contain Cyrillic letters, and the English one must
    // not contain a single one, which would show a sentence left untranslated.
    QCOMPARE(text.contains(cyrillic), language == RussianLanguage);
}

// Not in the program's folder: where the author last picked a file, in this
// run and the next.
void TestSkinLoad::fileDialogsStartInTheLastFolderUsed()
{
    const QString skin = writeSkin(QStringLiteral("in"), kSkin);
    const QString folder = QFileInfo(skin).absolutePath();
    // The second argument of the latest OpenFile call is the folder the dialog starts in. last()
    // needs at least one such call, so a dialog must have been opened before this is used.
    const auto startedIn = [this] { return m_desktop.callsOf(QStringLiteral("OpenFile")).last().args.value(1); };
    m_desktop.fileAnswers = {QString()};
    m_form->chooseSkinToLoad();
    // No file has been picked yet, so the program suggests no folder.
    QCOMPARE(startedIn(), QString());

    loadSkin(skin);
    m_desktop.fileAnswers = {QString()};
    m_form->chooseSkinToLoad(); // cancelled: the folder stays
    QCOMPARE(startedIn(), folder);
    m_desktop.fileAnswers = {QString()};
    m_form->chooseSkinToLoad();
    QCOMPARE(startedIn(), folder);

    // A new run, with a desktop that remembers nothing itself.
    m_form.reset();
    // Replaced while no window exists that could be using it. The recorded calls vanish with the
    // old desktop, so the folder seen below can only come from what the program stored.
    m_desktop = FakeDesktop();
    startMainWindow();
    m_desktop.fileAnswers = {QString()};
    m_form->chooseSkinToLoad();
    QCOMPARE(startedIn(), folder);
}

int main(int argc, char **argv)
{
    // The application object must exist before any widget is made, and init() makes the main
    // window. qExec returns the number of failures, so the process ends with 0 when all tests
    // pass.
    QuiverleafApplication app(argc, argv);
    TestSkinLoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_skinload.moc"
