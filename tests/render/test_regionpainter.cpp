/*
 * Paints small in-memory ARGB32 pictures through RegionPainter and compares the resulting pixels
 * exactly. The usual path builds a source, lets painted() lay one pair of destination and source
 * rectangles over a target filled with Background, and compares the returned image or one row of
 * it. A pixel still equal to Background was therefore not written, which tells untouched pixels
 * from transparent ones. The last test instead keeps one painter across several paint() calls on
 * the same target, where the order of the calls decides the result.
 */
#include "render/regionpainter.h"

#include <QtTest>

using namespace ql;

namespace {

const QRgb Background = qRgba(1, 2, 3, 4);

QImage row(std::initializer_list<QRgb> pixels)
{
    QImage image(int(pixels.size()), 1, QImage::Format_ARGB32);
    int x = 0;
    for (QRgb p : pixels)
        image.setPixel(x++, 0, p);
    return image;
}

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Gives each call a fresh target and a fresh painter, so nothing painted earlier can influence the
// result.
QImage painted(const QImage &source, QSize targetSize, const Region &region)
{
    QImage target = filled(targetSize, Background);
    RegionPainter(source, target).paint(region);
    return target;
}

QList<QRgb> pixels(const QImage &image, int y)
{
    QList<QRgb> row;
    for (int x = 0; x < image.width(); ++x)
        row << image.pixel(x, y);
    return row;
}

} // namespace

class TestRegionPainter : public QObject {
    Q_OBJECT

private slots:
    void channelsAreInterpolatedWithoutAlphaWeighting();
    void downscalingAndUpscalingKeepFlatColoursExact_data();
    void downscalingAndUpscalingKeepFlatColoursExact();
    void samplesStayInsideTheSourceRectangle();
    void equalSizesCopyEveryPixel();
    void emptyExtentsDrawNothing_data();
    void emptyExtentsDrawNothing();
    void clipsToTargetAndTreatsOutsideOfPictureAsTransparent();
    void repeatsOnlyIdenticalRegionsStillIntact();
};

void TestRegionPainter::channelsAreInterpolatedWithoutAlphaWeighting()
{
    // Opaque red next to transparent blue, stretched to four pixels: the
    // blue of the transparent pixel still counts a quarter at x = 1, where
    // a premultiplied scaler would give pure red.
    const QImage source = row({qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 0)});
    // Target pixel centres are mapped to source positions: x = 1 lands at 1.5 * 2 / 4 - 0.5 =
    // 0.25, so red is 255 * 0.75 = 191 and blue 255 * 0.25 = 64. Pixels 0 and 3 would land at
    // -0.25 and 1.25 and are held at the end pixels.
    const QImage out = painted(source, QSize(4, 1), {QRect(0, 0, 4, 1), QRect(0, 0, 2, 1)});
    QCOMPARE(pixels(out, 0),
             (QList<QRgb>{qRgba(255, 0, 0, 255), qRgba(191, 0, 64, 191), qRgba(64, 0, 191, 64), qRgba(0, 0, 255, 0)}));
}

void TestRegionPainter::downscalingAndUpscalingKeepFlatColoursExact_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");

    QTest::newRow("up-both") << QSize(3, 2) << QSize(17, 9);
    QTest::newRow("down-both") << QSize(40, 30) << QSize(7, 3);
    QTest::newRow("across-only") << QSize(5, 6) << QSize(33, 6);
    // Here "down" means the vertical axis: 6 rows become 25 while the width stays 5.
    QTest::newRow("down-only") << QSize(5, 6) << QSize(5, 25);
    QTest::newRow("single-pixel") << QSize(1, 1) << QSize(9, 4);
}

void TestRegionPainter::downscalingAndUpscalingKeepFlatColoursExact()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    const QRgb colour = qRgba(201, 13, 77, 129);
    const QImage out = painted(filled(from, colour), to, {QRect(QPoint(), to), QRect(QPoint(), from)});
    QCOMPARE(out, filled(to, colour));
}

void TestRegionPainter::samplesStayInsideTheSourceRectangle()
{
    // Stretching only the left half must not blend in the right half.
    const QRgb left = qRgba(10, 20, 30, 40);
    const QImage source = row({left, left, qRgba(250, 250, 250, 250), qRgba(250, 250, 250, 250)});
    // The last column, x = 8, maps to 17 * 2 / 18 - 0.5 = 1.39; if it were not held at source
    // column 1, it would take 39 % of column 2.
    const QImage out = painted(source, QSize(9, 3), {QRect(0, 0, 9, 3), QRect(0, 0, 2, 1)});
    QCOMPARE(out, filled(QSize(9, 3), left));
}

