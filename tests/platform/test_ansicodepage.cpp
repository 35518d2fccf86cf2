/*
 * Checks the conversion between Qt strings and windows-1251 bytes, and the reports of what that
 * conversion loses. Fixed rows pin known letters and signs in both directions, and a pass over all
 * 256 byte values expects decoding and then encoding to give the same bytes back. The code page
 * table is compared with the platform's own converter, MultiByteToWideChar on Windows and iconv
 * elsewhere. The last test ties the lossy-line report to the file code: it writes the lines, reads
 * them back and expects the line numbers that changed to be those reported.
 */
#include "platform/ansicodepage.h"
#include "platform/textfile.h"

#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <iconv.h>
#endif

// Qt Test runs the private slots in order; a slot with a _data partner runs once for each row that
// partner adds.
class TestAnsiCodePage : public QObject {
    Q_OBJECT

private slots:
    void bothWays_data();
    void bothWays();
    void missingCharacters_data();
    void missingCharacters();
    void everyByteSurvivesDecodeAndEncode();
    void ownTableAgreesWithTheSystem();
    void linesWithLackingCharacters_data();
    void linesWithLackingCharacters();
};

namespace {

// The system's own windows-1251 for one byte; the byte's own value when it
// has none for it.
char16_t systemWindows1251(unsigned char byte)
{
    const char in = static_cast<char>(byte);
#ifdef Q_OS_WIN
    // MB_ERR_INVALID_CHARS makes an undefined byte fail instead of being replaced, so it falls
    // through to the byte's own value below.
    wchar_t out[2] = {};
    if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, out, 2) == 1)
        return static_cast<char16_t>(out[0]);
#else
    // The byte order is named so that iconv writes no byte order mark, which would otherwise take
    // up room in the four-byte buffer.
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1251");
    unsigned char out[4] = {};
    char *inPtr = const_cast<char *>(&in);
    char *outPtr = reinterpret_cast<char *>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    // One UTF-16 unit takes two of the four bytes, so exactly two left over means the byte gave
    // one character.
    const bool ok = cd != reinterpret_cast<iconv_t>(-1) &&
                    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && outLeft == 2;
    // The failure value of iconv_open is no descriptor and must not be closed.
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd);
    // The low byte comes first: 0xC0 gives 0x10 and 0x04, which join to 0x0410, the letter А.
    if (ok)
        return static_cast<char16_t>(out[0] | (out[1] << 8));
#endif
    return byte;
}

// Both ends are included. The counter is an int because an unsigned char would wrap at 255 and the
// loop for 0 to 255 would not end.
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
    // The 32 bytes stand for 32 letters in alphabetical order without Ё, which sits apart at 0xA8
    // and has its own row.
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
    // The two directions are compared separately with fixed values, so matching mistakes in both
    // cannot cancel out.
    QCOMPARE(ql::ansiDecode(bytes), text);
    QCOMPARE(ql::ansiEncode(text), bytes);
}

void TestAnsiCodePage::missingCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("first"); // the first character the code page lacks

    // Each lacking character becomes one question mark, but only the first of them is reported.
    QTest::newRow("cjk") << QStringLiteral("a中文b") << QByteArray("a??b") << QStringLiteral("中");
    QTest::newRow("latin-accent") << QStringLiteral("é") << QByteArray("?") << QStringLiteral("é");
    QTest::newRow("greek-after-cyrillic") << QStringLiteral("ЖΩ") << QByteArray("\xC6?") << QStringLiteral("Ω");
    // The emoji takes two UTF-16 units, yet it must give one question mark and be reported as a
    // whole pair.
    QTest::newRow("emoji-is-one-character") << QStringLiteral("😀!") << QByteArray("?!") << QStringLiteral("😀");
    // Half a pair counts as one lacking character, and the x after it must not be swallowed as its
    // other half.
    QTest::newRow("lone-surrogate") << QString(QChar(0xD83D)) + u'x' << QByteArray("?x") << QString(QChar(0xD83D));
    // A question mark already in the text is in the code page, so the report stays empty although
    // the output holds one.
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
    // One character per byte, including the undefined ones; a dropped or doubled byte shows up
    // here.
    QCOMPARE(text.size(), all.size());
    QCOMPARE(ql::ansiEncode(text), all);
}

// The table the program carries for systems without a converter is the
// system's own windows-1251, byte for byte.
void TestAnsiCodePage::ownTableAgreesWithTheSystem()
{
    // The failing byte is printed in hexadecimal.
    for (int b = 0; b < 256; ++b)
        QVERIFY2(ql::windows1251Character(static_cast<unsigned char>(b)) ==
                     systemWindows1251(static_cast<unsigned char>(b)),
                 qPrintable(QString::number(b, 16)));
}

void TestAnsiCodePage::linesWithLackingCharacters_data()
{
    QTest::addColumn<QStringList>("lines");
    // "N|line|characters", one per lossy line.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("ascii") << QStringList{"[Skin_Description_Section]", "Name=Plain ?", ""} << QStringList{};
    QTest::newRow("cyrillic-with-yo") << QStringList{"Name=Ёжик", "Author=ёлка Ґ"} << QStringList{};
    QTest::newRow("euro") << QStringList{"Description=5 €"} << QStringList{};
    QTest::newRow("snowman") << QStringList{"[Skin_Description_Section]", "Name=Ёжик ☃"}
                             << QStringList{"2|Name=Ёжик ☃|☃"};
    // One character of two code units, named whole, and each character once.
    QTest::newRow("surrogate-pair") << QStringList{"a", "😀 b ☃ 😀 ☃"} << QStringList{"2|😀 b ☃ 😀 ☃|😀☃"};
    QTest::newRow("lone-surrogate") << QStringList{QString(QChar(0xD83D)) + u'x'}
                                    << QStringList{QStringLiteral("1|%1x|%1").arg(QChar(0xD83D))};
    // Line numbers start at 1 and count the clean lines too, so the last one is 3. Its characters
    // are listed in order of appearance, ü before é; € and Ж are in the code page and left out.
    QTest::newRow("several-lines") << QStringList{"é", "ok", "€ ü Ж é"} << QStringList{"1|é|é", "3|€ ü Ж é|üé"};
}

void TestAnsiCodePage::linesWithLackingCharacters()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QStringList found;
    // The two strings go into one arg call, so a percent sign and digit inside the line text is
    // not taken for a placeholder.
    for (const ql::AnsiLossLine &line : ql::linesAnsiLacks(lines))
        found << QStringLiteral("%1|%2|%3").arg(line.number).arg(line.text, line.characters.join(QString()));
    QCOMPARE(found, expected);

    // The lines named are exactly those a skin file does not give back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.msf"));
    ql::writeLines(path, lines);
    const QStringList back = ql::readLines(path);
    // Equal sizes are checked first because the loop below indexes both lists.
    QCOMPARE(back.size(), lines.size());
    QList<int> changed;
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (back[k] != lines[k])
            changed << static_cast<int>(k + 1);
    QList<int> named;
    for (const ql::AnsiLossLine &line : ql::linesAnsiLacks(lines))
        named << line.number;
    // Both lists run in ascending line order, so they can be compared directly.
    QCOMPARE(named, changed);
}

QTEST_GUILESS_MAIN(TestAnsiCodePage)
#include "test_ansicodepage.moc"
