#include "render/picturecache.h"
#include "render/pngdecoder.h"

#include "firstdifference.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace ql;

using ql::testing::firstDifference;

namespace {

const QString Fixtures = QStringLiteral(QL_RENDER_FIXTURES "/");

QByteArray bytesOf(const QString &name)
{
    QFile file(Fixtures + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage qtDecode(const QString &name)
{
    return QImage(Fixtures + name).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestPngDecoder : public QObject {
    Q_OBJECT

private slots:
    void samePixelsAsQt_data();
    void samePixelsAsQt();
    void checksumsAreNotChecked_data();
    void checksumsAreNotChecked();
    void damagedFilesNeverCrash();
    void otherFormatsGoToQt();
};

void TestPngDecoder::samePixelsAsQt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fast"); // taken by the PNG decoder, not handed to Qt
    const QStringList files = QDir(Fixtures).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 20);
    // Qt's reader gives these pixels of its own making; it decodes them.
    const QStringList qtsOwn = {QStringLiteral("grey8-trns.png"), QStringLiteral("rgb16-trns.png")};
    for (const QString &file : files)
        if (!file.contains(u"-bad-"))
            QTest::newRow(qPrintable(file)) << file << !qtsOwn.contains(file);
}

void TestPngDecoder::samePixelsAsQt()
{
    QFETCH(QString, file);
    QFETCH(bool, fast);
    const QImage expected = qtDecode(file);
    QVERIFY(!expected.isNull());
    QImage decoded;
    QCOMPARE(decodePng(bytesOf(file), decoded), fast);
    QVERIFY(decodePictureBytes(bytesOf(file), decoded));
    const QString difference = firstDifference(decoded, expected);
#ifdef Q_OS_WIN
    // Qt's own libpng there leaves the alpha of a 16-bit colour picture with a
    // transparent colour unset: two reads of one file differ.
    if (!fast && !difference.isEmpty())
        QSKIP("Qt 6.4's bundled libpng gives no defined alpha for 16-bit RGB with tRNS");
#endif
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A picture that is only drawn is decoded as a browser would: a wrong
// checksum of a chunk or of the compressed data is not looked at.
void TestPngDecoder::checksumsAreNotChecked_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("chunk") << "rgba8-bad-crc.png";
    QTest::newRow("compressed-data") << "rgba8-bad-adler.png";
}

void TestPngDecoder::checksumsAreNotChecked()
{
    QFETCH(QString, file);
    QImage decoded;
    QVERIFY(decodePng(bytesOf(file), decoded));
    const QString difference = firstDifference(decoded, qtDecode("rgba8.png"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Cut short or with bytes changed anywhere, a file fails or decodes to some
// picture; run under the sanitizers, nothing is read or written out of bounds.
void TestPngDecoder::damagedFilesNeverCrash()
{
    for (const char *name : {"rgba8.png", "rgba8-interlaced.png", "palette8-trns.png", "rgb16.png"}) {
        const QByteArray good = bytesOf(name);
        QVERIFY(!good.isEmpty());
        for (qsizetype cut = 0; cut < good.size(); cut += 5) {
            QImage picture;
            if (decodePng(good.left(cut), picture))
                QCOMPARE(picture.size(), QSize(13, 7));
        }
        for (qsizetype at = 8; at < good.size(); at += 3) {
            QByteArray bad = good;
            bad[at] = char(bad[at] ^ 0xA5);
            QImage picture;
            if (decodePictureBytes(bad, picture))
                QVERIFY(!picture.isNull() && picture.format() == QImage::Format_ARGB32);
        }
    }
}

void TestPngDecoder::otherFormatsGoToQt()
{
    QImage bmp(3, 2, QImage::Format_RGB32);
    bmp.fill(0xFF204060u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(bmp.save(&buffer, "BMP"));

    QImage picture;
    QVERIFY(!decodePng(bytes, picture));
    QVERIFY(picture.isNull());
    QVERIFY(decodePictureBytes(bytes, picture));
    QCOMPARE(picture.format(), QImage::Format_ARGB32);
    QCOMPARE(picture.pixel(2, 1), 0xFF204060u);
}

QTEST_GUILESS_MAIN(TestPngDecoder)
#include "test_pngdecoder.moc"
