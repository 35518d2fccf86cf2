/*
 * Checks the message and question boxes the desktop layer builds, along with its filter for web
 * addresses. Boxes are made by makeMessageBox() and makeQuestionBox() and inspected directly,
 * without a modal loop. The keyboard tests show the box, wait until it is active, send a key to
 * the focused widget, and then check that the box closed and which button was recorded. They need
 * a platform where a window can become active.
 */
#include "platform/desktop/qtdesktop.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace ql;

// Lets the answer enum travel through a test data column.
Q_DECLARE_METATYPE(ql::Desktop::Answer)

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void singleFocusedOkButtonClosesOnEnter();
    void lineBreaks_data();
    void lineBreaks();
    void webAddresses_data();
    void webAddresses();
    void boxesAreNamedForScreenReaders_data();
    void boxesAreNamedForScreenReaders();
    void enterPressesTheNamedButton_data();
    void enterPressesTheNamedButton();
};

// Having one button is not enough: it must also be the default and hold the focus, so that Return
// closes the box at once.
void TestMessageBox::singleFocusedOkButtonClosesOnEnter()
{
    const std::unique_ptr<QMessageBox> box =
        makeMessageBox(nullptr, QStringLiteral("Справка ..."), QStringLiteral("Текст"), Desktop::Icon::Information);
    QCOMPARE(box->windowTitle(), QStringLiteral("Справка ..."));
    QCOMPARE(box->icon(), QMessageBox::Information);
    QCOMPARE(box->buttons().size(), 1);
    QAbstractButton *ok = box->buttons().first();
    QCOMPARE(box->standardButton(ok), QMessageBox::Ok);
    QCOMPARE(box->defaultButton(), ok);

    box->show();
    // Focus is assigned once the window is active. Without this wait focusWidget() could be null
    // when the key is sent.
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->clickedButton(), ok);
}

// LF CR, CR LF, a lone LF and a lone CR each count as one break and come out as "\n".
void TestMessageBox::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("lf-cr-is-one-break") << "a\n\rb"
                                        << "a\nb";
    // Pairs must be taken from left to right: LF CR, LF CR gives two breaks. Joining the CR LF in
    // the middle first would leave three.
    QTest::newRow("empty-line") << "a\n\r\n\rb"
                                << "a\n\nb";
    QTest::newRow("cr-lf-is-one-break") << "a\r\nb"
                                        << "a\nb";
    QTest::newRow("lone-lf") << "a\nb"
                             << "a\nb";
    QTest::newRow("lone-cr") << "a\rb"
                             << "a\nb";
    // Two equal characters do not form a pair, so the empty line survives.
    QTest::newRow("two-lf") << "a\n\nb"
                            << "a\n\nb";
    QTest::newRow("leading-blanks-kept") << "a\n\r   b"
                                         << "a\n   b";
    QTest::newRow("markup-is-text") << "<b>x</b>"
                                    << "<b>x</b>";
}

void TestMessageBox::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    const std::unique_ptr<QMessageBox> box = makeMessageBox(nullptr, QStringLiteral("t"), text, Desktop::Icon::Error);
    QCOMPARE(box->text(), shown);
    // With Qt's default automatic format, "<b>x</b>" would be shown as bold text instead of
    // literally.
    QCOMPARE(box->textFormat(), Qt::PlainText);
}

void TestMessageBox::webAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("web");

    QTest::newRow("https") << "https://quiverleaf.example.org/" << true;
    QTest::newRow("http-with-path") << "http://example.org/a/b?c=1" << true;
    QTest::newRow("upper-case-scheme") << "HTTPS://EXAMPLE.ORG" << true;
    QTest::newRow("local-file") << "file:///usr/bin/xterm" << false;
    QTest::newRow("no-scheme") << "example.org" << false;
    QTest::newRow("no-host") << "http://" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:a@example.org" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMessageBox::webAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, web);

    QCOMPARE(isWebAddress(url), web);
    // Only rejected rows go on to openUrl(), which must return false for them. Accepted ones are
    // checked by isWebAddress() alone.
    if (!web) // refused before anything is opened
        QVERIFY(!QtDesktop().openUrl(url));
}

// The expected name is the first line of the text that holds more than blanks, or the title when
// there is no text.
void TestMessageBox::boxesAreNamedForScreenReaders_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    QTest::newRow("first-line") << "Ошибка!"
                                << "Файл не найден.\nВыберите другой."
                                << "Файл не найден.";
    // The first line is empty and the second holds two blanks, so the name comes from the third.
    QTest::newRow("blank-lines-skipped") << "Загрузка скина"
                                         << "\n\r  \n\rСтрока 1\n\rСтрока 2"
                                         << "Строка 1";
    // The name must end before the CR, not just before the LF.
    QTest::newRow("cr-lf") << "t"
                           << "Вопрос?\r\nещё"
                           << "Вопрос?";
    QTest::newRow("no-text-gives-the-title") << "Справка ..."
                                             << ""
                                             << "Справка ...";
    QTest::newRow("question-without-title") << ""
                                            << "Сохранить?"
                                            << "Сохранить?";
}

// Runs the same row through both builders, so message and question boxes have to follow one naming
// rule.
void TestMessageBox::boxesAreNamedForScreenReaders()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, name);

    const std::unique_ptr<QMessageBox> box = makeMessageBox(nullptr, title, text, Desktop::Icon::Warning);
    QCOMPARE(box->accessibleName(), name);
    const QuestionBox question =
        makeQuestionBox(nullptr, title, text, QStringLiteral("Да"), QStringLiteral("Нет"), Desktop::Answer::First);
    QCOMPARE(question.box->accessibleName(), name);
}

// Return and the keypad's Enter are separate key codes in Qt, so both are tried on the second
// button.
void TestMessageBox::enterPressesTheNamedButton_data()
{
    QTest::addColumn<Desktop::Answer>("enterPresses");
    QTest::addColumn<bool>("viaEnter"); // else Return

    QTest::newRow("keeping-second-return") << Desktop::Answer::Second << false;
    QTest::newRow("keeping-second-enter") << Desktop::Answer::Second << true;
    QTest::newRow("first-return") << Desktop::Answer::First << false;
}

void TestMessageBox::enterPressesTheNamedButton()
{
    QFETCH(Desktop::Answer, enterPresses);
    QFETCH(bool, viaEnter);

    const QuestionBox question = makeQuestionBox(nullptr, QStringLiteral("Выход"), QStringLiteral("Выйти?"),
                                                 QStringLiteral("Выйти"), QStringLiteral("Остаться"), enterPresses);
    // The answer passed to the builder decides which button is the default, and the same button
    // must later be the one clicked.
    QPushButton *expected = enterPresses == Desktop::Answer::First ? question.first : question.second;
    QCOMPARE(question.box->defaultButton(), expected);
    question.box->show();
    QVERIFY(QTest::qWaitForWindowActive(question.box.get()));
    // Sent to whichever widget has the focus, as a real key press would be, so a focus left on the
    // other button would show up in the check of the clicked button.
    QTest::keyClick(QApplication::focusWidget(), viaEnter ? Qt::Key_Enter : Qt::Key_Return);
    QVERIFY(!question.box->isVisible());
    QCOMPARE(question.box->clickedButton(), expected);
}

// Real widgets are created, so this needs the variant that sets up a QApplication.
QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
