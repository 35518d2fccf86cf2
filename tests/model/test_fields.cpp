/*
 * Checks the Tokenizer class and the free functions that pull fields out of comma-separated text
 * lines. Tests with several cases come in pairs: a _data slot fills a table, and the slot of the
 * same name runs once per row and compares the result with the expected column. Each test builds
 * its own input and Tokenizer, so no state passes between them. Positions are 1-based in Tokenizer
 * and FindFrom, while SplitFields, GetField and GetFieldValue number the fields from 0.
 */
#include "model/fields.h"
#include "model/tokenizer.h"

#include <QtTest>

using namespace ql;

// Qt Test finds the private slots through the meta-object and pairs a test with its table purely
// by the _data suffix. Renaming one of a pair without the other leaves the test with no rows to
// fetch.
class TestFields : public QObject {
    Q_OBJECT
private slots:
    void parserStartsEmpty();
    void parserTokens_data();
    void parserTokens();
    void parserRepeatedTokenText();
    void parserKeepsAtMost255Tokens();
    void parserLongTokens();

    void findFrom_data();
    void findFrom();
    void splitTrimsAllButLastField();
    void splitWithoutComma();
    void splitIgnoresFieldsPastTheHundredth();
    void getFieldValue_data();
    void getFieldValue();
    void buttonLineId_data();
    void buttonLineId();
    void selectorGlyphName_data();
    void selectorGlyphName();
    void headClass_data();
    void headClass();
    void countSeparatorsAndLastField_data();
    void countSeparatorsAndLastField();
};

// A Tokenizer must be usable before Parse: the delimiter defaults to a blank, and Item gives an
// empty string even for index 0, which otherwise returns the whole text.
void TestFields::parserStartsEmpty()
{
    Tokenizer p;
    QCOMPARE(p.Delimiter, QChar(u' '));
    QCOMPARE(p.Count, 0);
    QCOMPARE(p.Item(0), QString());
    QCOMPARE(p.Item(1), QString());
}

void TestFields::parserTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("tokens");

    // A token counts only once its delimiter has been seen, so "c" is dropped here. The next row
    // ends in a delimiter and keeps it.
    QTest::newRow("text-after-last-delimiter-is-no-token") << "a,b,c"
                                                           << "," << QStringList{"a", "b"};
    QTest::newRow("trailing-delimiter") << "a,b,c,"
                                        << "," << QStringList{"a", "b", "c"};
    QTest::newRow("empty-tokens") << ",x,,"
                                  << "," << QStringList{"", "x", ""};
    // Every blank closes a token and none are merged: in " a  b " the four blanks close "", "a",
    // "" and "b".
    QTest::newRow("blank-delimiter-no-trimming") << " a  b "
                                                 << " " << QStringList{"", "a", "", "b"};
    QTest::newRow("no-delimiter") << "abc"
                                  << "," << QStringList{};
}

void TestFields::parserTokens()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, tokens);

    Tokenizer p;
    // Takes the first character only, so each row needs a non-empty delimiter.
    p.Delimiter = delimiter[0];
    p.Parse(text);
    QCOMPARE(int(p.Count), tokens.size());
    QCOMPARE(p.Text, text);
    QCOMPARE(p.Item(0), text);
    // Item counts tokens from 1 because Item(0) is the whole text, but Lengths is indexed from 0;
    // hence i + 1 in one check and i in the other.
    for (int i = 0; i < tokens.size(); ++i) {
        QCOMPARE(p.Item(std::uint8_t(i + 1)), tokens[i]);
        QCOMPARE(int(p.Lengths[size_t(i)]), tokens[i].size());
    }
    // Indexes past the last token give an empty string, both just beyond it and at the largest
    // 8-bit index.
    QCOMPARE(p.Item(std::uint8_t(tokens.size() + 1)), QString());
    QCOMPARE(p.Item(255), QString());
}

void TestFields::parserRepeatedTokenText()
{
    Tokenizer p;
    p.Delimiter = u',';
    p.Parse(QStringLiteral("0,0,5,"));
    QCOMPARE(p.Count, 3);
    QCOMPARE(p.Item(1), QStringLiteral("0"));
    QCOMPARE(p.Item(2), QStringLiteral("0"));
    QCOMPARE(p.Item(3), QStringLiteral("5"));
    // The second "0" points at the first occurrence of its text.
    QCOMPARE(p.Starts[1], 1);
    // Starts holds 1-based positions: in "0,0,5," the "5" is the fifth character.
    QCOMPARE(p.Starts[2], 5);
}

