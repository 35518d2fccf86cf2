/*
 * Checks the rules for names and paths that the program applies to folders: which names are bare
 * or refused by Windows, whether a path lies inside a root once links are resolved, and which
 * folder, editor, calculator or picture file is picked. The name tests work on strings alone,
 * while the others build small trees in a temporary folder that init() replaces before each row.
 * Expected paths are written relative to that folder and made absolute inside the test, because
 * the data functions run before the row's folder exists.
 */
#include "filehelpers.h"

#include "platform/folders.h"
#include "tests/shared/links.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qltest;

// Each test has a _data partner with its rows. Those for the editor and calculator exist only
// outside Windows, since they tell programs from plain files by the execute permission.
class TestFolders : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The old folder is deleted with its object, so entries left by one row cannot decide the
        // next.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void isBareName_data();
    void isBareName();
    void isNameWindowsRefuses_data();
    void isNameWindowsRefuses();
    void withTrailingSlash_data();
    void withTrailingSlash();
    void isStrictlyInside_data();
    void isStrictlyInside();
    void chooseProgramFolder_data();
    void chooseProgramFolder();
    void pictureFileIn_data();
    void pictureFileIn();
#ifndef Q_OS_WIN
    void defaultEditorPathIn_data();
    void defaultEditorPathIn();
    void calculatorPathIn_data();
    void calculatorPathIn();
#endif

private:
    // A stand-in system folder holding these entries; empty on failure.
    QString systemFolderWith(const QStringList &executables, const QStringList &plainFiles,
                             const QStringList &folders) const;

    // Only joins the names; the entry need not exist, which the rows for missing folders rely on.
    QString path(const QString &relative) const
    {
        return m_dir->filePath(relative);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFolders::isBareName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");

    QTest::newRow("plain") << "MySkin" << true;
    QTest::newRow("with-blank") << "my skin" << true;
    QTest::newRow("cyrillic") << QStringLiteral("Зима") << true;
    // Only "." and ".." themselves are special; a longer name may begin with dots.
    QTest::newRow("dots-then-letter") << "..a" << true;
    QTest::newRow("file-name") << "none.png" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot-dot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("trailing-slash") << "a/" << false;
    QTest::newRow("leading-backslash") << "\\a" << false;
    // A letter and a colon are refused on every system, unlike the digit and colon in the last
    // row.
    QTest::newRow("drive") << "C:" << false;
    QTest::newRow("drive-relative") << "c:x" << false;
    // Names Windows would take for a device, a stream or another entry.
    constexpr bool elsewhere = ql::pathCase() == Qt::CaseSensitive;
    // From here on the answer depends on the system: the names are bare where they are plain file
    // names and not bare on Windows.
    QTest::newRow("device") << "CON" << elsewhere;
    QTest::newRow("device-with-extension") << "nul.png" << elsewhere;
    QTest::newRow("port-with-extension") << "Com1.tga" << elsewhere;
    QTest::newRow("trailing-dot") << "a.png." << elsewhere;
    QTest::newRow("trailing-blank") << "a.png " << elsewhere;
    QTest::newRow("stream") << "a.png:evil" << elsewhere;
    QTest::newRow("wildcard") << "a*.png" << elsewhere;
    // A digit is no drive letter, so only the Windows rule against colons applies.
    QTest::newRow("digit-colon") << "1:" << elsewhere;
}

void TestFolders::isBareName()
{
    QFETCH(QString, name);
    QFETCH(bool, bare);
    QCOMPARE(ql::isBareName(name), bare);
}

