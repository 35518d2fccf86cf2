/*
 * Compares the lists that regions() returns for a fit method, picture size, margins and target
 * size with lists written out by hand, and checks how fitMethodFromName() reads method words. The
 * expected lists are put together from R(), stretchedBand() and tileBothExample(), built around
 * one 30 x 20 picture and one set of margins. Lists are compared in order, because a later region
 * is painted over an earlier one where they overlap. Methods travel through the data tables as
 * int, with -1 for a word that names none.
 */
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

// QtTest finds this overload by argument-dependent lookup, which is why it sits in ql, the
// namespace of Region. The returned buffer belongs to the caller, who releases it with delete[].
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
// bands are exactly the margins: 5 | 20 | 5 pixels wide and 4 | 13 | 3 high.
const QSize Picture(30, 20);
const QMargins cut(5, 4, 5, 3);

// One row of three pieces: y and h are target rows, sy and sh source rows, cw the centre's width
// in the target. The source columns assume a 30-wide picture with side bands of 5. With cw = 90
// the right piece starts at 95 and ends at a target width of 100.
QList<Region> stretchedBand(int y, int h, int sy, int sh, int cw)
{
    return {R(0, y, 5, h, 0, sy, 5, sh), R(5, y, cw, h, 5, sy, 20, sh), R(5 + cw, y, 5, h, 25, sy, 5, sh)};
}

