#include "graphic_dialog/guides.h"

#include <QTest>

using namespace ql;

Q_DECLARE_METATYPE(ql::GuideSide)

class TestGuides : public QObject {
    Q_OBJECT
private slots:
    void marginAndGuideConvertBothWays_data();
    void marginAndGuideConvertBothWays();
    void dragSteps_data();
    void dragSteps();
    void adjacency();
};

void TestGuides::marginAndGuideConvertBothWays_data()
{
    QTest::addColumn<GuideSide>("side");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("position");
    QTest::newRow("left") << GuideSide::Left << 7 << 100 << 7;
    QTest::newRow("top") << GuideSide::Top << 9 << 60 << 9;
    QTest::newRow("right-zero") << GuideSide::Right << 0 << 100 << 98;
    QTest::newRow("right") << GuideSide::Right << 10 << 100 << 88;
    QTest::newRow("bottom") << GuideSide::Bottom << 5 << 60 << 53;
    QTest::newRow("right-past-picture") << GuideSide::Right << 120 << 100 << -22;
}

void TestGuides::marginAndGuideConvertBothWays()
{
    QFETCH(GuideSide, side);
    QFETCH(int, margin);
    QFETCH(int, extent);
    QFETCH(int, position);
    QCOMPARE(GuideFromMargin(side, margin, extent), position);
    QCOMPARE(MarginFromGuide(side, position, extent), margin);
}

void TestGuides::dragSteps_data()
{
    QTest::addColumn<GuideSide>("side");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("partner");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("left-free") << GuideSide::Left << 10 << 80 << 5 << 15;
    QTest::newRow("left-to-zero") << GuideSide::Left << 10 << 80 << -10 << 0;
    QTest::newRow("left-below-zero-refused") << GuideSide::Left << 10 << 80 << -11 << 10;
    QTest::newRow("left-adjacent-towards") << GuideSide::Left << 40 << 41 << 3 << 40;
    QTest::newRow("left-adjacent-away") << GuideSide::Left << 40 << 41 << -3 << 37;
    QTest::newRow("left-crossed-snaps-back") << GuideSide::Left << 50 << 41 << 1 << 40;
    QTest::newRow("right-free") << GuideSide::Right << 98 << 10 << -20 << 78;
    QTest::newRow("right-to-extent") << GuideSide::Right << 98 << 10 << 2 << 100;
    QTest::newRow("right-past-extent-refused") << GuideSide::Right << 98 << 10 << 3 << 98;
    QTest::newRow("right-onto-left") << GuideSide::Right << 30 << 10 << -20 << 10;
    QTest::newRow("right-crossed-snaps") << GuideSide::Right << 10 << 10 << -1 << 11;
    QTest::newRow("right-adjacent-away") << GuideSide::Right << 11 << 10 << 4 << 15;
    QTest::newRow("bottom-adjacent-towards") << GuideSide::Bottom << 21 << 20 << -5 << 21;
    QTest::newRow("top-crossed-towards") << GuideSide::Top << 30 << 25 << 2 << 24;
}

void TestGuides::dragSteps()
{
    QFETCH(GuideSide, side);
    QFETCH(int, position);
    QFETCH(int, partner);
    QFETCH(int, delta);
    QFETCH(int, expected);
    QCOMPARE(DragGuide(side, position, partner, delta, 100), expected);
}

void TestGuides::adjacency()
{
    QVERIFY(GuidesAdjacent(4, 5));
    QVERIFY(!GuidesAdjacent(4, 6));
    QVERIFY(!GuidesAdjacent(5, 5));
    QVERIFY(GuidesAdjacentOrCrossed(5, 5));
    QVERIFY(GuidesAdjacentOrCrossed(9, 3));
    QVERIFY(!GuidesAdjacentOrCrossed(4, 6));
}

QTEST_GUILESS_MAIN(TestGuides)
#include "test_guides.moc"
