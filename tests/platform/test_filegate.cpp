// The gate over a real folder tree with links (junctions on Windows), a FIFO
// and a bystander outside the root: what it may change, and that refusals
// change nothing.

#include "filehelpers.h"
#include "platform/filegate.h"
#include "platform/folders.h"
#include "tests/shared/links.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <winioctl.h>
#else
#include <sys/stat.h>
#endif

using namespace ql;
using namespace qltest;

namespace {

#ifdef Q_OS_WIN
// Wine keeps no reparse points, so the rows with junctions need a real Windows.
bool systemMakesLinks()
{
    // A trial junction in a temporary folder gives the answer. The static keeps it, so the trial
    // runs once however many rows ask.
    static const bool makes = [] {
        QTemporaryDir dir;
        return QDir().mkdir(dir.filePath("t")) && makeJunction(dir.filePath("t"), dir.filePath("j"));
    }();
    return makes;
}
// init() makes only junctions on Windows, and those lead to folders; rows that need
// root/linked.png or root/fifo.png have nothing to work on there.
constexpr bool kFileLinksAndFifos = false;
#else
bool systemMakesLinks()
{
    // No trial is made here: init() requires its links to succeed, so a system that refuses them
    // fails the test instead of skipping rows.
    return true;
}
constexpr bool kFileLinksAndFifos = true;
#endif

// Names Windows takes for a device, a stream or another entry are refused
// there; elsewhere they are plain names.
constexpr bool kWindows = ql::pathCase() == Qt::CaseInsensitive;

} // namespace

// Each row of operations() is one call on a gate over root/, with the result it should return and
// the entry it should remove or create. init() builds the tree afresh before each row, so a row
// may rename or delete what it likes without touching the next one.
class TestFileGate : public QObject {
    Q_OBJECT
private slots:
    void init();
    void kinds();
    void operations_data();
    void operations();

private:
    // The parts are joined as plain text and not cleaned, so ".." reaches the gate as written.
    QString at(const QString &relative) const { return m_dir->path() + u'/' + relative; }
    // Replaced by init(); the old folder is deleted from disk when its object goes.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// root/ holds a picture, a subfolder, links out and in, and a FIFO; outside/
// holds what must never change.
void TestFileGate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(at("root/sub")));
    QVERIFY(QDir().mkpath(at("outside/folder")));
    QVERIFY(writeBytes(at("root/a.png"), "picture"));
    QVERIFY(writeBytes(at("root/sub/b.png"), "inner"));
    QVERIFY(writeBytes(at("outside/secret.txt"), "secret"));
#ifdef Q_OS_WIN
    // A junction can stand for a folder but not for a file, so there is no linked.png here.
    if (systemMakesLinks()) {
        QVERIFY(makeJunction(at("outside/folder"), at("root/linkdir")));
        QVERIFY(makeJunction(at("root/sub"), at("root/innerlink")));
    }
#else
    QVERIFY(QFile::link(at("outside/secret.txt"), at("root/linked.png")));
    QVERIFY(QFile::link(at("outside/folder"), at("root/linkdir")));
    QVERIFY(QFile::link(at("root/sub"), at("root/innerlink")));
    // Opening a FIFO for reading waits for a writer, and none ever comes here. Code that opened it
    // by mistake would hang instead of failing quietly.
    QCOMPARE(::mkfifo(qPrintable(at("root/fifo.png")), 0600), 0);
#endif
}

void TestFileGate::kinds()
{
    QCOMPARE(entryKind(at("root/a.png")), EntryKind::File);
    QCOMPARE(entryKind(at("root/sub")), EntryKind::Folder);
    if (kFileLinksAndFifos) {
        // The link is reported as itself although its target is an ordinary file.
        QCOMPARE(entryKind(at("root/linked.png")), EntryKind::Link);
        QCOMPARE(entryKind(at("root/fifo.png")), EntryKind::Special);
    }
    QCOMPARE(entryKind(at("root/none.png")), EntryKind::Missing);
    const FileGate gate(at("root"));
    QVERIFY(gate.contains(at("root/a.png")));
    // Neither new nor deeper.png exists: a path yet to be created can be inside, as makeFolder and
    // writeFile need.
    QVERIFY(gate.contains(at("root/sub/new/deeper.png")));
    if (systemMakesLinks()) {
        QCOMPARE(entryKind(at("root/linkdir")), EntryKind::Link);
        // Even a link that stays inside is never walked through.
        QVERIFY(!gate.contains(at("root/innerlink/b.png")));
        QVERIFY(!gate.contains(at("root/linkdir/x.png")));
    }
    // The root is not inside itself, so the gate gives no leave to rename or remove it.
    QVERIFY(!gate.contains(at("root")));
    QVERIFY(!gate.contains(at("root/..")));
    // This path starts with the root's text, but its dots climb from sub past root and end at
    // outside/secret.txt.
    QVERIFY(!gate.contains(at("root/sub/../../outside/secret.txt")));
    QVERIFY(!gate.contains(at("outside/secret.txt")));
    // A root that does not exist contains nothing, even for a path that would lie below it by
    // name.
    QVERIFY(!FileGate(at("missing-root")).contains(at("missing-root/a.png")));
}

