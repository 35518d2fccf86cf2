/*
 * Exercises IniFile on real files, from reading strings, integers and booleans to writes that must
 * leave the other lines and the encoding alone. Data functions supply the rows for the test of the
 * same name, and Qt Test calls init() before every row, so a row starts in an empty temporary
 * directory. Read tests lay down raw bytes and query them through a fresh object. Write tests
 * compare the file afterwards with an expected byte sequence or list of lines. The last test
 * checks that a failed write reports an error and leaves the old file intact.
 */
#include "filehelpers.h"

#include "platform/inifile.h"
#include "platform/textfile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using ql::IniFile;
using ql::TextEncoding;
using namespace qltest;

// Needed so that the enum can be stored in a test data column and fetched back with QFETCH.
Q_DECLARE_METATYPE(ql::TextEncoding)

namespace {

const QByteArray kTestAnsi = "\xD2\xE5\xF1\xF2";    // "Тест" in windows-1251
const QByteArray kNewAnsi = "\xCD\xEE\xE2\xEE\xE5"; // "Новое" in windows-1251

// The last line is terminated too: {"a", "b"} gives "a\r\nb\r\n". Expected files are built the
// same way, so a write that drops or adds a final line break fails the comparison.
QByteArray joined(const QByteArrayList &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A skin file as the host writes it: ANSI, CR LF, comments between sections.
QByteArrayList SkinLines()
{
    // The rows of writeKeepsOtherLines_data() address these lines by position: 3 is Name, 4 is
    // Author, 5 is the first blank line, 7 is the Preview of the second section, and 12 is one
    // past the end. Adding or removing a line here means adjusting those indexes.
    return {
        "; skin for tests", "[skin_description_section]",
        ";Preview=old.png", "Name = " + kTestAnsi,
        "Author=Ivan",      "",
        "[ModernSkin]",     "Preview=other.png",
        "Glyph=none.png",   "",
        "[CLUI]",           "LeftClientMargin=4",
    };
}

// Works on its own copy of the list, so the caller's lines stay usable for the next row. The index
// must name an existing line.
QByteArrayList replaced(QByteArrayList lines, qsizetype index, const QByteArray &line)
{
    lines[index] = line;
    return lines;
}

// Also edits a copy. An index equal to the list size is allowed and appends the line.
QByteArrayList inserted(QByteArrayList lines, qsizetype index, const QByteArray &line)
{
    lines.insert(index, line);
    return lines;
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    // Assigning the new directory destroys the previous QTemporaryDir, which removes the files
    // left by the row before. Tests can therefore reuse the same file names.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void readString_data();
    void readString();
    void readMissingFileGivesDefaults();
    void longValueReadsBackTruncated();
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();

    void writeKeepsOtherLines_data();
    void writeKeepsOtherLines();
    void writeCreatesMissingFile();
    void writeKeepsFileEncoding_data();
    void writeKeepsFileEncoding();
    void refusedWrite_data();
    void refusedWrite();

private:
    // Only builds a path and creates nothing, which the missing-file tests depend on.
    QString file(const QString &name = QStringLiteral("test.ini")) const { return m_dir->filePath(name); }
    // The value follows the equals sign directly, so blanks given in a row reach the parser
    // unchanged. The blank before the sign makes the key need trimming as well. toLatin1() limits
    // rows to Latin-1 text.
    QString fileWithValue(const QString &value) const
    {
        const QString path = file();
        writeBytes(path, "[Main]\r\nValue =" + value.toLatin1() + "\r\n");
        return path;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// The test passes "default" as the fallback, so a row expecting that word means the key was not
// found. The other rows name the exact text that must come back.
void TestIniFile::readString_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("lower-case-header-blanks-around-equals") << "Skin_Description_Section"
                                                            << "Name" << QStringLiteral("Тест");
    QTest::newRow("names-ignore-case") << "SKIN_description_SECTION"
                                       << "nAME" << QStringLiteral("Тест");
    // The file has two blanks after the equals sign and a blank and a tab at the end. Those are
    // stripped, while the two blanks between the words stay.
    QTest::newRow("inner-blanks-kept") << "Skin_Description_Section"
                                       << "Author"
                                       << "Ivan  Petrov";
    QTest::newRow("text-after-first-equals") << "Skin_Description_Section"
                                             << "Formula"
                                             << "a=b";
    // A key that is present with nothing after the equals sign yields an empty string, not the
    // fallback.
    QTest::newRow("empty-value-is-not-missing") << "Skin_Description_Section"
                                                << "Empty"
                                                << "";
    QTest::newRow("same-key-in-other-section") << "ModernSkin"
                                               << "Name"
                                               << "Other";
    // Glyph stands only under [ModernSkin], so the search has to stop at the next section header.
    QTest::newRow("key-only-in-later-section") << "Skin_Description_Section"
                                               << "Glyph"
                                               << "default";
    QTest::newRow("commented-out-key") << "Skin_Description_Section"
                                       << "Preview"
                                       << "default";
    QTest::newRow("missing-key") << "Skin_Description_Section"
                                 << "Version"
                                 << "default";
    // Name exists in two other sections of this file, but no [CLUI] header is present, so neither
    // may be used.
    QTest::newRow("missing-section") << "CLUI"
                                     << "Name"
                                     << "default";
}

void TestIniFile::readString()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    writeBytes(file(), joined({
                           "; top comment",
                           "[skin_description_section]",
                           ";Preview=old.png",
                           "Name = " + kTestAnsi,
                           "Author =  Ivan  Petrov \t",
                           "Formula = a=b ",
                           "Empty=",
                           "",
                           "[ModernSkin]",
                           "Glyph=none.png",
                           "Name=Other",
                       }));
    QCOMPARE(IniFile(file()).readString(section, key, QStringLiteral("default")), expected);
}

// Reading must not create the file as a side effect, hence the final existence check. The boolean
// is read with both fallbacks, because a fixed result would pass one of them.
void TestIniFile::readMissingFileGivesDefaults()
{
    const IniFile ini(file());
    QCOMPARE(ini.readString("Main", "Skin name", "Standart QVL"), QStringLiteral("Standart QVL"));
    QCOMPARE(ini.readInteger("Main", "Count", 7), 7);
    QCOMPARE(ini.readBool("Main", "Show P.D.", true), true);
    QCOMPARE(ini.readBool("Main", "Show P.D.", false), false);
    QVERIFY(!QFileInfo::exists(file()));
}

// 3000 characters are written and 2047 must come back. The two comparisons together also pin
// IniFile::MaxValueLength to 2047. No flush() comes before the read, so the same object must
// already see its own write.
void TestIniFile::longValueReadsBackTruncated()
{
    QString value;
    // Cycles through a to z (i = 27 gives 'b'), so a wrong starting point in the result shows up,
    // unlike with one repeated letter.
    for (int i = 0; i < 3000; ++i)
        value += QChar(u'a' + i % 26);
    IniFile ini(file());
    ini.writeString("Main", "Long", value);

    const QString read = ini.readString("Main", "Long", QString());
    QCOMPARE(read.size(), IniFile::MaxValueLength);
    QCOMPARE(read, value.left(2047));
}

// The fallback is 5, a number that no valid row produces. The whole trimmed value has to be a
// number: "12abc" gives 5, not 12.
void TestIniFile::readInteger_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << "42" << 42;
    QTest::newRow("blanks-around") << "  42  " << 42;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("hex-0x") << "0x10" << 16;
    QTest::newRow("hex-0X") << "0X1f" << 31;
    QTest::newRow("hex-dollar") << "$10" << 16;
    QTest::newRow("empty") << "" << 5;
    QTest::newRow("word") << "abc" << 5;
    QTest::newRow("trailing-junk") << "12abc" << 5;
    QTest::newRow("fraction") << "1.5" << 5;
    // One more than the largest 32-bit int, so the fallback is expected instead of a wrapped
    // negative number.
    QTest::newRow("overflow") << "2147483648" << 5;
}

void TestIniFile::readInteger()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    // Lower-case names are used against [Main] and Value, so this lookup depends on ignoring case
    // too.
    QCOMPARE(IniFile(fileWithValue(value)).readInteger("main", "value", 5), expected);
}