void TestRegionPainter::equalSizesCopyEveryPixel()
{
    // Alpha 10 + x + 5 * y differs for each of the 20 pixels, so a copy shifted by one pixel in
    // either direction cannot pass.
    QImage source(5, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            source.setPixel(x, y, qRgba(x * 50, y * 60, x * y, 10 + x + 5 * y));
    const QImage out = painted(source, QSize(8, 8), {QRect(3, 2, 3, 2), QRect(1, 1, 3, 2)});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Destination (3, 2) takes source (1, 1), hence the offsets 2 and 1 in the comparison.
            const bool inside = x >= 3 && x < 6 && y >= 2 && y < 4;
            QCOMPARE(out.pixel(x, y), inside ? source.pixel(x - 2, y - 1) : Background);
        }
}

void TestRegionPainter::emptyExtentsDrawNothing_data()
{
    QTest::addColumn<QRect>("destination");
    QTest::addColumn<QRect>("source");

    QTest::newRow("zero-width-destination") << QRect(0, 0, 0, 4) << QRect(0, 0, 2, 2);
    QTest::newRow("negative-height-destination") << QRect(2, 2, 4, -3) << QRect(0, 0, 2, 2);
    // This row and the next have a drawable destination but a source without extent.
    QTest::newRow("negative-width-source") << QRect(0, 0, 4, 4) << QRect(1, 0, -1, 2);
    QTest::newRow("zero-height-source") << QRect(0, 0, 4, 4) << QRect(0, 1, 2, 0);
    QTest::newRow("left-of-target") << QRect(-4, 0, 4, 4) << QRect(0, 0, 2, 2);
    QTest::newRow("below-target") << QRect(0, 6, 4, 4) << QRect(0, 0, 2, 2);
}

void TestRegionPainter::emptyExtentsDrawNothing()
{
    QFETCH(QRect, destination);
    QFETCH(QRect, source);
    const QImage picture = filled(QSize(2, 2), qRgba(9, 9, 9, 9));
    const QImage out = painted(picture, QSize(6, 6), {destination, source});
    QCOMPARE(out, filled(QSize(6, 6), Background));
}

void TestRegionPainter::clipsToTargetAndTreatsOutsideOfPictureAsTransparent()
{
    // A 6-wide copy starting 2 pixels left of the target, reading columns
    // -1 to 4 of a 3-wide picture: only columns 1 to 4 reach the target, and
    // columns 3 and 4 do not exist.
    const QRgb a = qRgba(100, 0, 0, 255);
    const QRgb b = qRgba(0, 100, 0, 200);
    const QImage source = row({qRgba(7, 7, 7, 7), a, b});
    const QImage copied = painted(source, QSize(5, 1), {QRect(-2, 0, 6, 1), QRect(-1, 0, 6, 1)});
    // The destination ends at x = 3, so x = 4 keeps Background, while the two missing columns
    // overwrite it with 0.
    QCOMPARE(pixels(copied, 0), (QList<QRgb>{a, b, 0, 0, Background}));

    // Scaled, the missing columns are transparent black samples too.
    const QImage scaled = painted(source, QSize(4, 1), {QRect(0, 0, 4, 1), QRect(2, 0, 2, 1)});
    QCOMPARE(pixels(scaled, 0), (QList<QRgb>{b, qRgba(0, 75, 0, 150), qRgba(0, 25, 0, 50), 0}));
}

void TestRegionPainter::repeatsOnlyIdenticalRegionsStillIntact()
{
    const QRgb red = qRgba(255, 0, 0, 255);
    const QRgb blue = qRgba(0, 0, 255, 255);
    const QRgb green = qRgba(0, 255, 0, 255);
    const QImage source = row({red, blue, green});
    const Region stretched{QRect(0, 0, 4, 1), QRect(0, 0, 2, 1)};
    const QList<QRgb> gradient = {red, qRgba(191, 0, 64, 255), qRgba(64, 0, 191, 255), blue};

    // The same scaled region again after green was copied over part of the
    // first: the second must still be red to blue.
    QImage target = filled(QSize(8, 1), Background);
    RegionPainter painter(source, target);
    painter.paint(stretched);
    painter.paint({QRect(1, 0, 1, 1), QRect(2, 0, 1, 1)});
    // Were the first result reused as it now stands in the target, x = 5 would come out green.
    painter.paint({QRect(4, 0, 4, 1), QRect(0, 0, 2, 1)});
    QCOMPARE(pixels(target, 0), (QList<QRgb>{red, green, gradient[2], blue} + gradient));

    // The same source at another size is scaled anew.
    QImage other = filled(QSize(7, 1), Background);
    RegionPainter second(source, other);
    second.paint(stretched);
    // At three pixels the middle one lies halfway, 127.5 rounded up to 128; reusing the four-pixel
    // result would give 191 and 64 there.
    second.paint({QRect(4, 0, 3, 1), QRect(0, 0, 2, 1)});
    QCOMPARE(pixels(other, 0), gradient + QList<QRgb>({red, qRgba(128, 0, 128, 255), blue}));
}

QTEST_GUILESS_MAIN(TestRegionPainter)
#include "test_regionpainter.moc"
