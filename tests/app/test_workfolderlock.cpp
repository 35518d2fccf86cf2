// Two programs at once on skins of the same picture-folder name: each works
// in a folder of its own, held by a lock file beside it in the work root,
// and neither one's save or end touches the other's pictures. The other
// program is a real process (workfolder_holder), so its lock carries
// another process id, as a second start of the program would.

#include "../platform/filehelpers.h"
#include "app/appstate.h"
#include "app/workfolder.h"
#include "document/picturejournal.h"
#include "platform/foldercopy.h"
#include "platform/processlock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <list>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ql;
using namespace qltest;

namespace {

// One running workfolder_holder.
struct Holder {
    QProcess process;
    QString workFolder;
    QString workCopy;

    QString nextLine()
    {
        while (!process.canReadLine())
            if (!process.waitForReadyRead())
                return QStringLiteral("<no answer: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return QString::fromUtf8(process.readLine()).chopped(1);
    }
    // Copies its work folder into `folder` as a save does.
    bool save(const QString &folder)
    {
        process.write("save " + folder.toUtf8() + '\n');
        return nextLine() == u"done";
    }
    // Ends as the program does: its work folder cleared, then let go.
    bool end()
    {
        process.closeWriteChannel();
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    // Ends without any of that, as a crash does.
    bool crash()
    {
        process.kill();
        return process.waitForFinished();
    }
};

} // namespace

class TestWorkFolderLock : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choosingTheFolder_data();
    void choosingTheFolder();
    void secondProgramKeepsItsPictures();
    void loadedSkinGetsItsOwnFolderAndCopy();
    void reenteringKeepsTheFolder();
    void staleJournalsAreSwept_data();
    void staleJournalsAreSwept();

private:
    QString root() const { return m_dir->path() + u'/'; }
    QString programFolder() const { return root() + QStringLiteral("E/"); }
    QString workRoot() const { return programFolder() + QStringLiteral("WorkDir/"); }
    AppState stateWithRoot() const;
    // Starts another program on `pictureFolder`; with `skinFile`, as a loaded skin.
    Holder *startHolder(const QString &pictureFolder, const QString &skinFile = QString());
    // A loaded skin's file and its picture folder with bar.png under `folder`.
    QString writeSkin(const QString &folder);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::list<Holder> m_holders;
};

void TestWorkFolderLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(programFolder()));
}

void TestWorkFolderLock::cleanup()
{
    for (Holder &holder : m_holders)
        if (holder.process.state() != QProcess::NotRunning)
            holder.crash();
    m_holders.clear();
    m_dir.reset();
}

AppState TestWorkFolderLock::stateWithRoot() const
{
    AppState s;
    s.env.programFolder = programFolder();
    initWorkFolder(s);
    return s;
}

Holder *TestWorkFolderLock::startHolder(const QString &pictureFolder, const QString &skinFile)
{
    Holder &holder = m_holders.emplace_back();
    QStringList args = {programFolder(), pictureFolder};
    if (!skinFile.isEmpty())
        args << skinFile;
    // Text: on Windows the holder's lines end in CR LF.
    holder.process.start(QStringLiteral(QL_HOLDER), args, QIODevice::ReadWrite | QIODevice::Text);
    if (!holder.process.waitForStarted())
        return nullptr;
    holder.workFolder = holder.nextLine();
    holder.workCopy = holder.nextLine();
    return &holder;
}

QString TestWorkFolderLock::writeSkin(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("MySkin"));
    writeBytes(folder + QStringLiteral("MySkin/bar.png"), "bar");
    writeBytes(folder + QStringLiteral("My Skin.msf"), "[Skin_Description_Section]\r\nSkinFolder=MySkin\r\n");
    return folder + QStringLiteral("My Skin.msf");
}

void TestWorkFolderLock::choosingTheFolder_data()
{
    // How each program started before this one ends up, in the order they started.
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList{} << "MySkin";
    QTest::newRow("held-by-a-running-program") << QStringList{"running"} << "MySkin (2)";
    QTest::newRow("left-by-a-crashed-program") << QStringList{"crashed"} << "MySkin";
    // Qt calls a lock stale after 30 seconds unless told otherwise.
    QTest::newRow("held-for-an-hour-by-a-running-program") << QStringList{"running-an-hour"} << "MySkin (2)";
    QTest::newRow("held-by-two-running-programs") << QStringList{"running", "running"} << "MySkin (3)";
    QTest::newRow("gap-left-by-a-crash") << QStringList{"running", "crashed"} << "MySkin (2)";
    QTest::newRow("gone-on-leaving") << QStringList{"ended"} << "MySkin";
#ifdef Q_OS_UNIX
    // Opening a FIFO to read a lock from it would wait for a writer for ever.
    QTest::newRow("fifo-in-the-lock's-place") << QStringList{"fifo"} << "MySkin (2)";
#endif
}

