// The settings dialog: it works on the application state at once and what it
// set reaches Settings.ops when the program closes.

#include "../platform/filehelpers.h"
#include "app/appearance.h"
#include "app/errorhandler.h"
#include "app/mainwindow.h"
#include "app/settingsdialog.h"
#include "app/settingsfile.h"
#include "app/translations.h"
#include "designer/designpage.h"
#include "mainwindowtest.h"
#include "platform/desktop/fakedesktop.h"
#include "platform/folders.h"
#include "platform/inifile.h"
#include "windowtour.h"

#include "tests/shared/links.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

using namespace ql;
using namespace qltest;

namespace {

// On the box itself: a wide check box does not take clicks past its text.
void tick(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The app windows' own English, answering only while English is the chosen
// language, so that the tests hold whatever the program's catalogue holds.
class AppWindowsEnglish : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        return currentLanguage() == EnglishLanguage ? QTranslator::translate(context, source, disambiguation, n)
                                                    : QString();
    }
};

// Picked in the box as a user does, with the keyboard: only that reaches the program.
void chooseItem(QComboBox *box, const QString &text)
{
    const int wanted = box->findText(text);
    QVERIFY2(wanted >= 0, qPrintable(text));
    box->setFocus();
    while (box->currentIndex() != wanted)
        QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    // The windows hear of a new language through posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The design page and the graphic dialog are other windows' business and
// checked by their own tests; the progress line names the step of a load
// as the load sets it.
bool checkedElsewhere(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<const DesignPage *>(p) || qobject_cast<const GraphicDialog *>(p))
            return true;
    return w->objectName() == u"EventLabel";
}

// Every text a person reads or hears in the main window, its pages (shown
// or not) and the windows it owns, one "where kind: text" line each.
QStringList windowTexts(QWidget *root)
{
    QStringList texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (checkedElsewhere(w))
            continue;
        const QString where = QStringLiteral("%1/%2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
        const auto add = [&](const char *kind, const QString &text) {
            if (!text.isEmpty())
                texts << QStringLiteral("%1 %2: %3").arg(where, QLatin1String(kind), text);
        };
        if (w->isWindow())
            add("title", w->windowTitle());
        add("name", w->accessibleName());
        add("description", w->accessibleDescription());
        add("tip", w->toolTip());
        if (const auto *label = qobject_cast<QLabel *>(w))
            add("text", label->text());
        if (const auto *button = qobject_cast<QAbstractButton *>(w))
            add("text", button->text());
        if (const auto *group = qobject_cast<QGroupBox *>(w))
            add("title", group->title());
        if (const auto *line = qobject_cast<QLineEdit *>(w)) {
            add("text", line->text());
            add("placeholder", line->placeholderText());
        }
        if (const auto *memo = qobject_cast<QPlainTextEdit *>(w))
            add("text", memo->toPlainText());
        if (const auto *box = qobject_cast<QComboBox *>(w))
            for (int k = 0; k < box->count(); ++k)
                add("item", box->itemText(k));
    }
    return texts;
}

} // namespace

class TestSettings : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openedByTheCommandBarShowingTheState();
    void editorResetAndChoice();
    void checkBoxesCountAtOnce_data();
    void checkBoxesCountAtOnce();
    void groupIconsFollowTheBoxAtOnce();
    void appearance();
    void disabledControlsLookDisabled_data();
    void disabledControlsLookDisabled();
    void startSettingsReachPagesBuiltLater();
    void hostileSettingsFile_data();
    void hostileSettingsFile();
    void languageSwitchesEveryWindowAtOnce();
    void languageChoiceKeptForTheNextStart_data();
    void languageChoiceKeptForTheNextStart();
    void standardEditorShownByName_data();
    void standardEditorShownByName();

private:
    SettingsDialog &Dialog() const { return *m_form->settingsDialog(); }
    QString opsPath() const { return programFolder() + QStringLiteral("Settings.ops"); }
    QComboBox *languageBox() const { return Dialog().findChild<QComboBox *>("LanguageBox"); }

    AppWindowsEnglish m_english;
};

void TestSettings::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral(QL_APP_QM)));
    QCoreApplication::installTranslator(&m_english);
}

void TestSettings::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TestSettings::init()
{
    makeProgramFolder();
}

void TestSettings::cleanup()
{
    stopMainWindow();
    applyAppearance(appearanceNames().first());
    applyLanguage(RussianLanguage);
}

