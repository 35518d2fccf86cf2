/*
 * Drives the about box as a user would, through the main window's AboutButton and the box's own
 * buttons, and compares what it shows with fixed texts, sizes and page numbers. init() gives each
 * test a new program folder and main window, and cleanup() fails a test during which the error
 * sink collected a message. Two tests go another way: reflection() calls withReflection() on a
 * small picture, and the title test builds an AboutDialog of its own. Calls that would reach the
 * desktop end in m_desktop, where they can be counted.
 */
#include "app/errorhandler.h"
#include "app/reflection.h"
#include "app/mainwindow.h"
#include "app/aboutdialog.h"
#include "mainwindowtest.h"
#include "platform/desktop/fakedesktop.h"
#include "platform/desktop/qtdesktop.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace ql;

// QObject has to stay the first base, as moc requires. Qt Test runs the private slots in the order
// declared and feeds each one from the _data slot of its name, if there is one.
class TestAbout : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensModallyOverTheMainWindow();
    void pageButtons_data();
    void pageButtons();
    void keepsTheLastPageForTheNextOpening();
    void peoplePage();
    void changeHistory();
    void supportPictureOpensTheProjectPage();
    void reflection_data();
    void reflection();
    void titleDrawnWholeWithLargerLetters_data();
    void titleDrawnWholeWithLargerLetters();

private:
    // Asked of m_form at each call, so it can be used only between init() and cleanup().
    AboutDialog *box() const { return m_form->aboutDialog(); }
    // The default type is enough where only visibility or children matter. A control missing under
    // that name and type gives null.
    template <typename T = QWidget> T *inBox(const char *name) const
    {
        return box()->findChild<T *>(QLatin1String(name));
    }
};

// The folder comes first: startMainWindow() takes its path from m_dir, which is null until
// makeProgramFolder() has run.
void TestAbout::init()
{
    makeProgramFolder();
    startMainWindow();
}

void TestAbout::cleanup()
{
    QVERIFY(m_shown.isEmpty());
    stopMainWindow();
}

void TestAbout::opensModallyOverTheMainWindow()
{
    QVERIFY(box() != nullptr);
    QVERIFY(!box()->isVisible());
    clickIn(m_form.get(), "AboutButton");
    QVERIFY(box()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(box()));
    QVERIFY(box()->isModal());
    QCOMPARE(box()->windowTitle(), QStringLiteral("О программе..."));
    QCOMPARE(box()->size(), QSize(417, 313));
    QVERIFY(box()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!box()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Centers are whole pixels, which the slack of 2 allows for: a frame 840 wide at x = 0 has its
    // center at 419, not 420.
    const QPoint offset = box()->frameGeometry().center() - m_form->frameGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    // Page 1 is the people page, as in pageButtons_data().
    QCOMPARE(box()->currentPage(), 1);
    QCOMPARE(inBox<QStackedWidget>("AboutPages")->size(), QSize(400, 217));
    QCOMPARE(inBox<QLabel>("AboutTitle")->accessibleName(), QStringLiteral("Quiverleaf v.0.7.1 Beta"));

    clickIn(box(), "sButton1");
    QVERIFY(!box()->isVisible());
    // Opening and closing the box asks nothing of the desktop.
    QVERIFY(m_desktop.calls.isEmpty());
}

void TestAbout::pageButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("shown"); // a control only that page holds

    QTest::newRow("people") << "sButton2"
                            << "Участники проекта..." << 1 << "TestersMemo";
    QTest::newRow("history") << "sButton3"
                             << "История изменений ..." << 2 << "HistoryMemo";
    QTest::newRow("support") << "sButton4"
                             << "Поддержка ..." << 3 << "SupportPicture";
}

// The box has to be opened before the page is checked, because isVisible() is false for a control
// whose window is hidden.
void TestAbout::pageButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, page);
    QFETCH(QString, shown);

    clickIn(m_form.get(), "AboutButton");
    // From another page, so that each button has something to switch.
    box()->showPage(page == 1 ? 2 : 1);
    auto *b = inBox<QPushButton>(qPrintable(button));
    QCOMPARE(b->text(), caption);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(box()->currentPage(), page);
    QVERIFY(box()->findChild<QWidget *>(shown)->isVisible());
}

// The history page, 2, differs from the page of a first opening, 1, so a box that started afresh
// would fail here.
void TestAbout::keepsTheLastPageForTheNextOpening()
{
    clickIn(m_form.get(), "AboutButton");
    clickIn(box(), "sButton3");
    clickIn(box(), "sButton1");
    QVERIFY(!box()->isVisible());

    clickIn(m_form.get(), "AboutButton");
    QVERIFY(box()->isVisible());
    QCOMPARE(box()->currentPage(), 2);
    QVERIFY(inBox("HistoryMemo")->isVisible());
}

// The box stays closed here: texts, alignment and scroll bar policy can be read from hidden
// widgets.
void TestAbout::peoplePage()
{
    QStringList titles;
    for (QGroupBox *group : inBox("PeoplePage")->findChildren<QGroupBox *>()) {
        titles << group->title();
        QVERIFY(group->alignment() & Qt::AlignHCenter);
    }
    // Compared as a list, so the order in which findChildren() returns the groups counts too.
    QCOMPARE(titles, (QStringList{QStringLiteral("Автор программы:"), QStringLiteral("Группа тестеров:"),
                                  QStringLiteral("Отдельное СПАСИБО за помощь:")}));

    auto *testers = inBox<QPlainTextEdit>("TestersMemo");
    QVERIFY(testers->isReadOnly());
    QCOMPARE(testers->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!testers->toPlainText().trimmed().isEmpty());
    QVERIFY(!inBox<QLabel>("AuthorName")->text().isEmpty());
    QVERIFY(inBox<QLabel>("ThanksText")
                ->text()
                .endsWith(
                    QStringLiteral("\nа также всем тем людям которые принимали участие в поиске ошибок и недочётов.")));
}

