/*
 * Pins down how text files are read and written: which bytes decide the encoding, what ends a line
 * and how characters are stored. The read table puts raw bytes on disk and compares the decoded
 * lines, the write table does the reverse, and the round trips chain the writers with the readers.
 * Without a byte order mark a file counts as windows-1251, called Ansi here. Each row works in a
 * temporary folder of its own, made by init(), and the last test checks that a refused write
 * leaves the old file as it was.
 */
#include "filehelpers.h"

#include "platform/textfile.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using ql::TextEncoding;
using namespace qltest;

// The test tables store cells by meta type, so the enum needs one to serve as a column and in
// QFETCH.
Q_DECLARE_METATYPE(ql::TextEncoding)

namespace {

// QStringEncoder writes no byte order mark by default, which is why the rows put the mark in front
// themselves.
QByteArray utf16Le(const QString &text)
{
    return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
}
QByteArray utf16Be(const QString &text)
{
    return QStringEncoder(QStringEncoder::Utf16BE).encode(text);
}

const QByteArray kPrivetAnsi = "\xCF\xF0\xE8\xE2\xE5\xF2"; // "Привет" in windows-1251

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each row. Replacing m_dir deletes the former folder with its
    // files, so no row sees what another one wrote.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void read_data();
    void read();
    void readMissingFileRaises();

    void writeLines_data();
    void writeLines();
    void writeReplacesLongerFile();
    void roundTrip_data();
    void roundTrip();
    void roundTripEachEncoding_data();
    void roundTripEachEncoding();
    void refusedWrite_data();
    void refusedWrite();

private:
    QString file(const QString &name = QStringLiteral("text.txt")) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTextFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<TextEncoding>("encoding");

    QTest::newRow("utf8-bom") << "\xEF\xBB\xBF" + QStringLiteral("Привет\r\n中").toUtf8()
                              << QStringList{QStringLiteral("Привет"), QStringLiteral("中")} << TextEncoding::Utf8Bom;
    // In UTF-16 a line end is made of two-byte units, here 0D 00 0A 00 and 0A 00, so lines have to
    // be split after decoding.
    QTest::newRow("utf16le-bom") << "\xFF\xFE" + utf16Le(QStringLiteral("Тест\r\nя\nb"))
                                 << QStringList{QStringLiteral("Тест"), QStringLiteral("я"), "b"}
                                 << TextEncoding::Utf16LeBom;
    QTest::newRow("utf16be-bom") << "\xFE\xFF" + utf16Be(QStringLiteral("Тест\rя"))
                                 << QStringList{QStringLiteral("Тест"), QStringLiteral("я")}
                                 << TextEncoding::Utf16BeBom;
    // The mark alone gives no lines, yet the encoding is still reported.
    QTest::newRow("bom-only") << QByteArray("\xEF\xBB\xBF") << QStringList{} << TextEncoding::Utf8Bom;
    QTest::newRow("ansi-cyrillic") << kPrivetAnsi + "\r\n\xA8\xB8 \x88 \xB9"
                                   << QStringList{QStringLiteral("Привет"), QStringLiteral("Ёё € №")}
                                   << TextEncoding::Ansi;
    // Two of the three mark bytes are not a mark: they stay in the text as ordinary windows-1251
    // characters.
    QTest::newRow("partial-bom-is-ansi") << QByteArray("\xEF\xBBx") << QStringList{QStringLiteral("п»x")}
                                         << TextEncoding::Ansi;
    // D0 AF would be one letter in UTF-8, but the encoding is not guessed from the content: two
    // letters come out.
    QTest::newRow("utf8-without-bom-is-ansi")
        << QByteArray("\xD0\xAF") << QStringList{QStringLiteral("РЇ")} << TextEncoding::Ansi;
    QTest::newRow("cr") << QByteArray("a\rb\rc") << QStringList{"a", "b", "c"} << TextEncoding::Ansi;
    QTest::newRow("lf") << QByteArray("a\nb\nc") << QStringList{"a", "b", "c"} << TextEncoding::Ansi;
    QTest::newRow("cr-lf") << QByteArray("a\r\nb\r\nc") << QStringList{"a", "b", "c"} << TextEncoding::Ansi;
    QTest::newRow("mixed-ends") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"} << TextEncoding::Ansi;
    // CR LF makes one line end in that order alone. Here LF ends "a" and CR ends an empty line.
    QTest::newRow("lf-cr-is-two-ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << TextEncoding::Ansi;
    QTest::newRow("cr-cr-lf-is-two-ends") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"} << TextEncoding::Ansi;
    QTest::newRow("blank-lines-kept") << QByteArray("a\r\n\r\n  \r\nb\r\n") << QStringList{"a", "", "  ", "b"}
                                      << TextEncoding::Ansi;
    QTest::newRow("last-line-without-end") << QByteArray("a\r\nb") << QStringList{"a", "b"} << TextEncoding::Ansi;
    // A line end closes a line and does not open another. So "a\r\n" is one line, a lone "\r\n" is
    // one empty line, and an empty file has none.
    QTest::newRow("final-end-adds-no-line") << QByteArray("a\r\n") << QStringList{"a"} << TextEncoding::Ansi;
    QTest::newRow("only-a-line-end") << QByteArray("\r\n") << QStringList{""} << TextEncoding::Ansi;
    QTest::newRow("empty") << QByteArray() << QStringList{} << TextEncoding::Ansi;
}

void TestTextFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(TextEncoding, encoding);

