/*
 * Feeds ql::tryParseInt a table of texts and compares its success flag and, where a number is
 * expected, the parsed int. The accepted rows fix the grammar: leading blanks, one optional sign,
 * then decimal digits, or hexadecimal ones after $, x or 0x. The refused rows mark its limits,
 * such as a trailing blank.
 */
#include "platform/numbers.h"

#include <QtTest>

#include <climits>

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with tryParseInt() by the _data suffix and runs the test once for
    // each row.
    void tryParseInt_data();
    void tryParseInt();
};

void TestNumbers::tryParseInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("decimal") << "123" << true << 123;
    QTest::newRow("leading-zeros") << "007" << true << 7;
    QTest::newRow("leading-blanks") << "  12" << true << 12;
    QTest::newRow("leading-tab") << "\t12" << true << 12;
    QTest::newRow("plus") << "+12" << true << 12;
    QTest::newRow("minus") << "-12" << true << -12;
    QTest::newRow("largest") << "2147483647" << true << INT_MAX;
    QTest::newRow("smallest") << "-2147483648" << true << INT_MIN;
    QTest::newRow("hex-dollar") << "$FF" << true << 255;
    QTest::newRow("hex-x") << "x1a" << true << 26;
    QTest::newRow("hex-0x") << "0x10" << true << 16;
    QTest::newRow("hex-0X") << "0X7FFFFFFF" << true << INT_MAX;
    QTest::newRow("hex-negative") << "-$10" << true << -16;
    // Hexadecimal may fill 32 bits and is taken as two's complement: 4294967295 - 4294967296 = -1.
    // Decimal text of that size is refused.
    QTest::newRow("hex-all-bits-wrap") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex-top-bit-wraps") << "0x80000000" << true << INT_MIN;

    QTest::newRow("overflow") << "2147483648" << false << 0;
    QTest::newRow("underflow") << "-2147483649" << false << 0;
    QTest::newRow("far-overflow") << "99999999999999999999999" << false << 0;
    QTest::newRow("hex-overflow") << "$100000000" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank") << "  " << false << 0;
    QTest::newRow("sign-only") << "-" << false << 0;
    QTest::newRow("dollar-only") << "$" << false << 0;
    QTest::newRow("0x-only") << "0x" << false << 0;
    QTest::newRow("double-sign") << "--1" << false << 0;
    QTest::newRow("sign-after-prefix") << "$-1" << false << 0;
    QTest::newRow("trailing-blank") << "12 " << false << 0;
    QTest::newRow("inner-blank") << "1 2" << false << 0;
    QTest::newRow("fraction") << "1.0" << false << 0;
    QTest::newRow("exponent") << "1e3" << false << 0;
    QTest::newRow("hex-digit-without-prefix") << "1A" << false << 0;
    QTest::newRow("bad-hex-digit") << "$1G" << false << 0;
    QTest::newRow("word") << "MSPAINT" << false << 0;
    // These characters are digits to Unicode, so a check by QChar::isDigit() would let them
    // through; just ASCII digits count.
    QTest::newRow("full-width-digits") << QStringLiteral("１２") << false << 0;
    QTest::newRow("arabic-indic-digits") << QStringLiteral("١٢") << false << 0;
}

void TestNumbers::tryParseInt()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);

    int parsed = 0;
    QCOMPARE(ql::tryParseInt(text, parsed), ok);
    // The 0 in refused rows is a filler: what parsed holds after a failure is left open.
    if (ok)
        QCOMPARE(parsed, value);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
