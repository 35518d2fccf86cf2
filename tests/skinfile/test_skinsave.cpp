/*
 * Runs the skin save and the folder-copying code under it against real files in a temporary
 * folder, then checks the bytes and folder listings left behind. The fixture builds a new tree
 * ahead of a test: a work folder with two pictures and an empty target folder. The save tests pass
 * both folders to WriteSkinFile and compare the written skin file, the copied pictures or the
 * error that came back. Later tests call the tree copy, the single-file copy and the folder
 * clearing directly, with links, missing sources and a file-size limit.
 */
#include "../platform/filehelpers.h"
#include "skinfixtures.h"

#include "platform/foldercopy.h"
#include "platform/textfile.h"
#include "skinfile/skinsave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <memory>

using namespace qltest;

// QFETCH and addColumn carry the error code through QVariant, which needs this declaration. It has
// to stand at global scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(ql::ErrorCode)

namespace {

// The tests compare these bytes and never decode them as images, so a short text after the first
// byte is enough. The two differ, so a mix-up between bar.png and extra.png would show.
const QByteArray kBar = "\x89PNG bar picture";
const QByteArray kExtra = "\x89PNG extra picture";

bool makeFile(const QString &path, const QByteArray &bytes)
{
    // The parent folder comes first because writing a file does not create it. mkpath also
    // succeeds when the folder already exists, so several files can go into one folder.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, bytes);
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data supplies the rows for the slot
// without that ending, and init() runs before each test function and again before each row. No row
// sees files left by another.
class TestSkinSave : public QObject {
    Q_OBJECT

private slots:
    void init();

    void writesExampleAndPictures();
    void emptyPictureFolderUsesSkinName();
    void savingOverExistingSkin();
    void cyrillicInAnsiCodePage();
    void refusedNames_data();
    void refusedNames();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void everyNamedPictureChecked_data();
    void everyNamedPictureChecked();

    void copyFolderTree();
    void copyFolderTreeMissingSource_data();
    void copyFolderTreeMissingSource();
    void copyFolderTreeIntoItself();
    void copyFolderTreeOntoItself();
    void copyFolderTreeSkipsLinksAndSpecialFiles();
    void copyFileFailureKeepsOld();
    void deleteFolderFiles();
    void deleteFolderFilesEmptyPath();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // Copies within the test's folder: the source read through a gate of its own.
    ql::FolderCopy copyTree(const QString &from, const QString &to) const
    {
        // The target gate is opened on the whole test folder rather than on the destination,
        // because several tests copy to a folder that does not exist yet, such as out/deep/.
        return ql::CopyFolderTree(ql::FileGate(from), from, ql::FileGate(m_dir->path()), to);
    }

    // Owns the tree on disk: replacing or destroying the object removes the folder with everything
    // in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends in a slash, while m_target does not. The tests join names by plain concatenation, so
    // m_work + "bar.png" is right but m_target needs "/" in between.
    QString m_work;   // the work folder with the skin's pictures
    QString m_target; // the folder chosen on the save page
};

void TestSkinSave::init()
{
    // The paths below are built from m_dir, so it must be replaced first. If a QVERIFY fails here,
    // Qt Test skips the test function instead of running it on half a tree.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_work = path(QStringLiteral("WorkDir/MySkin/"));
    m_target = path(QStringLiteral("Skins"));
    QVERIFY(makeFile(m_work + "bar.png", kBar));
    QVERIFY(makeFile(m_work + "sub/extra.png", kExtra));
    QVERIFY(QDir().mkpath(m_target));
}

void TestSkinSave::writesExampleAndPictures()
{
    // The skin file is named after the argument "My Skin", the picture folder after the skinFolder
    // in the example's description, "MySkin". The differing names show which one each path came
    // from.
    const ql::SavedSkin saved = ql::WriteSkinFile(m_target, QStringLiteral("My Skin"), m_work, mySkinExample());

    QCOMPARE(saved.paths.skinFile, m_target + QStringLiteral("/My Skin.msf"));
    QCOMPARE(saved.paths.skinFolder, m_target + QStringLiteral("/MySkin/"));
    const QByteArray expected = readBytes(skinFixture(QStringLiteral("my-skin.msf")));
    // Checks the fixture itself: a missing file, or one whose line ends were converted, fails here
    // rather than as a puzzling mismatch in the next comparison.
    QVERIFY(expected.endsWith(";Created by Quiverleaf 0.7.1 at 5/3/2009 7:4:9\r\n"));
    QCOMPARE(readBytes(saved.paths.skinFile), expected);

    // The list is compared whole, so a leftover temporary file in the target would fail the test
    // as surely as a missing entry.
    QCOMPARE(entryNames(m_target), (QStringList{"My Skin.msf", "MySkin"}));
    QCOMPARE(readBytes(saved.paths.skinFolder + "bar.png"), kBar);
    QCOMPARE(readBytes(saved.paths.skinFolder + "sub/extra.png"), kExtra);
    QCOMPARE(entryNames(m_work), (QStringList{"bar.png", "sub"})); // the work folder is left to the caller
}

void TestSkinSave::emptyPictureFolderUsesSkinName()
{
    ql::SkinWriterInput input = mySkinExample();
    input.description.skinFolder.clear();
    // The target ends in a slash here, yet the expected paths hold a single one: the save must not
    // double it.
    const ql::SavedSkin saved = ql::WriteSkinFile(m_target + u'/', QStringLiteral("My Skin"), m_work, input);

    QCOMPARE(saved.paths.skinFolder, m_target + QStringLiteral("/My Skin/"));
    QCOMPARE(entryNames(m_target), (QStringList{"My Skin", "My Skin.msf"}));
    QCOMPARE(readBytes(m_target + "/My Skin/bar.png"), kBar);
    // The fallback to the skin's name decides where the pictures go but is not written back: the
    // SkinFolder key stays empty in the file.
    QVERIFY(readBytes(saved.paths.skinFile).contains("\r\nSkinFolder=\r\n\r\n[ModernSkin]\r\n"));
}

void TestSkinSave::savingOverExistingSkin()
{
    const QString skinFolder = m_target + QStringLiteral("/MySkin/");
    // If the save wrote over the old bytes without cutting the file, the rest of this run of x
    // would remain after a shorter skin file and break the comparison.
    QVERIFY(makeFile(m_target + "/My Skin.msf", QByteArray(4096, 'x')));
    QVERIFY(makeFile(skinFolder + "bar.png", "old bar"));
    QVERIFY(makeFile(skinFolder + "old.png", "kept"));

    ql::WriteSkinFile(m_target, QStringLiteral("My Skin"), m_work, mySkinExample());

    QCOMPARE(readBytes(m_target + "/My Skin.msf"), readBytes(skinFixture(QStringLiteral("my-skin.msf"))));
    QCOMPARE(readBytes(skinFolder + "bar.png"), kBar);
    // Saving merges into an existing picture folder: bar.png is replaced, sub is added, and a file
    // the new skin knows nothing of stays.
    QCOMPARE(readBytes(skinFolder + "old.png"), QByteArray("kept"));
    QCOMPARE(entryNames(skinFolder), (QStringList{"bar.png", "old.png", "sub"}));
}

void TestSkinSave::cyrillicInAnsiCodePage()
{
    ql::SkinWriterInput input = emptyNewSkin();
    input.description.name = QStringLiteral("Привет");
    // Covers two conversions at once: the bare line feed must become CR LF, and the smiley, which
    // the Cyrillic code page lacks, must become a question mark. The file and folder names on disk
    // stay Unicode.
    input.description.description = QStringLiteral("Тёмный\nскин ☺");
    input.description.skinFolder = QStringLiteral("Папка");
    const ql::SavedSkin saved = ql::WriteSkinFile(m_target, QStringLiteral("Скин"), m_work, input);

    QCOMPARE(saved.paths.skinFile, m_target + QStringLiteral("/Скин.msf"));
    const QByteArray bytes = readBytes(saved.paths.skinFile);
    QVERIFY(bytes.startsWith("[Skin_Description_Section]\r\nName=\xCF\xF0\xE8\xE2\xE5\xF2\r\n"));
    QVERIFY(bytes.contains(
        "\r\nDescription=\xD2\xB8\xEC\xED\xFB\xE9\r\n\xF1\xEA\xE8\xED ?\r\nSkinFolder=\xCF\xE0\xEF\xEA\xE0\r\n"));
    QCOMPARE(readBytes(m_target + QStringLiteral("/Папка/bar.png")), kBar);
}

void TestSkinSave::refusedNames_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("skinName");
    QTest::addColumn<QString>("pictureFolder");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("named"); // the bad name the error names; empty: none
    QTest::addColumn<ql::ErrorCode>("code");

    using ql::ErrorCode;
    // Goes below m_target in the test, giving Skins/Skins, a folder that does not exist yet. A
    // save that made its folder before checking the names would leave it behind.
    const QString skins = QStringLiteral("Skins");
    const QString ok = QStringLiteral("My Skin");
    QTest::newRow("no-folder") << QString() << ok << QString() << QString() << QString() << ErrorCode::NoSaveFolder;
    QTest::newRow("blank-folder") << QStringLiteral("  ") << ok << QString() << QString() << QString()
                                  << ErrorCode::NoSaveFolder;
    QTest::newRow("no-skin-name") << skins << QString() << QString() << QString() << QString() << ErrorCode::NoSkinName;
    // Joined unchecked to Skins/Skins, this name would put the file at Skins/evil.msf, outside the
    // chosen folder.
    QTest::newRow("skin-name-climbs") << skins << QStringLiteral("../evil") << QString() << QString()
                                      << QStringLiteral("../evil") << ErrorCode::BadSkinName;
    // Backslash and drive names are refused on all platforms, also where the file system would
    // accept them as ordinary characters.
    QTest::newRow("skin-name-backslash") << skins << QStringLiteral("a\\b") << QString() << QString()
                                         << QStringLiteral("a\\b") << ErrorCode::BadSkinName;
    QTest::newRow("skin-name-dot-dot") << skins << QStringLiteral("..") << QString() << QString()
                                       << QStringLiteral("..") << ErrorCode::BadSkinName;
    QTest::newRow("skin-name-drive") << skins << QStringLiteral("C:evil") << QString() << QString()
                                     << QStringLiteral("C:evil") << ErrorCode::BadSkinName;
    QTest::newRow("picture-folder-climbs")
        << skins << ok << QStringLiteral("..") << QString() << QStringLiteral("..") << ErrorCode::BadPictureFolderName;
    QTest::newRow("picture-folder-nested") << skins << ok << QStringLiteral("a/b") << QString() << QStringLiteral("a/b")
                                           << ErrorCode::BadPictureFolderName;
    QTest::newRow("preview-climbs") << skins << ok << QString() << QStringLiteral("../shot.png")
                                    << QStringLiteral("../shot.png") << ErrorCode::BadPreviewName;
    // A single dot has no separator to catch, but it names the picture folder itself and not a
    // file in it.
    QTest::newRow("preview-dot") << skins << ok << QStringLiteral("MySkin") << QStringLiteral(".")
                                 << QStringLiteral(".") << ErrorCode::BadPreviewName;
}

void TestSkinSave::refusedNames()
{
    QFETCH(QString, target);
    QFETCH(QString, skinName);
    QFETCH(QString, pictureFolder);
    QFETCH(QString, preview);
    QFETCH(QString, named);
    QFETCH(ql::ErrorCode, code);

    // Null and blank targets must reach the save unchanged. With m_target put in front they would
    // become a usable path and the NoSaveFolder check would not be tried.
    const QString targetPath = target.trimmed().isEmpty() ? target : m_target + u'/' + target;
    ql::SkinWriterInput input = mySkinExample();
    input.description.skinFolder = pictureFolder;
    input.previewName = preview;
    const auto error = errorOf([&] { ql::WriteSkinFile(targetPath, skinName, m_work, input); });

    // A row without a bad name expects an empty list, which differs from a list holding one empty
    // string.
    const QStringList names = named.isEmpty() ? QStringList() : QStringList{named};
    QCOMPARE(factsOf(error), factsOf(ql::Error(code, names)));
    QCOMPARE(entryNames(m_target), QStringList{});
    // Listing the folder above the target as well catches a name that climbed out of it.
    QCOMPARE(entryNames(m_dir->path()), (QStringList{"Skins", "WorkDir"}));
    QCOMPARE(entryNames(m_work), (QStringList{"bar.png", "sub"}));
}

void TestSkinSave::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("parentIsFile");
    QTest::newRow("target-is-a-file") << true;
#ifdef Q_OS_UNIX
    QTest::newRow("file-size-limit") << false;
#endif
}

