/*
 * Checks the graphic dialog in two languages and at several font scales. Each test takes its rows
 * from the function with the same name and a _data suffix, then opens the form through the Dialog
 * driver. One test collects the texts the form shows, holds a DesignEnglish for the length of a
 * block, and compares the texts during and after it. The other measures list entries against the
 * room the widget style reports, so it needs real widgets and fonts.
 */
#include "tests/shared/languagecheck.h"
#include "dialogdriver.h"

#include <QApplication>
#include <QStyleOptionComboBox>

#include <optional>

using namespace ql;
using namespace ::testing;
using ql::testing::addScaleAndLanguageRows;
using ql::testing::DesignEnglish;
using ql::testing::ScaledAppFont;
using ql::testing::shownTexts;
using ql::testing::withCyrillic;

Q_DECLARE_METATYPE(ql::TElement)

namespace {

TElement solidElement()
{
    TElement e;
    e.Method = QStringLiteral("Solid");
    e.Solid = 1;
    e.Color = 0x00336699;
    return e;
}

// The room a closed combo box gives its text, as its style lays it out.
int textRoom(const QComboBox *box)
{
    QStyleOptionComboBox opt;
    // initFrom copies only the general widget state. The editable and frame flags have to be
    // filled in by hand, because the style uses them to place the edit field.
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
}

} // namespace

class TestGraphicLanguage : public QObject {
    Q_OBJECT
private slots:
    void switchesBothWays_data();
    void switchesBothWays();
    void closedListsShowEveryEntry_data();
    void closedListsShowEveryEntry();
};

void TestGraphicLanguage::switchesBothWays_data()
{
    QTest::addColumn<TElement>("element");
    QTest::addColumn<QString>("file"); // written into the work folder first; empty: none

    QTest::newRow("none") << TElement() << QString();
    QTest::newRow("colour") << solidElement() << QString();
    QTest::newRow("picture") << pictureElement(QStringLiteral("pic.png"), QStringLiteral("TileBoth"))
                             << QStringLiteral("pic.png");
    QTest::newRow("fragment") << fragmentElement(QStringLiteral("atlas.png"), {2, 2, 20, 10})
                              << QStringLiteral("atlas.png");
    // No file is written for this row, yet the switch must still raise no message.
    QTest::newRow("built-in") << fragmentElement(QStringLiteral("back%.tga"), {4, 4, 20, 10}) << QString();
}

// The form in each of its types, with its rename dialog, speaks English at
// once and comes back to the same Russian.
void TestGraphicLanguage::switchesBothWays()
{
    QFETCH(TElement, element);
    QFETCH(QString, file);

    Dialog d;
    if (!file.isEmpty())
        writeAtlas(d.work.path(), file, QSize(60, 40));
    d.open(element, 1, QStringLiteral("BTNClose"), QSize(25, 25));
    const int width = d.form.width();
    const QStringList russian = shownTexts(&d.form);
    // Proves that the form shows Cyrillic at the start; without this the check for none under
    // English could pass on a form that never had any.
    QVERIFY(!withCyrillic(russian).isEmpty());
    {
        // Lives until the end of the block; its destruction brings the Russian texts back, so the
        // comparison after the block has to stay outside it.
        const DesignEnglish english;
        QVERIFY(english.loaded());
        QCOMPARE(withCyrillic(shownTexts(&d.form)), QStringList());
    }
    QCOMPARE(shownTexts(&d.form), russian);
    QCOMPARE(d.form.width(), width);
    QVERIFY(d.messages().isEmpty());
}

void TestGraphicLanguage::closedListsShowEveryEntry_data()
{
    addScaleAndLanguageRows();
}

// The graph types and the drawing methods are read from the closed box: its
// longest entry fits the text room the style gives it.
void TestGraphicLanguage::closedListsShowEveryEntry()
{
    QFETCH(double, scale);
    QFETCH(bool, english);

    const ScaledAppFont scaled(scale);
    {
        // Declared before the dialog, so the dialog is built under the translation and destroyed
        // before it. The optional stays empty for the Russian rows.
        std::optional<DesignEnglish> translation;
        if (english)
            translation.emplace();
        Dialog d;
        d.open(pictureElement(QStringLiteral("pic.png")), 1, QStringLiteral("BTNClose"), QSize(25, 25));
        for (const char *name : {"GraphType", "StretchMethod"}) {
            QComboBox *box = d.list(name);
            for (int i = 0; i < box->count(); ++i) {
                const QString text = box->itemText(i);
                // Both sides are in pixels: the advance of the entry in the box's own font against
                // the width of its edit field.
                const int needed = box->fontMetrics().horizontalAdvance(text);
                QVERIFY2(needed <= textRoom(box), qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                                 .arg(QLatin1String(name), text)
                                                                 .arg(needed)
                                                                 .arg(textRoom(box))));
            }
        }
    }
}

QTEST_MAIN(TestGraphicLanguage)
#include "test_graphiclanguage.moc"
