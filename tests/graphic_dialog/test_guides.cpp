/*
 * Pins down the integer arithmetic behind the picture guides: turning a margin into a guide
 * position and back, moving a guide by a drag, telling when two guides touch or cross, and turning
 * pointer travel on the zoomed picture into picture pixels. The functions under test take plain
 * numbers, so no widget is built and the rows state the rules by example.
 */
#include "graphic_dialog/guides.h"
#include "graphic_dialog/picturezoom.h"

#include <QTest>

using namespace ql;

// Lets QTest store the enum in a data column and fetch it back.
Q_DECLARE_METATYPE(ql::PictureGuideSide)

class TestGuides : public QObject {
    Q_OBJECT
private slots:
    void marginAndGuideConvertBothWays_data();
    void marginAndGuideConvertBothWays();
    void dragSteps_data();
    void dragSteps();
    void adjacency();
    void pointerToPicturePixels_data();
    void pointerToPicturePixels();
};

void TestGuides::marginAndGuideConvertBothWays_data()
{
    QTest::addColumn<PictureGuideSide>("side");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("position");
    QTest::newRow("left") << PictureGuideSide::Left << 7 << 100 << 7;
    QTest::newRow("top") << PictureGuideSide::Top << 9 << 60 << 9;
    // Right and bottom guides sit at extent - 2 - margin: 100 - 2 - 0 = 98 here, and 60 - 2 - 5 =
    // 53 in the bottom row. Left and top positions equal the margin.
    QTest::newRow("right-zero") << PictureGuideSide::Right << 0 << 100 << 98;
    QTest::newRow("right") << PictureGuideSide::Right << 10 << 100 << 88;
    QTest::newRow("bottom") << PictureGuideSide::Bottom << 5 << 60 << 53;
    // A margin wider than the picture is not clamped: 100 - 2 - 120 = -22, and -22 converts back
    // to 120.
    QTest::newRow("right-past-picture") << PictureGuideSide::Right << 120 << 100 << -22;
}

void TestGuides::marginAndGuideConvertBothWays()
{
    QFETCH(PictureGuideSide, side);
    QFETCH(int, margin);
    QFETCH(int, extent);
    QFETCH(int, position);
    QCOMPARE(guideFromMargin(side, margin, extent), position);
    QCOMPARE(marginFromGuide(side, position, extent), margin);
}

void TestGuides::dragSteps_data()
{
    QTest::addColumn<PictureGuideSide>("side");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("partner");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("left-free") << PictureGuideSide::Left << 10 << 80 << 5 << 15;
    QTest::newRow("left-to-zero") << PictureGuideSide::Left << 10 << 80 << -10 << 0;
    // 10 - 11 would be -1, so the whole step is refused and the guide stays at 10 instead of
    // stopping at 0.
    QTest::newRow("left-below-zero-refused") << PictureGuideSide::Left << 10 << 80 << -11 << 10;
    QTest::newRow("left-adjacent-towards") << PictureGuideSide::Left << 40 << 41 << 3 << 40;
    QTest::newRow("left-adjacent-away") << PictureGuideSide::Left << 40 << 41 << -3 << 37;
    // A guide already past its partner and dragged further towards it lands one pixel before it,
    // 41 - 1 = 40, whatever the delta.
    QTest::newRow("left-crossed-snaps-back") << PictureGuideSide::Left << 50 << 41 << 1 << 40;
    QTest::newRow("right-free") << PictureGuideSide::Right << 98 << 10 << -20 << 78;
    QTest::newRow("right-to-extent") << PictureGuideSide::Right << 98 << 10 << 2 << 100;
    // The limit is the extent itself: 98 + 2 = 100 is taken, 98 + 3 = 101 is refused.
    QTest::newRow("right-past-extent-refused") << PictureGuideSide::Right << 98 << 10 << 3 << 98;
    // The guides were apart when the step began, so landing exactly on the partner is accepted;
    // the next step towards it snaps to 11, as the row below shows.
    QTest::newRow("right-onto-left") << PictureGuideSide::Right << 30 << 10 << -20 << 10;
    QTest::newRow("right-crossed-snaps") << PictureGuideSide::Right << 10 << 10 << -1 << 11;
    QTest::newRow("right-adjacent-away") << PictureGuideSide::Right << 11 << 10 << 4 << 15;
    QTest::newRow("bottom-adjacent-towards") << PictureGuideSide::Bottom << 21 << 20 << -5 << 21;
    QTest::newRow("top-crossed-towards") << PictureGuideSide::Top << 30 << 25 << 2 << 24;
}

void TestGuides::dragSteps()
{
    QFETCH(PictureGuideSide, side);
    QFETCH(int, position);
    QFETCH(int, partner);
    QFETCH(int, delta);
    QFETCH(int, expected);
    QCOMPARE(dragGuide(side, position, partner, delta, 100), expected);
}

void TestGuides::adjacency()
{
    QVERIFY(guidesAdjacent(4, 5));
    QVERIFY(!guidesAdjacent(4, 6));
    QVERIFY(!guidesAdjacent(5, 5));
    // The wider test also takes equal and swapped positions; a gap of one free pixel, as in 4 and
    // 6, fails both.
    QVERIFY(guidesAdjacentOrCrossed(5, 5));
    QVERIFY(guidesAdjacentOrCrossed(9, 3));
    QVERIFY(!guidesAdjacentOrCrossed(4, 6));
}

void TestGuides::pointerToPicturePixels_data()
{
    QTest::addColumn<int>("screenDelta");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("pixels");
    QTest::newRow("1x") << -37 << 1 << -37;
    QTest::newRow("8x-whole") << 720 << 8 << 90;
    QTest::newRow("8x-under-half") << 3 << 8 << 0;
    QTest::newRow("8x-half") << 4 << 8 << 1;
    // Halves round upwards, not away from zero: 4 / 8 gives 1 but -4 / 8 gives 0, and only -5 / 8
    // reaches -1.
    QTest::newRow("8x-back-under-half") << -4 << 8 << 0;
    QTest::newRow("8x-back-over-half") << -5 << 8 << -1;
    QTest::newRow("8x-back-many") << -723 << 8 << -90;
    QTest::newRow("3x-odd") << 5 << 3 << 2;
}

void TestGuides::pointerToPicturePixels()
{
    QFETCH(int, screenDelta);
    QFETCH(int, zoom);
    QFETCH(int, pixels);
    QCOMPARE(pictureDelta(screenDelta, zoom), pixels);
}

QTEST_GUILESS_MAIN(TestGuides)
#include "test_guides.moc"