void TestSkinSave::failedWriteKeepsOldFile()
{
    QFETCH(bool, parentIsFile);

    const QByteArray old = "[Skin_Description_Section]\r\nName=Old\r\n";
    // In the first row the target path is itself a plain file, so target and existing are the
    // same. In the other the target is a real folder that already holds an older skin file.
    const QString target = parentIsFile ? m_target + QStringLiteral("/plain") : m_target;
    const QString existing = parentIsFile ? target : m_target + QStringLiteral("/My Skin.msf");
    QVERIFY(writeBytes(existing, old));

    // Declared outside the block so that it outlives the limit, which ends with the block, before
    // the files are read back and compared.
    std::optional<ql::Error> error;
    {
#ifdef Q_OS_UNIX
        // Optional, so that the row with a file in the way runs without any limit.
        std::optional<FileSizeLimit> limit;
        if (!parentIsFile) {
            // The save's own record fits under it; the new skin file does not.
            limit.emplace(600);
            QVERIFY(limit->active());
        }
#endif
        error = errorOf([&] { ql::WriteSkinFile(target, QStringLiteral("My Skin"), m_work, mySkinExample()); });
    }
    // A file in the way stops the save before anything is written; a full
    // disk names the skin file, its cause, and that nothing changed.
    if (parentIsFile)
        QCOMPARE(factsOf(error), factsOf(ql::Error(ql::ErrorCode::SaveFolderNotMade, {target})));
    else
        QCOMPARE(factsOf(error),
                 factsOf(ql::Error(ql::ErrorCode::SaveFailed, {target + QStringLiteral("/My Skin.msf"), target},
                                   ql::GateError::NoSpace)));
    QCOMPARE(readBytes(existing), old);
    if (parentIsFile)
        QCOMPARE(entryNames(m_target), QStringList{"plain"});
    else // no half-written file, temporary or new picture folder is left beside it
        QCOMPARE(entryNames(m_target), QStringList{"My Skin.msf"});
}