void TestSettings::openedByTheCommandBarShowingTheState()
{
    IniFile ops(opsPath());
    ops.writeString(QStringLiteral("Main"), QStringLiteral("Graphic Editor"), QStringLiteral("/opt/paint/bin/paint"));
    ops.writeBool(QStringLiteral("Main"), QStringLiteral("Show P.D."), false);
    ops.writeBool(QStringLiteral("Main"), QStringLiteral("Render Groups Icons"), true);
    startMainWindow();

    bool seen = false;
    QTimer::singleShot(0, this, [this, &seen] {
        seen = Dialog().isVisible() && Dialog().isModal();
        QCOMPARE(Dialog().findChild<QLineEdit *>("GraphEditorEdit")->text(),
                 QDir::toNativeSeparators(QStringLiteral("/opt/paint/bin/paint")));
        QVERIFY(Dialog().findChild<QLineEdit *>("GraphEditorEdit")->isReadOnly());
        QVERIFY(!Dialog().findChild<QCheckBox *>("ShowPropertiesDialog")->isChecked());
        QVERIFY(Dialog().findChild<QCheckBox *>("ShowGroupsIcons")->isChecked());
        QVERIFY(!Dialog().findChild<QCheckBox *>("SelectedObjectIcons")->isChecked());
        QCOMPARE(Dialog().findChild<QComboBox *>("sComboBox1")->currentText(), QStringLiteral("Standart QVL"));
        QTest::mouseClick(Dialog().findChild<QAbstractButton *>("OkButton"), Qt::LeftButton);
    });
    QTest::mouseClick(m_form->findChild<QAbstractButton *>("SettingsButton"), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(!Dialog().isVisible());
    QCOMPARE(Dialog().windowTitle(), QStringLiteral("Настройки"));
    QVERIFY(Dialog().width() >= 537 && Dialog().height() >= 165);
}

void TestSettings::editorResetAndChoice()
{
    IniFile(opsPath()).writeString(QStringLiteral("Main"), QStringLiteral("Graphic Editor"), QStringLiteral("/opt/p"));
    startMainWindow();
    Dialog().show();

    // Cancelling the choice keeps the editor and the field.
    m_desktop.fileAnswers = {QString()};
    QTest::mouseClick(Dialog().findChild<QAbstractButton *>("ChangeImageEditorButton"), Qt::LeftButton);
    QCOMPARE(m_form->state().settings.editorPath, QStringLiteral("/opt/p"));
    QCOMPARE(Dialog().findChild<QLineEdit *>("GraphEditorEdit")->text(),
             QDir::toNativeSeparators(QStringLiteral("/opt/p")));
    const auto asked = m_desktop.callsOf(QStringLiteral("OpenFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].args[0], QStringLiteral("Выбор редактора графики:"));

    m_desktop.fileAnswers = {QStringLiteral("/opt/other/draw")};
    QTest::mouseClick(Dialog().findChild<QAbstractButton *>("ChangeImageEditorButton"), Qt::LeftButton);
    QCOMPARE(m_form->state().settings.editorPath, QStringLiteral("/opt/other/draw"));
    QCOMPARE(Dialog().findChild<QLineEdit *>("GraphEditorEdit")->text(),
             QDir::toNativeSeparators(QStringLiteral("/opt/other/draw")));

    // The standard editor comes back and is written as a full path.
    QTest::mouseClick(Dialog().findChild<QAbstractButton *>("ResetImageEditorButton"), Qt::LeftButton);
    const QString standard = defaultEditorPathIn(QStringLiteral("/usr/bin"));
    QCOMPARE(m_form->state().settings.editorPath, standard);
    Dialog().close();
    m_form->close();
    QCOMPARE(IniFile(opsPath()).readString(QStringLiteral("Main"), QStringLiteral("Graphic Editor"), QString()),
             QDir::toNativeSeparators(standard));
}

void TestSettings::checkBoxesCountAtOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    QTest::newRow("properties dialog") << "ShowPropertiesDialog"
                                       << "Show P.D.";
    QTest::newRow("group icons") << "ShowGroupsIcons"
                                 << "Render Groups Icons";
    QTest::newRow("selection icons") << "SelectedObjectIcons"
                                     << "Render Selected Object Icons";
}

void TestSettings::checkBoxesCountAtOnce()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    startMainWindow();
    const Settings before = m_form->state().settings;
    Dialog().show();
    auto *check = Dialog().findChild<QCheckBox *>(box);
    QVERIFY(check);
    tick(check);
    const Settings &after = m_form->state().settings;
    const auto flag = [&](const Settings &s) {
        return box == u"ShowPropertiesDialog" ? s.showPropertiesDialog
               : box == u"ShowGroupsIcons"    ? s.renderGroupIcons
                                              : s.renderSelectedObjectIcons;
    };
    QCOMPARE(flag(after), !flag(before));
    QCOMPARE(flag(after), check->isChecked());
    Dialog().close();
    m_form->close();
    QCOMPARE(IniFile(opsPath()).readBool(QStringLiteral("Main"), key, flag(before)), !flag(before));
}

void TestSettings::groupIconsFollowTheBoxAtOnce()
{
    startMainWindow();
    QTest::mouseClick(m_form->findChild<QAbstractButton *>("CreateSkinButton"), Qt::LeftButton);
    QTest::mouseClick(m_form->findChild<QAbstractButton *>("NextButton"), Qt::LeftButton);
    m_form->findChild<QAbstractButton *>("CheckBox_CloseGroup")->setChecked(true);
    QWidget *icon = m_form->findChild<QWidget *>("GroupIcon1");
    QVERIFY(icon);

    Dialog().show();
    tick(Dialog().findChild<QCheckBox *>("ShowGroupsIcons"));
    QVERIFY(icon->isVisible());
    tick(Dialog().findChild<QCheckBox *>("ShowGroupsIcons"));
    QVERIFY(!icon->isVisible());
}

void TestSettings::appearance()
{
    IniFile(opsPath()).writeString(QStringLiteral("Main"), QStringLiteral("Skin name"), QStringLiteral("Old Look"));
    startMainWindow();
    Dialog().show();
    // A look of an older version is none of the entries.
    QCOMPARE(Dialog().findChild<QComboBox *>("sComboBox1")->currentIndex(), -1);
    QCOMPARE(Dialog().findChild<QComboBox *>("sComboBox1")->count(), 2);

    const QColor standard = m_form->palette().color(QPalette::Window);
    Dialog().findChild<QComboBox *>("sComboBox1")->setFocus();
    QTest::keyClick(Dialog().findChild<QComboBox *>("sComboBox1"), Qt::Key_Down);
    QTest::keyClick(Dialog().findChild<QComboBox *>("sComboBox1"), Qt::Key_Down);
    QCOMPARE(m_form->state().settings.appearance, QStringLiteral("Office 2007"));
    // Every window takes the look at once, the main one as well.
    QTRY_VERIFY(m_form->palette().color(QPalette::Window) != standard);
    Dialog().close();
    m_form->close();
    QCOMPARE(IniFile(opsPath()).readString(QStringLiteral("Main"), QStringLiteral("Skin name"), QString()),
             QStringLiteral("Office 2007"));
}

void TestSettings::disabledControlsLookDisabled_data()
{
    QTest::addColumn<QString>("look");
    for (const QString &look : appearanceNames())
        QTest::newRow(qPrintable(look)) << look;
}

// Drawn as a person sees them: a disabled field and check box are not white
// like editable ones.
void TestSettings::disabledControlsLookDisabled()
{
    QFETCH(QString, look);
    startMainWindow();
    applyAppearance(look);
    // The windows take a new palette through posted events.
    QTRY_COMPARE(m_form->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QTRY_COMPARE(m_form->palette().color(QPalette::Disabled, QPalette::Base),
                 QApplication::palette().color(QPalette::Disabled, QPalette::Base));
    click("CreateSkinButton");
    click("NextButton");
    const auto fill = [](QWidget *w) {
        const QImage picture = w->grab().toImage();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    const auto *hint = m_form->findChild<QLineEdit *>(QStringLiteral("ObjectHint"));
    const auto *name = m_form->findChild<QLineEdit *>(QStringLiteral("ObjectName"));
    QVERIFY(!hint->isEnabled() && name->isEnabled());
    const QColor disabledField = fill(const_cast<QLineEdit *>(hint));
    const QColor enabledField = fill(const_cast<QLineEdit *>(name));
    QVERIFY2(qAbs(disabledField.lightness() - enabledField.lightness()) >= 12,
             qPrintable(disabledField.name() + QStringLiteral(" against ") + enabledField.name()));

    auto *service = m_form->findChild<QCheckBox *>(QStringLiteral("MenuStyleCheckBox"));
    QVERIFY(!service->isEnabled());
    QStyleOptionButton option;
    option.initFrom(service);
    const QRect box = service->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, service);
    const QColor disabledBox = service->grab().toImage().pixelColor(box.center());
    QVERIFY2(qAbs(disabledBox.lightness() - enabledField.lightness()) >= 12, qPrintable(disabledBox.name()));
}

// The design page is built when it is first entered: the look and the row
// icons read at start still reach it.
void TestSettings::startSettingsReachPagesBuiltLater()
{
    IniFile ops(opsPath());
    ops.writeString(QStringLiteral("Main"), QStringLiteral("Skin name"), QStringLiteral("Office 2007"));
    ops.writeBool(QStringLiteral("Main"), QStringLiteral("Render Groups Icons"), true);
    startMainWindow();
    const QColor standard = QApplication::style()->standardPalette().color(QPalette::Window);
    QVERIFY(m_form->palette().color(QPalette::Window) != standard);

    click("CreateSkinButton");
    click("NextButton");
    QWidget *page = m_form->findChild<QWidget *>(QStringLiteral("DevPage"));
    QVERIFY(page && page->isVisible());
    QCOMPARE(page->palette().color(QPalette::Window), m_form->palette().color(QPalette::Window));
    m_form->findChild<QAbstractButton *>("CheckBox_CloseGroup")->setChecked(true);
    QWidget *icon = m_form->findChild<QWidget *>("GroupIcon1");
    QVERIFY(icon);
    QTRY_VERIFY(icon->isVisible());
}

// Settings.ops is read at start and written at the end; as a link, FIFO,
// folder, garbage or a huge file it must neither hang the program nor reach
// through to another file.
void TestSettings::hostileSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("refused"); // the end's write is refused and told
#ifdef Q_OS_UNIX
    // Windows has neither: a link there is a shortcut file, a plain file.
    QTest::newRow("link-to-a-user-file") << "link" << true;
    QTest::newRow("fifo") << "fifo" << true;
#endif
    QTest::newRow("folder") << "folder" << true;
    QTest::newRow("garbage") << "garbage" << false;
    QTest::newRow("utf16") << "utf16" << false;
    QTest::newRow("five-megabyte-value") << "huge" << false;
}

void TestSettings::hostileSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, refused);
    const QString user = m_dir->path() + QStringLiteral("/notes.txt");
    const QByteArray notes = "line one\nline two\n";
    QVERIFY(writeBytes(user, notes));
    if (kind == u"link") {
        QL_MAKE_LINK(user, opsPath());
#ifdef Q_OS_UNIX
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(qPrintable(opsPath()), 0600), 0);
#endif
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(opsPath()));
    } else if (kind == u"garbage") {
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes += char((i * 37) % 256);
        QVERIFY(writeBytes(opsPath(), bytes));
    } else if (kind == u"utf16") {
        const QString text = QStringLiteral("[Main]\r\nSkin name=Office 2007\r\nShow P.D.=0\r\n");
        QVERIFY(writeBytes(opsPath(), QByteArray("\xFF\xFE", 2) +
                                          QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)));
    } else {
        QVERIFY(writeBytes(opsPath(), "[Main]\r\nGraphic Editor=" + QByteArray(5 * 1024 * 1024, 'x') + "\r\n"));
    }

    startMainWindow();
    if (kind == u"utf16") {
        QCOMPARE(m_form->state().settings.appearance, QStringLiteral("Office 2007"));
        QVERIFY(!m_form->state().settings.showPropertiesDialog);
    }
    m_form->close();

    QCOMPARE(readBytes(user), notes);
    if (refused) {
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(!QFileInfo(opsPath()).isFile() || QFileInfo(opsPath()).isSymLink());
        if (kind == u"link")
            QVERIFY(QFileInfo(opsPath()).isSymLink());
    } else {
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(u'\n')));
        // What the end wrote reads back as the program's settings.
        const Settings written = readSettings(opsPath(), Settings());
        QCOMPARE(written.appearance, m_form->state().settings.appearance);
        QCOMPARE(written.showPropertiesDialog, m_form->state().settings.showPropertiesDialog);
        if (kind == u"utf16")
            QVERIFY(readBytes(opsPath()).startsWith("\xFF\xFE"));
    }
}