// Unlike the rows for isBareName, these expect the same answer on every system, so the Windows
// rules are tested everywhere.
void TestFolders::isNameWindowsRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    QTest::newRow("plain") << "none.png" << false;
    QTest::newRow("cyrillic") << QStringLiteral("Кнопка.png") << false;
    // The device name must be the whole part before the extension: neither CONSOLE nor xcon
    // counts.
    QTest::newRow("device-in-longer-name") << "CONSOLE.png" << false;
    QTest::newRow("device-after-start") << "xcon.png" << false;
    // Ports run from 1 to 9, so COM0 and LPT10 are ordinary names.
    QTest::newRow("port-zero") << "COM0.png" << false;
    QTest::newRow("port-ten") << "LPT10" << false;
    QTest::newRow("leading-dot") << ".hidden" << false;
    QTest::newRow("inner-blank-and-dots") << "a b..c.png" << false;
    QTest::newRow("con") << "CON" << true;
    QTest::newRow("prn-lower") << "prn" << true;
    QTest::newRow("aux-extension") << "AUX.png" << true;
    // The part before the first dot decides, so a second extension changes nothing.
    QTest::newRow("nul-two-extensions") << "Nul.tar.gz" << true;
    // The blank between the device name and the dot is ignored, which leaves con.
    QTest::newRow("device-blank-extension") << "con .png" << true;
    QTest::newRow("com1") << "COM1" << true;
    QTest::newRow("com9-extension") << "com9.bmp" << true;
    QTest::newRow("lpt1-extension") << "LPT1.png" << true;
    // Windows also takes the superscript digits ¹, ² and ³ for port numbers.
    QTest::newRow("superscript-port") << QStringLiteral("COM\u00B9.png") << true;
    QTest::newRow("console-input") << "CONIN$" << true;
    QTest::newRow("trailing-dot") << "a.png." << true;
    // Made of dots alone, it ends in a dot and falls under the same rule as a.png. above.
    QTest::newRow("only-dots") << "..." << true;
    QTest::newRow("trailing-blank") << "a.png " << true;
    QTest::newRow("stream") << "a.png:Zone.Identifier" << true;
    QTest::newRow("default-stream") << "a.png::$DATA" << true;
    QTest::newRow("question-mark") << "a?.png" << true;
    QTest::newRow("angle") << "a<b" << true;
    QTest::newRow("pipe") << "a|b" << true;
    QTest::newRow("quote") << "a\"b" << true;
    QTest::newRow("control") << QStringLiteral("a\tb") << true;
    // The NUL comes first, so code that treated the name as a C string would see an empty one.
    QTest::newRow("nul-character") << QString(QChar(u'\0')) + QStringLiteral("x") << true;
}

void TestFolders::isNameWindowsRefuses()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    QCOMPARE(ql::isNameWindowsRefuses(name), refused);
}

void TestFolders::withTrailingSlash_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("adds") << "/a/b"
                          << "/a/b/";
    QTest::newRow("keeps-slash") << "/a/b/"
                                 << "/a/b/";
    // A backslash counts as a closing slash on every system, so no mixed ending such as "\/"
    // arises.
    QTest::newRow("keeps-backslash") << "C:\\a\\"
                                     << "C:\\a\\";
    // The root is already its own slash and must not become "//".
    QTest::newRow("root") << "/"
                          << "/";
}

void TestFolders::withTrailingSlash()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(ql::withTrailingSlash(input), expected);
}

void TestFolders::isStrictlyInside_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("inside");

    QTest::newRow("file") << "work/file"
                          << "work" << true;
    QTest::newRow("nested-file") << "work/sub/file"
                                 << "work" << true;
    QTest::newRow("folder") << "work/sub"
                            << "work" << true;
    // A slash at the end of the root makes no difference.
    QTest::newRow("root-with-slash") << "work/file"
                                     << "work/" << true;
    QTest::newRow("root-itself") << "work"
                                 << "work" << false;
    QTest::newRow("root-itself-with-slash") << "work/"
                                            << "work" << false;
    // The dots lead back to work itself, and the root is not strictly inside itself.
    QTest::newRow("root-via-dot") << "work/sub/.."
                                  << "work" << false;
    QTest::newRow("parent") << "."
                            << "work" << false;
    QTest::newRow("outside") << "outside/file"
                             << "work" << false;
    // work2/file begins with the text "work", so a comparison without a separator would wrongly
    // accept it.
    QTest::newRow("name-prefix-sibling") << "work2/file"
                                         << "work" << false;
    // From work/sub two steps up lead past work, then down into outside.
    QTest::newRow("dot-dot-escape") << "work/sub/../../outside/file"
                                    << "work" << false;
    // The link lies in work, but its target decides, and that is the folder outside.
    QTest::newRow("link-to-outside") << "work/link-out"
                                     << "work" << false;
    QTest::newRow("through-link-to-outside") << "work/link-out/file"
                                             << "work" << false;
    // link-in leads to work/sub, so the file reached is still inside. The file gate is stricter
    // and refuses even such links.
    QTest::newRow("through-link-within") << "work/link-in/file"
                                         << "work" << true;
    // The root is resolved as well: work-link stands for work, and without that step the two paths
    // would share no beginning.
    QTest::newRow("root-given-as-link") << "work/sub/file"
                                        << "work-link" << true;
    QTest::newRow("outside-root-given-as-link") << "outside/file"
                                                << "work-link" << false;
}

