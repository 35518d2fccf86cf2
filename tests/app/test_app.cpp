/*
 * Tests start-up and closing, Settings.ops, the work folder, the language switch and the
 * last-resort error handler against real files in a temporary folder. init() makes a program
 * folder "E" and a system folder "S" in it and sends reported errors to m_shown. The work folder
 * tests mostly act on an AppState from stateWithRoot() and need no window. Those about writing
 * Settings.ops build a MainWindow in a block of its own, because the file is written by the time
 * the window is gone and can be read only after that.
 */
#include "../platform/filehelpers.h"
#include "app/errorhandler.h"
#include "app/errortexts.h"
#include "app/mainwindow.h"
#include "app/settingsfile.h"
#include "app/translations.h"
#include "app/workfolder.h"
#include "app/workingsettrimmer.h"
#include "model/number.h"
#include "platform/desktop/fakedesktop.h"
#include "platform/errors.h"
#include "platform/filegate.h"
#include "platform/textfile.h"
#include "tests/shared/links.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace ql;

namespace {

// Raises the error it is given when an event reaches it.
class Thrower : public QObject {
public:
    // Has to be set before a User event arrives: calling an empty std::function throws an error of
    // its own.
    std::function<void()> raise;
    // Only QEvent::User raises; other events go to QObject, so the same object can still receive
    // the later call in topLevelHandler().
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            raise();
        return QObject::event(e);
    }
};

// Adds nothing but a type of its own, which lets topLevelHandler() tell a match on the exact class
// from a match on the base.
class DerivedConversionError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

// Replaces a file that exists, but doesn't make its folder. A QVERIFY that fails here leaves only
// this helper, and the calling test goes on to its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Takes lines with "=" from the whole file in file order, whatever section they stand in, so it
// gives the keys of [Main] only where no other section has any.
QStringList mainKeys(const QString &path)
{
    QStringList keys;
    for (const QString &line : readLines(path))
        if (line.contains(u'='))
            keys << line.left(line.indexOf(u'='));
    return keys;
}

// Looks for the key at the start of a line and directly before "=", so "Work" doesn't find "Work
// Dir=". The first match counts, in whichever section. A key with nothing after "=" gives an empty
// string, which stays distinct from "<missing>".
QString mainValue(const QString &path, const QString &key)
{
    for (const QString &line : readLines(path))
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    return QStringLiteral("<missing>");
}

} // namespace

// Each slot starts from the empty folders init() makes. Windows are local to the tests, so no
// window passes from one test to the next.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStartAndClose();
    void readSettings_data();
    void readSettings();
    void settingsWriteKeepsOtherLines();
    void refusedSettingsWriteIsReported();

    void designPageWorkFolder_data();
    void designPageWorkFolder();
    void refusedFolderNames_data();
    void refusedFolderNames();
    void previewFollowsTheWorkFolder();
    void closingOnDesignPageRecordsWorkFolder();

    void clearAfterSave();
    void clearRemovesAFolderWhollySaved();
    void clearKeepsSubfolders();
    void clearRefusesFoldersOutsideTheWorkRoot();

    void standardDialogsFollowTheLanguage();
    void topLevelHandler_data();
    void topLevelHandler();

private:
    // The program folder ends in a slash and the system folder doesn't, hence "Settings.ops" is
    // appended to one and "/mspaint.exe" to the other. Reads m_dir, so it works only between
    // init() and cleanup().
    Environment env() const { return {m_dir->path() + QStringLiteral("/E/"), m_dir->path() + QStringLiteral("/S")}; }
    AppState stateWithRoot() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_shown;
    // Shared by all the tests: init() clears m_shown but leaves this as it is.
    FakeDesktop m_desktop;
};

// m_dir has to be replaced first, since env() builds both paths from it. The cast of qApp relies
// on main() having created a QuiverleafApplication.
void TestApp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(env().programFolder));
    QVERIFY(QDir().mkpath(env().systemFolder));
    m_shown.clear();
    static_cast<QuiverleafApplication *>(qApp)->setErrorSink([this](const QString &m) { m_shown << m; });
}

// The windows of a test are locals and already destroyed here, so whatever they write on closing
// still finds its folder.
void TestApp::cleanup()
{
    m_dir.reset();
}

