/*
 * Checks that PictureControl, which hands back its picture in premultiplied form, looks on screen
 * like Qt's own drawing of the straight-alpha original. Each data row builds a soft-edged picture,
 * renders the control over a patterned backdrop and paints the same picture over a second copy of
 * that backdrop. The results are then compared pixel by pixel, once to prove that something was
 * drawn and once to bound the difference.
 */
#include "designer/picturecontrol.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

using namespace ql;

namespace {

// Soft edges over every colour: alpha falls off from the middle.
QImage softPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    const int cx = size.width() / 2;
    const int cy = size.height() / 2;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Opacity drops by 9 for each step of horizontal plus vertical distance and stops at
            // 0, reached at 29 steps. The 15 x 15 picture's corner is 14 steps out and still has
            // alpha 129, while the 40 x 30 one fades out completely.
            const int alpha = std::max(0, 255 - 9 * (std::abs(x - cx) + std::abs(y - cy)));
            image.setPixel(x, y, qRgba((x * 41) % 256, (y * 67) % 256, (x * y * 13 + 90) % 256, alpha));
        }
    return image;
}

// A backdrop that every channel of the picture is seen against.
QImage backdrop(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, 255 - (y * 5) % 256, (x + y) % 2 ? 40 : 220));
    return image;
}

int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

} // namespace

class TestPictureControl : public QObject {
    Q_OBJECT

private slots:
    void drawsAsTheStraightPicture_data();
    void drawsAsTheStraightPicture();
};

void TestPictureControl::drawsAsTheStraightPicture_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("control");
    QTest::newRow("own-size") << false << QSize(40, 30) << QSize(40, 30);
    QTest::newRow("larger-control") << false << QSize(31, 23) << QSize(50, 40);
    QTest::newRow("stretched") << true << QSize(15, 15) << QSize(37, 41);
}

// The control keeps its picture premultiplied; on screen that looks as the
// straight picture drawn by Qt does, to within one level per channel.
void TestPictureControl::drawsAsTheStraightPicture()
{
    QFETCH(bool, stretch);
    QFETCH(QSize, picture);
    QFETCH(QSize, control);
    const QImage straight = softPicture(picture);

    PictureControl c;
    c.resize(control);
    c.setStretch(stretch);
    c.setPicture(straight);
    QCOMPARE(c.picture().format(), QImage::Format_ARGB32_Premultiplied);

    QImage shown = backdrop(control);
    // Empty render flags leave out the widget's background, so the backdrop stays visible through
    // the soft edges.
    c.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());

    QImage expected = backdrop(control);
    QPainter painter(&expected);
    if (stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(), control), straight);
    } else {
        painter.drawImage(QPoint(0, 0), straight);
    }
    painter.end();

    // Without this check a picture that came out invisible in both images would pass the
    // comparison below.
    QVERIFY(largestDifference(shown, backdrop(control)) > 100); // the picture is there
    QVERIFY(largestDifference(shown, expected) <= 1);
}

QTEST_MAIN(TestPictureControl)
#include "test_picturecontrol.moc"
