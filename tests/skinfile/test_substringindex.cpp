// The name index gives exactly what a plain substring search gives.

#include "skinfile/substringindex.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

// Each case builds an index from a list of names, then compares the ids its scan reports with
// those from a brute-force QString::contains loop.
class TestSubstringIndex : public QObject {
    Q_OBJECT
private slots:
    void sameAsContains_data();
    void sameAsContains();
    void randomNamesAndLines();
};

namespace {

// Sorts the ids because only the set of hits matters, not the order scan reports them in.
// Duplicates are kept, so an id reported twice fails the comparison.
QList<int> found(const ql::SubstringIndex &index, const QString &line)
{
    std::vector<int> ids;
    index.scan(line, ids);
    QList<int> out(ids.begin(), ids.end());
    std::sort(out.begin(), out.end());
    return out;
}

QList<int> expected(const ql::SubstringIndex &index, const QStringList &names, const QString &line)
{
    QList<int> out;
    // Empty names are skipped because contains() is true for an empty string on any line. Repeated
    // names resolve to the same id, which is listed once.
    for (const QString &name : names)
        if (!name.isEmpty() && line.contains(name) && !out.contains(index.idOf(name)))
            out << index.idOf(name);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

void TestSubstringIndex::sameAsContains_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("line");
    QTest::newRow("name-inside-a-longer-one") << QStringList{"$StatusBar", "$StatusBarPanel", "Bar"}
                                              << "$StatusBarPanelOld=sGlyph,Image,bar.png";
    QTest::newRow("case-counts") << QStringList{"$statusbar"} << "$StatusBar=sGlyph";
    // In "aaab", "aa" occurs at 0 and 1, "aaa" at 0 and "ab" at 2, so three ids are expected, each
    // once.
    QTest::newRow("overlapping") << QStringList{"aa", "aaa", "ab"} << "aaab";
    // "abcx" matches three characters and fails at "d", yet "bcd" starting at 1 must still be
    // found.
    QTest::newRow("after-a-false-start") << QStringList{"abcx", "bcd"} << "abcd";
    QTest::newRow("duplicates-and-empty") << QStringList{"ab", "ab", ""} << "xxabxx";
    QTest::newRow("nothing") << QStringList{"zz"} << "abc";
    QTest::newRow("cyrillic") << QStringList{"$Фон", "он"} << "$Фон=sGlyph";
}

void TestSubstringIndex::sameAsContains()
{
    QFETCH(QStringList, names);
    QFETCH(QString, line);
    const ql::SubstringIndex index(names);
    QCOMPARE(found(index, line), expected(index, names, line));
    // A second scan forgets the first one's marks.
    QCOMPARE(found(index, line), expected(index, names, line));
}

void TestSubstringIndex::randomNamesAndLines()
{
    // The fixed seed repeats the same names and lines on every run, so a failure can be
    // reproduced.
    QRandomGenerator random(20261215);
    const auto text = [&random](int length) {
        QString s;
        for (int k = 0; k < length; ++k)
            s += QChar(u'a' + random.bounded(3));
        return s;
    };
    for (int round = 0; round < 50; ++round) {
        QStringList names;
        for (int k = 0; k < 20; ++k)
            names << text(1 + random.bounded(5));
        const ql::SubstringIndex index(names);
        for (int k = 0; k < 20; ++k) {
            const QString line = text(random.bounded(30));
            QCOMPARE(found(index, line), expected(index, names, line));
        }
    }
}

QTEST_APPLESS_MAIN(TestSubstringIndex)
#include "test_substringindex.moc"