// The state as start-up leaves it, with the work root in place but no skin folder entered, and no
// window behind it.
AppState TestApp::stateWithRoot() const
{
    AppState s;
    s.env = env();
    initWorkFolder(s);
    return s;
}

// Follows one run from an empty program folder to the written Settings.ops, then starts a second
// window on that file.
void TestApp::firstStartAndClose()
{
    // An installed editor in the system folder is the default editor.
#ifdef Q_OS_WIN
    const QString editor = env().systemFolder + QStringLiteral("/mspaint.exe");
#else
    const QString editor = env().systemFolder + QStringLiteral("/kolourpaint");
#endif
    writeFile(editor, "#!/bin/sh\n");
    // A file made by writeFile() has no execute permission on Unix, so it is given here to make
    // the editor a program.
    QVERIFY(QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString settings = env().programFolder + QStringLiteral("Settings.ops");
    {
        // The block ends this window's life before the file is compared and before the second
        // window starts.
        MainWindow form(env(), m_desktop);
        const AppState &s = form.state();
        QCOMPARE(form.windowTitle(), QStringLiteral("Quiverleaf"));
        QCOMPARE(form.size(), QSize(840, 558));
        // Equal limits mean the user can't resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(s.settings.editorPath, editor);
        QCOMPARE(s.settings.appearance, QStringLiteral("Standart QVL"));
        QVERIFY(s.settings.showPropertiesDialog);
        QVERIFY(!s.settings.renderGroupIcons);
        QVERIFY(!s.settings.renderSelectedObjectIcons);
        QCOMPARE(s.workFolder, env().programFolder + QStringLiteral("WorkDir/"));
        QVERIFY(QFileInfo(s.workFolder).isDir());
        QCOMPARE(s.appearanceFolder, env().programFolder + QStringLiteral("QVL Skins/"));
        QCOMPARE(s.document->table().lines().size(), 27);

        // Nothing polls for changes: the pages follow signals.
        form.designPage();
        // The design page is asked for first, so that repeating timers it makes under the form are
        // caught too. Single-shot and stopped timers are allowed.
        for (const QTimer *timer : form.findChildren<QTimer *>())
            QVERIFY2(!timer->isActive() || timer->isSingleShot(), qPrintable(timer->objectName()));
        // QTRY_VERIFY keeps events running while it waits. A second pass shows that the trimmer
        // repeats and doesn't run just once.
        QTRY_VERIFY(form.workingSetTrimmer()->passes() >= 2);
        // Has to be checked before close(): start-up alone writes no settings.
        QVERIFY(!QFileInfo::exists(settings));

        form.show();
        QVERIFY(form.close());
        // The request is made within close(), so it is checked at once; the end of the trimmer may
        // take a while, so that check waits.
        QVERIFY(form.workingSetTrimmer()->stopRequested());
        QTRY_VERIFY(form.workingSetTrimmer()->isFinished());
    }
    // Compared as a list, so the order of the keys in the file is fixed too, and no further key
    // may appear.
    QCOMPARE(mainKeys(settings), (QStringList{"Graphic Editor", "Work Dir", "Skin name", "Show P.D.",
                                              "Render Groups Icons", "Render Selected Object Icons"}));
    QCOMPARE(mainValue(settings, "Graphic Editor"), QDir::toNativeSeparators(editor));
    QVERIFY(QFileInfo(mainValue(settings, "Graphic Editor")).isAbsolute());
    QCOMPARE(mainValue(settings, "Show P.D."), QStringLiteral("1"));
    QCOMPARE(mainValue(settings, "Render Groups Icons"), QStringLiteral("0"));
    QCOMPARE(readLines(settings).first(), QStringLiteral("[Main]"));
    QVERIFY(m_shown.isEmpty());

    // The next start reads back what the first one wrote.
    MainWindow again(env(), m_desktop);
    QCOMPARE(again.state().settings.editorPath, editor);
}

// The flags stand in the order showPropertiesDialog, renderGroupIcons, renderSelectedObjectIcons.
// Their defaults are true, false, false, so a row shows that a value was read only where it
// differs from these.
void TestApp::readSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<QList<bool>>("flags");

    const QString start = QStringLiteral("/start/editor");
    QTest::newRow("no-section") << QByteArray("[Other]\r\nSkin name=X\r\n") << start << "Standart QVL"
                                << QList<bool>{true, false, false};
    // "MSPAINT" in exactly this case leaves the editor found at start-up in place; the next row
    // shows that "mspaint" is taken as a path.
    QTest::newRow("sentinel-keeps-start") << QByteArray("[Main]\r\nGraphic Editor=MSPAINT\r\n") << start
                                          << "Standart QVL" << QList<bool>{true, false, false};
    QTest::newRow("other-case-is-a-path") << QByteArray("[Main]\r\nGraphic Editor=mspaint\r\n") << "mspaint"
                                          << "Standart QVL" << QList<bool>{true, false, false};
    // The section name matches in another case, blanks around key and value are dropped, and 0x10
    // is read as 16, which counts as true.
    QTest::newRow("full-settings") << QByteArray("[main]\r\n Graphic Editor = /opt/gimp \r\nSkin name=Office 2007\r\n"
                                                 "Show P.D.=0\r\nRender Groups Icons=1\r\n"
                                                 "Render Selected Object Icons=0x10\r\n")
                                   << "/opt/gimp"
                                   << "Office 2007" << QList<bool>{false, true, true};
    // "1.0" is no integer, so its flag falls back to false instead of becoming true.
    QTest::newRow("non-integers-give-defaults")
        << QByteArray("[Main]\r\nShow P.D.=yes\r\nRender Groups Icons=true\r\nRender Selected Object Icons=1.0\r\n")
        << start << "Standart QVL" << QList<bool>{true, false, false};
    // Hexadecimal zero turns the first flag off against its default of true, and -1 counts as true
    // like other non-zero numbers.
    QTest::newRow("non-zero-is-true") << QByteArray("[Main]\r\nShow P.D.=0x0\r\nRender Groups Icons=2\r\n"
                                                    "Render Selected Object Icons=-1\r\n")
                                      << start << "Standart QVL" << QList<bool>{false, true, true};
}