    QVERIFY(writeBytes(file(), bytes));
    const ql::TextContent content = ql::readTextFile(file());
    QCOMPARE(content.lines, lines);
    QCOMPARE(content.encoding, encoding);
    // The short form and the decoder working on bytes in memory must agree with readTextFile().
    QCOMPARE(ql::readLines(file()), lines);
    QCOMPARE(ql::decodeText(bytes).lines, lines);
}

void TestTextFile::readMissingFileRaises()
{
    const QString path = file(QStringLiteral("missing.msf"));
    // A missing file must raise an error and not pass for an empty one; the error carries the path
    // and the reason NotFound.
    const std::optional<ql::Error> error = errorOf([&] { ql::readLines(path); });
    QCOMPARE(factsOf(error), factsOf(ql::Error(ql::ErrorCode::OpenFailed, {path}, ql::GateError::NotFound)));
}

void TestTextFile::writeLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    // The last line gets its CR LF too. That keeps no lines (0 bytes) distinct from one empty line
    // (2 bytes), as the reader expects.
    QTest::newRow("every-line-ends-cr-lf") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("no-lines") << QStringList{} << QByteArray();
    QTest::newRow("one-empty-line") << QStringList{""} << QByteArray("\r\n");
    QTest::newRow("blanks-kept") << QStringList{"a ", "", " b"} << QByteArray("a \r\n\r\n b\r\n");
    QTest::newRow("cyrillic-as-ansi") << QStringList{QStringLiteral("Привет"), QStringLiteral("Ёё")}
                                      << kPrivetAnsi + "\r\n\xA8\xB8\r\n";
    QTest::newRow("euro-and-numero") << QStringList{QStringLiteral("€№")} << QByteArray("\x88\xB9\r\n");
    QTest::newRow("cjk-becomes-question") << QStringList{QStringLiteral("a中b")} << QByteArray("a?b\r\n");
    QTest::newRow("latin-accent-becomes-question") << QStringList{QStringLiteral("café")} << QByteArray("caf?\r\n");
    QTest::newRow("emoji-becomes-one-question") << QStringList{QStringLiteral("x😀y")} << QByteArray("x?y\r\n");
}

void TestTextFile::writeLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);

    ql::writeLines(file(), lines);
    QCOMPARE(readBytes(file()), bytes);
}

void TestTextFile::writeReplacesLongerFile()
{
    // The new text takes 7 bytes. Were the file overwritten without being cut, 493 of the old ones
    // would follow it.
    QVERIFY(writeBytes(file(), QByteArray(500, 'x')));
    ql::writeLines(file(), {"short"});
    QCOMPARE(readBytes(file()), QByteArray("short\r\n"));
}

