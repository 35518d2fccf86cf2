/*
 * Presses the help and calculator buttons of the designer page and checks what reaches the
 * desktop. Each test builds its own Page, finds a button by object name, clicks it with the left
 * mouse button, then reads the calls recorded in the page's FakeDesktop. Help buttons must produce
 * one "Message" call, checked for shape across ten buttons and word for word for two of them. The
 * calculator button must produce "StartProgram" calls, or none when no path is set.
 */
#include "designpagefixture.h"

#include "designer/helptexts.h"

#include <QGroupBox>
#include <QtTest>

using namespace ql;
using namespace ql::testing;

// Qt Test runs the private slots as tests and pairs a test with its rows by name: helpBox_data
// feeds helpBox, fullText_data feeds fullText. Renaming one of a pair without the other leaves the
// test without its data.
class TestHelpButtons : public QObject {
    Q_OBJECT
private slots:
    void helpBox_data();
    void helpBox();
    void fullText_data();
    void fullText();
    void calculatorStartsOnEachPress();
    void noCalculatorInstalledStartsNothing();
};

void TestHelpButtons::helpBox_data()
{
    // Each row below must supply its values in this column order and with these types, because
    // QFETCH later looks them up by the same name and type.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("group"); // the group the button sits in
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("position") << "InfoOfPosButton"
                              << "PositionGroup" << 23 << "Элемент выставляется по горизонтали или/и по вертикали"
                              << "CloseSubGroup";
    QTest::newRow("binding") << "InfoOfBindingButton"
                             << "BindingGroup" << 11 << "Настройка привязки элемента необходима в том случае, если"
                             << "6. Привязка к нижнему краю и центру (Y)";
    // With a one-line text the first and last lines are the same string, so both columns repeat
    // it.
    QTest::newRow("object") << "InfoButton1"
                            << "ObjectEditorGroup" << 1 << "Текущий элемент для редактирования."
                            << "Текущий элемент для редактирования.";
    QTest::newRow("name") << "InfoButton2"
                          << "ObjectEditorGroup" << 10 << "Имя объекта должно быть написано на английском языке!"
                          << "$BTN+\"ИМЯ ОБЪЕКТА\"+Swich+\"СОБЫТИЕ\"=sGlyph,Image,\"ИМЯ ФАЙЛА\".png,"
                             "\"Тип растягивания\",0,0,0,0,255";
    QTest::newRow("type") << "InfoButton3"
                          << "ObjectEditorGroup" << 9 << "Выбор типа объекта может быть сделан лишь в том"
                          << "В данной версии программы эта возможность ещё не реализована на 100%";
    QTest::newRow("command") << "InfoButton4"
                             << "ObjectEditorGroup" << 11 << "Выбор команды на выполнение для объекта,"
                             << "В данной версии программы эта возможность ещё не реализована на 100%";
    QTest::newRow("my-command") << "InfoButton5"
                                << "ObjectEditorGroup" << 9 << "В данном поле можно указать свою команду."
                                << "В данной версии программы эта возможность ещё не реализована на 100%";
    QTest::newRow("hint") << "InfoButton6"
                          << "ObjectEditorGroup" << 2 << "Данная строка будет показываться при наведении"
                          << "курсора мышки на элемент в Miranda IM.";
    QTest::newRow("switch-files") << "InfoButton7"
                                  << "GraphicsGroup" << 8 << "Пример заполнения полей для кнопок переключателей:"
                                  << "OnlineButton-OFF-Down.png";
    QTest::newRow("slot-menus") << "Information8"
                                << "GraphicsGroup" << 5 << "Каждый из 6-ти возможных элементов"
                                << "настройки элемента.";
}

