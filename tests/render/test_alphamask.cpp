/*
 * Checks the splitting of a picture into colour and a grey mask, the merging of the two, and the
 * search for an image encoder by MIME type. Generated pictures go through SplitAlphaMask and
 * MergeAlphaMask, and the results are compared pixel by pixel or as whole images. A missing
 * picture must raise an error, which thrown() turns into comparable text. The last test uses the
 * encoder found for PNG to write a picture and read it back with its alpha.
 */
#include "platform/errors.h"
#include "render/alphamask.h"
#include "render/imageencoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

using namespace ql;

namespace {

// Colour and alpha vary with the position, so swapped channels or shifted pixels show up. qRgba()
// keeps the low 8 bits: at x = 6, y = 3 the alpha 327 becomes 71.
QImage argb(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 40, y * 70, (x + y) * 20, x * 50 + y * 9));
    return image;
}

// What the error `call` raises says: its code, and the text of a text error.
QString thrown(const std::function<void()> &call)
{
    // An empty result means that nothing was raised, which matches none of the expected texts.
    // Exceptions of other types pass through.
    try {
        call();
    } catch (const Error &e) {
        return e.code() == ErrorCode::Text ? e.name() : QStringLiteral("code %1").arg(static_cast<int>(e.code()));
    }
    return {};
}

} // namespace

class TestAlphaMask : public QObject {
    Q_OBJECT

private slots:
    void splitSeparatesColourAndAlpha();
    void splitReadsOtherFormatsAsArgb();
    void mergeUndoesSplit();
    void mergeAveragesMaskChannelsRoundingDown_data();
    void mergeAveragesMaskChannelsRoundingDown();
    void mergeLeavesPixelsOutsideTheMaskTransparent();
    void missingImagesAreReported();
    void findsEncoderByExactMimeType_data();
    void findsEncoderByExactMimeType();
    void pngEncoderWritesAlpha();
};

void TestAlphaMask::splitSeparatesColourAndAlpha()
{
    const QImage source = argb(5, 3);
    const ColourAndMask parts = SplitAlphaMask(source);
    QCOMPARE(parts.colour.format(), QImage::Format_RGB32);
    QCOMPARE(parts.mask.format(), QImage::Format_Indexed8);
    QCOMPARE(parts.mask.colorCount(), 256);
    // Entry i is the opaque grey i, for example 0xFF020202 for 2. The mask thus looks like the
    // alpha it stores, and averaging its channels gives the index back.
    for (int i = 0; i < 256; ++i)
        QCOMPARE(parts.mask.color(i), 0xFF000000u + uint(i) * 0x010101u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const QRgb p = source.pixel(x, y);
            // Both sides have alpha 255: qRgb() sets it, and pixel() reports it for RGB32.
            QCOMPARE(qRgb(qRed(p), qGreen(p), qBlue(p)), parts.colour.pixel(x, y));
            QCOMPARE(parts.mask.pixelIndex(x, y), qAlpha(p));
        }
}

void TestAlphaMask::splitReadsOtherFormatsAsArgb()
{
    // Premultiplied input: the colour comes back unpremultiplied.
    QImage premultiplied(1, 1, QImage::Format_ARGB32_Premultiplied);
    // setPixel() stores the value as it is, so red 50 is already scaled by alpha: 50 * 255 / 128 =
    // 99.6, rounded to 100.
    premultiplied.setPixel(0, 0, qRgba(50, 25, 0, 128));
    const ColourAndMask a = SplitAlphaMask(premultiplied);
    QCOMPARE(a.mask.pixelIndex(0, 0), 128);
    QCOMPARE(qRed(a.colour.pixel(0, 0)), 100);

    // A picture without alpha is fully opaque.
    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.fill(QColor(1, 2, 3));
    const ColourAndMask b = SplitAlphaMask(rgb);
    QCOMPARE(b.mask.pixelIndex(1, 0), 255);
    QCOMPARE(b.colour.pixel(1, 0), qRgb(1, 2, 3));
}

void TestAlphaMask::mergeUndoesSplit()
{
    // Rows of 7 one-byte mask pixels are padded to 8 bytes in a QImage, so code that took the mask
    // for one unbroken run of pixels would fail here.
    const QImage source = argb(7, 4);
    const ColourAndMask parts = SplitAlphaMask(source);
    const QImage merged = MergeAlphaMask(parts.colour, parts.mask);
    QCOMPARE(merged.format(), QImage::Format_ARGB32);
    QCOMPARE(merged, source);
}

