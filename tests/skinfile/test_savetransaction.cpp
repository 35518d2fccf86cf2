// A save is all or nothing: failing, or the program dying, at any step of
// it leaves the target folder holding exactly the old skin or exactly the
// new one, byte for byte, once the folder is met again.

#include "../platform/filehelpers.h"
#include "skinfixtures.h"

#include "platform/filegate.h"
#include "skinfile/savetransaction.h"
#include "skinfile/skinload.h"
#include "skinfile/skinsave.h"
#include "tests/shared/filetree.h"
#include "tests/shared/forgedstaging.h"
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

// Links are not followed, since FollowSymlinks is not given, so what lies behind one does not
// appear in the tree. QMap sorts by path, which makes two trees comparable whatever order the
// folder was walked in.
Tree treeOf(const QString &root)
{
    Tree tree;
    // Hidden entries count: the staging folders of a save start with a dot, and one left behind
    // must make the tree differ.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // Asked before isDir(), which is also true for a link to a folder and would record the
        // link as a plain folder.
        if (it.fileInfo().isSymLink())
            tree[relative] = "link:" + it.fileInfo().symLinkTarget().toUtf8();
        else if (it.fileInfo().isDir())
            tree[relative + u'/'] = QByteArray();
        else
            tree[relative] = readBytes(path);
    }
    return tree;
}

// Makes the parent folders first, since writing alone needs them there. Returns false when either
// part fails.
bool makeFile(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, bytes);
}

// Puts `root` back to `tree` (no links in it).
bool restore(const QString &root, const Tree &tree)
{
    // Removes `root` itself too; the entries put back below make it again. An empty tree would
    // therefore leave no folder.
    if (!QDir(root).removeRecursively())
        return false;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        if (!(it.key().endsWith(u'/') ? QDir().mkpath(root + u'/' + it.key())
                                      : makeFile(root + u'/' + it.key(), it.value())))
            return false;
    // Reads the result back, so that a half-done restore fails at once and does not spoil the next
    // step's comparison.
    return treeOf(root) == tree;
}

// The step hook is global and the tests' hooks capture local variables by reference. A failing
// QVERIFY returns early, so only a destructor surely removes the hook before those variables are
// gone.
struct StepHookReset {
    ~StepHookReset() { ql::setSaveStepHook({}); }
};

} // namespace

// Saves the example skin from m_work into m_target while a hook, called at each step, lets the
// step pass, makes it fail, ends the program or starts a second one. The folder's tree is then
// compared with the trees taken before and after an undisturbed save.
class TestSaveTransaction : public QObject {
    Q_OBJECT

private slots:
    void init();
    void everyStep_data();
    void everyStep();
    void cleanup();
    void forgedStagingNeverActs_data();
    void forgedStagingNeverActs();
    void recoveryMeetsARunningSaveAtEveryStep();
    void lookingOnlyReportsAnInterruptedSave();
    void pictureFolderLinkIsRefused();
    void otherSkinsPicturesAreFound();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // Saves the example skin from the work folder into the target folder.
    void save() const { ql::WriteSkinFile(m_target, QStringLiteral("My Skin"), m_work, mySkinExample()); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends with "/", while m_target does not, so paths below the target are built with a leading
    // "/".
    QString m_work;
    QString m_target;
};

void TestSaveTransaction::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_work = path(QStringLiteral("WorkDir/MySkin/"));
    m_target = path(QStringLiteral("Skins"));
    // The names overlap those of the old skin in everyStep() on purpose: bar.png and sub/extra.png
    // are in both, new.png is only here and old.png only there.
    QVERIFY(makeFile(m_work + "bar.png", "new bar"));
    QVERIFY(makeFile(m_work + "new.png", "new picture"));
    QVERIFY(makeFile(m_work + "sub/extra.png", "new extra"));
    QVERIFY(QDir().mkpath(m_target));
    // The records of running saves are the user's own data, not the build folder's.
    ql::setSaveRecordFolder(path(QStringLiteral("Records")));
}