void TestApp::readSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, editor);
    QFETCH(QString, appearance);
    QFETCH(QList<bool>, flags);

    const QString path = m_dir->filePath(QStringLiteral("Settings.ops"));
    writeFile(path, file);
    // Carries the values known before the file is read. An editor path no row's file contains
    // makes it visible which of the two won.
    Settings start;
    start.editorPath = QStringLiteral("/start/editor");
    // Needs the ql:: prefix, because inside this class the plain name means the test slot.
    const Settings s = ql::readSettings(path, start);
    QCOMPARE(s.editorPath, editor);
    QCOMPARE(s.appearance, appearance);
    QCOMPARE((QList<bool>{s.showPropertiesDialog, s.renderGroupIcons, s.renderSelectedObjectIcons}), flags);
}

void TestApp::settingsWriteKeepsOtherLines()
{
    // "Work Dir" from an earlier run is not read back; start-up uses its own.
    const QString path = env().programFolder + QStringLiteral("Settings.ops");
    // Has a comment, an unknown key and a second section, which the program must carry through,
    // around a "Work Dir" it must replace.
    writeFile(path, "; kept\r\n[Main]\r\nWork Dir=/somewhere/else/\r\nExtra=1\r\n[Other]\r\nA=b\r\n");
    {
        MainWindow form(env(), m_desktop);
        QCOMPARE(form.state().workFolder, env().programFolder + QStringLiteral("WorkDir/"));
    }
    const QStringList lines = readLines(path);
    QCOMPARE(lines.first(), QStringLiteral("; kept"));
    QVERIFY(lines.contains(QStringLiteral("Extra=1")));
    // Takes everything from [Other] to the end, so a key added after that section would fail as
    // well.
    QCOMPARE(lines.mid(lines.indexOf(QStringLiteral("[Other]"))), (QStringList{"[Other]", "A=b"}));
    QCOMPARE(mainValue(path, "Work Dir"), QDir::toNativeSeparators(env().programFolder + QStringLiteral("WorkDir/")));
}