void TestFileGate::operations_data()
{
    // Every row wraps its lambda in std::function because Qt Test wants the value to have exactly
    // the column's type, and a bare lambda has a type of its own.
    QTest::addColumn<std::function<bool(const FileGate &)>>("act");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("gone");    // relative path removed, or empty
    QTest::addColumn<QString>("created"); // relative path created, or empty
    using G = const FileGate &;
    // Paths must be built inside the row lambdas, when the row runs. This function runs before
    // init() has made the row's folder, so a path built here would point into an older folder, or
    // use a null m_dir when no test ran before.
    const auto p = [this](const char *r) { return at(QString::fromLatin1(r)); };

    QTest::newRow("remove-file") << std::function([=](G g) { return g.removeFile(p("root/a.png")); }) << true
                                 << "root/a.png"
                                 << "";
    // The link itself goes; operations() then reads outside/secret.txt to see that its target kept
    // its content.
    if (kFileLinksAndFifos)
        QTest::newRow("remove-link-leaves-target")
            << std::function([=](G g) { return g.removeFile(p("root/linked.png")); }) << true << "root/linked.png"
            << "";
    // As text the path means root/secret.txt, but on disk linkdir leads to outside/folder, whose
    // parent holds the real secret.txt. Following the link first and the dots second would delete
    // the bystander.
    if (systemMakesLinks())
        QTest::newRow("remove-through-linked-folder")
            << std::function([=](G g) { return g.removeFile(p("root/linkdir/../secret.txt")); }) << false << ""
            << "";
    QTest::newRow("remove-outside") << std::function([=](G g) { return g.removeFile(p("outside/secret.txt")); })
                                    << false << ""
                                    << "";
    if (kFileLinksAndFifos)
        QTest::newRow("remove-fifo") << std::function([=](G g) { return g.removeFile(p("root/fifo.png")); }) << false
                                     << ""
                                     << "";
    // removeFile takes files and links; a folder is refused, whatever it holds.
    QTest::newRow("remove-folder-as-file")
        << std::function([=](G g) { return g.removeFile(p("root/sub")); }) << false << ""
        << "";
    // sub still holds b.png, so it is not empty and must stay.
    QTest::newRow("remove-full-folder") << std::function([=](G g) { return g.removeEmptyFolder(p("root/sub")); })
                                        << false << ""
                                        << "";
    QTest::newRow("rename-file") << std::function([=](G g) { return g.rename(p("root/a.png"), p("root/c.png")); })
                                 << true << "root/a.png"
                                 << "root/c.png";
    // The target already exists. A plain POSIX rename would silently replace it, so the refusal
    // has to come from the gate.
    QTest::newRow("rename-never-replaces")
        << std::function([=](G g) { return g.rename(p("root/a.png"), p("root/sub/b.png")); }) << false << ""
        << "";
    // The source is inside but the target is not; both ends of a rename must lie in the root.
    QTest::newRow("rename-out-of-root") << std::function([=](G g) {
        return g.rename(p("root/a.png"), p("outside/a.png"));
    }) << false << ""
                                        << "";
    // Removing a link is allowed, renaming one is not.
    if (kFileLinksAndFifos)
        QTest::newRow("rename-a-link") << std::function([=](G g) {
            return g.rename(p("root/linked.png"), p("root/c.png"));
        }) << false << ""
                                       << "";
    // The source of a copy may lie outside the root, since it is only read; the target is what the
    // gate guards. The row copy-out-of-root is the reverse case.
    QTest::newRow("copy-in") << std::function([=](G g) { return g.copyFile(p("outside/secret.txt"), p("root/s.png")); })
                             << true << ""
                             << "root/s.png";
    // The same secret.txt may be copied when named directly, but not when reached by way of a link
    // inside the root.
    if (kFileLinksAndFifos)
        QTest::newRow("copy-never-reads-a-link")
            << std::function([=](G g) { return g.copyFile(p("root/linked.png"), p("root/s.png")); }) << false << ""
            << "";
    // A copy that tried to read this source would block, so the kind has to be checked before
    // opening.
    if (kFileLinksAndFifos)
        QTest::newRow("copy-never-opens-a-fifo")
            << std::function([=](G g) { return g.copyFile(p("root/fifo.png"), p("root/s.png")); }) << false << ""
            << "";
    // Writing to linked.png would overwrite outside/secret.txt, which operations() reads back
    // afterwards.
    if (kFileLinksAndFifos)
        QTest::newRow("copy-never-writes-through-a-link")
            << std::function([=](G g) { return g.copyFile(p("root/a.png"), p("root/linked.png")); }) << false << ""
            << "";
    QTest::newRow("copy-out-of-root") << std::function([=](G g) {
        return g.copyFile(p("root/a.png"), p("outside/a.png"));
    }) << false << ""
                                      << "";
    // Neither folder exists yet; one call makes both.
    QTest::newRow("make-folder") << std::function([=](G g) { return g.makeFolder(p("root/new/deeper")); }) << true << ""
                                 << "root/new/deeper";
    // Following the link would create outside/folder/new, and operations() expects outside/folder
    // to stay empty.
    if (systemMakesLinks())
        QTest::newRow("make-folder-through-link")
            << std::function([=](G g) { return g.makeFolder(p("root/linkdir/new")); }) << false << ""
            << "";
    // A NUL ends the name the system sees: "a.png\0/../../outside/x" must not become "a.png"
    // nor leave the root through the rest.
    const auto nul = [=](const char *before, const char *after) {
        // The name is joined from two pieces because a C string literal passed to p() would end at
        // the NUL.
        return p(before) + QChar(u'\0') + QString::fromLatin1(after);
    };
    // The system would see only root/c, a free name inside the root, so the rename would succeed
    // under a cut-off name.
    QTest::newRow("rename-name-with-nul")
        << std::function([=](G g) { return g.rename(p("root/a.png"), nul("root/c", ".png")); }) << false << ""
        << "";
    // Cleaned as text the target is outside/x, while the system would stop at root/a.png: the
    // checked path and the used path differ.
    QTest::newRow("rename-escape-after-nul")
        << std::function([=](G g) { return g.rename(p("root/a.png"), nul("root/a.png", "/../../outside/x")); }) << false
        << ""
        << "";
    // Here the source carries the NUL. The system would move root/a.png, though the full text
    // leads to outside/secret.txt.
    QTest::newRow("rename-from-name-with-nul")
        << std::function([=](G g) { return g.rename(nul("root/a.png", "/../../outside/secret.txt"), p("root/c.png")); })
        << false << ""
        << "";
    QTest::newRow("copy-name-with-nul") << std::function([=](G g) {
        return g.copyFile(p("root/a.png"), nul("root/a.png", "/../../outside/x"));
    }) << false << ""
                                        << "";
    // This goes through the overload that takes another gate as its first argument, with the same
    // gate on both sides.
    QTest::newRow("copy-between-gates-name-with-nul")
        << std::function([=](G g) { return g.copyFile(g, p("root/a.png"), nul("root/s", ".png")); }) << false << ""
        << "";
    QTest::newRow("write-name-with-nul") << std::function([=](G g) {
        return g.writeFile(nul("root/a.png", "/../../outside/x"), "new");
    }) << false << ""
                                         << "";
    // Neither root/n nor root/n.png exists, so the refusal cannot come from NewOnly finding a file
    // there.
    QTest::newRow("write-new-only-name-with-nul")
        << std::function([=](G g) { return g.writeFile(nul("root/n", ".png"), "new", FileGate::Write::NewOnly); })
        << false << ""
        << "";
    // The NUL is the last character, so nothing is hidden behind it; the name is refused all the
    // same.
    QTest::newRow("make-folder-name-with-nul")
        << std::function([=](G g) { return g.makeFolder(nul("root/new", "")); }) << false << ""
        << "";
    QTest::newRow("make-folder-escape-after-nul")
        << std::function([=](G g) { return g.makeFolder(nul("root/new", "/../../outside/x")); }) << false << ""
        << "";
    // Found by fuzzing: the folders before a name too long for the disk were left behind.
    QTest::newRow("make-folder-fails-part-way") << std::function([=](G g) {
        // Common file systems allow 255 units in a name, so 300 fail after root/new has been made.
        // The unchanged listing in operations() shows that new was taken away again.
        return g.makeFolder(p("root/new/") + QString(300, u'x') + QStringLiteral("/deeper"));
    }) << false << ""
                                                << "";

    // Names from a skin that Windows takes for a device, an alternate data
    // stream or another entry: refused there, plain names elsewhere.
    const auto plainHere = [](const char *created) { return QString(kWindows ? "" : created); };
    // An extension does not free a device name: Windows has long taken CON.png for the console.
    QTest::newRow("write-device-name") << std::function([=](G g) { return g.writeFile(p("root/CON.png"), "new"); })
                                       << !kWindows << "" << plainHere("root/CON.png");
    // Case does not matter for device names, and the rule holds in subfolders too.
    QTest::newRow("write-port-name-lower-case")
        << std::function([=](G g) { return g.writeFile(p("root/sub/com1.tga"), "new"); }) << !kWindows << ""
        << plainHere("root/sub/com1.tga");
    // On Windows this would add a stream to a.png that no folder listing shows, so the returned
    // value is the telling check.
    QTest::newRow("write-stream") << std::function([=](G g) { return g.writeFile(p("root/a.png:hidden"), "new"); })
                                  << !kWindows << "" << plainHere("root/a.png:hidden");
    // Windows drops the trailing dot, so the write would land in the existing a.png.
    QTest::newRow("write-trailing-dot") << std::function([=](G g) { return g.writeFile(p("root/a.png."), "new"); })
                                        << !kWindows << "" << plainHere("root/a.png.");
    QTest::newRow("write-trailing-blank") << std::function([=](G g) { return g.writeFile(p("root/b.png "), "new"); })
                                          << !kWindows << "" << plainHere("root/b.png ");
    // Elsewhere the rename goes through, so both the vanished and the new name are checked; on
    // Windows both are empty and the listing must be unchanged.
    QTest::newRow("rename-to-device-name")
        << std::function([=](G g) { return g.rename(p("root/a.png"), p("root/aux.txt")); }) << !kWindows
        << plainHere("root/a.png") << plainHere("root/aux.txt");
    QTest::newRow("copy-to-printer-name")
        << std::function([=](G g) { return g.copyFile(p("outside/secret.txt"), p("root/sub/LPT1.png")); }) << !kWindows
        << "" << plainHere("root/sub/LPT1.png");
    // The device name stands in the middle of the path, so each folder on the way has to be
    // checked and not just the last name.
    QTest::newRow("make-folder-device-on-the-way")
        << std::function([=](G g) { return g.makeFolder(p("root/NUL/deeper")); }) << !kWindows << ""
        << plainHere("root/NUL/deeper");
    // Refused on both sides, for different reasons: on Windows the name means the content stream
    // of b.png, elsewhere it is a file that does not exist.
    QTest::newRow("remove-stream") << std::function([=](G g) { return g.removeFile(p("root/sub/b.png:$DATA")); })
                                   << false << ""
                                   << "";
    // Device paths reach the disk past the names the gate checks.
    QTest::newRow("write-device-path") << std::function([=](G g) {
        // Outside Windows the leading backslashes make this a relative path that does not lie
        // under the root, so the result is the same.
        return g.writeFile(QStringLiteral("\\\\.\\") + QDir::toNativeSeparators(p("root/d.png")), "new");
    }) << false << ""
                                       << "";
    QTest::newRow("write-long-path-prefix") << std::function([=](G g) {
        return g.writeFile(QStringLiteral("\\\\?\\") + QDir::toNativeSeparators(p("root/d.png")), "new");
    }) << false << ""
                                            << "";
    // Where the disk does not tell case apart, neither does the gate.
    QTest::newRow("write-root-in-other-case")
        << std::function([=](G g) { return g.writeFile(p("ROOT/SUB/c.png"), "new"); }) << kWindows << ""
        << QString(kWindows ? "root/sub/c.png" : "");
}