void TestAlphaMask::mergeAveragesMaskChannelsRoundingDown_data()
{
    QTest::addColumn<uint>("maskPixel");
    QTest::addColumn<int>("alpha");

    QTest::newRow("grey") << uint(qRgb(77, 77, 77)) << 77;
    // 60 / 3 = 20. The next rows show the cut: 2 / 3 gives 0, and 764 / 3 = 254.67 gives 254.
    QTest::newRow("mean") << uint(qRgb(10, 20, 30)) << 20;
    QTest::newRow("truncated") << uint(qRgb(1, 1, 0)) << 0;
    QTest::newRow("truncated-high") << uint(qRgb(255, 255, 254)) << 254;
}

void TestAlphaMask::mergeAveragesMaskChannelsRoundingDown()
{
    QFETCH(uint, maskPixel);
    QFETCH(int, alpha);
    QImage colour(2, 2, QImage::Format_RGB32);
    colour.fill(qRgb(9, 8, 7));
    QImage mask(2, 2, QImage::Format_RGB32);
    mask.fill(maskPixel);
    const QImage merged = MergeAlphaMask(colour, mask);
    QCOMPARE(merged.pixel(1, 1), qRgba(9, 8, 7, alpha));
}

void TestAlphaMask::mergeLeavesPixelsOutsideTheMaskTransparent()
{
    QImage colour(3, 2, QImage::Format_RGB32);
    colour.fill(qRgb(9, 8, 7));
    // The mask covers two pixels of the top row. The pixels to its right and below keep their
    // colour but get alpha 0.
    QImage mask(2, 1, QImage::Format_RGB32);
    mask.fill(qRgb(200, 200, 200));
    const QImage merged = MergeAlphaMask(colour, mask);
    QCOMPARE(merged.size(), QSize(3, 2));
    QCOMPARE(merged.pixel(1, 0), qRgba(9, 8, 7, 200));
    QCOMPARE(merged.pixel(2, 0), qRgba(9, 8, 7, 0));
    QCOMPARE(merged.pixel(0, 1), qRgba(9, 8, 7, 0));
}

void TestAlphaMask::missingImagesAreReported()
{
    const QImage some = argb(2, 2);
    QCOMPARE(thrown([] { SplitAlphaMask(QImage()); }),
             QStringLiteral("code %1").arg(static_cast<int>(ErrorCode::PictureUnreadable)));
    QCOMPARE(thrown([&] { MergeAlphaMask(QImage(), some); }), QStringLiteral("No Bitmap assigned"));
    // With both missing, the colour picture is the one reported, so it has to be checked first.
    QCOMPARE(thrown([] { MergeAlphaMask(QImage(), QImage()); }), QStringLiteral("No Bitmap assigned"));
    QCOMPARE(thrown([&] { MergeAlphaMask(some, QImage()); }), QStringLiteral("No Mask assigned"));
}

void TestAlphaMask::findsEncoderByExactMimeType_data()
{
    QTest::addColumn<QByteArray>("mimeType");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("single") << QByteArray("image/png") << 1 << QByteArray("png");
    // Entries 2 and 3 share this type; the later one is expected, with its format "jpeg" and not
    // "jpg".
    QTest::newRow("last-of-several") << QByteArray("image/jpeg") << 3 << QByteArray("jpeg");
    QTest::newRow("case-matters") << QByteArray("image/PNG") << -1 << QByteArray("untouched");
    QTest::newRow("no-prefix-match") << QByteArray("image/") << -1 << QByteArray("untouched");
    QTest::newRow("unknown") << QByteArray("image/gif") << -1 << QByteArray("untouched");
}

void TestAlphaMask::findsEncoderByExactMimeType()
{
    QFETCH(QByteArray, mimeType);
    QFETCH(int, index);
    QFETCH(QByteArray, format);
    const QList<ImageEncoder> encoders = {
        {"image/bmp", "bmp"}, {"image/png", "png"}, {"image/jpeg", "jpg"}, {"image/jpeg", "jpeg"}};
    // Preset to show that a failed search returns -1 and leaves the caller's format alone.
    QByteArray found = "untouched";
    QCOMPARE(FindImageEncoder(encoders, mimeType, found), index);
    QCOMPARE(found, format);
}

void TestAlphaMask::pngEncoderWritesAlpha()
{
    QByteArray format;
    const int index = FindImageEncoder("image/png", format);
    QVERIFY(index >= 0);
    // The index refers to the list from imageEncoders(), so the entry there must bear the type
    // asked for.
    QCOMPARE(imageEncoders().at(index).mimeType, QByteArray("image/png"));

    const QImage source = argb(4, 3);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QImageWriter writer(&buffer, format);
    QVERIFY(writer.write(source));
    // PNG is lossless and stores alpha unmultiplied, so the pixels must match exactly. The
    // conversion is there because the reader chooses its own format.
    QCOMPARE(QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32), source);
}

QTEST_GUILESS_MAIN(TestAlphaMask)
#include "test_alphamask.moc"
