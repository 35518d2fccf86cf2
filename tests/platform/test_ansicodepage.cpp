#include "platform/ansicodepage.h"

#include <QtTest>

class TestAnsiCodePage : public QObject {
    Q_OBJECT

private slots:
    void bothWays_data();
    void bothWays();
    void missingCharacters_data();
    void missingCharacters();
    void everyByteSurvivesDecodeAndEncode();
};

namespace {

QByteArray byteRange(int first, int last)
{
    QByteArray bytes;
    for (int b = first; b <= last; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

} // namespace

void TestAnsiCodePage::bothWays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Glyph=none.png, 0 ;[]") << QStringLiteral("Glyph=none.png, 0 ;[]");
    QTest::newRow("upper-case-letters") << byteRange(0xC0, 0xDF) << QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    QTest::newRow("lower-case-letters") << byteRange(0xE0, 0xFF) << QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя");
    QTest::newRow("yo") << QByteArray("\xA8\xB8") << QStringLiteral("Ёё");
    QTest::newRow("ukrainian") << QByteArray("\xA5\xB4\xB2\xB3\xAA\xBA\xAF\xBF") << QStringLiteral("ҐґІіЄєЇї");
    QTest::newRow("euro-numero-quotes") << QByteArray("\x88\xB9\xAB\xBB\x96\x97") << QStringLiteral("€№«»–—");
    QTest::newRow("no-break-space") << QByteArray("\xA0") << QStringLiteral("\u00A0");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestAnsiCodePage::bothWays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(ql::ansiDecode(bytes), text);
    QCOMPARE(ql::ansiEncode(text), bytes);
}

void TestAnsiCodePage::missingCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("first"); // the first character the code page lacks

    QTest::newRow("cjk") << QStringLiteral("a中文b") << QByteArray("a??b") << QStringLiteral("中");
    QTest::newRow("latin-accent") << QStringLiteral("é") << QByteArray("?") << QStringLiteral("é");
    QTest::newRow("greek-after-cyrillic") << QStringLiteral("ЖΩ") << QByteArray("\xC6?") << QStringLiteral("Ω");
    QTest::newRow("emoji-is-one-character") << QStringLiteral("😀!") << QByteArray("?!") << QStringLiteral("😀");
    QTest::newRow("lone-surrogate") << QString(QChar(0xD83D)) + u'x' << QByteArray("?x") << QString(QChar(0xD83D));
    QTest::newRow("question-mark-is-no-loss") << QStringLiteral("a?№") << QByteArray("a?\xB9") << QString();
}

void TestAnsiCodePage::missingCharacters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, first);
    QCOMPARE(ql::ansiEncode(text), bytes);
    QCOMPARE(ql::firstCharacterAnsiLacks(text), first);
}

// Skin files may hold bytes the code page leaves undefined; loading and
// saving must not change them.
void TestAnsiCodePage::everyByteSurvivesDecodeAndEncode()
{
    const QByteArray all = byteRange(0, 255);
    const QString text = ql::ansiDecode(all);
    QCOMPARE(text.size(), all.size());
    QCOMPARE(ql::ansiEncode(text), all);
}

QTEST_GUILESS_MAIN(TestAnsiCodePage)
#include "test_ansicodepage.moc"
