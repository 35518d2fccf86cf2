#include "render/regions.h"

#include <QtTest>

using namespace ql;

namespace {

QString describe(const Region &r)
{
    const QRect &d = r.destination;
    const QRect &s = r.source;
    return QStringLiteral("(%1, %2, %3, %4) <- (%5, %6, %7, %8)")
        .arg(d.x())
        .arg(d.y())
        .arg(d.width())
        .arg(d.height())
        .arg(s.x())
        .arg(s.y())
        .arg(s.width())
        .arg(s.height());
}

} // namespace

namespace ql {

char *toString(const Region &r)
{
    return QTest::toString(describe(r));
}

} // namespace ql

namespace {

Region R(int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh)
{
    return {QRect(dx, dy, dw, dh), QRect(sx, sy, sw, sh)};
}

// The worked examples' picture: 30 x 20 cut by margins 5, 4, 5, 3, so the
// bands are 5 | 19 | 6 pixels wide and 4 | 12 | 4 pixels high.
const QSize Picture(30, 20);
const QMargins cut(5, 4, 5, 3);

QList<Region> stretchedBand(int y, int h, int sy, int sh, int cw)
{
    return {R(0, y, 5, h, 0, sy, 5, sh), R(5, y, cw, h, 5, sy, 19, sh), R(5 + cw, y, 6, h, 24, sy, 6, sh)};
}

QList<Region> tileBothExample()
{
    // 70 x 50: tiles at x = 5, 24, 43, 62 and y = 4, 16, 28, 40, 52.
    QList<Region> list;
    for (int x : {5, 24, 43, 62}) {
        for (int y : {4, 16, 28, 40, 52}) {
            if (x == 5) {
                if (y == 4)
                    list << R(0, 0, 5, 4, 0, 0, 5, 4);
                list << R(0, y, 5, 12, 0, 4, 5, 12);
            }
            if (y == 4)
                list << R(x, 0, 19, 4, 5, 0, 19, 4);
            list << R(x, y, 19, 12, 5, 4, 19, 12);
        }
    }
    list << R(0, 46, 5, 4, 0, 16, 5, 4);
    for (int x : {5, 24, 43, 62})
        list << R(x, 46, 19, 4, 5, 16, 19, 4);
    list << R(64, 0, 6, 4, 24, 0, 6, 4);
    for (int y : {4, 16, 28, 40})
        list << R(64, y, 6, 12, 24, 4, 6, 12);
    list << R(64, 46, 6, 4, 24, 16, 6, 4);
    return list;
}

} // namespace

class TestRegions : public QObject {
    Q_OBJECT

private slots:
    void methodNames_data();
    void methodNames();
    void workedExamples_data();
    void workedExamples();
    void stepBelowOnePixelDrawsFirstCopyOnly_data();
    void stepBelowOnePixelDrawsFirstCopyOnly();
    void copiesStopBeforeTheEdge_data();
    void copiesStopBeforeTheEdge();
    void extremeMarginsKeepTheirNumbers();
};

void TestRegions::methodNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("method"); // -1: not a picture method

    QTest::newRow("StretchBoth") << "StretchBoth" << int(FitMethod::StretchBoth);
    QTest::newRow("TileHorz") << "TileHorz" << int(FitMethod::TileHorz);
    QTest::newRow("TileVert") << "TileVert" << int(FitMethod::TileVert);
    QTest::newRow("TileBoth") << "TileBoth" << int(FitMethod::TileBoth);
    QTest::newRow("lower-case") << "tileboth" << -1;
    QTest::newRow("trailing-blank") << "TileBoth " << -1;
    QTest::newRow("solid") << "Solid" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestRegions::methodNames()
{
    QFETCH(QString, name);
    QFETCH(int, method);
    const std::optional<FitMethod> found = fitMethodFromName(name);
    QCOMPARE(found ? int(*found) : -1, method);
}

