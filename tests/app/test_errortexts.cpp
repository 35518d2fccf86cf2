/*
 * Checks that the program's error and notice texts exist in Russian and in English and that both
 * carry the same facts. A wording is a callable that builds its text anew, so bothLanguages can
 * run it once plain for the Russian and once with the English translator installed, and faultOf
 * compares the pair. The _data functions build their rows largely by counting an enum up to its
 * last value. initTestCase has to load the translator first, because the language tests share it.
 * The last two tests look at the top-level handler and the error box directly.
 */
#include "tests/shared/tstranslator.h"
#include "app/errorhandler.h"
#include "app/errortexts.h"
#include "app/skinloadtexts.h"
#include "platform/errors.h"

#include <QMessageBox>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ql;
using Wording = std::function<QString()>;
// Lets Qt Test carry a std::function in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(Wording)

namespace {

// Names a wording may show; ASCII, so that they never count as Russian.
const QStringList kNames = {QStringLiteral("/skins/Winter/first.png"), QStringLiteral("second"),
                            QStringLiteral("third")};

// What both languages must hold to: every placeholder filled, every name the
// Russian shows shown in English too, and no Russian word left in English.
QString faultOf(const QString &russian, const QString &english)
{
    // Matches a percent sign followed by one digit, so an unfilled "%1" is caught in either text.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    if (russian.isEmpty() || english.isEmpty())
        return QStringLiteral("empty");
    if (russian.contains(placeholder) || english.contains(placeholder))
        return QStringLiteral("placeholder left: ") + russian + u'|' + english;
    if (qltest::hasCyrillic(english))
        return QStringLiteral("Russian in the English: ") + english;
    // Compares presence alone: a name missing from both texts passes, while "second" shown in the
    // Russian and absent from the English is a fault.
    for (const QString &name : kNames)
        if (russian.contains(name) != english.contains(name))
            return QStringLiteral("name %1 in one language only: %2 | %3").arg(name, russian, english);
    return {};
}

} // namespace

class TestErrorTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyErrorCodeInBothLanguages_data();
    void everyErrorCodeInBothLanguages();
    void everyPhraseInBothLanguages_data();
    void everyPhraseInBothLanguages();
    void theHandlerWordsTheProgramsErrors();
    void errorBoxIsNamedByItsMessage();

private:
    // The wording in Russian, then with the English translation installed.
    std::pair<QString, QString> bothLanguages(const Wording &wording);

    // Owned here, because QCoreApplication installs a translator without taking ownership of it.
    std::unique_ptr<QTranslator> m_english;
};

void TestErrorTexts::initTestCase()
{
    m_english = qltest::tsTranslator(QStringLiteral(QL_LRELEASE), QStringLiteral(QL_LOWER_TS));
    // When initTestCase fails, Qt Test skips the test functions, so none of them runs with a null
    // translator.
    QVERIFY(m_english);
}

// The wording has to look its text up when it is called; a string built beforehand would come back
// the same in both halves of the pair.
std::pair<QString, QString> TestErrorTexts::bothLanguages(const Wording &wording)
{
    const QString russian = wording();
    QCoreApplication::installTranslator(m_english.get());
    const QString english = wording();
    // Taken out again before returning, so that the next wording starts from Russian.
    QCoreApplication::removeTranslator(m_english.get());
    return {russian, english};
}

