/*
 * Checks that an element rendered directly into premultiplied pixels matches the plain rendering
 * converted by Qt afterwards. The data method crosses method, opacity and size into 36 rows; for
 * each, the test saves a soft-edged picture to a temporary folder, renders it twice with only the
 * pixel layout differing, and compares the bytes. A second test checks a solid fill against
 * qPremultiply.
 */
#include "render/renderelement.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ql;

namespace {

// Soft edges: alpha falls off from the middle, colour varies everywhere, so
// every level of alpha meets every kind of colour.
QImage softPicture()
{
    QImage image(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The centre (11, 8) gets 255, eleven steps away gives 255 - 242 = 13, and from twelve
            // steps on the clamp gives 0, so the corners are fully transparent.
            const int alpha = std::max(0, 255 - 22 * (std::abs(x - 11) + std::abs(y - 8)));
            image.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, alpha));
        }
    return image;
}

} // namespace

class TestRenderLayout : public QObject {
    Q_OBJECT

private slots:
    void premultipliedIsTheStraightImagePremultiplied_data();
    void premultipliedIsTheStraightImagePremultiplied();
    void solidPremultiplied();
};

void TestRenderLayout::premultipliedIsTheStraightImagePremultiplied_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<QSize>("size");
    for (const char *method : {"StretchBoth", "TileHorz", "TileVert", "TileBoth"})
        for (int opacity : {255, 180, 300})
            for (QSize size : {QSize(61, 45), QSize(226, 23), QSize(7, 5)})
                QTest::addRow("%s-%d-%dx%d", method, opacity, size.width(), size.height())
                    << method << opacity << size;
}

// Premultiplied as the control paints it, the image holds exactly what
// Qt's conversion of the renderer's own pixels gives.
void TestRenderLayout::premultipliedIsTheStraightImagePremultiplied()
{
    QFETCH(QString, method);
    QFETCH(int, opacity);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QVERIFY(softPicture().save(folder + "soft.png", "PNG"));
    TElement e;
    e.FileName = QStringLiteral("soft.png");
    e.Method = method;
    e.Alpha = std::uint16_t(opacity);
    // The four values differ, and at the 7x5 size Left + Right = 11 and Top + Bottom = 7 both
    // exceed the size asked for.
    e.Left = 6;
    e.Top = 4;
    e.Right = 5;
    e.Bottom = 3;

    const RenderOutcome straight = RenderElement(e, size, folder);
    const RenderOutcome premultiplied = RenderElement(e, size, folder, PixelLayout::Premultiplied);
    QCOMPARE(straight.kind, RenderOutcome::Kind::Image);
    QCOMPARE(premultiplied.kind, RenderOutcome::Kind::Image);
    QCOMPARE(premultiplied.image.format(), QImage::Format_ARGB32_Premultiplied);
    const QImage expected = straight.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Going row by row keeps the check independent of the line stride of either image.
    for (int y = 0; y < size.height(); ++y)
        QVERIFY2(std::memcmp(premultiplied.image.constScanLine(y), expected.constScanLine(y),
                             std::size_t(size.width()) * 4) == 0,
                 qPrintable(QStringLiteral("row %1").arg(y)));
}

void TestRenderLayout::solidPremultiplied()
{
    TElement e;
    e.Solid = 1;
    e.Method = QStringLiteral("Solid");
    e.Color = 0x204080;
    e.Alpha = 100;
    const RenderOutcome out = RenderElement(e, QSize(5, 3), QString(), PixelLayout::Premultiplied);
    QCOMPARE(out.image.format(), QImage::Format_ARGB32_Premultiplied);
    // The low byte of Color is red, so 0x204080 means red 0x80, green 0x40, blue 0x20. pixel()
    // returns the stored premultiplied value, in which red 128 at alpha 100 becomes 50.
    QCOMPARE(out.image.pixel(4, 2), qPremultiply(qRgba(0x80, 0x40, 0x20, 100)));
}

QTEST_GUILESS_MAIN(TestRenderLayout)
#include "test_renderlayout.moc"