void TestApp::refusedSettingsWriteIsReported()
{
    // A folder where the settings file should be: the write cannot succeed.
    const QString path = env().programFolder + QStringLiteral("Settings.ops");
    QVERIFY(QDir().mkpath(path));
    {
        MainWindow form(env(), m_desktop);
        // Called by hand, and the destructor follows at the end of the block. m_shown must still
        // hold exactly one message, so the failure may not be reported twice.
        form.Shutdown();
    }
    QCOMPARE(m_shown,
             QStringList{ql::errorText(ql::Error(ql::ErrorCode::WriteFailed, {path}, ql::GateError::Refused))});
    // The folder in the way is left standing, not removed to make room for the file.
    QVERIFY(QFileInfo(path).isDir());
}

void TestApp::designPageWorkFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("named") << "MySkin"
                           << "WorkDir/MySkin/";
    QTest::newRow("empty-uses-temp") << ""
                                     << "WorkDir/Temp/";
    QTest::newRow("blanks-inside") << "my skin"
                                   << "WorkDir/my skin/";
    // Leading dots alone are no reason to refuse: "..a" is an ordinary folder inside the root,
    // unlike ".." in refusedFolderNames_data().
    QTest::newRow("dots-inside") << "..a"
                                 << "WorkDir/..a/";
}

void TestApp::designPageWorkFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    AppState s = stateWithRoot();
    // False, as no preview was set that could come along; previewFollowsTheWorkFolder() has the
    // cases that give true.
    QVERIFY(!EnterDesignPageWorkFolder(s, name));
    QCOMPARE(s.workFolder, env().programFolder + folder);
    QVERIFY(QFileInfo(s.workFolder).isDir());
    // Entering again keeps what is there.
    writeFile(s.workFolder + QStringLiteral("pic.png"), "x");
    EnterDesignPageWorkFolder(s, name);
    QVERIFY(QFileInfo::exists(s.workFolder + QStringLiteral("pic.png")));
}

// The rows carry no platform condition, so a backslash or a drive letter is refused on Unix too,
// where both may be part of a file name.
void TestApp::refusedFolderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("named"); // what the message points at besides the name
    QTest::newRow("parent") << ".."
                            << "";
    QTest::newRow("self") << "."
                          << "";
    QTest::newRow("slash") << "a/b"
                           << "";
    QTest::newRow("climbing") << "../../etc"
                              << "";
    QTest::newRow("backslash") << "a\\b"
                               << "";
    QTest::newRow("absolute") << "/tmp/x"
                              << "";
    QTest::newRow("drive") << "C:skins"
                           << "";
    // The skin file records the name in windows-1251, and its reader trims it.
    QTest::newRow("trailing-blank") << "MySkin "
                                    << "пробел";
    QTest::newRow("leading-blank") << " MySkin"
                                   << "пробел";
    // The message has to quote the very character that can't be stored, not just the whole name.
    QTest::newRow("not-in-windows-1251") << "Скин★"
                                         << "«★»";
}