// Values are judged as numbers, and anything but zero is true. In the numeric rows the fallback is
// the opposite of the expected result, so a value that failed to parse could not pass unnoticed.
void TestIniFile::readBool_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    QTest::newRow("one") << "1" << false << true;
    QTest::newRow("zero") << "0" << true << false;
    QTest::newRow("other-non-zero") << "2" << false << true;
    QTest::newRow("negative") << "-1" << false << true;
    QTest::newRow("hex-zero") << "0x0" << true << false;
    QTest::newRow("hex-non-zero") << "0X10" << false << true;
    QTest::newRow("word-default-true") << "yes" << true << true;
    // The word "true" is not a number, so the fallback false wins.
    QTest::newRow("word-default-false") << "true" << false << false;
    QTest::newRow("empty-default-true") << "" << true << true;
}

void TestIniFile::readBool()
{
    QFETCH(QString, value);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    QCOMPARE(IniFile(fileWithValue(value)).readBool("Main", "Value", defaultValue), expected);
}

// Expected bytes come from the skin lines with one line replaced or inserted, so a change anywhere
// else in the file fails the row.
void TestIniFile::writeKeepsOtherLines_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    const QByteArrayList skin = SkinLines();
    QTest::newRow("replace-value") << "Skin_Description_Section"
                                   << "Author"
                                   << "Petr" << joined(replaced(skin, 4, "Author=Petr"));
    // The key keeps the spelling found in the file: asking for "aUTHOR" still leaves
    // "Author=Petr".
    QTest::newRow("replace-ignores-case") << "SKIN_DESCRIPTION_SECTION"
                                          << "aUTHOR"
                                          << "Petr" << joined(replaced(skin, 4, "Author=Petr"));
    // The old line has blanks around the equals sign, and the rewritten one has none.
    QTest::newRow("replace-cyrillic-value")
        << "Skin_Description_Section"
        << "Name" << QStringLiteral("Новое") << joined(replaced(skin, 3, "Name=" + kNewAnsi));
    QTest::newRow("replace-in-second-section") << "ModernSkin"
                                               << "preview"
                                               << "new.png" << joined(replaced(skin, 7, "Preview=new.png"));
    // The commented-out Preview does not count as the key, and the one in [ModernSkin] must stay
    // untouched. The new line goes to index 5, ahead of the blank line that separates the
    // sections.
    QTest::newRow("add-before-next-section") << "Skin_Description_Section"
                                             << "Preview"
                                             << "shot.png" << joined(inserted(skin, 5, "Preview=shot.png"));
    QTest::newRow("add-to-last-section") << "CLUI"
                                         << "TopClientMargin"
                                         << "2" << joined(inserted(skin, 12, "TopClientMargin=2"));
    // The new section follows the last line directly, with no blank line in between.
    QTest::newRow("add-missing-section") << "Extra"
                                         << "Key"
                                         << "v" << joined(skin + QByteArrayList{"[Extra]", "Key=v"});
}