void TestHelpButtons::helpBox()
{
    QFETCH(QString, button);
    QFETCH(QString, group);
    QFETCH(int, lines);
    QFETCH(QString, first);
    QFETCH(QString, last);

    // The function runs once per row, so a new page gives each row an empty call log.
    Page p;
    auto *b = p.find<QToolButton>(button);
    QVERIFY(b->isVisible());
    // Compares the direct parent only; a button nested in a further widget inside the group would
    // fail.
    QCOMPARE(b->parentWidget()->objectName(), group);
    QTest::mouseClick(b, Qt::LeftButton);

    const QList<FakeDesktop::Call> boxes = p.desktop.callsOf(QStringLiteral("Message"));
    // A failed QCOMPARE returns from the test, so boxes[0] below is reached only when that element
    // exists.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].args[0], QStringLiteral("Справка ..."));
    QCOMPARE(boxes[0].args[2], QString::number(int(Desktop::Icon::Information)));
    const QString text = boxes[0].args[1];
    // Every break is LF CR, LF first, and none follows the last line.
    QCOMPARE(text.count(u'\n'), text.count(QStringLiteral("\n\r")));
    QCOMPARE(text.count(u'\r'), text.count(QStringLiteral("\n\r")));
    // Empty parts are kept, so blank lines count: the InfoButton2 text has nine breaks and gives
    // ten lines. A break at the end would add an empty last line and fail the checks on size and
    // last line.
    const QStringList shown = text.split(QStringLiteral("\n\r"));
    QCOMPARE(shown.size(), lines);
    QCOMPARE(shown.first(), first);
    QCOMPARE(shown.last(), last);
    // Counts calls of every kind, so the press may do nothing on the desktop beyond showing the
    // box.
    QCOMPARE(p.desktop.calls.size(), 1);
}

void TestHelpButtons::fullText_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");

    QTest::newRow("one-line") << "InfoButton1"
                              << "Текущий элемент для редактирования.";
    // Two breaks in a row make a blank line. This text covers the middle lines, which helpBox
    // counts but does not compare.
    QTest::newRow("empty-lines-and-quotes")
        << "InfoButton2"
        << "Имя объекта должно быть написано на английском языке!\n\r\n\r"
           "Для тех кто уже давно делает скины:\n\r"
           "К имени указанному в этом поле будет автоматически дописаны \"события\".\n\r"
           "Если текущий элемент является переключателем, то соответствующие\n\r"
           "дополнение в имени будет дописано автоматически.\n\r\n\r"
           "Пример:\n\r"
           "$BTN+\"ИМЯ ОБЪЕКТА\"+\"СОБЫТИЕ\"=sGlyph,Image,\"ИМЯ ФАЙЛА\".png,\"Тип растягивания\",0,0,0,0,255\n\r"
           "$BTN+\"ИМЯ ОБЪЕКТА\"+Swich+\"СОБЫТИЕ\"=sGlyph,Image,\"ИМЯ ФАЙЛА\".png,\"Тип растягивания\",0,0,0,0,255";
}

void TestHelpButtons::fullText()
{
    QFETCH(QString, button);
    QFETCH(QString, text);

    Page p;
    QTest::mouseClick(p.find<QToolButton>(button), Qt::LeftButton);
    const QList<FakeDesktop::Call> boxes = p.desktop.callsOf(QStringLiteral("Message"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].args[1], text);
}

void TestHelpButtons::calculatorStartsOnEachPress()
{
    Page p;
    auto *calculator = p.find<QToolButton>(QStringLiteral("ExecCalcButton"));
    QVERIFY(calculator->isVisible());
    QTest::mouseClick(calculator, Qt::LeftButton);
    QTest::mouseClick(calculator, Qt::LeftButton);

    const QList<FakeDesktop::Call> started = p.desktop.callsOf(QStringLiteral("StartProgram"));
    // Two presses must give two starts; the second is not swallowed because the program was
    // already started.
    QCOMPARE(started.size(), 2);
    // Each start passes the program path and an empty second argument. The parentheses around the
    // expected list keep the comma inside its braces from splitting the macro's arguments.
    for (const FakeDesktop::Call &call : started)
        QCOMPARE(call.args, (QStringList{QStringLiteral("/opt/calc/calculator"), QString()}));
    QCOMPARE(p.desktop.calls.size(), 2);
}

void TestHelpButtons::noCalculatorInstalledStartsNothing()
{
    Page p;
    // The path is emptied after the page is built, so the test passes only if the press uses the
    // current value and not one kept from construction.
    p.calculatorPath.clear();
    QTest::mouseClick(p.find<QToolButton>(QStringLiteral("ExecCalcButton")), Qt::LeftButton);
    // The whole log must be empty, so a message box about the absent program would fail here too.
    QVERIFY(p.desktop.calls.isEmpty());
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestHelpButtons)
#include "test_helpbuttons.moc"