// A refusal must leave no trace: the state keeps its folder, and nothing is created or removed on
// disk.
void TestApp::refusedFolderNames()
{
    QFETCH(QString, name);
    QFETCH(QString, named);
    AppState s = stateWithRoot();
    const QString before = s.workFolder;
    const QStringList rootBefore = QDir(s.workRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A name such as ".." leads out of the work root into the program folder, so that listing is
    // compared as well.
    const QStringList eBefore = QDir(env().programFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    try {
        EnterDesignPageWorkFolder(s, name);
        // QFAIL records the failure and returns from the test; by default it throws nothing, so it
        // can't end up in the catch below.
        QFAIL("the name was accepted");
    } catch (const Error &e) {
        const QString message = errorText(e);
        QVERIFY(message.startsWith(QStringLiteral("Недопустимое имя папки с ресурсами скина")));
        // The name is quoted exactly as given, so a blank at its start or end shows between the
        // quotes.
        QVERIFY(message.contains(u'"' + name + u'"'));
        QVERIFY2(message.contains(named), qPrintable(message));
    }
    QCOMPARE(s.workFolder, before);
    QCOMPARE(QDir(s.workRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), rootBefore);
    QCOMPARE(QDir(env().programFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), eBefore);
}

void TestApp::previewFollowsTheWorkFolder()
{
    AppState s = stateWithRoot();
    // Lies outside the work root, like a picture the user picked from elsewhere.
    const QString source = m_dir->filePath(QStringLiteral("preview.png"));
    writeFile(source, "preview bytes");
    s.previewPath = source;

    QVERIFY(EnterDesignPageWorkFolder(s, QStringLiteral("A")));
    QCOMPARE(s.previewPath, s.workFolder + QStringLiteral("preview.png"));
    // The user's own picture is copied, never moved.
    QVERIFY(QFileInfo::exists(source));

    // An older copy of that name is overwritten; entering again keeps the copy.
    QVERIFY(QDir().mkpath(s.workRoot + QStringLiteral("B")));
    writeFile(s.workRoot + QStringLiteral("B/preview.png"), "old");
    QVERIFY(EnterDesignPageWorkFolder(s, QStringLiteral("B")));
    // Read through previewPath, so the new path and the new contents are checked together.
    QFile copy(s.previewPath);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("preview bytes"));
    // previewPath is already B/preview.png here, so the source and target of the copy are the same
    // file.
    QVERIFY(EnterDesignPageWorkFolder(s, QStringLiteral("B")));
    QCOMPARE(s.previewPath, s.workRoot + QStringLiteral("B/preview.png"));

    // Renamed again: the preview moves with the pictures.
    QVERIFY(EnterDesignPageWorkFolder(s, QStringLiteral("C")));
    QCOMPARE(s.previewPath, s.workRoot + QStringLiteral("C/preview.png"));
    QVERIFY(QFileInfo::exists(s.previewPath));

#ifdef Q_OS_UNIX
    // A copy that fails keeps the copy there was.
    writeFile(source, QByteArray(4096, 'x'));
    // Points back at the outside picture, now 4096 bytes long, so entering "C" has to copy it over
    // the 13 bytes kept there.
    s.previewPath = source;
    {
        // The copy can't fit within 64 bytes and has to fail partway. active() makes sure the
        // limit is in force, and the block ends it before the kept file is read.
        qltest::FileSizeLimit limit(64);
        QVERIFY(limit.active());
        QVERIFY(!EnterDesignPageWorkFolder(s, QStringLiteral("C")));
    }
    QFile kept(s.workRoot + QStringLiteral("C/preview.png"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The old bytes are whole, which rules out a copy that empties or overwrites its target before
    // it has succeeded.
    QCOMPARE(kept.readAll(), QByteArray("preview bytes"));
#endif
}

// Enters the folder through the window's own state, without going through the pages; the window's
// destructor then writes the settings at the end of the block.
void TestApp::closingOnDesignPageRecordsWorkFolder()
{
    {
        MainWindow form(env(), m_desktop);
        EnterDesignPageWorkFolder(form.state(), QStringLiteral("A"));
    }
    QCOMPARE(mainValue(env().programFolder + QStringLiteral("Settings.ops"), "Work Dir"),
             QDir::toNativeSeparators(env().programFolder + QStringLiteral("WorkDir/A/")));
}

// Sets up one file for each case: same in both folders, hidden, changed since, never saved, a
// link, and skin files in the work root.
void TestApp::clearAfterSave()
{
    AppState s = stateWithRoot();
    EnterDesignPageWorkFolder(s, QStringLiteral("A"));
    const QString saved = m_dir->filePath(QStringLiteral("target/A/"));
    QVERIFY(QDir().mkpath(saved));
    for (const char *name : {"a.png", ".hidden", "changed.png"}) {
        writeFile(s.workFolder + QString::fromLatin1(name), name);
        writeFile(saved + QString::fromLatin1(name), name);
    }
    // Written over after the loop made both copies equal: the name still matches but the contents
    // don't, so the work copy has to stay.
    writeFile(saved + QStringLiteral("changed.png"), "edited after the save");
    writeFile(s.workFolder + QStringLiteral("unsaved.png"), "imported after the save");
    const QString outside = m_dir->filePath(QStringLiteral("outside.png"));
    writeFile(outside, "keep me");
    // Without a link (Wine) the rest still runs; the test then says what it left out.
    const bool linked = qltest::makeLink(outside, s.workFolder + QStringLiteral("link.png"));
    QVERIFY(linked || qltest::kLinksMayFail);
    writeFile(s.workRoot + QStringLiteral("Other.msf"), "other skin");
    writeFile(s.workRoot + QStringLiteral("Loaded.msf"), "loaded skin");
    // Marks this one file as the copy the program made of the loaded skin. Other.msf lies beside
    // it unmarked and has to survive.
    s.loadedSkinWorkCopy = s.workRoot + QStringLiteral("Loaded.msf");

    ClearWorkFolderAfterSave(s, saved);

    // Only what the saved folder holds as it is goes; the rest is not saved yet.
    QVERIFY(!QFileInfo::exists(s.workFolder + QStringLiteral("a.png")));
    QVERIFY(!QFileInfo::exists(s.workFolder + QStringLiteral(".hidden")));
    QVERIFY(QFileInfo::exists(s.workFolder + QStringLiteral("changed.png")));
    QVERIFY(QFileInfo::exists(s.workFolder + QStringLiteral("unsaved.png")));
    QVERIFY(!linked || QFileInfo(s.workFolder + QStringLiteral("link.png")).isSymLink());
    // The comparison must not touch the saved side.
    QVERIFY(QFileInfo::exists(saved + QStringLiteral("a.png")));
    QVERIFY(!QFileInfo::exists(s.loadedSkinWorkCopy));
    QVERIFY(QFileInfo::exists(s.workRoot + QStringLiteral("Other.msf")));
    QFile kept(outside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    QVERIFY(m_shown.isEmpty());
    // Comes last, so the checks that need no link have already run when the test is marked as
    // skipped.
    if (!linked)
        QL_SKIP_NO_LINKS();
}

// With its only file saved, the work folder is empty after the clearing and goes as well; in
// clearAfterSave() what is left keeps it.
void TestApp::clearRemovesAFolderWhollySaved()
{
    AppState s = stateWithRoot();
    EnterDesignPageWorkFolder(s, QStringLiteral("A"));
    const QString saved = m_dir->filePath(QStringLiteral("target/A/"));
    QVERIFY(QDir().mkpath(saved));
    writeFile(s.workFolder + QStringLiteral("a.png"), "a");
    writeFile(saved + QStringLiteral("a.png"), "a");
    ClearWorkFolderAfterSave(s, saved);
    QVERIFY(!QFileInfo::exists(s.workRoot + QStringLiteral("A")));
    // The path still names the removed folder until the design page is entered again.
    QCOMPARE(s.workFolder, s.workRoot + QStringLiteral("A/"));
    // Twice, or with the folder gone, is no error: it runs at the end of the program.
    ClearWorkFolderAfterSave(s, saved);
    QVERIFY(QFileInfo(s.workRoot).isDir());
}

// inner.png is the same in both folders and still stays: only files directly in the work folder
// are cleared.
void TestApp::clearKeepsSubfolders()
{
    AppState s = stateWithRoot();
    EnterDesignPageWorkFolder(s, QStringLiteral("A"));
    const QString saved = m_dir->filePath(QStringLiteral("target/A/"));
    QVERIFY(QDir().mkpath(saved + QStringLiteral("sub")));
    writeFile(s.workFolder + QStringLiteral("top.png"), "t");
    writeFile(saved + QStringLiteral("top.png"), "t");
    QVERIFY(QDir().mkpath(s.workFolder + QStringLiteral("sub")));
    writeFile(s.workFolder + QStringLiteral("sub/inner.png"), "i");
    writeFile(saved + QStringLiteral("sub/inner.png"), "i");

    ClearWorkFolderAfterSave(s, saved);
    QVERIFY(!QFileInfo::exists(s.workFolder + QStringLiteral("top.png")));
    QVERIFY(QFileInfo::exists(s.workFolder + QStringLiteral("sub/inner.png")));
}

// A skin saved into its own work folder, or a folder outside the work root:
// the saved files are those very files, or not the program's to clear.
void TestApp::clearRefusesFoldersOutsideTheWorkRoot()
{
    AppState s = stateWithRoot();
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere/"));
    QVERIFY(QDir().mkpath(elsewhere));
    writeFile(elsewhere + QStringLiteral("precious.png"), "p");
    writeFile(s.workRoot + QStringLiteral("root-file.msf"), "r");
    const QString copy = m_dir->filePath(QStringLiteral("copy/"));
    QVERIFY(QDir().mkpath(copy));
    // The copies hold the same bytes as the originals, so by contents alone the files could go.
    // Only the check of where the folder lies can keep them.
    writeFile(copy + QStringLiteral("precious.png"), "p");
    writeFile(copy + QStringLiteral("root-file.msf"), "r");

    // The path of the link begins with the work root, but it leads to the folder elsewhere, so
    // comparing the start of the path would not be enough.
    const bool linked = qltest::makeLink(QDir(elsewhere).absolutePath(), s.workRoot + QStringLiteral("Linked"));
    QVERIFY(linked || qltest::kLinksMayFail);
    QStringList folders = {elsewhere, s.workRoot};
    if (linked)
        folders << s.workRoot + QStringLiteral("Linked/");
    for (const QString &folder : folders) {
        // Set by hand, to put the state where EnterDesignPageWorkFolder() would not take it.
        s.workFolder = folder;
        ClearWorkFolderAfterSave(s, copy);
        // Here the saved folder is the work folder itself, so each file would be compared with
        // itself and always match.
        ClearWorkFolderAfterSave(s, folder);
    }
    // This folder does lie inside the root, so only the fact that it is also the saved folder can
    // keep own.png, which has no other copy.
    EnterDesignPageWorkFolder(s, QStringLiteral("Own"));
    writeFile(s.workFolder + QStringLiteral("own.png"), "o");
    ClearWorkFolderAfterSave(s, s.workFolder);
    QVERIFY(QFileInfo::exists(s.workFolder + QStringLiteral("own.png")));
    QVERIFY(QFileInfo::exists(elsewhere + QStringLiteral("precious.png")));
    QVERIFY(QFileInfo::exists(s.workRoot + QStringLiteral("root-file.msf")));
    QVERIFY(QFileInfo(s.workRoot).isDir());
    if (!linked)
        QL_SKIP_NO_LINKS();
}

// Switches there and back, so a translator that could be installed only once would fail. Ending in
// Russian leaves later tests the language their expected texts are written in.
void TestApp::standardDialogsFollowTheLanguage()
{
    applyLanguage(RussianLanguage);
    // "QPlatformTheme" is the context Qt itself uses for the buttons of its standard dialogs, so
    // this shows that Qt's own translation is loaded.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Open"), QStringLiteral("Открыть"));
    QCOMPARE(QLocale().language(), QLocale::Russian);
    applyLanguage(EnglishLanguage);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QLocale().language(), QLocale::English);
    applyLanguage(RussianLanguage);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QCOMPARE(currentLanguage(), RussianLanguage);
}

// The numbers in "kind" pick the branch of the switch in topLevelHandler(), so the two have to
// change together.
void TestApp::topLevelHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("program-error") << 0 << true;
    QTest::newRow("conversion-error-dropped") << 1 << false;
    QTest::newRow("os-error-dropped") << 2 << false;
    // Dropping goes by the exact class: 1 is thrown as ConversionError itself and dropped, while 3
    // only derives from it and is shown.
    QTest::newRow("derived-from-conversion-shown") << 3 << true;
    QTest::newRow("io-error-shown") << 4 << true;
    QTest::newRow("standard-exception-shown") << 5 << true;
}

void TestApp::topLevelHandler()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);

    // Cyrillic text with the row's number, so a message damaged by a conversion or left from
    // another row would not match.
    const QString message = QStringLiteral("Сообщение %1").arg(kind);
    Thrower thrower;
    thrower.raise = [&] {
        switch (kind) {
        case 0:
            throw Error(message);
        case 1:
            throw ConversionError(message);
        case 2:
            throw OsError(message);
        case 3:
            throw DerivedConversionError(message);
        case 4:
            throw IoError(message);
        default:
            // Reached by kind 5. toStdString() gives UTF-8, so the handler has to read what() as
            // UTF-8 to show the same text.
            throw std::runtime_error(message.toStdString());
        }
    };
    // Posted so that the error leaves through the application's event delivery; calling event()
    // directly would throw into this test. The queue takes ownership of the event.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    // The message has to arrive once and with nothing added to it, or not at all.
    QCOMPARE(m_shown, shown ? QStringList{message} : QStringList{});

    // The program goes on: the next event is delivered as usual.
    bool delivered = false;
    // Sent to the object that has just thrown, so both the event loop and that receiver have to be
    // working still.
    QTimer::singleShot(0, &thrower, [&] { delivered = true; });
    QTRY_VERIFY(delivered);
}

// init() casts qApp to QuiverleafApplication, and the handler under test belongs to the running
// application, so a plain QApplication would not do.
int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app.moc"