// Every page walked and every window made, then English chosen in the
// settings: no Russian is left anywhere, and Russian brings back each text.
void TestSettings::languageSwitchesEveryWindowAtOnce()
{
    startMainWindow();
    tourEveryWindow(m_form.get(), [](QWidget *, const QString &) {});
    const QStringList russian = windowTexts(m_form.get());
    QVERIFY(russian.contains(QStringLiteral("QToolButton/SettingsButton tip: Настройки")));

    Dialog().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Dialog()));
    QVERIFY(languageBox());
    QCOMPARE(languageBox()->currentText(), QStringLiteral("Русский"));
    chooseItem(languageBox(), QStringLiteral("English"));
    QCOMPARE(currentLanguage(), EnglishLanguage);
    QCOMPARE(m_form->state().settings.language, EnglishLanguage);
    const QStringList english = windowTexts(m_form.get());
    QCOMPARE(english.size(), russian.size());
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    for (const QString &text : english)
        // Each language keeps its own name in the box, for a reader of that language.
        if (!text.startsWith(u"QComboBox/LanguageBox item"))
            QVERIFY2(!text.contains(cyrillic), qPrintable(text));

    chooseItem(languageBox(), QStringLiteral("Русский"));
    QCOMPARE(currentLanguage(), RussianLanguage);
    QCOMPARE(windowTexts(m_form.get()), russian);
}