void TestFields::parserKeepsAtMost255Tokens()
{
    QStringList fields;
    for (int i = 0; i < 300; ++i)
        fields << QStringLiteral("f%1").arg(i);
    Tokenizer p;
    p.Delimiter = u',';
    // The closing delimiter makes all 300 fields complete tokens, so only the limit can reduce the
    // count. Tokens past it are dropped and the first ones stay, which is why Item(255) is "f254".
    p.Parse(fields.join(u',') + u',');
    QCOMPARE(int(p.Count), 255);
    QCOMPARE(p.Item(1), QStringLiteral("f0"));
    QCOMPARE(p.Item(255), QStringLiteral("f254"));

    // A second parse forgets everything of the first.
    p.Parse(QStringLiteral("x,"));
    QCOMPARE(p.Count, 1);
    QCOMPARE(p.Item(2), QString());
}

// 400 characters do not fit an 8-bit length. Checking the "b" behind the long token also shows
// that the scan resumes at the right place.
void TestFields::parserLongTokens()
{
    const QString longToken(400, u'z');
    Tokenizer p;
    p.Delimiter = u',';
    p.Parse(QStringLiteral("a,") + longToken + QStringLiteral(",b,"));
    QCOMPARE(p.Count, 3);
    QCOMPARE(p.Item(2), longToken);
    QCOMPARE(p.Item(3), QStringLiteral("b"));
}

void TestFields::findFrom_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("expected");

    QTest::newRow("from-start") << 1 << "abcabc"
                                << "bc" << 2;
    QTest::newRow("at-start-position") << 2 << "abcabc"
                                       << "bc" << 2;
    // The search starts at the third character, skips the match at 2 and reports 5, counted from
    // the start of the text rather than from the start position.
    QTest::newRow("later") << 3 << "abcabc"
                           << "bc" << 5;
    QTest::newRow("none") << 1 << "abc"
                          << "x" << 0;
    QTest::newRow("start-at-last-char") << 3 << "abc"
                                        << "c" << 3;
    QTest::newRow("start-beyond-end") << 4 << "abc"
                                      << "c" << 0;
    // Since 0 means "not found", a start of 0 gives 0 even though "a" is the first character; it
    // is not raised to 1.
    QTest::newRow("start-zero") << 0 << "abc"
                                << "a" << 0;
}

void TestFields::findFrom()
{
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, expected);
    QCOMPARE(FindFrom(start, text, pattern), expected);
}

void TestFields::splitTrimsAllButLastField()
{
    // Trimming also removes the tab and the control character \x01. The blank after \x01 must
    // stay, because "c" is a hex digit and would otherwise become part of the escape.
    const Fields f = SplitFields(QStringLiteral("  a , b\t,\x01 c ,  d  "));
    QCOMPARE(f[0], QStringLiteral("a"));
    QCOMPARE(f[1], QStringLiteral("b"));
    QCOMPARE(f[2], QStringLiteral("c"));
    QCOMPARE(f[3], QStringLiteral("  d  "));
    QCOMPARE(f[4], QString());
}

// Without a comma the only field is also the last one, so its outer blanks survive. Indexes
// outside the fields, negative ones included, give an empty string.
void TestFields::splitWithoutComma()
{
    const QString line = QStringLiteral(" get me whole ");
    QCOMPARE(SplitFields(line)[0], line);
    QCOMPARE(GetField(line, 0), line);
    QCOMPARE(GetField(line, 1), QString());
    QCOMPARE(GetField(line, -1), QString());
    QCOMPARE(GetField(line, 100), QString());
}

void TestFields::splitIgnoresFieldsPastTheHundredth()
{
    QStringList parts;
    for (int i = 0; i < 300; ++i)
        parts << QString::number(i);
    const QString line = parts.join(u',');
    const Fields f = SplitFields(line);
    QCOMPARE(f[0], QStringLiteral("0"));
    QCOMPARE(f[99], QStringLiteral("99"));
    QCOMPARE(GetField(line, 99), QStringLiteral("99"));
    // Counting separators and taking the last field are not bound by the limit of a hundred: 300
    // fields have 299 commas, and the last is "299".
    QCOMPARE(CountSeparators(line), 299);
    QCOMPARE(LastField(line), QStringLiteral("299"));
}

void TestFields::getFieldValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("whole");
    QTest::addColumn<QString>("expected");

    QTest::newRow("id-value") << "$BTNClose:MButton,ID=close" << 1 << 0 << "close";
    QTest::newRow("whole") << "$BTNClose:MButton,ID=close" << 1 << 1 << "ID=close";
    // Only whole = 1 keeps the "ID=" prefix; 2 behaves like 0.
    QTest::newRow("any-other-flag-cuts") << "$BTNClose:MButton,ID=close" << 1 << 2 << "close";
    QTest::newRow("short-field") << "a,ID" << 1 << 0 << "";
    QTest::newRow("missing-field") << "a" << 5 << 0 << "";
}