void TestWorkFolderLock::choosingTheFolder()
{
    QFETCH(QStringList, others);
    QFETCH(QString, expected);
    for (const QString &how : others) {
#ifdef Q_OS_UNIX
        if (how == u"fifo") {
            QVERIFY(QDir().mkpath(workRoot()));
            QCOMPARE(::mkfifo(QFile::encodeName(workRoot() + QStringLiteral("MySkin.lock")).constData(), 0600), 0);
            continue;
        }
#endif
        Holder *holder = startHolder(QStringLiteral("MySkin"));
        QVERIFY(holder);
        const QString lock = holder->workFolder.chopped(1) + QStringLiteral(".lock");
        QVERIFY2(QFileInfo::exists(lock), qPrintable(holder->workFolder));
        if (how == u"crashed")
            QVERIFY(holder->crash());
        else if (how == u"ended")
            QVERIFY(holder->end());
        else if (how == u"running-an-hour") {
            // Written afresh, the file carries no native lock, as where the
            // file system has none: only its process id and its age speak.
#ifdef Q_OS_WIN
            QSKIP("Windows keeps a running program's lock file open: it cannot be written afresh under it");
#endif
            const QByteArray content = readBytes(lock);
            QVERIFY(QFile::remove(lock));
            QVERIFY(writeBytes(lock, content));
            QFile file(lock);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
    }

    AppState s = stateWithRoot();
    EnterDesignPageWorkFolder(s, QStringLiteral("MySkin"));
    QCOMPARE(s.workFolder, workRoot() + expected + u'/');
    // The lock lies beside the folder: nothing in it would reach a saved skin.
    QVERIFY(QFileInfo::exists(workRoot() + expected + QStringLiteral(".lock")));
    QCOMPARE(entryNames(s.workFolder), QStringList());
    ClearWorkFolderAfterSave(s, QString());
    QVERIFY(!QFileInfo::exists(workRoot() + expected + QStringLiteral(".lock")));
}

void TestWorkFolderLock::staleJournalsAreSwept_data()
{
    QTest::addColumn<QString>("lock"); // what holds the journal folder's lock name
    QTest::addColumn<bool>("swept");
    QTest::newRow("left-by-an-earlier-run-with-this-process-id") << "none" << true;
    QTest::newRow("left-by-a-killed-run") << "dead" << true;
    QTest::newRow("held-by-a-running-program") << "held" << false;
#ifdef Q_OS_UNIX
    QTest::newRow("fifo-in-the-lock's-place") << "fifo" << false;
#endif
}

// Undo journals of a run that is gone would put a foreign picture back in a
// later run; a running program's journals are its own.
void TestWorkFolderLock::staleJournalsAreSwept()
{
    QFETCH(QString, lock);
    QFETCH(bool, swept);
    const QString name =
        lock == u"none" ? QStringLiteral(".undo-%1").arg(QCoreApplication::applicationPid()) : ql::journalFolderName();
    const QString journal = workRoot() + name + u'/';
    QVERIFY(QDir().mkpath(journal + QStringLiteral("1")));
    QVERIFY(writeBytes(journal + QStringLiteral("1/0.before"), "a foreign picture"));
    const QString lockPath = workRoot() + name + QStringLiteral(".lock");
    ql::ProcessLock held;
    if (lock == u"held") {
        held = ql::ProcessLock::take(lockPath);
        QVERIFY(held.isHeld());
    } else if (lock == u"dead") {
        // A lock whose process is gone: the holder's, crashed.
        Holder *holder = startHolder(QStringLiteral("Other"));
        QVERIFY(holder);
        QVERIFY(QFile::copy(holder->workFolder.chopped(1) + QStringLiteral(".lock"), lockPath));
        QVERIFY(holder->crash());
#ifdef Q_OS_UNIX
    } else if (lock == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
#endif
    }
    const AppState s = stateWithRoot();
    QCOMPARE(QFileInfo::exists(journal), !swept);
    // A new journal never takes the name of one met at start.
    QVERIFY(ql::journalFolderName() != name);
}

// The first program saves what it has and ends while the second goes on;
// each save holds its own pictures only, and each end leaves the other's.
void TestWorkFolderLock::secondProgramKeepsItsPictures()
{
    Holder *first = startHolder(QStringLiteral("MySkin"));
    QVERIFY(first);
    QCOMPARE(first->workFolder, workRoot() + QStringLiteral("MySkin/"));
    AppState second = stateWithRoot();
    EnterDesignPageWorkFolder(second, QStringLiteral("MySkin"));
    QCOMPARE(second.workFolder, workRoot() + QStringLiteral("MySkin (2)/"));
    QVERIFY(writeBytes(first->workFolder + QStringLiteral("frame.png"), "first's frame"));
    QVERIFY(writeBytes(second.workFolder + QStringLiteral("close.png"), "second's close"));
    QVERIFY(writeBytes(second.workFolder + QStringLiteral("frame.png"), "second's frame"));

    QVERIFY(first->save(root() + QStringLiteral("one/MySkin")));
    QCOMPARE(entryNames(root() + QStringLiteral("one/MySkin")), QStringList{"frame.png"});
    QCOMPARE(readBytes(root() + QStringLiteral("one/MySkin/frame.png")), QByteArray("first's frame"));
    QVERIFY(first->end());
    QVERIFY(!QFileInfo::exists(first->workFolder));
    QCOMPARE(entryNames(second.workFolder), (QStringList{"close.png", "frame.png"}));
    QCOMPARE(readBytes(second.workFolder + QStringLiteral("frame.png")), QByteArray("second's frame"));

    // The folder is free again for the next program; the second's stays held.
    QVERIFY(!QFileInfo::exists(workRoot() + QStringLiteral("MySkin.lock")));
    AppState third = stateWithRoot();
    EnterDesignPageWorkFolder(third, QStringLiteral("MySkin"));
    QCOMPARE(third.workFolder, workRoot() + QStringLiteral("MySkin/"));

    // The save writes the picture folder under the skin's own name.
    const QString saved = root() + QStringLiteral("two/MySkin/");
    QCOMPARE(CopyFolderTree(FileGate(second.workFolder), second.workFolder, FileGate(root()), saved).failed,
             QStringList());
    ClearWorkFolderAfterSave(second, saved);
    QVERIFY(!QFileInfo::exists(second.workFolder));
    QVERIFY(!QFileInfo::exists(workRoot() + QStringLiteral("MySkin (2).lock")));
    QCOMPARE(entryNames(saved), (QStringList{"close.png", "frame.png"}));
}

void TestWorkFolderLock::loadedSkinGetsItsOwnFolderAndCopy()
{
    const QString skin = writeSkin(root() + QStringLiteral("skins/"));
    Holder *first = startHolder(QStringLiteral("MySkin"), skin);
    QVERIFY(first);
    QCOMPARE(first->workFolder, workRoot() + QStringLiteral("MySkin/"));
    QCOMPARE(first->workCopy, workRoot() + QStringLiteral("My Skin.msf"));

    AppState second = stateWithRoot();
    second.loadedSkinPath = skin;
    second.sourceSkinFolder = root() + QStringLiteral("skins/MySkin/");
    requireLoadedWorkFolder(second, QStringLiteral("MySkin"));
    QCOMPARE(enterLoadedSkinWorkFolder(second, QStringLiteral("MySkin")), QStringList());
    QCOMPARE(second.workFolder, workRoot() + QStringLiteral("MySkin (2)/"));
    QCOMPARE(second.loadedSkinWorkCopy, workRoot() + QStringLiteral("My Skin (2).msf"));
    QCOMPARE(readBytes(second.workFolder + QStringLiteral("bar.png")), QByteArray("bar"));
    QCOMPARE(readBytes(second.loadedSkinWorkCopy), readBytes(skin));

    QVERIFY(first->save(root() + QStringLiteral("out/MySkin")));
    QVERIFY(first->end());
    QVERIFY(!QFileInfo::exists(first->workFolder));
    QVERIFY(!QFileInfo::exists(first->workCopy));
    QCOMPARE(readBytes(second.workFolder + QStringLiteral("bar.png")), QByteArray("bar"));
    QCOMPARE(readBytes(second.loadedSkinWorkCopy), readBytes(skin));
    QCOMPARE(entryNames(workRoot()),
             (QStringList{"My Skin (2).msf", "My Skin (2).msf.lock", "MySkin (2)", "MySkin (2).lock"}));
    ClearWorkFolderAfterSave(second, QString());
    QCOMPARE(entryNames(workRoot()), QStringList{"MySkin (2)"});
}

// Back on the description page and on again: the folder stays the one the
// program holds, even once the folder it first asked for is free; a new
// name lets the old one go.
void TestWorkFolderLock::reenteringKeepsTheFolder()
{
    Holder *first = startHolder(QStringLiteral("MySkin"));
    QVERIFY(first);
    AppState second = stateWithRoot();
    EnterDesignPageWorkFolder(second, QStringLiteral("MySkin"));
    QVERIFY(writeBytes(second.workFolder + QStringLiteral("close.png"), "second's close"));
    QVERIFY(first->end());
    EnterDesignPageWorkFolder(second, QStringLiteral("MySkin"));
    QCOMPARE(second.workFolder, workRoot() + QStringLiteral("MySkin (2)/"));

    EnterDesignPageWorkFolder(second, QStringLiteral("Other"));
    QCOMPARE(second.workFolder, workRoot() + QStringLiteral("Other/"));
    QCOMPARE(readBytes(second.workFolder + QStringLiteral("close.png")), QByteArray("second's close"));
    // The first program ended without a save: its folder stays as it left it.
    QCOMPARE(entryNames(workRoot()), (QStringList{"MySkin", "Other", "Other.lock"}));
}

QTEST_GUILESS_MAIN(TestWorkFolderLock)

#include "test_workfolderlock.moc"
