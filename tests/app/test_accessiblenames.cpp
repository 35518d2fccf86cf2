/*
 * Checks the names a screen reader would announce for the windows and their controls. init()
 * prepares a program folder with two recent skins, starts the main window and asks for its pages
 * and dialogs so that they exist. One test then tours the windows, picks widgets with isControl(),
 * reads them with spokenName() and judges them with nameFault(); the other compares chosen
 * controls with their exact captions.
 */
#include "mainwindowtest.h"
#include "windowtour.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace ql;

namespace {

// A widget without a parent passes the first test, since qobject_cast of null is null. Widgets
// named "Picture..." count as controls whatever their class.
bool isControl(const QWidget *w)
{
    // Parts of a composite control are spoken as the control itself.
    const QWidget *parent = w->parentWidget();
    if (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent) ||
        qobject_cast<const QAbstractItemView *>(parent))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w) ||
           w->objectName().startsWith(u"Picture");
}

// Asks the accessibility interface, not accessibleName(), so a name Qt derives from a button's own
// text counts too. No interface gives an empty string, which nameFault() reports as "no name".
QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// A name a person would not say: empty, the object name, or a Latin
// identifier such as "Form2", "InfoButton1" or "SolidColor".
QString nameFault(QWidget *w, const QString &name)
{
    // Matches only unaccented Latin letters and underscores with digits at the end: "Form2"
    // matches, while a caption with a space or in Cyrillic doesn't.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_]+[0-9]*$"));
    static const QSet<QString> latinCaptions = {QStringLiteral("Quiverleaf"), QStringLiteral("Ok")};
    if (name.isEmpty())
        return QStringLiteral("no name");
    // Catches object names the pattern lets through, such as one with letters after its digits.
    if (name == w->objectName())
        return QStringLiteral("its object name");
    if (identifier.match(name).hasMatch() && !latinCaptions.contains(name))
        return QStringLiteral("an internal name");
    return {};
}

} // namespace

// The helpers of MainWindowTest are inherited privately, and QObject stays the first base for moc.
class TestAccessibleNames : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyWindowAndControlIsNamedByItsCaption();
    void windowsAndHelpButtonsByCaption();
};

void TestAccessibleNames::init()
{
    makeProgramFolder();
    // The welcome page lists a recent skin and one gone since.
    const QString skin = m_dir->path() + QStringLiteral("/My Skin.msf");
    // An empty file will do: the tests need the skin to exist and never load it.
    QFile file(skin);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Has to be written before startMainWindow(), or the window would start without the recent
    // skins.
    QFile settings(programFolder() + QStringLiteral("Settings.ops"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // Old.msf is never created, so Skin2 is the one that is gone. A single arg() call fills both
    // places, so a "%2" within the first path would not be taken for a marker.
    settings.write(QStringLiteral("[Recent]\r\nSkin1=%1\r\nSkin2=%2/Old.msf\r\n").arg(skin, m_dir->path()).toUtf8());
    settings.close();
    startMainWindow();
    // Pages and dialogs are built on first use; these tests read the names of
    // every one of them, from the welcome page on.
    m_form->descriptionPage();
    m_form->designPage();
    m_form->savePage();
    m_form->graphicDialog();
    m_form->settingsDialog();
    m_form->aboutDialog();
    m_form->progressDialog();
    m_form->previewDialog();
}

void TestAccessibleNames::cleanup()
{
    QVERIFY(m_shown.isEmpty());
    stopMainWindow();
}

// Faults are gathered over the whole tour and printed together, so one run lists them all instead
// of stopping at the first.
void TestAccessibleNames::everyWindowAndControlIsNamedByItsCaption()
{
    QStringList faults;
    QSet<QWidget *> seen;
    tourEveryWindow(m_form.get(), [&](QWidget *window, const QString &where) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *w : widgets) {
            // findChildren() also descends into dialogs owned by this window. Their widgets are
            // passed over without entering `seen`, so they are still judged when the tour reaches
            // their own window. The window itself is judged although isControl() would turn it
            // down.
            if (w->window() != window || seen.contains(w) || (w != window && !isControl(w)))
                continue;
            seen.insert(w);
            const QString name = spokenName(w);
            if (const QString fault = nameFault(w, name); !fault.isEmpty())
                faults << QStringLiteral("%1: %2 is announced as \"%3\": %4")
                              .arg(where,
                                   w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                             : w->objectName(),
                                   name, fault);
        }
    });
    for (const QString &fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 %2, listed above")
                                              .arg(faults.size())
                                              .arg(QStringLiteral("controls without a spoken caption"))));
    QVERIFY(seen.size() > 60); // the tour reached the dialogs' controls
    // A button that doesn't exist gives null, which `seen` never holds, so this fails for it as
    // well.
    for (const char *name : {"RecentSkin1", "RecentSkin2"})
        QVERIFY2(seen.contains(m_form->findChild<QWidget *>(QLatin1String(name))), name);
}

void TestAccessibleNames::windowsAndHelpButtonsByCaption()
{
    const auto spoken = [this](const char *name) {
        // The graphic dialog's own first: the design page has a "SolidColor" patch too.
        auto *w = m_form->graphicDialog()->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            w = m_form->findChild<QWidget *>(QLatin1String(name));
        // A missing control gives a text that names it, so the comparison fails readably instead
        // of on a null pointer.
        return w ? spokenName(w) : QStringLiteral("(missing %1)").arg(QLatin1String(name));
    };
    QCOMPARE(spoken("StrechForm"), QStringLiteral("Настройка графическиех параметров обекта..."));
    QCOMPARE(spoken("RenameForm"), QStringLiteral("Переименовать..."));
    QCOMPARE(spoken("Form4"), QStringLiteral("О программе..."));
    // The name holds the file name alone, though Settings.ops gave the full path.
    QCOMPARE(spoken("RecentSkin1"), QStringLiteral("Недавний скин My Skin.msf"));
    QCOMPARE(spoken("InfoButton1"), QStringLiteral("Справка: Объект"));
    QCOMPARE(spoken("InfoButton5"), QStringLiteral("Справка: Моя команда"));
    QCOMPARE(spoken("InfoOfPosButton"), QStringLiteral("Справка: Положение и габариты объекта"));
    // Only the beginning is fixed here; the rest of the caption may change.
    QVERIFY(spoken("Information8").startsWith(QStringLiteral("Справка: Графика")));
    QCOMPARE(spoken("Picture1"), QStringLiteral("Обычное"));
    QCOMPARE(spoken("SolidColor"), QStringLiteral("Цвет"));
    QCOMPARE(spoken("Alpha"), QStringLiteral("Прозрачность"));
    QCOMPARE(spoken("LeftFreeSpace"), QStringLiteral("Отступ слева"));
    QCOMPARE(spoken("WidthSize"), QStringLiteral("Ширина"));
}

// startMainWindow() casts qApp to QuiverleafApplication, so a plain QApplication would not do.
int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestAccessibleNames test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_accessiblenames.moc"