void TestSettings::languageChoiceKeptForTheNextStart_data()
{
    QTest::addColumn<QString>("stored"); // Settings.ops before the start, "" for none
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("code");
    QTest::newRow("english") << ""
                             << "English"
                             << "en";
    QTest::newRow("back to russian") << "en"
                                     << "Русский"
                                     << "ru";
}

void TestSettings::languageChoiceKeptForTheNextStart()
{
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QFETCH(QString, code);
    const QString section = QStringLiteral("Quiverleaf");
    const QString key = QStringLiteral("Language");
    if (!stored.isEmpty())
        IniFile(opsPath()).writeString(section, key, stored);
    startMainWindow();
    QCOMPARE(currentLanguage(), chosenLanguage(stored));
    Dialog().show();
    QVERIFY(languageBox());
    QCOMPARE(languageBox()->currentData().toString(), currentLanguage());
    chooseItem(languageBox(), chosen);
    QCOMPARE(currentLanguage(), code);
    Dialog().close();
    m_form->close();
    QCOMPARE(IniFile(opsPath()).readString(section, key, QString()), code);

    // The next start, from a program still in the other language.
    m_form.reset();
    applyLanguage(code == EnglishLanguage ? RussianLanguage : EnglishLanguage);
    startMainWindow();
    QCOMPARE(currentLanguage(), code);
    QCOMPARE(m_form->findChild<QAbstractButton *>("SettingsButton")->toolTip(),
             code == EnglishLanguage ? QStringLiteral("Settings") : QStringLiteral("Настройки"));
    Dialog().show();
    QCOMPARE(languageBox()->currentText(), chosen);
}