void TestFolders::isStrictlyInside()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    QFETCH(bool, inside);

    // The fetched variable path hides the member function of that name here, so absolute paths
    // come from top.
    QDir top(m_dir->path());
    for (const char *folder : {"work/sub", "outside", "work2"})
        QVERIFY(top.mkpath(folder));
    for (const char *file : {"work/file", "work/sub/file", "outside/file", "work2/file"})
        QVERIFY(writeBytes(top.filePath(file), "x"));
    // The chain stops at the first link that cannot be made, so linked is true only when all three
    // exist.
    const bool linked = qltest::makeLink(top.filePath("outside"), top.filePath("work/link-out")) &&
                        qltest::makeLink(top.filePath("work/sub"), top.filePath("work/link-in")) &&
                        qltest::makeLink(top.filePath("work"), top.filePath("work-link"));
    // Without links only the rows that need one are left out.
    if (!linked && qltest::kLinksMayFail) {
        // Rows that need a link are told apart by the text "link" in their paths, so a new row
        // with a link must keep that word in its names.
        if (path.contains(u"link") || root.contains(u"link"))
            QL_SKIP_NO_LINKS();
    } else {
        // Where links are expected to work, failing to make one is an error and no reason to skip.
        QVERIFY(linked);
    }

    QCOMPARE(ql::isStrictlyInside(top.filePath(path), top.filePath(root)), inside);
}

void TestFolders::chooseProgramFolder_data()
{
    QTest::addColumn<QString>("exeFolder");
    QTest::addColumn<bool>("usesExeFolder");

    QTest::newRow("writable") << "bin" << true;
    QTest::newRow("writable-with-slash") << "bin/" << true;
    // The parent folder is missing too, so the user data folder is expected.
    QTest::newRow("missing") << "nowhere/bin" << false;
    // plain is a file, so nothing can be created below it, not even by root, whom permission bits
    // would not stop.
    QTest::newRow("below-a-file") << "plain/bin" << false;
}

void TestFolders::chooseProgramFolder()
{
    QFETCH(QString, exeFolder);
    QFETCH(bool, usesExeFolder);

    QVERIFY(QDir(m_dir->path()).mkpath("bin"));
    QVERIFY(writeBytes(path("plain"), "x"));
    // Neither this folder nor its parents exist yet, so finding it afterwards means the call made
    // it.
    const QString userData = path("home/.local/share/Quiverleaf");

    const QString chosen = ql::chooseProgramFolder(path(exeFolder), userData);

    // The result ends in exactly one slash, for "bin" as well as for "bin/".
    QCOMPARE(chosen, usesExeFolder ? path("bin") + u'/' : userData + u'/');
    QVERIFY(QFileInfo(chosen).isDir());
    // The user data folder must appear only when it is chosen; a usable program folder leaves no
    // trace in the home folder.
    QCOMPARE(QFileInfo::exists(userData), !usesExeFolder);
    QCOMPARE(entryNames(path("bin")), QStringList{}); // no probe file left behind
}

#ifndef Q_OS_WIN
void TestFolders::defaultEditorPathIn_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("plainFiles");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");

    // With nothing installed the path of xdg-open is still expected, although the test creates no
    // such file: the fallback is not looked up first.
    QTest::newRow("none-installed") << QStringList{} << QStringList{} << QStringList{} << "xdg-open";
    QTest::newRow("one-installed") << QStringList{"kolourpaint"} << QStringList{} << QStringList{} << "kolourpaint";
    // gimp is there but lacks the execute permission, so the search goes on to mtpaint.
    QTest::newRow("not-executable-skipped")
        << QStringList{"mtpaint"} << QStringList{"gimp"} << QStringList{} << "mtpaint";
    // Folders normally carry the execute permission too, so that bit alone would let the folder
    // gimp pass for a program.
    QTest::newRow("folder-skipped") << QStringList{"pinta"} << QStringList{} << QStringList{"gimp"} << "pinta";
    QTest::newRow("only-non-editors") << QStringList{"ls", "cat"} << QStringList{} << QStringList{} << "xdg-open";
}