// The record folder is a global setting and init() points it into the temporary folder, so it is
// taken back after each test, failed ones included.
void TestSaveTransaction::cleanup()
{
    ql::setSaveRecordFolder(QString());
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

// One undisturbed save counts the steps and gives the tree `after`; then the save is repeated once
// per step, disturbed at step k. With 12 steps, say, k runs from 0 to 11, and each time the folder
// must equal `before` or `after`, nothing between.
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
    // A hook that returns true lets the step go on; returning false makes it fail.
    ql::setSaveStepHook([&](int) {
        ++steps;
        return true;
    });
    save();
    const Tree after = treeOf(m_target);
    // Without a change or without steps the loop below would pass and prove nothing.
    QVERIFY(after != before);
    QVERIFY(steps > 8);
    QVERIFY(restore(m_target, before));

    for (int k = 0; k < steps; ++k) {
        bool failed = false;
        if (exitAtStep) {
#ifdef Q_OS_UNIX
            // The child is a copy of this process working on the same folder, so it can die in the
            // middle of a save while the parent lives on to look at the result.
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ql::setSaveStepHook([k](int step) {
                    // _exit() runs no destructors and unwinds nothing, so the save gets no chance
                    // to clean up, as if the program had been killed.
                    if (step == k)
                        ::_exit(0);
                    return true;
                });
                // An exception must not leave the child's branch, or the child would go on as a
                // second run of the test program.
                try {
                    save();
                } catch (...) {
                }
                ::_exit(1); // the save ran past step k
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            // Status 0 means the child died at step k. It is 1 when the save ended without meeting
            // that number, so this also shows that steps are numbered from 0 without gaps.
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(k)));
            // The next meeting with the folder: a load of the skin beside it.
            ql::openSkinPackage(m_target + QStringLiteral("/Other.msf"), QString(), ql::RecoveryMode::Act);
#endif
        } else {
            ql::setSaveStepHook([k](int step) { return step != k; });
            const std::optional<ql::Error> error = errorOf([&] { save(); });
            // Taken off before the recovery, so that what follows runs undisturbed.
            ql::setSaveStepHook({});
            // A failing step need not fail the save. When no error comes, the check below asks for
            // the complete new skin.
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
        // When the old skin is what is left, the folder is already as the next step needs it.
        if (now == after)
            QVERIFY(restore(m_target, before));
    }
}

// The two loops multiply to 5 x 4 = 20 rows, with names such as "delete/recover".
void TestSaveTransaction::forgedStagingNeverActs_data()
{
    QTest::addColumn<qltest::ForgedAttack>("attack");
    QTest::addColumn<QString>("entry");
    const QList<std::pair<const char *, qltest::ForgedAttack>> attacks = {
        {"delete", qltest::ForgedAttack::Delete},
        {"replace", qltest::ForgedAttack::Replace},
        {"plant", qltest::ForgedAttack::Plant},
        {"remove-folder", qltest::ForgedAttack::RemoveFolder},
        {"autostart", qltest::ForgedAttack::Autostart}};
    // check and render load with Report, the program and roundtrip with Act.
    for (const auto &[name, attack] : attacks)
        for (const char *entry : {"recover", "look", "open-to-edit", "save-into"})
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(name), QLatin1String(entry))))
                << attack << QString::fromLatin1(entry);
}

void TestSaveTransaction::forgedStagingNeverActs()
{
    QFETCH(qltest::ForgedAttack, attack);
    QFETCH(QString, entry);
    const QString home = path(QStringLiteral("home/"));
    const QString evil = qltest::layOutForgedPackage(home, attack);
    // Taken of the whole temporary folder and not just of home/, so a change outside the opened
    // folder is seen as well.
    const qltest::Snapshot before = qltest::snapshot(m_dir->path(), true);

    QList<ql::Recovered> met;
    if (entry == u"recover")
        met = ql::recoverInterruptedSaves(ql::FileGate(home));
    else if (entry == u"look")
        met = ql::loadSkinFile(evil).package.recovered;
    else if (entry == u"open-to-edit")
        met = ql::openSkinPackage(evil, QStringLiteral("Evil"), ql::RecoveryMode::Act).recovered;
    else
        ql::WriteSkinFile(home, QStringLiteral("My Skin"), m_work, mySkinExample());

    const qltest::Changes changes = qltest::compare(before, qltest::snapshot(m_dir->path(), true));
    QVERIFY2(changes.deleted.isEmpty() && changes.changed.isEmpty(),
             qPrintable(changes.deleted.join(u' ') + u' ' + changes.changed.join(u' ')));
    // Only a real save may create anything, and only its own skin file, picture folder and
    // records; the other three entries must create nothing.
    for (const QString &created : changes.created)
        QVERIFY2(entry == u"save-into" &&
                     (created == u"home/My Skin.msf" || created.startsWith(QStringLiteral("home/MySkin/")) ||
                      created.startsWith(QStringLiteral("Records/"))),
                 qPrintable(created));
    // A save hands back no list of what it met, so `met` is empty here.
    if (entry == u"save-into")
        return;
    // Both staging folders are named as left alone.
    QCOMPARE(met.size(), 2);
    for (const ql::Recovered &r : met) {
        QVERIFY(r.outcome == ql::Recovered::Outcome::LeftAlone);
        QVERIFY(r.stagingFolder.startsWith(QStringLiteral(".quiverleaf-save-")));
    }
}