void TestFields::getFieldValue()
{
    QFETCH(QString, line);
    QFETCH(int, k);
    QFETCH(int, whole);
    QFETCH(QString, expected);
    QCOMPARE(GetFieldValue(line, k, whole), expected);
}

void TestFields::buttonLineId_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("id");

    QTest::newRow("switch") << "#onoffline=sSwitch,CList/ToggleHideOffline,CList/HideOffline,b1,0,0,0,0,-----,0,0,"
                               "Show/Hide offline Users"
                            << "onoffline";
    QTest::newRow("push") << "#close=sPush,CLIST/HK/CloseMiranda,0,0,0,0,-----,0,0,Close Miranda"
                          << "close";
    // The kind after "=" is matched without regard to case.
    QTest::newRow("push-upper-case") << "#close=SPUSH,x"
                                     << "close";
    QTest::newRow("too-short") << "#x"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestFields::buttonLineId()
{
    QFETCH(QString, line);
    QFETCH(QString, id);
    QCOMPARE(ButtonLineId(line), id);
}

void TestFields::selectorGlyphName_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("full");
    QTest::addColumn<QString>("name");

    const QString button = QStringLiteral("@5=s$BTNOnlineOffLineOnPressed:MButton,ID=onoffline,Down=1,Value=1");
    QTest::newRow("button") << button << 0 << "$BTNOnlineOffLineOnPressed";
    QTest::newRow("button-full") << button << 1 << "s$BTNOnlineOffLineOnPressed";
    QTest::newRow("row") << "@1=s$GroupOpen:CL,ID=Row" << 0 << "$GroupOpen";
    QTest::newRow("main") << "@0=s$window:Main,ID=Background" << 0 << "$window";
    QTest::newRow("case-ignored") << "@0=s$window:MAIN,ID=Background" << 0 << "$window";
    // For a class that is not recognised, the whole first field stands in for the name. With full
    // = 0 one leading character is still dropped, just as the "s" is in the rows above, so the
    // next row loses its "@".
    QTest::newRow("other-class-keeps-field") << "@2=s$x:Frame,ID=y" << 1 << "@2=s$x:Frame";
    QTest::newRow("other-class-loses-first") << "@2=s$x:Frame,ID=y" << 0 << "2=s$x:Frame";
}

void TestFields::selectorGlyphName()
{
    QFETCH(QString, line);
    QFETCH(int, full);
    QFETCH(QString, name);
    QCOMPARE(SelectorGlyphName(line, full), name);
}

void TestFields::headClass_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("cls");

    QTest::newRow("cl") << "$Background:CL,ID=Background"
                        << "CL";
    QTest::newRow("main") << "$window:Main,ID=Background"
                          << "Main";
    QTest::newRow("button") << "$BTNClose:MButton,ID=close,sPush"
                            << "MButton";
    // The class is recognised in any case but returned as spelled in the line, not normalised to
    // "MButton".
    QTest::newRow("lower-case-ending") << "$x:mbutton,ID=y"
                                       << "mbutton";
    QTest::newRow("unknown") << "$x:Frame,ID=y"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestFields::headClass()
{
    QFETCH(QString, line);
    QFETCH(QString, cls);
    QCOMPARE(HeadClass(line), cls);
}

void TestFields::countSeparatorsAndLastField_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("separators");
    QTest::addColumn<QString>("last");

    QTest::newRow("switch-default")
        << "$BTNOnlineOffLine:MButton,ID=onoffline,sSwitch,CList/ToggleHideOffline,CList/HideOffline,b1,0,0,0,0,"
           "-----,0,0,Show/Hide offline Users"
        << 13 << "Show/Hide offline Users";
    QTest::newRow("no-comma") << " whole " << 0 << " whole ";
    QTest::newRow("untrimmed-last") << "a, b " << 1 << " b ";
    // A trailing comma opens one more field, so the last field is empty rather than "a".
    QTest::newRow("trailing-comma") << "a," << 1 << "";
}

void TestFields::countSeparatorsAndLastField()
{
    QFETCH(QString, line);
    QFETCH(int, separators);
    QFETCH(QString, last);
    QCOMPARE(CountSeparators(line), separators);
    QCOMPARE(LastField(line), last);
}

// Builds a main without a GUI application, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFields)
#include "test_fields.moc"
