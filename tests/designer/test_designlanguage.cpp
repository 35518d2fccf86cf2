#include "tests/shared/languagecheck.h"
#include "designpagefixture.h"

#include "designer/helptexts.h"

#include <QApplication>
#include <QGroupBox>
#include <QtTest>

#include <optional>

using namespace ql;
using namespace ql::testing;

class TestDesignLanguage : public QObject {
    Q_OBJECT
private slots:
    void switchesBothWays_data();
    void switchesBothWays();
    void helpInEnglish();
    void groupTitlesKeepThePageFont_data();
    void groupTitlesKeepThePageFont();
};

void TestDesignLanguage::switchesBothWays_data()
{
    QTest::addColumn<QString>("control"); // the object included and selected
    QTest::addColumn<QString>("line");    // its line, empty for the default one

    QTest::newRow("push-button") << "BTNClose" << QString();
    QTest::newRow("switch-button") << "BTNOnlineOffline" << QString();
    const auto line = [](const char *control, const QStringList &elements) {
        return catalogueAt(indexOfControl(QString::fromLatin1(control))).defaultHead.toString() + u',' +
               elements.join(u',');
    };
    QTest::newRow("row-in-colour") << "OpenGroup" << line("OpenGroup", {Solid(10, 20, 30), kNone, kNone});
    QTest::newRow("panel-picture") << "StatusBarPanel"
                                   << line("StatusBarPanel", {QStringLiteral("StretchBoth,panel.png,0,0,0,0,255")});
}

// Every text of the page follows the language at once, those computed from
// the selected object too, and comes back the same.
void TestDesignLanguage::switchesBothWays()
{
    QFETCH(QString, control);
    QFETCH(QString, line);

    Page p;
    if (!line.isEmpty())
        p.table.PutLine(indexOfControl(control), line);
    p.tick(control);
    QCOMPARE(p.selector()->currentText(), control);
    const QStringList russian = shownTexts(&p.page);
    QVERIFY(!withCyrillic(russian).isEmpty());
    {
        const DesignEnglish english;
        QVERIFY(english.loaded());
        const QStringList shown = shownTexts(&p.page);
        QCOMPARE(withCyrillic(shown), QStringList());
        QCOMPARE(p.selector()->currentText(), control);
        QVERIFY(shown.size() >= russian.size() - 1);
    }
    QCOMPARE(shownTexts(&p.page), russian);
}

void TestDesignLanguage::helpInEnglish()
{
    Page p;
    const DesignEnglish english;
    for (const QString &name : helpButtonNames()) {
        p.desktop.calls.clear();
        QTest::mouseClick(p.find<QToolButton>(name), Qt::LeftButton);
        const QList<FakeDesktop::Call> boxes = p.desktop.callsOf(QStringLiteral("Message"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(withCyrillic({boxes[0].args[0], boxes[0].args[1]}), QStringList());
        // The lines are joined as in Russian.
        QCOMPARE(boxes[0].args[1].count(u'\n'), boxes[0].args[1].count(QStringLiteral("\n\r")));
    }
}

void TestDesignLanguage::groupTitlesKeepThePageFont_data()
{
    addScaleAndLanguageRows();
}

// Each group title is drawn in the same letters as the others, the page's
// at the usual size, and has the room it needs.
void TestDesignLanguage::groupTitlesKeepThePageFont()
{
    QFETCH(double, scale);
    QFETCH(bool, english);

    const ScaledAppFont scaled(scale);
    const QFont &font = scaled.font();
    {
        Page p;
        std::optional<DesignEnglish> translation;
        if (english)
            translation.emplace();
        QCoreApplication::processEvents();
        QList<QGroupBox *> groups;
        for (QGroupBox *group : p.page.findChildren<QGroupBox *>())
            if (!group->title().isEmpty() && group->isVisible())
                groups << group;
        QVERIFY(groups.size() >= 7);
        for (QGroupBox *group : groups) {
            QCOMPARE(group->font(), groups.first()->font());
            const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
            QVERIFY2(needed <= group->width(), qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                              .arg(group->objectName(), group->title())
                                                              .arg(needed)
                                                              .arg(group->width())));
        }
        if (scale == 1.0)
            QCOMPARE(groups.first()->font(), font);
        // What the groups hold keeps the page's letters.
        QCOMPARE(p.find(QStringLiteral("LeftPos"))->font(), font);
    }
}

QTEST_MAIN(TestDesignLanguage)
#include "test_designlanguage.moc"