void TestSaveTransaction::recoveryMeetsARunningSaveAtEveryStep()
{
#ifdef Q_OS_UNIX
    // The hook forks inside the running save, and the child plays a second program that runs the
    // recovery. Its verdict becomes the hook's return value, so any outcome but Running fails the
    // step and with it the save.
    const StepHookReset reset;
    QVERIFY(makeFile(m_target + "/My Skin.msf", "[Skin_Description_Section]\r\nName=Old\r\n"));
    QVERIFY(makeFile(m_target + "/MySkin/bar.png", "old bar"));
    QVERIFY(makeFile(m_target + "/MySkin/a.png", "old a"));
    const Tree before = treeOf(m_target);
    int steps = 0;
    ql::setSaveStepHook([&](int) {
        ++steps;
        return true;
    });
    save();
    const Tree after = treeOf(m_target);
    QVERIFY(restore(m_target, before));

    for (int k = 0; k < steps; ++k) {
        // At step k a second program meets the folder and recovers what it can.
        ql::setSaveStepHook([this, k](int step) {
            if (step != k)
                return true;
            const pid_t child = ::fork();
            if (child == 0) {
                // Stays true for an empty list, so meeting no staging folder at some step is right
                // too.
                bool onlyRunning = true;
                for (const ql::Recovered &r : ql::recoverInterruptedSaves(ql::FileGate(m_target)))
                    onlyRunning = onlyRunning && r.outcome == ql::Recovered::Outcome::Running;
                ::_exit(onlyRunning ? 0 : 1);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        });
        // A step fails when the second program did anything but leave the save alone.
        const std::optional<ql::Error> error = errorOf([&] { save(); });
        QVERIFY2(!error, qPrintable(QStringLiteral("step %1: %2").arg(k).arg(factsOf(error))));
        // The save must also end with its full result: the recovery may not have removed or moved
        // anything under it.
        QVERIFY2(treeOf(m_target) == after, qPrintable(QStringLiteral("step %1").arg(k)));
        QVERIFY(restore(m_target, before));
    }
#endif
}

void TestSaveTransaction::lookingOnlyReportsAnInterruptedSave()
{
#ifdef Q_OS_UNIX
    QVERIFY(makeFile(m_target + "/My Skin.msf", "[Skin_Description_Section]\r\nName=Old\r\n"));
    QVERIFY(makeFile(m_target + "/MySkin/bar.png", "old bar"));
    const Tree before = treeOf(m_target);
    // Killed while placing: the old bar is aside, the new one not yet in.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Counts all calls of the hook, not placed files. A step added to or taken from the save
        // before the tenth call moves the moment of death, and this number has to follow.
        int placed = 0;
        ql::setSaveStepHook([&](int) {
            // Dies with the old bar aside and the new one not yet in.
            if (++placed == 10)
                ::_exit(0);
            return true;
        });
        try {
            save();
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const Tree interrupted = treeOf(m_target);
    QVERIFY(interrupted != before);

    // Without a recovery mode the load only reports: the outcome is Pending and the tree stays as
    // the killed save left it.
    const QList<ql::Recovered> looked =
        ql::openSkinPackage(m_target + QStringLiteral("/My Skin.msf"), QStringLiteral("MySkin")).recovered;
    QCOMPARE(looked.size(), 1);
    QVERIFY(looked.first().outcome == ql::Recovered::Outcome::Pending);
    QCOMPARE(looked.first().skinFileName, QStringLiteral("My Skin.msf"));
    QCOMPARE(treeOf(m_target), interrupted);

    // The explicit recovery acts on the same leftovers and brings the old skin back.
    const QList<ql::Recovered> acted = ql::recoverInterruptedSaves(ql::FileGate(m_target));
    QCOMPARE(acted.size(), 1);
    QVERIFY(acted.first().outcome == ql::Recovered::Outcome::RolledBack);
    QCOMPARE(treeOf(m_target), before);
    // Its record went with it.
    QVERIFY(entryNames(path(QStringLiteral("Records"))).isEmpty());
#endif
}

// The target's picture folder is a link to a folder elsewhere, so a save through it would write
// there. The linked folder is compared on its own, because treeOf() does not look behind links.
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

// Only pictures another skin would lose are listed. Other.msf shares the folder MySkin, written
// with a trailing backslash, and names BAR.png in another letter case: "old bar" would become "new
// bar", so bar.png is found. new.png has equal bytes and drops out, and Elsewhere.msf uses a
// different folder.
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