void TestSettings::standardEditorShownByName_data()
{
    const QString standard = defaultEditorPathIn(QStringLiteral("/usr/bin"));
    QTest::addColumn<QString>("stored"); // Graphic Editor in Settings.ops, "" for none
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("editor"); // the setting the program keeps
    QTest::newRow("none stored") << ""
                                 << "ru"
                                 << "Стандартный редактор системы" << standard;
    QTest::newRow("the standard stored") << standard << "ru"
                                         << "Стандартный редактор системы" << standard;
    QTest::newRow("in english") << standard << "en"
                                << "The system's standard editor" << standard;
    QTest::newRow("a chosen editor") << "/opt/paint/bin/paint"
                                     << "ru"
                                     << "/opt/paint/bin/paint"
                                     << "/opt/paint/bin/paint";
    QTest::newRow("a chosen editor in english") << "/opt/p"
                                                << "en"
                                                << "/opt/p"
                                                << "/opt/p";
}

void TestSettings::standardEditorShownByName()
{
    QFETCH(QString, stored);
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QFETCH(QString, editor);
    if (!stored.isEmpty())
        IniFile(opsPath()).writeString(QStringLiteral("Main"), QStringLiteral("Graphic Editor"), stored);
    startMainWindow();
    applyLanguage(language);
    Dialog().show();
    auto *field = Dialog().findChild<QLineEdit *>("GraphEditorEdit");
    QCOMPARE(field->text(), QDir::toNativeSeparators(shown));
    // The name stands for the path; the path is what is kept and hinted.
    QCOMPARE(field->toolTip(), QDir::toNativeSeparators(editor));
    QCOMPARE(m_form->state().settings.editorPath, editor);

    // A choice shows its path, and the reset the name again.
    m_desktop.fileAnswers = {QStringLiteral("/opt/other/draw")};
    QTest::mouseClick(Dialog().findChild<QAbstractButton *>("ChangeImageEditorButton"), Qt::LeftButton);
    QCOMPARE(field->text(), QDir::toNativeSeparators(QStringLiteral("/opt/other/draw")));
    QTest::mouseClick(Dialog().findChild<QAbstractButton *>("ResetImageEditorButton"), Qt::LeftButton);
    QCOMPARE(m_form->state().settings.editorPath, defaultEditorPathIn(QStringLiteral("/usr/bin")));
    QCOMPARE(field->text(), QCoreApplication::translate("ql::SettingsDialog", "Стандартный редактор системы"));
}

int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings.moc"