QList<Region> tileBothExample()
{
    // 70 x 50: tiles at x = 5, 25, 45, 65 and y = 4, 17, 30, 43; the last
    // column and row reach past the target.
    QList<Region> list;
    // The first column also yields the left band: the corner and the first left piece come before
    // the top and centre pieces at x = 5. In total 4 corners, 4 pieces for each of the four edges
    // and 16 centre tiles make 36 regions.
    for (int x : {5, 25, 45, 65}) {
        for (int y : {4, 17, 30, 43}) {
            if (x == 5) {
                if (y == 4)
                    list << R(0, 0, 5, 4, 0, 0, 5, 4);
                list << R(0, y, 5, 13, 0, 4, 5, 13);
            }
            if (y == 4)
                list << R(x, 0, 20, 4, 5, 0, 20, 4);
            list << R(x, y, 20, 13, 5, 4, 20, 13);
        }
    }
    // The bottom band starts at 50 - 3 = 47, inside the tiles that begin at 43 and are 13 high, so
    // it has to follow them to cover their lower rows.
    list << R(0, 47, 5, 3, 0, 17, 5, 3);
    for (int x : {5, 25, 45, 65})
        list << R(x, 47, 20, 3, 5, 17, 20, 3);
    // The right band starts at 70 - 5 = 65, where the last tile column also starts, and comes last
    // so that it hides that column.
    list << R(65, 0, 5, 4, 25, 0, 5, 4);
    for (int y : {4, 17, 30, 43})
        list << R(65, y, 5, 13, 25, 4, 5, 13);
    list << R(65, 47, 5, 3, 25, 17, 5, 3);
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
    // The host reads them without case.
    QTest::newRow("stretchboth") << "stretchboth" << int(FitMethod::StretchBoth);
    QTest::newRow("tilehorz") << "tilehorz" << int(FitMethod::TileHorz);
    QTest::newRow("TILEVERT") << "TILEVERT" << int(FitMethod::TileVert);
    QTest::newRow("tileboth") << "tileboth" << int(FitMethod::TileBoth);
    QTest::newRow("misspelt") << "StrechBoth" << -1;
    // Words are matched whole: a trailing blank is not trimmed away.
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

    // Margins 0: no bands, the whole picture is the centre.
    QTest::newRow("StretchBoth-margins-0")
        << int(FitMethod::StretchBoth) << Picture << QMargins() << QSize(100, 40)
        << QList<Region>{R(0, 0, 0, 0, 0, 0, 0, 0),   R(0, 0, 100, 0, 0, 0, 30, 0),   R(100, 0, 0, 0, 30, 0, 0, 0),
                         R(0, 0, 0, 40, 0, 0, 0, 20), R(0, 0, 100, 40, 0, 0, 30, 20), R(100, 0, 0, 40, 30, 0, 0, 20),
                         R(0, 40, 0, 0, 0, 20, 0, 0), R(0, 40, 100, 0, 0, 20, 30, 0), R(100, 40, 0, 0, 30, 20, 0, 0)};

    // The target leaves 100 - 5 - 5 = 90 columns and 40 - 4 - 3 = 33 rows for the centre; the
    // bottom band goes to 40 - 3 = 37.
    QTest::newRow("StretchBoth-5-4-5-3") << int(FitMethod::StretchBoth) << Picture << cut << QSize(100, 40)
                                         << stretchedBand(0, 4, 0, 4, 90) + stretchedBand(4, 33, 4, 13, 90) +
                                                stretchedBand(37, 3, 17, 3, 90);

    // Copies start at 4 and advance by the middle band's 13 rows while the start is below 50; the
    // one at 43 runs under the bottom band at 47.
    QTest::newRow("TileHorz-copies-at-4-17-30-43")
        << int(FitMethod::TileHorz) << Picture << cut << QSize(100, 50)
        << stretchedBand(0, 4, 0, 4, 90) + stretchedBand(4, 13, 4, 13, 90) + stretchedBand(17, 13, 4, 13, 90) +
               stretchedBand(30, 13, 4, 13, 90) + stretchedBand(43, 13, 4, 13, 90) + stretchedBand(47, 3, 17, 3, 90);

    // Left and first centre pieces row by row, then the copies, then the right band.
    QList<Region> tileVert = {R(0, 0, 5, 4, 0, 0, 5, 4),   R(5, 0, 20, 4, 5, 0, 20, 4),
                              R(0, 4, 5, 33, 0, 4, 5, 13), R(5, 4, 20, 33, 5, 4, 20, 13),
                              R(0, 37, 5, 3, 0, 17, 5, 3), R(5, 37, 20, 3, 5, 17, 20, 3)};
    // The copy at 65 is listed although the right band covers its visible part, because copies run
    // up to the target's edge and not just to the band.
    for (int x : {25, 45, 65})
        tileVert << R(x, 0, 20, 4, 5, 0, 20, 4) << R(x, 4, 20, 33, 5, 4, 20, 13) << R(x, 37, 20, 3, 5, 17, 20, 3);
    tileVert << R(65, 0, 5, 4, 25, 0, 5, 4) << R(65, 4, 5, 33, 25, 4, 5, 13) << R(65, 37, 5, 3, 25, 17, 5, 3);
    QTest::newRow("TileVert-copies-at-5-25-45-65")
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

// A step of zero or less would not move a copy towards the edge, so repetition has to end after
// the first one. That copy stays in the list with its zero or negative size, and the bands around
// it keep their places.
void TestRegions::stepBelowOnePixelDrawsFirstCopyOnly_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QList<Region>>("expected");

    // 30 x 7 with top 4 and bottom 3 leaves a middle band 0 rows high.
    QTest::newRow("TileHorz-step-0") << int(FitMethod::TileHorz) << QSize(30, 7)
                                     << stretchedBand(0, 4, 0, 4, 90) + stretchedBand(4, 0, 4, 0, 90) +
                                            stretchedBand(37, 3, 4, 3, 90);

    // 8 x 20 with left 5 and right 5 leaves a centre column -2 wide.
    QTest::newRow("TileVert-step-negative")
        << int(FitMethod::TileVert) << QSize(8, 20)
        << QList<Region>{R(0, 0, 5, 4, 0, 0, 5, 4),     R(5, 0, -2, 4, 5, 0, -2, 4),  R(0, 4, 5, 33, 0, 4, 5, 13),
                         R(5, 4, -2, 33, 5, 4, -2, 13), R(0, 37, 5, 3, 0, 17, 5, 3),  R(5, 37, -2, 3, 5, 17, -2, 3),
                         R(95, 0, 5, 4, 3, 0, 5, 4),    R(95, 4, 5, 33, 3, 4, 5, 13), R(95, 37, 5, 3, 3, 17, 5, 3)};

    // 10 - 5 - 5 and 7 - 4 - 3 are both 0, which leaves the nine regions of a single copy.
    QTest::newRow("TileBoth-both-steps-0")
        << int(FitMethod::TileBoth) << QSize(10, 7)
        << QList<Region>{R(0, 0, 5, 4, 0, 0, 5, 4),  R(0, 4, 5, 0, 0, 4, 5, 0),  R(5, 0, 0, 4, 5, 0, 0, 4),
                         R(5, 4, 0, 0, 5, 4, 0, 0),  R(0, 37, 5, 3, 0, 4, 5, 3), R(5, 37, 0, 3, 5, 4, 0, 3),
                         R(95, 0, 5, 4, 5, 0, 5, 4), R(95, 4, 5, 0, 5, 4, 5, 0), R(95, 37, 5, 3, 5, 4, 5, 3)};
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
    QTest::newRow("TileHorz-copies-at-4-to-43")
        << int(FitMethod::TileHorz) << QSize(100, 56) << 18 << R(95, 43, 5, 13, 25, 4, 5, 13);
    QTest::newRow("TileVert-copies-at-5-to-45")
        << int(FitMethod::TileVert) << QSize(65, 40) << 15 << R(45, 37, 20, 3, 5, 17, 20, 3);
    // Three centre columns by four rows give 12 tiles; with 3 pieces at the top and bottom, 4 at
    // the left and right, and 4 corners, that is 12 + 6 + 8 + 4 = 30.
    QTest::newRow("TileBoth-3-columns-4-rows")
        << int(FitMethod::TileBoth) << QSize(65, 52) << 30 << R(45, 43, 20, 13, 5, 4, 20, 13);
}

void TestRegions::copiesStopBeforeTheEdge()
{
    QFETCH(int, method);
    QFETCH(QSize, target);
    QFETCH(int, count);
    QFETCH(Region, lastCopy);
    // Qualified, since the variable being declared already hides the function in its own
    // initialiser.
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
    // The first centre copy is kept although it starts at 65535, beyond the 4096 edge.
    QCOMPARE(regions.size(), 9);
    QCOMPARE(regions.first(), R(0, 0, 65535, 65535, 0, 0, 65535, 65535));
    QCOMPARE(regions.last(), R(4096 - 65535, 4096 - 65535, 65535, 65535, 30 - 65535, 20 - 65535, 65535, 65535));
    // Index 3 is the centre, after the corner, left and top pieces. Its width is -131040.
    QCOMPARE(regions[3].source.width(), 30 - 65535 - 65535);
}

QTEST_GUILESS_MAIN(TestRegions)
#include "test_regions.moc"