void TestRegions::workedExamples_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QList<Region>>("expected");

    // Margins 0: the right band is the last column, the bottom band the last row.
    QTest::newRow("StretchBoth-margins-0")
        << int(FitMethod::StretchBoth) << Picture << QMargins() << QSize(100, 40)
        << QList<Region>{R(0, 0, 0, 0, 0, 0, 0, 0),   R(0, 0, 99, 0, 0, 0, 29, 0),   R(99, 0, 1, 0, 29, 0, 1, 0),
                         R(0, 0, 0, 39, 0, 0, 0, 19), R(0, 0, 99, 39, 0, 0, 29, 19), R(99, 0, 1, 39, 29, 0, 1, 19),
                         R(0, 39, 0, 1, 0, 19, 0, 1), R(0, 39, 99, 1, 0, 19, 29, 1), R(99, 39, 1, 1, 29, 19, 1, 1)};

    QTest::newRow("StretchBoth-5-4-5-3") << int(FitMethod::StretchBoth) << Picture << cut << QSize(100, 40)
                                         << stretchedBand(0, 4, 0, 4, 89) + stretchedBand(4, 32, 4, 12, 89) +
                                                stretchedBand(36, 4, 16, 4, 89);

    QTest::newRow("TileHorz-copies-at-4-16-28-40")
        << int(FitMethod::TileHorz) << Picture << cut << QSize(100, 50)
        << stretchedBand(0, 4, 0, 4, 89) + stretchedBand(4, 12, 4, 12, 89) + stretchedBand(16, 12, 4, 12, 89) +
               stretchedBand(28, 12, 4, 12, 89) + stretchedBand(40, 12, 4, 12, 89) + stretchedBand(46, 4, 16, 4, 89);

    // Left and first centre pieces row by row, then the copies, then the right band.
    QList<Region> tileVert = {R(0, 0, 5, 4, 0, 0, 5, 4),   R(5, 0, 19, 4, 5, 0, 19, 4),
                              R(0, 4, 5, 32, 0, 4, 5, 12), R(5, 4, 19, 32, 5, 4, 19, 12),
                              R(0, 36, 5, 4, 0, 16, 5, 4), R(5, 36, 19, 4, 5, 16, 19, 4)};
    for (int x : {24, 43, 62})
        tileVert << R(x, 0, 19, 4, 5, 0, 19, 4) << R(x, 4, 19, 32, 5, 4, 19, 12) << R(x, 36, 19, 4, 5, 16, 19, 4);
    tileVert << R(64, 0, 6, 4, 24, 0, 6, 4) << R(64, 4, 6, 32, 24, 4, 6, 12) << R(64, 36, 6, 4, 24, 16, 6, 4);
    QTest::newRow("TileVert-copies-at-5-24-43-62")
        << int(FitMethod::TileVert) << Picture << cut << QSize(70, 40) << tileVert;

    QTest::newRow("TileBoth-70x50") << int(FitMethod::TileBoth) << Picture << cut << QSize(70, 50) << tileBothExample();
}

void TestRegions::workedExamples()
{
    QFETCH(int, method);
    QFETCH(QSize, picture);
    QFETCH(QMargins, margins);
    QFETCH(QSize, target);
    QFETCH(QList<Region>, expected);
    QCOMPARE(regions(FitMethod(method), picture, margins, target), expected);
}