void TestIniFile::writeKeepsOtherLines()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    writeBytes(file(), joined(SkinLines()));
    IniFile ini(file());
    ini.writeString(section, key, value);
    // Comes before the raw bytes are read, so the comparison does not depend on when the object
    // writes by itself.
    ini.flush();

    QCOMPARE(readBytes(file()), expected);
    QCOMPARE(ini.readString(section, key, QString()), value);
}

void TestIniFile::writeCreatesMissingFile()
{
    const QString path = file(QStringLiteral("Settings.ops"));
    // Mixes Cyrillic with a character that windows-1251 lacks, so the value survives only if a new
    // file gets an encoding that can hold both.
    const QString editor = QStringLiteral("/opt/Редактор 中/paint");
    IniFile ini(path);
    ini.writeString("Main", "Graphic Editor", editor);
    ini.writeString("Main", "Skin name", "Office 2007");
    ini.writeBool("Main", "Show P.D.", true);
    ini.writeBool("Main", "Render Groups Icons", false);
    ini.flush();

    QCOMPARE(ql::readLines(path), (QStringList{"[Main]", "Graphic Editor=" + editor, "Skin name=Office 2007",
                                               "Show P.D.=1", "Render Groups Icons=0"}));
    // A second object has to take the values from disk. Each boolean is read with the opposite
    // fallback, so a lost key would be noticed.
    const IniFile reread(path);
    QCOMPARE(reread.readString("Main", "Graphic Editor", QString()), editor);
    QCOMPARE(reread.readBool("Main", "Show P.D.", false), true);
    QCOMPARE(reread.readBool("Main", "Render Groups Icons", true), false);
}