void TestSkinSave::everyNamedPictureChecked_data()
{
    QTest::addColumn<QString>("sharedIn"); // where the carried line's picture lies: "work", "target" or nowhere
    QTest::addColumn<bool>("barInWork");   // the status bar's own picture
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QString>("missing"); // what the refusal names; empty: saved
    QTest::addColumn<QString>("carried"); // the carried glyph line naming shared.png

    const QString glyph = QStringLiteral("$Frame2=sGlyph,Image,shared.png,StretchBoth,0,0,0,0,255");
    QTest::newRow("all-there") << "work" << true << QStringList{} << QString() << glyph;
    // The picture is missing from the work folder but already lies in the target's picture folder,
    // which is enough for the save to go through.
    QTest::newRow("carried-in-target-already") << "target" << true << QStringList{} << QString() << glyph;
    QTest::newRow("carried-missing") << "" << true << QStringList{} << "shared.png" << glyph;
    // The host reads a glyph line with blanks around its "=" as any other.
    QTest::newRow("carried-missing-blanks-around-equals")
        << "" << true << QStringList{} << "shared.png"
        << QStringLiteral("\t$Frame2 \t= sGlyph,Image,shared.png,StretchBoth,0,0,0,0,255");
    // The agreed name differs from the line's shared.png in case alone and must still match it.
    QTest::newRow("carried-left-out") << "" << true << QStringList{"SHARED.PNG"} << QString() << glyph;
    QTest::newRow("own-left-out") << "work" << false << QStringList{"bar.png"} << QString() << glyph;
    QTest::newRow("both-left-out") << "" << false << QStringList{"bar.png", "shared.png"} << QString() << glyph;
    // Agreed to leave out one picture: another lost since is still refused.
    QTest::newRow("other-lost-since") << "" << false << QStringList{"bar.png"} << "shared.png" << glyph;
    // The reverse of the row above: agreeing to lose the carried picture does not cover the status
    // bar's own.
    QTest::newRow("own-lost-since") << "work" << false << QStringList{"shared.png"} << "bar.png" << glyph;
}