void TestTextFile::roundTrip_data()
{
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("skin-like") << QStringList{"[Skin_Description_Section]",
                                              QStringLiteral("Name=Зимний вечер"),
                                              "",
                                              "[ModernSkin]",
                                              "Glyph=none.png",
                                              ";comment"};
    // Written as "a\r\n\r\n": the second line end is what brings the empty last line back.
    QTest::newRow("trailing-empty-line") << QStringList{"a", ""};
    QTest::newRow("single-empty-line") << QStringList{""};
    QTest::newRow("blanks-at-ends") << QStringList{"  a\t", "\t"};
}

void TestTextFile::roundTrip()
{
    QFETCH(QStringList, lines);

    ql::writeLines(file(), lines);
    QCOMPARE(ql::readLines(file()), lines);
}

void TestTextFile::roundTripEachEncoding_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("start");

    // These characters have no place in windows-1251 and would come back as question marks, so the
    // Ansi row gets a list of its own.
    const QStringList wide{QStringLiteral("Тест"), QStringLiteral("中文 café 😀"), ""};
    QTest::newRow("ansi") << TextEncoding::Ansi << QStringList{QStringLiteral("Тест"), ""}
                          << QByteArray("\xD2\xE5\xF1\xF2\r\n");
    QTest::newRow("utf8-bom") << TextEncoding::Utf8Bom << wide << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("utf16le-bom") << TextEncoding::Utf16LeBom << wide << QByteArray("\xFF\xFE");
    QTest::newRow("utf16be-bom") << TextEncoding::Utf16BeBom << wide << QByteArray("\xFE\xFF");
}

void TestTextFile::roundTripEachEncoding()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, start);

    ql::writeTextFile(file(), lines, encoding);
    const QByteArray bytes = readBytes(file());
    // Reading back alone would not notice a writer and a reader that share the same mistake, so
    // the first bytes are checked on their own.
    QVERIFY(bytes.startsWith(start));
    const ql::TextContent content = ql::readTextFile(file());
    QCOMPARE(content.encoding, encoding);
    QCOMPARE(content.lines, lines);
}

void TestTextFile::refusedWrite_data()
{
    QTest::addColumn<bool>("parentIsFile");
    // A path that leads through an ordinary file cannot be created, so the write fails before any
    // data is stored.
    QTest::newRow("parent-is-a-file") << true;
#ifdef Q_OS_UNIX
    QTest::newRow("file-size-limit") << false;
#endif
}

void TestTextFile::refusedWrite()
{
    QFETCH(bool, parentIsFile);

    const QByteArray old = "old\r\ntext\r\n";
    const QString existing = file(parentIsFile ? QStringLiteral("plain") : QStringLiteral("skin.msf"));
    // In the first case the path is "plain/skin.msf" with "plain" a file; in the other the target
    // is the existing file itself.
    const QString path = parentIsFile ? existing + QStringLiteral("/skin.msf") : existing;
    QVERIFY(writeBytes(existing, old));

    std::optional<ql::Error> error;
    {
#ifdef Q_OS_UNIX
        // The new lines take 18 bytes (3 + 2 + 11 + 2) against a limit of 4. The limit object
        // lives in this block, so it is gone before the results are checked.
        std::optional<FileSizeLimit> limit;
        if (!parentIsFile) {
            limit.emplace(4);
            QVERIFY(limit->active());
        }
#endif
        error = errorOf([&] { ql::writeLines(path, {"new", "longer text"}); });
    }
    QCOMPARE(factsOf(error), unableToWrite(path, parentIsFile));
    QCOMPARE(readBytes(existing), old);
    // Nothing else may remain in the folder, such as a half-written temporary file.
    QCOMPARE(entryNames(m_dir->path()), QStringList{QFileInfo(existing).fileName()});
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_textfile.moc"
