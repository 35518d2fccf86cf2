// The painter takes shorter ways for regions that keep their width or their
// height; each must give the pixels of the general bilinear arithmetic,
// written out here pixel by pixel.
#include "render/regionpainter.h"

#include <QtTest>

#include <random>

using namespace ql;

namespace {

// Where target pixel k of a run of `to` samples a run of `from` pixels: the
// pixel centres matched, in 1/65536 of a pixel, held inside the run.
void sample(int k, int from, int to, int &index, int &weight, bool &atEnd)
{
    const qint64 last = qint64(from - 1) << 16;
    const qint64 pos = std::clamp<qint64>((2 * qint64(k) + 1) * from * 65536 / (2 * qint64(to)) - 32768, 0, last);
    index = int(pos >> 16);
    atEnd = pos == last;
    weight = atEnd ? 0 : int(pos >> 8) & 0xFF;
}

QRgb at(const QImage &image, qint64 x, qint64 y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() ? image.pixel(int(x), int(y)) : 0u;
}

// Each channel scaled across with 8 fraction bits, then blended down with
// 16-bit weights, each half rounded down, and the sum rounded.
QImage expectedPaint(const QImage &source, QImage target, const Region &r)
{
    const QRect &to = r.destination;
    const QRect &from = r.source;
    for (int y = std::max(to.top(), 0); y <= std::min(to.bottom(), target.height() - 1); ++y)
        for (int x = std::max(to.left(), 0); x <= std::min(to.right(), target.width() - 1); ++x) {
            int ix = 0, wx = 0, iy = 0, wy = 0;
            bool endX = false, endY = false;
            sample(x - to.x(), from.width(), to.width(), ix, wx, endX);
            sample(y - to.y(), from.height(), to.height(), iy, wy, endY);
            const qint64 x0 = qint64(from.x()) + ix, x1 = endX ? x0 : x0 + 1;
            const qint64 y0 = qint64(from.y()) + iy, y1 = endY ? y0 : y0 + 1;
            QRgb out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto across = [&](qint64 sy) {
                    const int a = int(at(source, x0, sy) >> shift) & 0xFF;
                    const int b = int(at(source, x1, sy) >> shift) & 0xFF;
                    return (a << 8) + (b - a) * wx;
                };
                const int upper = int((qint64(across(y0)) * ((256 - wy) << 8)) >> 16);
                const int lower = int((qint64(across(y1)) * (wy << 8)) >> 16);
                out |= QRgb(((upper + lower + 128) >> 8) & 0xFF) << shift;
            }
            target.setPixel(x, y, out);
        }
    return target;
}

QImage noise(QSize size, std::mt19937 &random)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random());
    return image;
}

} // namespace

class TestRegionShapes : public QObject {
    Q_OBJECT

private slots:
    void everyShapeGivesTheBilinearPixels_data();
    void everyShapeGivesTheBilinearPixels();
};

void TestRegionShapes::everyShapeGivesTheBilinearPixels_data()
{
    QTest::addColumn<QRect>("destination");
    QTest::addColumn<QRect>("source");
    // Same width, taller or shorter; same height, wider or narrower; both
    // scaled; then partly outside the target or the picture.
    QTest::newRow("width-kept-stretched-down") << QRect(2, 1, 5, 30) << QRect(3, 4, 5, 9);
    QTest::newRow("width-kept-squeezed") << QRect(0, 0, 6, 7) << QRect(10, 0, 6, 33);
    QTest::newRow("height-kept-stretched-across") << QRect(1, 3, 40, 4) << QRect(5, 5, 11, 4);
    QTest::newRow("height-kept-squeezed") << QRect(0, 0, 9, 3) << QRect(0, 20, 30, 3);
    QTest::newRow("both-scaled") << QRect(3, 2, 37, 19) << QRect(4, 3, 13, 29);
    QTest::newRow("width-kept-clipped") << QRect(-3, -4, 6, 60) << QRect(1, 1, 6, 20);
    QTest::newRow("width-kept-rows-outside") << QRect(0, 0, 7, 25) << QRect(2, 30, 7, 9);
    QTest::newRow("width-kept-columns-outside") << QRect(0, 0, 7, 25) << QRect(30, 2, 7, 9);
    QTest::newRow("height-kept-clipped") << QRect(35, -2, 30, 5) << QRect(1, 1, 9, 5);
    QTest::newRow("height-kept-rows-outside") << QRect(0, 0, 20, 6) << QRect(3, 31, 8, 6);
}

void TestRegionShapes::everyShapeGivesTheBilinearPixels()
{
    QFETCH(QRect, destination);
    QFETCH(QRect, source);
    std::mt19937 random(5);
    const QImage picture = noise(QSize(34, 36), random);
    QImage target = noise(QSize(48, 40), random);
    const QImage expected = expectedPaint(picture, target, Region{destination, source});
    RegionPainter(picture, target).paint(Region{destination, source});
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            if (target.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2): got %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(target.pixel(x, y), 8, 16, QChar(u'0'))
                                     .arg(expected.pixel(x, y), 8, 16, QChar(u'0'))));
}

QTEST_GUILESS_MAIN(TestRegionShapes)
#include "test_regionshapes.moc"