// The pictures a loaded skin's carried lines name are the skin's too.
void TestSkinSave::everyNamedPictureChecked()
{
    QFETCH(QString, sharedIn);
    QFETCH(bool, barInWork);
    QFETCH(QStringList, leftOut);
    QFETCH(QString, missing);
    QFETCH(QString, carried);

    ql::SkinWriterInput input = mySkinExample();
    input.newSkin = false;
    input.loaded.lines = {"[ModernSkin]", carried, "@0=s$Frame2:Main,ID=Frame2"};
    // One flag for each of the three lines above. With none taken, the glyph line is expected to
    // come through to the saved file unchanged.
    input.loaded.taken = {false, false, false};
    if (sharedIn == u"work")
        QVERIFY(makeFile(m_work + "shared.png", "shared"));
    if (sharedIn == u"target")
        QVERIFY(makeFile(m_target + "/MySkin/shared.png", "shared"));
    if (!barInWork)
        QVERIFY(QFile::remove(m_work + "bar.png"));

    const auto error = errorOf([&] { ql::WriteSkinFile(m_target, QStringLiteral("My Skin"), m_work, input, leftOut); });
    if (missing.isEmpty()) {
        QVERIFY2(!error, qPrintable(factsOf(error)));
        QVERIFY(ql::readLines(m_target + "/My Skin.msf").contains(carried));
        return;
    }
    // The error names the target's picture folder first, then the missing picture as the skin line
    // spells it.
    QCOMPARE(factsOf(error), factsOf(ql::Error(ql::ErrorCode::PicturesMissing, {m_target + "/MySkin/", missing})));
    QVERIFY(!QFileInfo::exists(m_target + "/My Skin.msf"));
}

