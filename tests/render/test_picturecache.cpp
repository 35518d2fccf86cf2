#include "platform/folders.h"
#include "render/picturecache.h"
#include "render/renderelement.h"
#include "tests/shared/tgawriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

using namespace ql;

namespace {

// Longer than a tick of the clock that stamps files.
constexpr int TickMs = 30;

QImage flat(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

void savePng(const QImage &image, const QString &path)
{
    QVERIFY(image.save(path, "PNG"));
}

// Overwrites the file in place: the same inode.
void rewrite(const QImage &image, const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QVERIFY(image.save(&file, "PNG"));
}

// The modification time to the nanosecond, to be put back exactly.
struct timespec modified(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

void setModified(const QString &path, const struct timespec &when)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, when};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    QCOMPARE(modified(path).tv_nsec, when.tv_nsec);
}

QRgb centre(const QImage &image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

} // namespace

class TestPictureCache : public QObject {
    Q_OBJECT

private slots:
    void init();

    void unchangedFileIsDecodedOnce();
    void editedFileIsDecodedAfresh_data();
    void editedFileIsDecodedAfresh();
    void recentlyChangedFileIsNotKept();
    void atlasNamedInAnyCaseIsDecodedOnce();
    void leastRecentlyUsedGoFirst();
    void onlyRegularFilesAreRead();
    void nextPassDrawsTheEditedPicture();

private:
    QString path(const char *name) const { return m_dir->path() + u'/' + QString::fromLatin1(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPictureCache::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPictureCache::unchangedFileIsDecodedOnce()
{
    savePng(flat(QSize(4, 4), 0xFF112233u), path("a.png"));
    QThread::msleep(TickMs);
    PictureCache cache(PictureCache::DefaultCapacity, 0);
    QImage first;
    QImage second;
    QCOMPARE(cache.read(path("a.png"), first), PictureRead::Ok);
    QCOMPARE(cache.read(path("a.png"), second), PictureRead::Ok);
    QCOMPARE(cache.decodes(), 1);
    QCOMPARE(second, first);
    QCOMPARE(centre(second), 0xFF112233u);
    QCOMPARE(cache.bytes(), qint64(4 * 4 * 4));
}

void TestPictureCache::editedFileIsDecodedAfresh_data()
{
    QTest::addColumn<QString>("edit");
    // Same size in place: only the times tell.
    QTest::newRow("rewritten-in-place") << "rewrite";
    // The modification time put back: the status change time tells.
    QTest::newRow("rewritten-with-its-old-time") << "rewrite-old-time";
    // Another file renamed over it, with the old time: its identity tells.
    QTest::newRow("replaced-with-its-old-time") << "replace-old-time";
    QTest::newRow("grown") << "grow";
}

void TestPictureCache::editedFileIsDecodedAfresh()
{
    QFETCH(QString, edit);
    const QString file = path("a.png");
    savePng(flat(QSize(6, 6), 0xFFFF0000u), file);
    QThread::msleep(TickMs);
    PictureCache cache(PictureCache::DefaultCapacity, 0);
    QImage picture;
    QCOMPARE(cache.read(file, picture), PictureRead::Ok);
    QCOMPARE(centre(picture), 0xFFFF0000u);
    const struct timespec old = modified(file);
    const qint64 oldSize = QFileInfo(file).size();

    QThread::msleep(TickMs);
    const QImage green = flat(QSize(6, 6), 0xFF00FF00u);
    if (edit == u"rewrite" || edit == u"rewrite-old-time") {
        rewrite(green, file);
        QCOMPARE(QFileInfo(file).size(), oldSize);
        if (edit == u"rewrite-old-time")
            setModified(file, old);
    } else if (edit == u"replace-old-time") {
        savePng(green, path("new.png"));
        setModified(path("new.png"), old);
        QVERIFY(::rename(QFile::encodeName(path("new.png")).constData(), QFile::encodeName(file).constData()) == 0);
    } else {
        rewrite(flat(QSize(9, 6), 0xFF00FF00u), file);
    }
    QThread::msleep(TickMs);

    QCOMPARE(cache.read(file, picture), PictureRead::Ok);
    QCOMPARE(centre(picture), 0xFF00FF00u);
    QCOMPARE(cache.decodes(), 2);
}

// A file changed within a clock tick of being decoded can keep its stamp
// through a second change; until it has been still for the settle time it is
// decoded on every read, so even that second change is seen.
void TestPictureCache::recentlyChangedFileIsNotKept()
{
    const QString file = path("a.png");
    savePng(flat(QSize(6, 6), 0xFFFF0000u), file);
    PictureCache cache; // the settle time the renderer uses
    QImage picture;
    QCOMPARE(cache.read(file, picture), PictureRead::Ok);
    const struct timespec old = modified(file);
    rewrite(flat(QSize(6, 6), 0xFF0000FFu), file);
    setModified(file, old);
    QCOMPARE(cache.read(file, picture), PictureRead::Ok);
    QCOMPARE(centre(picture), 0xFF0000FFu);
    QCOMPARE(cache.decodes(), 2);
    QCOMPARE(cache.bytes(), qint64(0));
}

// Every fragment of a skin names its atlas, often in more than one spelling;
// the host decodes it once, and so must the drawing.
void TestPictureCache::atlasNamedInAnyCaseIsDecodedOnce()
{
    QImage atlas(8, 6, QImage::Format_ARGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            atlas.setPixel(x, y, qRgba(30 * x, 40 * y, 200, 255 - 10 * x));
    QFile file(path("Back.tga"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(qltest::tgaBytes(atlas));
    file.close();
    QThread::msleep(TickMs);
    PictureCache cache(PictureCache::DefaultCapacity, 0);
    const QString folder = m_dir->path() + u'/';
    for (const char *name : {"back.tga", "BACK.TGA", "Back.tga", "back.TGA"}) {
        QImage picture;
        QCOMPARE(cache.read(pictureFileIn(folder, QString::fromLatin1(name)), picture), PictureRead::Ok);
        QCOMPARE(picture, atlas);
    }
    QCOMPARE(cache.decodes(), 1);
}

void TestPictureCache::leastRecentlyUsedGoFirst()
{
    // 16 x 16 pictures take 1 KB each: room for two.
    for (const char *name : {"a.png", "b.png", "c.png"})
        savePng(flat(QSize(16, 16), 0xFF808080u), path(name));
    savePng(flat(QSize(64, 64), 0xFF808080u), path("big.png"));
    QThread::msleep(TickMs);
    PictureCache cache(2600, 0);
    QImage picture;
    const auto read = [&](const char *name) { QCOMPARE(cache.read(path(name), picture), PictureRead::Ok); };
    read("a.png");
    read("b.png");
    read("c.png"); // a goes
    QCOMPARE(cache.decodes(), 3);
    read("b.png");
    QCOMPARE(cache.decodes(), 3);
    read("a.png"); // decoded again; c, used least recently, goes
    QCOMPARE(cache.decodes(), 4);
    read("b.png");
    QCOMPARE(cache.decodes(), 4);
    read("c.png");
    QCOMPARE(cache.decodes(), 5);
    QVERIFY(cache.bytes() <= 2600);
    // Larger than the whole cache: drawn, never kept.
    read("big.png");
    read("big.png");
    QCOMPARE(cache.decodes(), 7);
    QVERIFY(cache.bytes() <= 2600);
}

void TestPictureCache::onlyRegularFilesAreRead()
{
    PictureCache cache(PictureCache::DefaultCapacity, 0);
    QImage picture;
    QCOMPARE(cache.read(path("absent.png"), picture), PictureRead::Missing);
    QVERIFY(QDir(m_dir->path()).mkdir("folder.png"));
    QCOMPARE(cache.read(path("folder.png"), picture), PictureRead::Unreadable);
    QFile garbage(path("garbage.png"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("\x89PNG\r\n\x1a\nnot a picture");
    garbage.close();
    QCOMPARE(cache.read(path("garbage.png"), picture), PictureRead::Unreadable);
    QVERIFY(picture.isNull());
    // Never opened to wait for a writer.
    QVERIFY(::mkfifo(QFile::encodeName(path("fifo.png")).constData(), 0600) == 0);
    QCOMPARE(cache.read(path("fifo.png"), picture), PictureRead::Unreadable);
    QCOMPARE(cache.bytes(), qint64(0));
}

// The renderer's own cache, as the design page's passes use it: a picture
// still for long enough is kept, and an external editor's change, even one
// that puts the modification time back, is drawn on the next pass.
void TestPictureCache::nextPassDrawsTheEditedPicture()
{
    const QString folder = m_dir->path() + u'/';
    const QString file = folder + "edited.png";
    savePng(flat(QSize(8, 8), 0xFFFF0000u), file);
    QThread::msleep(PictureCache::DefaultSettleNanoseconds / 1'000'000 + 100);

    TElement e;
    e.FileName = QStringLiteral("edited.png");
    e.Method = QStringLiteral("StretchBoth");
    const auto pass = [&] { return RenderElement(e, QSize(20, 10), folder); };
    QCOMPARE(centre(pass().image), 0xFFFF0000u);
    const int decodes = PictureCache::shared().decodes();
    QCOMPARE(centre(pass().image), 0xFFFF0000u);
    QCOMPARE(PictureCache::shared().decodes(), decodes);

    const struct timespec old = modified(file);
    rewrite(flat(QSize(8, 8), 0xFF00FF00u), file);
    setModified(file, old);
    QCOMPARE(centre(pass().image), 0xFF00FF00u);
}

QTEST_GUILESS_MAIN(TestPictureCache)
#include "test_picturecache.moc"