void TestIniFile::writeKeepsFileEncoding_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("ansi") << TextEncoding::Ansi;
    QTest::newRow("utf8-bom") << TextEncoding::Utf8Bom;
    QTest::newRow("utf16le-bom") << TextEncoding::Utf16LeBom;
    QTest::newRow("utf16be-bom") << TextEncoding::Utf16BeBom;
}

void TestIniFile::writeKeepsFileEncoding()
{
    QFETCH(TextEncoding, encoding);

    ql::writeTextFile(file(), {"[Main]", QStringLiteral("Old=Тест")}, encoding);
    // The temporary object ends with this statement and flush() is not called, so the new line
    // must be on disk by then.
    IniFile(file()).writeString("Main", "New", QStringLiteral("Новое"));

    const ql::TextContent content = ql::readTextFile(file());
    QCOMPARE(content.encoding, encoding);
    QCOMPARE(content.lines, (QStringList{"[Main]", QStringLiteral("Old=Тест"), QStringLiteral("New=Новое")}));
}

void TestIniFile::refusedWrite_data()
{
    QTest::addColumn<bool>("parentIsFile");
    QTest::newRow("parent-is-a-file") << true;
#ifdef Q_OS_UNIX
    // This row needs FileSizeLimit, which the test uses only on Unix.
    QTest::newRow("file-size-limit") << false;
#endif
}

// Provokes a failure in one of two ways. Either the target is "plain/Settings.ops" while "plain"
// is an ordinary file, or the target exists and a size limit of 4 stops the write. Both must
// report the error and keep the old bytes.
void TestIniFile::refusedWrite()
{
    QFETCH(bool, parentIsFile);

    const QByteArray old = joined(SkinLines());
    const QString existing = file(parentIsFile ? QStringLiteral("plain") : QStringLiteral("Settings.ops"));
    const QString path = parentIsFile ? existing + QStringLiteral("/Settings.ops") : existing;
    QVERIFY(writeBytes(existing, old));

    std::optional<ql::Error> error;
    {
#ifdef Q_OS_UNIX
        // Optional because only one of the rows wants the limit. The inner block ends its life
        // before the results are compared and files are read again.
        std::optional<FileSizeLimit> limit;
        if (!parentIsFile) {
            limit.emplace(4);
            QVERIFY(limit->active());
        }
#endif
        // The IniFile lives entirely inside the lambda, so its construction, write and destruction
        // all happen while the limit is in force.
        error = errorOf([&] { IniFile(path).writeString("Skin_Description_Section", "Preview", "a.png"); });
    }
    QCOMPARE(factsOf(error), unableToWrite(path, parentIsFile));
    QCOMPARE(readBytes(existing), old);
    // The original file must be the only entry, so a leftover temporary file from the failed write
    // would fail here.
    QCOMPARE(entryNames(m_dir->path()), QStringList{QFileInfo(existing).fileName()});
}

// The guiless variant creates no GUI application object, so these tests run without a display.
QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
