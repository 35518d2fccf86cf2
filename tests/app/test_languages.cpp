#include "app/translations.h"
#include "platform/folders.h"
#include "mainwindowtest.h"
#include "showntexts.h"
#include "windowtour.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace ql;

namespace {

const QString kRussianTexts = QStringLiteral(QL_TEST_FIXTURES "/shown-texts-ru.txt");

bool hasCyrillic(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

} // namespace

// Every window and page walked as a user meets them: in Russian the texts are
// the program's own, unchanged; in English none of them is left in Russian,
// whether the program starts in English or is switched while its windows are open.
class TestLanguages : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void cleanup();

    void russianShowsItsOwnTexts();
    void englishLeavesNoRussian_data();
    void englishLeavesNoRussian();

private:
    void start(const QString &language);
    QStringList walk();
    QStringList russianTexts();
};

void TestLanguages::cleanup()
{
    stopMainWindow();
    applyLanguage(RussianLanguage);
}

void TestLanguages::start(const QString &language)
{
    makeProgramFolder();
    if (!language.isEmpty()) {
        QFile settings(programFolder() + QStringLiteral("Settings.ops"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Quiverleaf]\r\nLanguage=" + language.toLatin1() + "\r\n");
    }
    startMainWindow();
}

QStringList TestLanguages::walk()
{
    while (m_form->activePageName() != QStringLiteral("WelcomPage") &&
           m_form->activePageName() != QStringLiteral("InfoPage"))
        m_form->goBack();
    QStringList texts;
    tourEveryWindow(m_form.get(), [&](QWidget *window, const QString &name) {
        for (const QString &line : shownTexts(window))
            texts << name + u'\t' + line;
    });
    // The save page's tree lists the file system's own roots: "/" here, the
    // drives on Windows.
    texts.removeIf([](const QString &line) { return line.startsWith(QStringLiteral("main-save\tShellTreeView1\titem\t")); });
    // The work folder lies in a temporary folder of its own each run, and its
    // label elides it to its width: the full path in the tooltip stands for it.
    const QString elided = QStringLiteral("rename\tWorkDirLabel\ttext\t");
    const QString full = QStringLiteral("rename\tWorkDirLabel\ttooltip\t");
    const QStringList tips = texts.filter(full);
    if (!tips.isEmpty())
        for (QString &line : texts)
            if (line.startsWith(elided))
                line = elided + tips.first().mid(full.size());
    texts.replaceInStrings(QDir::toNativeSeparators(m_dir->path()), QStringLiteral("<temp>"));
    texts.replaceInStrings(m_dir->path(), QStringLiteral("<temp>"));
    for (QString &line : texts)
        if (line.contains(QStringLiteral("<temp>")))
            line = QDir::fromNativeSeparators(line);
    // The system's own picture editor differs from system to system.
    texts.replaceInStrings(QDir::toNativeSeparators(defaultEditorPathIn(QStringLiteral("/usr/bin"))),
                           QStringLiteral("<default editor>"));
    return texts;
}

QStringList TestLanguages::russianTexts()
{
    QFile in(kRussianTexts);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void compareTexts(const QStringList &texts, const QStringList &expected)
{
    for (const QString &line : expected)
        if (!texts.contains(line))
            qWarning().noquote() << "missing:" << line;
    for (const QString &line : texts)
        if (!expected.contains(line))
            qWarning().noquote() << "new:" << line;
    QVERIFY2(texts == expected, "the Russian texts differ from shown-texts-ru.txt, listed above");
}

void TestLanguages::russianShowsItsOwnTexts()
{
    start(QString());
    QCOMPARE(currentLanguage(), RussianLanguage);
    const QStringList texts = walk();
    if (qEnvironmentVariableIsSet("QL_WRITE_SHOWN_TEXTS")) {
        QFile out(kRussianTexts);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(texts.join(u'\n').toUtf8() + '\n');
    }
    compareTexts(texts, russianTexts());
}

void TestLanguages::englishLeavesNoRussian_data()
{
    QTest::addColumn<bool>("switched");
    QTest::newRow("started-in-english") << false;
    QTest::newRow("switched-while-open") << true;
}

void TestLanguages::englishLeavesNoRussian()
{
    QFETCH(bool, switched);
    start(switched ? RussianLanguage : EnglishLanguage);
    QStringList texts;
    if (switched) {
        // The welcome page switched there and back; then every window made
        // and shown once in Russian, and switched while open.
        applyLanguage(EnglishLanguage);
        settle(m_form.get());
        for (const QString &line : shownTexts(m_form.get()))
            texts << QStringLiteral("main-welcome\t") + line;
        applyLanguage(RussianLanguage);
        QVERIFY(hasCyrillic(walk().join(u'\n')));
        applyLanguage(EnglishLanguage);
    }
    texts << walk();
    QCOMPARE(currentLanguage(), EnglishLanguage);
    QStringList russian;
    for (const QString &line : texts)
        // Each language's name is written in that language, for its reader.
        if (hasCyrillic(line) && !line.startsWith(QStringLiteral("settings\tLanguageBox\titem\t")))
            russian << line;
    for (const QString &line : std::as_const(russian))
        qWarning().noquote() << line;
    QVERIFY2(russian.isEmpty(),
             qPrintable(QStringLiteral("%1 texts left in Russian, listed above").arg(russian.size())));
    QVERIFY(texts.size() > 100);

    // And back, with every window already open.
    if (switched) {
        applyLanguage(RussianLanguage);
        // The second tour made an edit (in English): the history names it in
        // Russian now; the rest is as at a fresh start.
        QStringList back = walk();
        QVERIFY2(back.contains(QStringLiteral("main-description\tUndoButton\ttooltip\tОтменить: исключение BTNClose")),
                 qPrintable(back.filter(QStringLiteral("UndoButton")).join(u'\n')));
        const auto history = [](const QString &line) {
            return line.startsWith(QStringLiteral("main-welcome\t")) ||
                   line.contains(QStringLiteral("\tUndoButton\t")) || line.contains(QStringLiteral("\tRedoButton\t"));
        };
        QStringList expected = russianTexts();
        back.erase(std::remove_if(back.begin(), back.end(), history), back.end());
        expected.erase(std::remove_if(expected.begin(), expected.end(), history), expected.end());
        compareTexts(back, expected);
    }
    QVERIFY(m_shown.isEmpty());
}

int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_languages.moc"