void TestAbout::changeHistory()
{
    auto *history = inBox<QPlainTextEdit>("HistoryMemo");
    QVERIFY(history->isReadOnly());
    QCOMPARE(history->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // split() keeps empty parts, so a newline at the end of the text would add a 55th line and
    // make last() empty.
    const QStringList lines = history->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 54);
    QCOMPARE(lines.first(), QStringLiteral("QVL 0.7.1 Beta"));
    QCOMPARE(lines[2], QStringLiteral(" Вторая публичная версия."));
    QCOMPARE(lines.last(), QStringLiteral(" Реализованы основные функции."));
    QVERIFY(lines.contains(QStringLiteral("        Проблемы с кнопками: \"DB++\" и \"О программе...\"")));
    QVERIFY(lines.contains(QStringLiteral("                        4.TileBoth")));
    // Counts lines with no characters at all; a line of blanks is not one of them.
    QCOMPARE(lines.count(QString()), 12);
}

void TestAbout::supportPictureOpensTheProjectPage()
{
    clickIn(m_form.get(), "AboutButton");
    clickIn(box(), "sButton4");
    auto *group = inBox("SupportPage")->findChild<QGroupBox *>();
    QCOMPARE(group->title(), QStringLiteral("Добровальная финансовая поддержка проекта QVL:"));

    clickIn(box(), "SupportPicture");
    const QList<FakeDesktop::Call> opened = m_desktop.callsOf(QStringLiteral("OpenUrl"));
    // Has to pass before opened[0] is read: a failing QCOMPARE leaves the test, so an empty list
    // is never indexed.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].args[0], AboutDialog::ProjectPage);
    QVERIFY(isWebAddress(AboutDialog::ProjectPage));
    QVERIFY(box()->isVisible());
}

// expectedRows is the smaller of rows and the picture's height of 10.
void TestAbout::reflection_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("expectedRows");

    QTest::newRow("half") << 5 << 5;
    QTest::newRow("all") << 10 << 10;
    QTest::newRow("more-than-the-picture") << 30 << 10;
    QTest::newRow("none") << 0 << 0;
}

void TestAbout::reflection()
{
    QFETCH(int, rows);
    QFETCH(int, expectedRows);

    // Each row of the picture has its own red, so the mirror can be traced.
    QImage picture(3, 10, QImage::Format_ARGB32);
    // Reds run from 40 in row 0 to 220 in row 9, steps of 20, so a row taken from the wrong place
    // misses the tolerance of 8 below.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(20 * y + 40, 60, 200, 255));

    const QImage result = withReflection(picture, rows, 0.5);
    QCOMPARE(result.size(), QSize(3, 10 + expectedRows));
    for (int y = 0; y < 10; ++y)
        QCOMPARE(result.pixelColor(1, y), picture.pixelColor(1, y));

    // One above the highest alpha, so the first mirrored row passes the "fainter than the last"
    // check.
    int lastAlpha = 256;
    for (int k = 0; k < expectedRows; ++k) {
        // Reflected row k mirrors row 9 - k: k = 0 lies at y = 10 and comes from y = 9, red 220; k
        // = 9 lies at y = 19 and comes from y = 0, red 40.
        const QColor mirrored = result.pixelColor(1, 10 + k);
        const QColor source = picture.pixelColor(1, 9 - k);
        QVERIFY2(mirrored.alpha() < lastAlpha, qPrintable(QString::number(k)));
        // The strength of 0.5 caps alpha at half of 255, 127.5, rounded up.
        QVERIFY(mirrored.alpha() <= 128);
        lastAlpha = mirrored.alpha();
        if (mirrored.alpha() >= 32) // fainter rows lose too much to premultiplying
            QVERIFY2(qAbs(mirrored.red() - source.red()) <= 8, qPrintable(QString::number(k)));
    }
}

void TestAbout::titleDrawnWholeWithLargerLetters_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
}

// The box keeps its size: the title and its reflection take the room the
// pages and buttons leave, above the pages.
void TestAbout::titleDrawnWholeWithLargerLetters()
{
    QFETCH(double, scale);
    const QFont original = QApplication::font();
    QFont larger = original;
    larger.setPointSizeF(original.pointSizeF() * scale);
    QApplication::setFont(larger);
    AboutDialog about(m_desktop);
    // The font is put back before the first check that could leave the test, so a failure can't
    // pass the larger letters on to later tests.
    QApplication::setFont(original);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    const auto *title = about.findChild<QLabel *>(QStringLiteral("AboutTitle"));
    // A pixmap counts device pixels and a widget doesn't: at a ratio of 2, a pixmap 400 wide takes
    // 200 of the label's width.
    const QSize picture = title->pixmap().deviceIndependentSize().toSize();
    QVERIFY2(title->contentsRect().height() >= picture.height() && title->contentsRect().width() >= picture.width(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(title->width())
                            .arg(title->height())));
    QVERIFY(title->geometry().top() >= 0);
    // bottom() is the last row inside the label, so "less than" still allows the two to touch.
    QVERIFY(title->geometry().bottom() < about.findChild<QWidget *>(QStringLiteral("AboutPages"))->geometry().top());
    QCOMPARE(about.size(), QSize(417, 313));
}

// The application has to be a QuiverleafApplication, because startMainWindow() casts qApp to that
// type without a check.
int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestAbout test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_about.moc"