// Fills usr-bin with small scripts and folders under the given names. Any step that fails gives an
// empty string, which the callers check, so a half-built folder is not mistaken for a wrong answer
// from the search.
QString TestFolders::systemFolderWith(const QStringList &executables, const QStringList &plainFiles,
                                      const QStringList &folders) const
{
    const QString system = path("usr-bin");
    if (!QDir().mkpath(system))
        return {};
    for (const QString &name : executables + plainFiles) {
        const QString file = system + u'/' + name;
        const auto perms = QFile::ReadOwner | QFile::WriteOwner;
        // Permissions are set outright, so the umask has no say. Only names in executables get the
        // execute bit; the content is the same for both lists.
        if (!writeBytes(file, "#!/bin/sh\n") ||
            !QFile::setPermissions(file, executables.contains(name) ? perms | QFile::ExeOwner : perms))
            return {};
    }
    for (const QString &name : folders)
        if (!QDir().mkpath(system + u'/' + name))
            return {};
    return system;
}

void TestFolders::defaultEditorPathIn()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, plainFiles);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);

    const QString system = systemFolderWith(executables, plainFiles, folders);
    QVERIFY(!system.isEmpty());
    QCOMPARE(ql::defaultEditorPathIn(system), system + u'/' + expected);
}

void TestFolders::calculatorPathIn_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("plainFiles");
    QTest::addColumn<QString>("expected"); // empty: none

    // Without a calculator the answer is empty, whereas the editor search always names a fallback.
    QTest::newRow("none-installed") << QStringList{"ls"} << QStringList{} << "";
    QTest::newRow("last-of-list") << QStringList{"qalculate-gtk"} << QStringList{} << "qalculate-gtk";
    // kcalc is neither first in this row nor first by alphabet, so the order has to come from the
    // search's own list.
    QTest::newRow("earlier-wins") << QStringList{"xcalc", "kcalc", "galculator"} << QStringList{} << "kcalc";
    QTest::newRow("not-executable-skipped")
        << QStringList{"mate-calc"} << QStringList{"gnome-calculator"} << "mate-calc";
}

void TestFolders::calculatorPathIn()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, plainFiles);
    QFETCH(QString, expected);

    const QString system = systemFolderWith(executables, plainFiles, {});
    QVERIFY(!system.isEmpty());
    // An empty expected name must give an empty path, and not the folder with a slash.
    QCOMPARE(ql::calculatorPathIn(system), expected.isEmpty() ? QString() : system + u'/' + expected);
}
#endif

QTEST_GUILESS_MAIN(TestFolders)
void TestFolders::pictureFileIn_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found"); // empty: none

    QTest::newRow("exact") << QStringList{"back.png"} << "back.png"
                           << "back.png";
    // The answer carries the spelling on the disk, since the skin's own spelling would not open
    // where case counts.
    QTest::newRow("skin spells it in another case") << QStringList{"back.png"} << "Back.PNG"
                                                    << "back.png";
    // Back.png sorts before back.png by character code, so taking the first match without regard
    // to case would return the wrong file.
    QTest::newRow("exact spelling wins") << QStringList{"Back.png", "back.png"} << "back.png"
                                         << "back.png";
    QTest::newRow("missing") << QStringList{"back.png"} << "front.png"
                             << "";
    // The test itself creates the folder sub, so the name exists but is not a file.
    QTest::newRow("a folder is no picture") << QStringList{} << "sub"
                                            << "";
    QTest::newRow("outside the folder") << QStringList{"back.png"} << "../back.png"
                                        << "";
    // Joined to the folder, an empty name would mean the folder itself.
    QTest::newRow("empty name") << QStringList{"back.png"} << ""
                                << "";
}

void TestFolders::pictureFileIn()
{
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(QString, found);
    // The trailing slash is part of the folder argument, and the expected result below is simply
    // folder and name joined.
    const QString folder = m_dir->path() + QStringLiteral("/work/");
    // This makes work as well as sub, so the folder exists even for a row without files.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("sub")));
    for (const QString &file : files) {
        // The files stay empty, because only their names matter to the search.
        QFile f(folder + file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Where case is ignored, Back.png and back.png become one file: one entry for two names, and
    // the row for exact spelling means nothing.
    if (QDir(folder).entryList(QDir::Files).size() < files.size())
        QSKIP("this file system keeps one of two names that differ only in case");
    // A file of that name next to the folder must not be reached by "..".
    QFile outside(m_dir->path() + QStringLiteral("/back.png"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    QCOMPARE(ql::pictureFileIn(folder, name), found.isEmpty() ? QString() : folder + found);
}

#include "test_folders.moc"