void TestRegions::stepBelowOnePixelDrawsFirstCopyOnly_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QList<Region>>("expected");

    // 30 x 8 with top 4 and bottom band 4 leaves a middle band 0 rows high.
    QTest::newRow("TileHorz-step-0") << int(FitMethod::TileHorz) << QSize(30, 8)
                                     << stretchedBand(0, 4, 0, 4, 89) + stretchedBand(4, 0, 4, 0, 89) +
                                            stretchedBand(36, 4, 4, 4, 89);

    // 8 x 20 with left 5 and right band 6 leaves a centre column -3 wide.
    QTest::newRow("TileVert-step-negative")
        << int(FitMethod::TileVert) << QSize(8, 20)
        << QList<Region>{R(0, 0, 5, 4, 0, 0, 5, 4),     R(5, 0, -3, 4, 5, 0, -3, 4),  R(0, 4, 5, 32, 0, 4, 5, 12),
                         R(5, 4, -3, 32, 5, 4, -3, 12), R(0, 36, 5, 4, 0, 16, 5, 4),  R(5, 36, -3, 4, 5, 16, -3, 4),
                         R(94, 0, 6, 4, 2, 0, 6, 4),    R(94, 4, 6, 32, 2, 4, 6, 12), R(94, 36, 6, 4, 2, 16, 6, 4)};

    QTest::newRow("TileBoth-both-steps-0")
        << int(FitMethod::TileBoth) << QSize(11, 8)
        << QList<Region>{R(0, 0, 5, 4, 0, 0, 5, 4),  R(0, 4, 5, 0, 0, 4, 5, 0),  R(5, 0, 0, 4, 5, 0, 0, 4),
                         R(5, 4, 0, 0, 5, 4, 0, 0),  R(0, 36, 5, 4, 0, 4, 5, 4), R(5, 36, 0, 4, 5, 4, 0, 4),
                         R(94, 0, 6, 4, 5, 0, 6, 4), R(94, 4, 6, 0, 5, 4, 6, 0), R(94, 36, 6, 4, 5, 4, 6, 4)};
}

void TestRegions::stepBelowOnePixelDrawsFirstCopyOnly()
{
    QFETCH(int, method);
    QFETCH(QSize, picture);
    QFETCH(QList<Region>, expected);
    QCOMPARE(regions(FitMethod(method), picture, cut, QSize(100, 40)), expected);
}

void TestRegions::copiesStopBeforeTheEdge_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("count");
    QTest::addColumn<Region>("lastCopy");

    // Each target ends exactly where one more copy would start.
    QTest::newRow("TileHorz-copies-at-4-to-40")
        << int(FitMethod::TileHorz) << QSize(100, 52) << 18 << R(94, 40, 6, 12, 24, 4, 6, 12);
    QTest::newRow("TileVert-copies-at-5-to-43")
        << int(FitMethod::TileVert) << QSize(62, 40) << 15 << R(43, 36, 19, 4, 5, 16, 19, 4);
    QTest::newRow("TileBoth-3-columns-4-rows")
        << int(FitMethod::TileBoth) << QSize(62, 48) << 30 << R(43, 40, 19, 12, 5, 4, 19, 12);
}

void TestRegions::copiesStopBeforeTheEdge()
{
    QFETCH(int, method);
    QFETCH(QSize, target);
    QFETCH(int, count);
    QFETCH(Region, lastCopy);
    const QList<Region> regions = ql::regions(FitMethod(method), Picture, cut, target);
    QCOMPARE(regions.size(), count);
    QVERIFY2(regions.contains(lastCopy), qPrintable(describe(lastCopy)));
    for (const Region &r : regions) {
        QVERIFY(r.destination.x() < target.width());
        QVERIFY(r.destination.y() < target.height());
    }
}

void TestRegions::extremeMarginsKeepTheirNumbers()
{
    // Nothing is clamped: the largest margins give negative centre sizes and
    // bands far outside the target, and no repetition.
    const QMargins huge(65535, 65535, 65535, 65535);
    const QList<Region> regions = ql::regions(FitMethod::TileBoth, Picture, huge, QSize(4096, 4096));
    QCOMPARE(regions.size(), 9);
    QCOMPARE(regions.first(), R(0, 0, 65535, 65535, 0, 0, 65535, 65535));
    QCOMPARE(regions.last(), R(4096 - 65536, 4096 - 65536, 65536, 65536, 30 - 65536, 20 - 65536, 65536, 65536));
    QCOMPARE(regions[3].source.width(), 30 - 65535 - 65536);
}

QTEST_GUILESS_MAIN(TestRegions)
#include "test_regions.moc"