void TestSkinSave::copyFolderTree()
{
    const QString destination = path(QStringLiteral("out/deep/"));
    QVERIFY(makeFile(m_work + "sub/deeper/c.png", "c"));
    QVERIFY(makeFile(m_work + ".hidden", "h"));
    QVERIFY(QDir().mkpath(m_work + "empty"));
    // These 32 bytes replace nothing shorter than they are: the new picture has 16, so a copy that
    // failed to cut the old file would leave a 16-byte tail.
    QVERIFY(makeFile(destination + "bar.png", "old bar, longer than the new one"));
    QVERIFY(makeFile(destination + "keep.png", "keep"));

    copyTree(m_work, destination);

    QCOMPARE(entryNames(destination), (QStringList{".hidden", "bar.png", "empty", "keep.png", "sub"}));
    QCOMPARE(readBytes(destination + "bar.png"), kBar);
    QCOMPARE(readBytes(destination + "keep.png"), QByteArray("keep"));
    QCOMPARE(readBytes(destination + "sub/extra.png"), kExtra);
    QCOMPARE(readBytes(destination + "sub/deeper/c.png"), QByteArray("c"));
}

void TestSkinSave::copyFolderTreeMissingSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("missing") << QStringLiteral("WorkDir/Gone/");
    QTest::newRow("a-file") << QStringLiteral("WorkDir/MySkin/bar.png");
    QTest::newRow("empty-path") << QString();
}

void TestSkinSave::copyFolderTreeMissingSource()
{
    QFETCH(QString, source);
    const QString from = source.isEmpty() ? source : path(source);
    // The current folder holds pictures, so a copy that took the empty path for it would create
    // "out" and fail the last check.
    QVERIFY(QDir::setCurrent(m_work)); // an empty path must not stand for the current folder
    copyTree(from, path(QStringLiteral("out")));
    // Steps out again, since the test's folder is deleted later and some systems refuse to remove
    // a process's current folder.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("out"))));
}

void TestSkinSave::copyFolderTreeIntoItself()
{
    // The destination lies inside the source. A walk that picked up its own output would go on to
    // copy/copy/ and so on, so the new folder must not contain another "copy".
    const QString destination = m_work + QStringLiteral("copy/");
    copyTree(m_work, destination);

    QCOMPARE(entryNames(destination), (QStringList{"bar.png", "sub"}));
    QCOMPARE(readBytes(destination + "sub/extra.png"), kExtra);
    QCOMPARE(entryNames(m_work), (QStringList{"bar.png", "copy", "sub"}));
}

