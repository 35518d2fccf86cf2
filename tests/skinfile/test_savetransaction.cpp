// A save is all or nothing: failing, or the program dying, at any step of
// it leaves the target folder holding exactly the old skin or exactly the
// new one, byte for byte, once the folder is met again.

#include "../platform/filehelpers.h"
#include "skinfixtures.h"

#include "platform/filegate.h"
#include "skinfile/savetransaction.h"
#include "skinfile/skinload.h"
#include "skinfile/skinsave.h"
#include "tests/shared/links.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <memory>

using namespace qltest;

namespace {

// Relative path -> bytes of every entry below `root`; folders end with "/",
// links are recorded as links.
using Tree = QMap<QString, QByteArray>;

Tree treeOf(const QString &root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isSymLink())
            tree[relative] = "link:" + it.fileInfo().symLinkTarget().toUtf8();
        else if (it.fileInfo().isDir())
            tree[relative + u'/'] = QByteArray();
        else
            tree[relative] = readBytes(path);
    }
    return tree;
}

bool makeFile(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, bytes);
}

// Puts `root` back to `tree` (no links in it).
bool restore(const QString &root, const Tree &tree)
{
    if (!QDir(root).removeRecursively())
        return false;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        if (!(it.key().endsWith(u'/') ? QDir().mkpath(root + u'/' + it.key())
                                      : makeFile(root + u'/' + it.key(), it.value())))
            return false;
    return treeOf(root) == tree;
}

struct StepHookReset {
    ~StepHookReset() { ql::setSaveStepHook({}); }
};

} // namespace

class TestSaveTransaction : public QObject {
    Q_OBJECT

private slots:
    void init();
    void everyStep_data();
    void everyStep();
    void foreignStagingFolderIsNeverTrusted();
    void pictureFolderLinkIsRefused();
    void otherSkinsPicturesAreFound();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // Saves the example skin from the work folder into the target folder.
    void save() const { ql::WriteSkinFile(m_target, QStringLiteral("My Skin"), m_work, mySkinExample()); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_work;
    QString m_target;
};

void TestSaveTransaction::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_work = path(QStringLiteral("WorkDir/MySkin/"));
    m_target = path(QStringLiteral("Skins"));
    QVERIFY(makeFile(m_work + "bar.png", "new bar"));
    QVERIFY(makeFile(m_work + "new.png", "new picture"));
    QVERIFY(makeFile(m_work + "sub/extra.png", "new extra"));
    QVERIFY(QDir().mkpath(m_target));
}

void TestSaveTransaction::everyStep_data()
{
    QTest::addColumn<bool>("oldSkin");    // an old skin with pictures is replaced, else the folder is empty
    QTest::addColumn<bool>("exitAtStep"); // the program dies there, else the step fails
    QTest::newRow("over-old-skin/fail") << true << false;
    QTest::newRow("into-empty-folder/fail") << false << false;
#ifdef Q_OS_UNIX
    QTest::newRow("over-old-skin/killed") << true << true;
    QTest::newRow("into-empty-folder/killed") << false << true;
#endif
}

void TestSaveTransaction::everyStep()
{
    QFETCH(bool, oldSkin);
    QFETCH(bool, exitAtStep);
    const StepHookReset reset;

    if (oldSkin) {
        QVERIFY(makeFile(m_target + "/My Skin.msf", "[Skin_Description_Section]\r\nName=Old\r\n"));
        QVERIFY(makeFile(m_target + "/MySkin/bar.png", "old bar"));
        QVERIFY(makeFile(m_target + "/MySkin/old.png", "old only"));
        QVERIFY(makeFile(m_target + "/MySkin/sub/extra.png", "old extra"));
    }
    QVERIFY(makeFile(m_target + "/Other.msf", "another skin's file"));
    const Tree before = treeOf(m_target);

    // The whole save once, counting its steps; then back to the old folder.
    int steps = 0;
    ql::setSaveStepHook([&](int) {
        ++steps;
        return true;
    });
    save();
    const Tree after = treeOf(m_target);
    QVERIFY(after != before);
    QVERIFY(steps > 8);
    QVERIFY(restore(m_target, before));

    for (int k = 0; k < steps; ++k) {
        bool failed = false;
        if (exitAtStep) {
#ifdef Q_OS_UNIX
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ql::setSaveStepHook([k](int step) {
                    if (step == k)
                        ::_exit(0);
                    return true;
                });
                try {
                    save();
                } catch (...) {
                }
                ::_exit(1); // the save ran past step k
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(k)));
            // The next meeting with the folder: a load of the skin beside it.
            ql::openSkinPackage(m_target + QStringLiteral("/Other.msf"), QString());
#endif
        } else {
            ql::setSaveStepHook([k](int step) { return step != k; });
            const std::optional<ql::Error> error = errorOf([&] { save(); });
            ql::setSaveStepHook({});
            failed = error.has_value();
            // The old skin's files are all in place: nothing to bring back.
            if (failed)
                QVERIFY2(error->code() == ql::ErrorCode::SaveFailed, qPrintable(factsOf(error)));
            ql::recoverInterruptedSaves(ql::FileGate(m_target));
        }
        const Tree now = treeOf(m_target);
        QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("step %1").arg(k)));
        // A failure is reported exactly when the old skin is what is left.
        if (!exitAtStep)
            QVERIFY2(failed == (now == before), qPrintable(QStringLiteral("step %1").arg(k)));
        if (now == after)
            QVERIFY(restore(m_target, before));
    }
}