void TestFileGate::operations()
{
    QFETCH(std::function<bool(const FileGate &)>, act);
    QFETCH(bool, done);
    QFETCH(QString, gone);
    QFETCH(QString, created);

    const FileGate gate(at("root"));
    // Taken before the call. The listing covers hidden and system entries, so the FIFO is in it
    // too, but it does not look into subfolders.
    const QStringList rootBefore = entryNames(at("root"));
    QCOMPARE(act(gate), done);
    // A refused call changes nothing.
    if (!done)
        QCOMPARE(entryNames(at("root")), rootBefore);
    // exists() follows links and says no for a link whose target is gone, so a link left behind
    // needs the second check.
    if (!gone.isEmpty())
        QVERIFY(!QFileInfo::exists(at(gone)) && !QFileInfo(at(gone)).isSymLink());
    if (!created.isEmpty())
        QVERIFY(QFileInfo::exists(at(created)));
    // The bystanders never change, whatever the gate was asked.
    QCOMPARE(readBytes(at("outside/secret.txt")), QByteArray("secret"));
    // An escape such as "/../../outside/x" would show up here as a new name. The listing is
    // sorted, which fixes the order of the expected names.
    QCOMPARE(entryNames(at("outside")), (QStringList{"folder", "secret.txt"}));
    // Whatever is written through root/linkdir would end up in this folder.
    QCOMPARE(entryNames(at("outside/folder")), QStringList());
    if (kFileLinksAndFifos)
        QCOMPARE(entryKind(at("root/fifo.png")), EntryKind::Special);
}

// The main function needs no window system. The moc file comes after it because the Q_OBJECT class
// is declared in a source file.
QTEST_GUILESS_MAIN(TestFileGate)
#include "test_filegate.moc"