void TestSkinSave::copyFolderTreeOntoItself()
{
    // The extra "./" spells the same folder differently, so comparing the two strings would miss
    // it. Opening a file for writing onto itself could empty it before it was read.
    copyTree(m_work, path(QStringLiteral("WorkDir/./MySkin")));
    QCOMPARE(entryNames(m_work), (QStringList{"bar.png", "sub"}));
    QCOMPARE(readBytes(m_work + "bar.png"), kBar);
    QCOMPARE(readBytes(m_work + "sub/extra.png"), kExtra);
}

void TestSkinSave::copyFolderTreeSkipsLinksAndSpecialFiles()
{
#ifdef Q_OS_UNIX
    // Points back at the folder that holds it, so a walk that followed links would never come to
    // an end.
    QVERIFY(QFile::link(m_work, m_work + "loop"));
    QVERIFY(makeFile(path("outside.png"), "outside"));
    QVERIFY(QFile::link(path("outside.png"), m_work + "linked.png"));
    // A FIFO would block the reader for ever.
    QCOMPARE(::mkfifo(qPrintable(m_work + "pipe.png"), 0600), 0);
    const QString destination = path(QStringLiteral("out/"));
    const ql::FolderCopy copy = copyTree(m_work, destination);
    // A linked file is never copied as its target's content.
    QCOMPARE(entryNames(destination), (QStringList{"bar.png", "sub"}));
    // Skipped entries are reported apart from failed ones: leaving out a link or a FIFO does not
    // count as an error.
    QVERIFY(copy.failed.isEmpty());
    QStringList skipped = copy.skipped;
    // Sorted because the order in which the walk meets the entries is not part of what is tested.
    skipped.sort();
    QCOMPARE(skipped, (QStringList{m_work + "linked.png", m_work + "loop", m_work + "pipe.png"}));
#else
    QSKIP("symbolic links are a Unix case");
#endif
}

void TestSkinSave::copyFileFailureKeepsOld()
{
#ifdef Q_OS_UNIX
    const QString destination = path(QStringLiteral("bar.png"));
    QVERIFY(writeBytes(destination, "old"));
    // Written before the limit is set, as its 100000 bytes would not fit under 1000.
    QVERIFY(writeBytes(m_work + "big.png", QByteArray(100000, 'b')));
    // Starts as true so that the false checked below can only come from copyFile.
    bool copied = true;
    {
        FileSizeLimit limit(1000);
        QVERIFY(limit.active());
        copied = ql::FileGate(m_dir->path()).copyFile(m_work + "big.png", destination);
    }
    QVERIFY(!copied);
    QCOMPARE(readBytes(destination), QByteArray("old"));
    // The aborted copy must leave no partial or temporary file beside the old one.
    QCOMPARE(entryNames(m_dir->path()), (QStringList{"Skins", "WorkDir", "bar.png"}));
#else
    QSKIP("the file-size limit is a Unix facility");
#endif
}

void TestSkinSave::deleteFolderFiles()
{
    QVERIFY(makeFile(m_work + ".hidden", "h"));
    QVERIFY(makeFile(path("outside.png"), "outside"));
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(path("outside.png"), m_work + "link.png"));
    QVERIFY(QFile::link(path("Skins"), m_work + "linkdir"));
#endif
    // Expected to remove what lies directly in the folder, hidden files and links included,
    // without going into subfolders or through a link to what it points at.
    ql::deleteFolderFiles(m_work);

    QCOMPARE(entryNames(m_work), QStringList{"sub"});
    QCOMPARE(readBytes(m_work + "sub/extra.png"), kExtra);
    QCOMPARE(readBytes(path("outside.png")), QByteArray("outside"));
    QVERIFY(QFileInfo(path("Skins")).isDir());
}

void TestSkinSave::deleteFolderFilesEmptyPath()
{
    // The work folder is made current so that an empty path taken as "here" would delete its
    // bar.png and be noticed.
    QVERIFY(QDir::setCurrent(m_work));
    ql::deleteFolderFiles(QString());
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    QCOMPARE(entryNames(m_work), (QStringList{"bar.png", "sub"}));
}

// Builds a main() with no GUI application, so no display is needed. The moc file included after it
// is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSkinSave)
#include "test_skinsave.moc"