void TestSaveTransaction::foreignStagingFolderIsNeverTrusted()
{
    // A package may ship a staging folder of its own: its manifest names a
    // picture whose bytes are not what it claims, and a path out of the folder.
    QVERIFY(makeFile(m_target + "/MySkin/bar.png", "the author's bar"));
    const QString staging = m_target + u'/' + ql::stagingFolderName(QStringLiteral("My Skin.msf")) + u'/';
    QVERIFY(makeFile(staging + "skin.msf", "x"));
    QVERIFY(makeFile(staging + "manifest",
                     "quiverleaf-save 1\nfolder MySkin\nskin My Skin.msf\nfile " + QByteArray(64, '0') + " bar.png\n"));
    QVERIFY(makeFile(m_target + "/Evil.msf", "x"));
    const QString evil = m_target + u'/' + ql::stagingFolderName(QStringLiteral("Evil.msf")) + u'/';
    QVERIFY(makeFile(evil + "skin.msf", "x"));
    QVERIFY(makeFile(evil + "manifest", "quiverleaf-save 1\nfolder ..\nskin Evil.msf\n"));

    ql::recoverInterruptedSaves(ql::FileGate(m_target));
    QCOMPARE(readBytes(m_target + "/MySkin/bar.png"), QByteArray("the author's bar"));
    QVERIFY(QFileInfo::exists(evil + "manifest")); // not understood: left alone
}

void TestSaveTransaction::pictureFolderLinkIsRefused()
{
    QVERIFY(makeFile(path("private/id_rsa"), "secret key"));
    QL_MAKE_LINK(path("private"), m_target + "/MySkin");
    const Tree before = treeOf(m_target);
    const Tree privateBefore = treeOf(path("private"));
    const std::optional<ql::Error> error = errorOf([&] { save(); });
    QVERIFY(error.has_value());
    QVERIFY2(error->code() == ql::ErrorCode::SkinFolderNotFolder, qPrintable(factsOf(error)));
    QCOMPARE(treeOf(m_target), before);
    QCOMPARE(treeOf(path("private")), privateBefore);
}

void TestSaveTransaction::otherSkinsPicturesAreFound()
{
    QVERIFY(makeFile(m_target + "/MySkin/bar.png", "old bar"));
    QVERIFY(makeFile(m_target + "/MySkin/new.png", "new picture")); // the same bytes: nothing lost
    const QStringList other = {"[Skin_Description_Section]", "SkinFolder=MySkin\\", "[ModernSkin]",
                               "$A=sGlyph,Image,BAR.png,StretchBoth,0,0,0,0,255",
                               "$B=sGlyph,Image,new.png,StretchBoth,0,0,0,0,255"};
    QVERIFY(makeFile(m_target + "/Other.msf", other.join(QStringLiteral("\r\n")).toUtf8()));
    QVERIFY(makeFile(m_target + "/Elsewhere.msf", "[Skin_Description_Section]\r\nSkinFolder=Elsewhere\r\n"
                                                  "[ModernSkin]\r\n$A=sGlyph,Image,bar.png,Stretch,0,0,0,0,255\r\n"));

    const QList<ql::OtherSkinPictures> found =
        ql::otherSkinsPictures(m_target, QStringLiteral("My Skin"), QStringLiteral("MySkin"), m_work);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QFileInfo(found.first().skinFile).fileName(), QStringLiteral("Other.msf"));
    QCOMPARE(found.first().pictures, QStringList{"bar.png"});
}

QTEST_GUILESS_MAIN(TestSaveTransaction)
#include "test_savetransaction.moc"