void TestErrorTexts::everyErrorCodeInBothLanguages_data()
{
    QTest::addColumn<int>("code");
    // Every code up to the last: one added later is covered at once.
    for (int code = 0; code <= static_cast<int>(ErrorCode::SaveFailedNotRestored); ++code)
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TestErrorTexts::everyErrorCodeInBothLanguages()
{
    QFETCH(int, code);
    const auto errorCode = static_cast<ErrorCode>(code);
    // This one code is built with a name fault as its cause; the others get a gate error.
    const Error error = errorCode == ErrorCode::UnsavablePictureFolderName
                            ? Error(errorCode, kNames, NameFault{NameFault::Kind::NotInAnsi, QStringLiteral("*")})
                            : Error(errorCode, kNames, GateError::NoSpace);
    const auto [russian, english] = bothLanguages([&error] { return errorText(error); });
    if (errorCode == ErrorCode::Text) {
        // The host's own texts and those worded above are shown as they are.
        QCOMPARE(russian, kNames.first());
        QCOMPARE(english, kNames.first());
        return;
    }
    QVERIFY2(qltest::hasCyrillic(russian), qPrintable(russian));
    // Without a translation the text falls back to its Russian source, and the two would be equal.
    QVERIFY2(english != russian, qPrintable(english));
    const QString fault = faultOf(russian, english);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A code that carries names shows the first one.
    QVERIFY2(russian.contains(QStringLiteral("Winter")) || russian == errorText(Error(errorCode)), qPrintable(russian));
}

void TestErrorTexts::everyPhraseInBothLanguages_data()
{
    QTest::addColumn<Wording>("wording");
    for (int cause = 0; cause <= static_cast<int>(GateError::Io); ++cause)
        QTest::newRow(qPrintable(QStringLiteral("cause-%1").arg(cause)))
            << Wording([cause] { return causeText(static_cast<GateError>(cause)); });
    for (int cause = 0; cause <= static_cast<int>(GateError::Io); ++cause)
        QTest::newRow(qPrintable(QStringLiteral("open-%1").arg(cause))) << Wording(
            [cause] { return errorText(Error(ErrorCode::OpenFailed, kNames, static_cast<GateError>(cause))); });
    for (int kind = 1; kind <= static_cast<int>(NameFault::Kind::Bar); ++kind)
        QTest::newRow(qPrintable(QStringLiteral("fault-%1").arg(kind))) << Wording([kind] {
            return nameFaultText(NameFault{static_cast<NameFault::Kind>(kind), QStringLiteral("*")});
        });
    for (int reason = 0; reason <= static_cast<int>(DropReason::Repeated); ++reason)
        QTest::newRow(qPrintable(QStringLiteral("reason-%1").arg(reason)))
            << Wording([reason] { return dropReasonText(static_cast<DropReason>(reason)); });
    // The names come from kNames, the list faultOf searches for, so a name dropped by one language
    // shows up.
    QTest::newRow("dropped-summary") << Wording([] {
        return droppedLinesSummary({{0, kNames[1], DropReason::NoRule}, {1, kNames[2], DropReason::Fragment}});
    });
    QTest::newRow("switch-states") << Wording([] {
        return loadNoteText({LoadNote::Kind::SwitchStatesEmpty, kNames[1], {0, 1, 2, 3, 4, 5}});
    });
    QTest::newRow("built-in-picture") << Wording([] {
        return loadNoteText({LoadNote::Kind::BuiltInPicture, kNames[1], {}});
    });
    QTest::newRow("missing-folder") << Wording([] { return missingSkinFolderMessage(kNames[1], kNames[0]); });
    // The question and its two buttons are joined with bars into one text, so a Russian word left
    // in one of the three English parts fails the row.
    for (int offer = 0; offer <= static_cast<int>(ClosingOffer::ChangePreview); ++offer)
        QTest::newRow(qPrintable(QStringLiteral("closing-%1").arg(offer))) << Wording([offer] {
            const ClosingQuestion q = closingQuestion(static_cast<ClosingOffer>(offer));
            return q.text + u'|' + q.firstButton + u'|' + q.secondButton;
        });
}

void TestErrorTexts::everyPhraseInBothLanguages()
{
    QFETCH(Wording, wording);
    const auto [russian, english] = bothLanguages(wording);
    // Cyrillic here and, through faultOf, none in the English also proves that the two texts
    // differ.
    QVERIFY2(qltest::hasCyrillic(russian), qPrintable(russian));
    const QString fault = faultOf(russian, english);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestErrorTexts::theHandlerWordsTheProgramsErrors()
{
    QStringList shown;
    const ErrorSink sink = [&shown](const QString &message) { shown << message; };
    const Error error(ErrorCode::SaveFolderMissing, {kNames[0]});
    QVERIFY(handleTopLevelError(std::make_exception_ptr(error), sink));
    // For an OsError the handler returns false and passes nothing to the sink, which is why one
    // message is expected below.
    QVERIFY(!handleTopLevelError(std::make_exception_ptr(OsError(ErrorCode::WriteFailed, {kNames[0]})), sink));
    QCOMPARE(shown, QStringList{QStringLiteral("Папка \"%1\" не найдена. Скин не сохранён.").arg(QDir::toNativeSeparators(kNames[0]))});
}

void TestErrorTexts::errorBoxIsNamedByItsMessage()
{
    // The text begins with a line break: the box is to be named by the first line that has words,
    // not by the empty one before it.
    const std::unique_ptr<QMessageBox> box = makeErrorBox(QStringLiteral("\nПервая строка.\nВторая строка."));
    QCOMPARE(box->accessibleName(), QStringLiteral("Первая строка."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
}

QTEST_MAIN(TestErrorTexts)
#include "test_errortexts.moc"
