/*
 * Runs the window of a step-by-step skin editor: a stack of four pages (welcome, description,
 * design, save) above a command bar whose buttons depend on the current page. Pages past the
 * first, and the dialogs, are made by getters on first use, so code here calls the getter when it
 * needs one and tests the member when it must not create one. Edits go from the pages into the
 * document in m_state, whose undo stack keeps them under untranslated names. goNext readies the
 * work folder before the design page appears, and saveSkin asks its questions before it writes.
 * Shutdown ends the run once, from closeEvent or the destructor, storing the settings and clearing
 * the work folder.
 */
#include "app/mainwindow.h"

#include "app/aboutdialog.h"
#include "app/appearance.h"
#include "app/commandicons.h"
#include "app/descriptionpage.h"
#include "app/errorhandler.h"
#include "app/loadprogressdialog.h"
#include "app/picturebutton.h"
#include "app/previewpicturedialog.h"
#include "app/savepage.h"
#include "app/settingsdialog.h"
#include "app/settingsfile.h"
#include "app/skinloadtexts.h"
#include "app/translations.h"
#include "app/workfolder.h"
#include "app/workingsettrimmer.h"
#include "designer/designpage.h"
#include "designer/picturecontrol.h"
#include "document/skindocument.h"
#include "graphic_dialog/graphicdialog.h"
#include "platform/ansicodepage.h"
#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"
#include "platform/folders.h"
#include "skinfile/savequestion.h"
#include "skinfile/skinsave.h"
#include "skinfile/skinwriter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace ql {

namespace {

// The names edits are committed under, in the program's own words. The
// history shows them in the language of the moment, so that it follows a
// switch; the field of a description edit is named by the page.
const char *const kCommandNames[] = {
    QT_TRANSLATE_NOOP("ql::MainWindow", "правка поля «%1»"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "правка %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "графические параметры %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "включение %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "исключение %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "имя %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "подсказка %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "привязка %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "перемещение %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "изменение размера %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "сброс рисунка %1"),
    QT_TRANSLATE_NOOP("ql::MainWindow", "изменение отступов"),
};
// These three point into the table by index, so a change in the table's order must be followed
// here. shownCommandName also compares the pointers themselves, which works because kFieldEdit is
// the very pointer stored in entry 0.
const char *const kFieldEdit = kCommandNames[0];
const char *const kObjectEdit = kCommandNames[1];
const char *const kGraphicEdit = kCommandNames[2];

// A name made in another language, or none of these, is shown as it is.
QString shownCommandName(const QString &name)
{
    // The first pattern that fits wins, so the order of the table matters. A field edit, "правка
    // поля «X»", also fits the looser "правка %1"; were that tried first, the object's name would
    // come out as "поля «X»" and the field name would stay untranslated.
    for (const char *source : kCommandNames) {
        const QString pattern = QString::fromUtf8(source);
        const qsizetype at = pattern.indexOf(u"%1");
        // A pattern without a placeholder, such as "изменение отступов", has to equal the whole
        // name.
        if (at < 0) {
            if (name == pattern)
                return MainWindow::tr(source);
            continue;
        }
        const QString before = pattern.left(at);
        const QString after = pattern.mid(at + 2);
        // The length test asks for at least one character in place of %1. It also keeps the two
        // fixed parts from overlapping in a short name, so the length passed to mid() below is
        // above zero.
        if (name.size() <= before.size() + after.size() || !name.startsWith(before) || !name.endsWith(after))
            continue;
        // For "перемещение BTNClose" the part before %1 has 12 characters and the part after it
        // none, so 8 of the 20 characters are taken from position 12: "BTNClose".
        QString what = name.mid(before.size(), name.size() - before.size() - after.size());
        // An object's name is the same in each language, but a description field's name is not, so
        // the page translates it before it goes into the translated pattern.
        if (source == kFieldEdit)
            what = DescriptionPage::fieldName(what);
        return MainWindow::tr(source).arg(what);
    }
    return name;
}

} // namespace

MainWindow::MainWindow(const Environment &env, Desktop &desktop, QWidget *parent) : QWidget(parent), m_desktop(desktop)
{
    setObjectName(QStringLiteral("Form1"));
    // The environment must be in place before formCreate, which builds the settings path and the
    // editor path from its folders.
    m_state.env = env;

    // Components marked active start while the window is built.
    m_trimmer = new WorkingSetTrimmer(this);
    m_trimmer->start();

    // The order counts: the welcome page lists recent skins from the settings read in formCreate,
    // and the command bar connects to the document's undo stack. retranslate and setActivePage
    // come last because they touch labels and buttons made by all three calls.
    formCreate();
    buildPages();
    buildCommandBar();

    setWindowTitle(QStringLiteral("Quiverleaf"));
    setAccessibleName(windowTitle());
    setFixedSize(ClientWidth, ClientHeight);
    // Centred after the size is fixed, since the position is worked out from the frame's size.
    centreOnScreen();
    retranslate();
    setActivePage(m_welcomePage);
}

// Sets the texts that belong to the window itself. The constructor builds the widgets without most
// of their texts and calls this once; a language change calls it again, so a new label or button
// needs its text here to follow the switch.
void MainWindow::retranslate()
{
    m_welcomeTitle->setText(tr("Добро пожаловать в Quiverleaf!"));
    m_welcomeText->setText(tr("Пошаговый мастер поможет Вам создать в визуальном режиме\n"
                              "полноценный скин для Miranda IM (CLModern)\n"
                              "\n"
                              "\n"
                              "Для создания нового скина нажмите кнопку \"Создать!\"...\n"
                              "\n"
                              "Для редактирования уже созданного скина нажмите кнопку \"Загрузить!\"..."));
    m_recentTitle->setText(tr("Недавние скины:"));
    // The buttons show icons alone, so the same words serve as the hint and as the name a screen
    // reader speaks.
    const auto hint = [](QToolButton *button, const QString &text) {
        button->setToolTip(text);
        button->setAccessibleName(text);
    };
    hint(m_settingsButton, tr("Настройки"));
    hint(m_aboutButton, tr("О программе..."));
    hint(m_createSkinButton, tr("Создать!"));
    hint(m_returnButton, tr("Перейти к предыдущему шагу создания скина…"));
    hint(m_loadSkinButton, tr("Загрузить!"));
    hint(m_nextButton, tr("Перейти к следующему шагу создания скина…"));
    hint(m_saveButton, tr("Сохранить скин…"));
    hint(m_closeButton, tr("Выход из программы."));
    m_fileNameLabel->setText(tr("Имя файла:"));
    // Read back from the label, so the label's text has to be set first.
    m_saveSkinName->setAccessibleName(m_fileNameLabel->text());
    // These texts are put together from the current state, so they are worked out again rather
    // than set from a fixed string.
    showUndoState();
    showRecentSkins();
    if (m_notebook->currentWidget())
        showPageStatus();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QWidget *MainWindow::buildWelcomePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("WelcomPage"));
    auto *layout = new QVBoxLayout(page);
    layout->addStretch(2);

    auto *title = m_welcomeTitle = new QLabel(page);
    title->setObjectName(QStringLiteral("WelcomeTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    // Sized relative to the font in use, so the title grows with the user's settings: a 10 point
    // font gives a 24 point title.
    font.setPointSizeF(font.pointSizeF() * 2.4);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: #2b4f7e;"));
    layout->addWidget(title);
    layout->addSpacing(24);

    auto *text = m_welcomeText = new QLabel(page);
    text->setObjectName(QStringLiteral("WelcomeText"));
    text->setAlignment(Qt::AlignCenter);
    QFont textFont = text->font();
    textFont.setPointSizeF(textFont.pointSizeF() * 1.15);
    text->setFont(textFont);
    layout->addWidget(text);
    // This stretch has to stay the last item of the layout: buildRecentSkins inserts its list just
    // before the last item.
    layout->addStretch(3);
    return page;
}

// Covers a window destroyed without an accepted close event. After a normal close, Shutdown
// returns at once.
MainWindow::~MainWindow()
{
    Shutdown();
}

QString MainWindow::settingsPath() const
{
    // The parts are joined without a separator, so programFolder has to end with a slash. The
    // appearance folder in formCreate relies on the same.
    return m_state.env.programFolder + SettingsFileName;
}

void MainWindow::formCreate()
{
    AppState &s = m_state;
    s.appearanceFolder = s.env.programFolder + QStringLiteral("QVL Skins/");

    // The default editor path goes in before the read, because readSettings receives the current
    // settings along with the file's path.
    s.settings.editorPath = defaultEditorPathIn(s.env.systemFolder);
    s.settings = readSettings(settingsPath(), s.settings);
    applyAppearance(s.settings.appearance);
    // Language and appearance are applied before the pages are built.
    applyLanguage(chosenLanguage(s.settings.language));
    m_desktop.setLastFolder(s.settings.lastFolder);

    initWorkFolder(s);
    s.document->table().FillDefaultTable();
    // The document gets functions, not copies of the paths, so a work folder that changes later in
    // the run is seen at the next call.
    s.document->setFolders([this] { return m_state.workFolder; }, [this] { return m_state.workRoot; });
    // The way back from the document to the page, for changes that did not start in its fields.
    // The page's edited signal, connected in descriptionPage(), carries data the other way. Until
    // the page has been made there is nothing to update.
    connect(s.document.get(), &SkinDocument::descriptionChanged, this, [this] {
        if (m_descriptionPage)
            m_descriptionPage->setDescription(m_state.document->description());
    });
}

void MainWindow::buildPages()
{
    m_notebook = new QStackedWidget(this);
    m_notebook->setObjectName(QStringLiteral("Notebook1"));
    m_notebook->setGeometry(7, 6, 825, 506);

    // Only the welcome page is made at the start; the other three join the stack through addPage
    // when their getters are first called.
    m_welcomePage = buildWelcomePage(m_notebook);
    m_notebook->addWidget(m_welcomePage);
    buildRecentSkins();
    // Connected after the first page is added. Adding a page to an empty stack makes it current
    // and emits this signal, and applyPageState would then touch command bar buttons that do not
    // exist yet.
    connect(m_notebook, &QStackedWidget::currentChanged, this, [this] { applyPageState(); });
}

// A page joins the notebook hidden: the current page stays, and so does the
// order in which the pages were once added.
void MainWindow::addPage(QWidget *page)
{
    // The member of the new page must be set before this call: the loop stops when it finds the
    // page among the members, and one it cannot find would go to the end. With the welcome,
    // description and save pages present, the design page gets index 2 and the save page moves to
    // 3.
    const QList<QWidget *> order = {m_welcomePage, m_descriptionPage, m_designPage, m_savePage};
    int index = 0;
    for (QWidget *p : order) {
        if (p == page)
            break;
        if (p)
            ++index;
    }
    m_notebook->insertWidget(index, page);
}

// Makes the page on the first call and returns the same one afterwards. The notebook owns it as
// its Qt parent.
DescriptionPage *MainWindow::descriptionPage()
{
    if (!m_descriptionPage) {
        m_descriptionPage = new DescriptionPage(m_notebook);
        addPage(m_descriptionPage);
        connect(m_descriptionPage, &DescriptionPage::skinInfoRequested, this,
                guarded(this, &MainWindow::showSkinInfoSample));
        connect(m_descriptionPage, &DescriptionPage::showWorkFolderRequested, this,
                guarded(this, &MainWindow::showWorkFolderInFileManager));
        connect(m_descriptionPage, &DescriptionPage::resetWorkFolderRequested, this,
                guarded(this, &MainWindow::resetWorkFolder));
        // The whole description is stored in the document before the commit, so that the history
        // step holds the new text.
        connect(m_descriptionPage, &DescriptionPage::edited, this, guarded([this](const QString &field, int which) {
                    m_state.document->setDescription(m_descriptionPage->description());
                    // The name is committed untranslated, since shownCommandName has to recognise
                    // it later. Each field gives its own last number: field 0 gives -1000 and
                    // field 3 gives -1003.
                    m_state.document->commit(QString::fromUtf8(kFieldEdit).arg(field), -1, -1000 - which);
                }));
    }
    return m_descriptionPage;
}

DesignPage *MainWindow::designPage()
{
    if (!m_designPage) {
        // The settings are read when used, so ones changed before the page exists still reach it.
        m_designPage = new DesignPage(*m_state.document,
                                      {.workFolder = [this] { return m_state.workFolder; },
                                       .workRoot = [this] { return m_state.workRoot; },
                                       .editorPath = [this] { return m_state.settings.editorPath; },
                                       .groupIcons = [this] { return m_state.settings.renderGroupIcons; },
                                       .selectionIcons = [this] { return m_state.settings.renderSelectedObjectIcons; },
                                       .calculatorPath = [this] { return calculatorPathIn(m_state.env.systemFolder); },
                                       .carriedPictures = [this] { return carriedPictureNames(); }},
                                      m_desktop, m_notebook);
        m_designPage->setObjectName(QStringLiteral("DevPage"));
        addPage(m_designPage);
        // Opened by a request there is no dropped picture, so a lambda passes the slot alone and
        // the second parameter keeps its default.
        connect(m_designPage, &DesignPage::slotOpenRequested, this,
                guarded([this](int slot) { openGraphicDialog(slot); }));
        // The drop is taken first and the dialog opens after: the program the
        // picture was dragged from is not kept waiting while the dialog is up.
        connect(m_designPage, &DesignPage::slotPictureDropped, this, guarded(this, &MainWindow::openGraphicDialog),
                Qt::QueuedConnection);
    }
    return m_designPage;
}

SavePage *MainWindow::savePage()
{
    if (!m_savePage) {
        m_savePage = new SavePage(m_desktop, m_notebook);
        addPage(m_savePage);
    }
    return m_savePage;
}

// This getter and those of the other dialogs make the dialog on first use and keep it for the run.
// The window is its Qt parent and deletes it, so callers must not.
LoadProgressDialog *MainWindow::progressDialog()
{
    if (!m_progressDialog)
        m_progressDialog = new LoadProgressDialog(this);
    return m_progressDialog;
}

PreviewPictureDialog *MainWindow::previewDialog()
{
    if (!m_previewDialog) {
        // The dialog draws the mock-up through designPage(), which makes that page if it does not
        // exist yet. The work folder is looked up at each call, as it can change after the dialog
        // is made.
        m_previewDialog =
            new PreviewPictureDialog(m_desktop,
                                     {.render = [this](QSize size) { return designPage()->renderMockup(size); },
                                      .workFolder = [this] { return m_state.workFolder; }},
                                     this);
        // A snapshot taken after the save, and the preview applied to the
        // saved skin, belong to that skin: they are no changes to it.
        connect(m_previewDialog, &PreviewPictureDialog::mockupPictureTaken, this,
                [this](const QString &path) { m_previewSnapshots << QFileInfo(path).fileName(); });
        connect(m_previewDialog, &PreviewPictureDialog::applied, this, [this] {
            // Asked before the preview fields change, so the answer describes the skin as it
            // stood. A skin that was saved is marked saved again below; one with unsaved edits
            // stays unsaved.
            const bool saved = !hasUnsavedDesign();
            // These two fields feed the next writerInput and the choice of the closing question in
            // saveSkin.
            m_state.previewName = m_previewDialog->previewName();
            m_state.previewPath = m_previewDialog->previewPath();
            if (saved)
                markDesignSaved();
        });
        // Leaving the preview dialog ends the program, unless the author
        // stays for unsaved changes. The main window is hidden while the
        // preview dialog is up, so closing it would not end the program by itself.
        connect(m_previewDialog, &PreviewPictureDialog::closed, this, [this] {
            // close() returns false when closeEvent ignored the event because the author chose to
            // stay. saveSkin may have hidden the window, so it is shown again.
            if (!close()) {
                show();
                return;
            }
            QCoreApplication::quit();
        });
    }
    return m_previewDialog;
}

GraphicDialog *MainWindow::graphicDialog()
{
    if (!m_graphicDialog)
        m_graphicDialog = new GraphicDialog(m_desktop, this);
    return m_graphicDialog;
}

SettingsDialog *MainWindow::settingsDialog()
{
    if (!m_settingsDialog) {
        m_settingsDialog = new SettingsDialog(m_state, m_desktop, this);
        // The mock-up behind the dialog follows the icon boxes at once.
        connect(m_settingsDialog, &SettingsDialog::iconsChanged, this, [this] {
            // Tests the member instead of calling designPage(), so that a change of settings does
            // not create the page. A page made later reads the settings through its own callbacks.
            if (m_designPage)
                m_designPage->runLabelsManager();
        });
    }
    return m_settingsDialog;
}

AboutDialog *MainWindow::aboutDialog()
{
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(m_desktop, this);
    return m_aboutDialog;
}

void MainWindow::buildCommandBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("CommandBar"));
    bar->setGeometry(7, 518, 825, 34);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);

    // Buttons are made without a hint; retranslate fills in the hint and the accessible name, and
    // for undo and redo showUndoState does.
    const auto button = [&](const char *name, CommandIcon icon) {
        QToolButton *b = makePictureButton(bar, name, QString(), makeCommandIcon(icon));
        b->setFixedSize(32, 32);
        return b;
    };
    m_settingsButton = button("SettingsButton", CommandIcon::Settings);
    m_aboutButton = button("AboutButton", CommandIcon::About);
    m_statusLabel = new QLabel(bar);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_fileNameLabel = new QLabel(bar);
    m_fileNameLabel->setObjectName(QStringLiteral("sLabel13"));
    // The starting file name. saveSkin reads this field when it works out the paths, so the author
    // can change it up to the save.
    m_saveSkinName = new QLineEdit(QStringLiteral("My New Skin"), bar);
    m_saveSkinName->setObjectName(QStringLiteral("SaveSkinName"));
    m_saveSkinName->setFixedWidth(200);
    m_fileNameLabel->setBuddy(m_saveSkinName);
    m_createSkinButton = button("CreateSkinButton", CommandIcon::Create);
    m_returnButton = button("ReturnButton", CommandIcon::Return);
    m_loadSkinButton = button("LoadSkinButton", CommandIcon::loadSkin);
    m_nextButton = button("NextButton", CommandIcon::Next);
    m_saveButton = button("SaveButton", CommandIcon::savePng);
    m_closeButton = button("CloseButton", CommandIcon::Close);
    m_undoButton = button("UndoButton", CommandIcon::Undo);
    m_redoButton = button("RedoButton", CommandIcon::Redo);

    // Every button sits in one row whatever the page. applyPageState hides those that do not
    // apply, and a hidden widget takes no room in a layout, so the rest close up.
    layout->addWidget(m_settingsButton);
    layout->addWidget(m_aboutButton);
    layout->addSpacing(8);
    // The status takes all the spare width, which keeps the buttons at the right edge on each
    // page.
    layout->addWidget(m_statusLabel, 1);
    layout->addWidget(m_fileNameLabel);
    layout->addWidget(m_saveSkinName);
    layout->addSpacing(8);
    layout->addWidget(m_undoButton);
    layout->addWidget(m_redoButton);
    layout->addWidget(m_createSkinButton);
    layout->addWidget(m_returnButton);
    layout->addWidget(m_loadSkinButton);
    layout->addWidget(m_nextButton);
    layout->addWidget(m_saveButton);
    layout->addSpacing(8);
    layout->addWidget(m_closeButton);

    connect(m_createSkinButton, &QToolButton::clicked, this, guarded(this, &MainWindow::createNewSkin));
    connect(m_loadSkinButton, &QToolButton::clicked, this, guarded(this, &MainWindow::chooseSkinToLoad));
    connect(m_nextButton, &QToolButton::clicked, this, guarded(this, &MainWindow::goNext));
    connect(m_returnButton, &QToolButton::clicked, this, guarded(this, &MainWindow::goBack));
    connect(m_saveButton, &QToolButton::clicked, this, guarded(this, &MainWindow::saveSkin));
    connect(m_settingsButton, &QToolButton::clicked, this, guarded(this, &MainWindow::openSettings));
    connect(m_aboutButton, &QToolButton::clicked, this, guarded(this, &MainWindow::openAbout));
    connect(m_closeButton, &QToolButton::clicked, this, guarded(this, &MainWindow::closeProgram));
    connect(m_undoButton, &QToolButton::clicked, this, guarded(this, &MainWindow::undoEdit));
    connect(m_redoButton, &QToolButton::clicked, this, guarded(this, &MainWindow::redoEdit));
    // A text field undoes its own typing first: the shortcut reaches the window only outside one.
    // Each key once: two shortcuts of one key would both stay silent.
    const auto shortcuts = [this](QList<QKeySequence> keys, void (MainWindow::*action)()) {
        // The lists passed below add fixed keys to the platform's own, and the two can coincide.
        // On Windows the undo bindings already hold Ctrl+Z, so the added one is dropped here.
        QList<QKeySequence> unique;
        for (const QKeySequence &k : keys)
            if (!k.isEmpty() && !unique.contains(k))
                unique << k;
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(unique);
        connect(shortcut, &QShortcut::activated, this, guarded(this, action));
    };
    shortcuts(QKeySequence::keyBindings(QKeySequence::Undo) << QKeySequence(Qt::CTRL | Qt::Key_Z),
              &MainWindow::undoEdit);
    shortcuts(QKeySequence::keyBindings(QKeySequence::Redo)
                  << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << QKeySequence(Qt::CTRL | Qt::Key_Y),
              &MainWindow::redoEdit);
    const QUndoStack *stack = m_state.document->undoStack();
    // A commit, an undo and a redo all move the stack's index, so the buttons follow without any
    // of those callers refreshing them.
    connect(stack, &QUndoStack::indexChanged, this, [this] { showUndoState(); });
    connect(stack, &QUndoStack::cleanChanged, this, [this] { showUndoState(); });
}

// Shows on the two buttons what the next undo and redo would do. The stack gives the stored name,
// which is translated at this moment, so calling this again after a language switch is enough to
// renew the hints.
void MainWindow::showUndoState()
{
    const QUndoStack *stack = m_state.document->undoStack();
    const auto show = [](QToolButton *button, bool can, const QString &verb, const QString &what) {
        // With nothing to undo, the button is disabled and its hint is the bare verb; otherwise
        // the hint reads like "Отменить: перемещение BTNClose".
        button->setEnabled(can);
        //: The undo and redo buttons' hint: "Undo: moving BTNClose"
        button->setToolTip(can ? tr("%1: %2").arg(verb, shownCommandName(what)) : verb);
        button->setAccessibleName(verb);
        button->setAccessibleDescription(button->toolTip());
    };
    show(m_undoButton, stack->canUndo(), tr("Отменить"), stack->undoText());
    show(m_redoButton, stack->canRedo(), tr("Повторить"), stack->redoText());
}

// Turns an edit still in progress on the design page into a history step named after the current
// object. It acts only while that page is showing, so callers that leave the page must call it
// before they switch.
void MainWindow::commitPendingEdit()
{
    if (m_designPage && m_notebook->currentWidget() == m_designPage)
        m_designPage->commitEdit(QString::fromUtf8(kObjectEdit).arg(m_designPage->currentObjectName()));
}

// Undo works where the skin is edited: on the description and design pages.
bool MainWindow::readyForHistory()
{
    QWidget *page = m_notebook->currentWidget();
    // The current page is never null here, so a page that has not been made yet, whose member is
    // null, cannot match by accident.
    if (page != m_descriptionPage && page != m_designPage)
        return false;
    // Committed first, so that an undo takes back the edit in progress and not the one before it.
    commitPendingEdit();
    return true;
}

void MainWindow::undoEdit()
{
    if (readyForHistory())
        m_state.document->undoStack()->undo();
}

void MainWindow::redoEdit()
{
    // If the pending edit has just become a new step, Qt has discarded the steps that could be
    // redone, and this call then does nothing.
    if (readyForHistory())
        m_state.document->undoStack()->redo();
}

// Copies what the pages show into the document without committing a named edit. It serves at
// points that are a starting state and not a change by the author: a new skin, the first entry to
// the design page, and a finished save.
void MainWindow::takeDescriptionAsIs()
{
    m_state.document->setDescription(descriptionPage()->description());
    if (m_designPage)
        m_designPage->writeToDocument();
    // Comes after both pages are written, so that it covers the description and the design
    // together.
    m_state.document->settle();
}

QString MainWindow::activePageName() const
{
    // Gives the object name, which does not change with the language, unlike the status text.
    return m_notebook->currentWidget()->objectName();
}

// Either branch runs applyPageState once: directly, or through the notebook's currentChanged
// signal. Callers need not refresh the buttons after a switch.
void MainWindow::setActivePage(QWidget *page)
{
    if (m_notebook->currentWidget() == page)
        applyPageState(); // the first page: no change signal, same states
    else
        m_notebook->setCurrentWidget(page);
}

void MainWindow::applyPageState()
{
    // Everything that depends on the page is hidden first and the page's own set is shown at the
    // end, so nothing lingers from the page before. The settings, about and close buttons are not
    // listed and so stay visible. A new button for some pages only must be listed here and in a
    // set below.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_saveSkinName, m_fileNameLabel, m_loadSkinButton, m_createSkinButton,
                                          m_saveButton, m_returnButton, m_nextButton, m_undoButton, m_redoButton})
        w->hide();

    QWidget *page = m_notebook->currentWidget();
    QList<QWidget *> shown;
    // The recent list is refreshed on each return to the welcome page, because a skin's file may
    // have been moved or deleted in the meantime.
    if (page == m_welcomePage) {
        showRecentSkins();
        shown = {m_loadSkinButton, m_createSkinButton};
    } else if (page == m_descriptionPage || page == m_designPage) {
        shown = {m_undoButton, m_redoButton, m_returnButton, m_nextButton};
    } else {
        shown = {m_fileNameLabel, m_saveSkinName, m_saveButton, m_returnButton};
    }
    showPageStatus();
    for (QWidget *w : shown)
        w->show();
}

// Kept apart from applyPageState so that a language switch can renew the text without touching
// which buttons are visible.
void MainWindow::showPageStatus()
{
    QWidget *page = m_notebook->currentWidget();
    QString status;
    if (page == m_welcomePage)
        status = tr("Этап: Создания / загрузки скина ...");
    else if (page == m_descriptionPage)
        status = tr("Этап: Описания ...");
    else if (page == m_designPage)
        status = tr("Этап: Создания дизайна ...");
    else
        status = tr("Этап: Сохранения скина ...");
    m_statusLabel->setText(status);
    m_statusLabel->setAccessibleName(status);
}

void MainWindow::buildRecentSkins()
{
    m_recentSkins = new QWidget(m_welcomePage);
    m_recentSkins->setObjectName(QStringLiteral("RecentSkins"));
    auto *layout = new QVBoxLayout(m_recentSkins);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *title = m_recentTitle = new QLabel(m_recentSkins);
    title->setObjectName(QStringLiteral("RecentSkinsTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    // The cast holds because buildWelcomePage gives the page a QVBoxLayout.
    auto *page = static_cast<QVBoxLayout *>(m_welcomePage->layout());
    // The page has five items, the last being the lower stretch at index 4. The spacing goes in at
    // 4 and the list at 5, which leaves the stretch last at 6, so the list stands under the
    // welcome text.
    page->insertSpacing(page->count() - 1, 18);
    page->insertWidget(page->count() - 1, m_recentSkins);
    showRecentSkins();
}

// Brings the buttons in line with the stored list: makes those that are lacking, then rewrites
// each text. It is safe to repeat, and runs after a page switch, a save and a language change.
void MainWindow::showRecentSkins()
{
    const QStringList &recent = m_state.settings.recentSkins;
    m_recentSkins->setVisible(!recent.isEmpty());
    // The list never gets shorter during a run: a button once made stays in use.
    while (m_recentButtons.size() < recent.size()) {
        // A button is tied to a position and not to a skin: button 0 shows whatever entry is first
        // at the moment. Object names count from one, so it is "RecentSkin1".
        const int k = static_cast<int>(m_recentButtons.size());
        auto *button = new QToolButton(m_recentSkins);
        button->setObjectName(QStringLiteral("RecentSkin%1").arg(k + 1));
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setCursor(Qt::PointingHandCursor);
        m_recentSkins->layout()->addWidget(button);
        m_recentSkins->layout()->setAlignment(button, Qt::AlignHCenter);
        // The path is read on the click: the list may have changed under the button.
        connect(button, &QToolButton::clicked, this,
                guarded([this, k] { openSkin(m_state.settings.recentSkins.value(k)); }));
        m_recentButtons << button;
    }
    for (int k = 0; k < recent.size(); ++k) {
        QToolButton *button = m_recentButtons[k];
        // The disk is asked anew on each call, so a file that has come back makes its button
        // usable again.
        const QFileInfo file(recent[k]);
        const QString where = QDir::toNativeSeparators(file.absoluteFilePath());
        // A skin moved or deleted since stays listed, so that the author sees where it was.
        const bool there = file.isFile();
        // The folder tells two skins of one name apart; a long one loses its middle, not its ends.
        const QString folder = QDir::toNativeSeparators(file.absolutePath());
        // The notebook is 825 pixels wide, so a text longer than 745 pixels is shortened. The full
        // path remains in the hint.
        const int room = m_notebook->width() - 80;
        button->setText(
            button->fontMetrics().elidedText(tr("%1 — %2").arg(file.fileName(), folder), Qt::ElideMiddle, room));
        button->setEnabled(there);
        button->setToolTip(there ? where : tr("Файл скина не найден: %1").arg(where));
        button->setAccessibleName(tr("Недавний скин %1").arg(file.fileName()));
        button->setAccessibleDescription(button->toolTip());
    }
}

void MainWindow::rememberRecentSkin(const QString &path)
{
    // The list changes in memory here; Shutdown writes it out with the other settings.
    m_state.settings.recentSkins = withRecentSkin(m_state.settings.recentSkins, path);
    showRecentSkins();
}

void MainWindow::openArguments(const QStringList &arguments)
{
    // Only the first argument is used. With none, the welcome page stays.
    if (!arguments.isEmpty())
        openSkin(arguments.first());
}

void MainWindow::createNewSkin()
{
    // This flag decides in goNext whether the design page starts from the default table or from a
    // loaded file, and tells the writer which kind of skin it has.
    m_state.newSkin = true;
    setActivePage(descriptionPage());
    // Where an undo of the author's first edit returns to.
    takeDescriptionAsIs();
}

// Moves one step forward and does the work that belongs to the step. The longest part, from
// description to design, has three cases: a new skin, a loaded skin whose design is already built,
// and a loaded skin entered for the first time.
void MainWindow::goNext()
{
    QWidget *page = m_notebook->currentWidget();
    if (page == m_welcomePage) {
        setActivePage(descriptionPage());
    } else if (page == m_descriptionPage) {
        // Comes before any work on folders, so that a description that is refused leaves them
        // untouched.
        m_descriptionPage->requireDescriptionReadBack();
        // The work folder is ready before the design page can draw from it.
        const QString folderName = m_descriptionPage->pictureFolderName();
        if (m_state.newSkin) {
            // A true result means there is a preview picture to show, and its path is already in
            // m_state by then.
            if (EnterDesignPageWorkFolder(m_state, folderName))
                previewDialog()->showPicture(m_state.previewPath);
            setActivePage(designPage());
            // Done on the first entry only. Going back to the description and forward again keeps
            // the design and the history as they are.
            if (!m_designStarted) {
                takeDescriptionAsIs();
                m_state.document->startHere();
                m_designStarted = true;
            }
        } else if (m_state.loadedDesignBuilt) {
            // Reading the skin again would undo the author's design and pictures.
            followLoadedWorkFolder(m_state, folderName);
            setActivePage(designPage());
        } else {
            // The order is fixed: the folder has to be ready, then the page current, before the
            // load sequence fills it.
            requireLoadedWorkFolder(m_state, folderName);
            setActivePage(designPage());
            // The flag below is set only once this has returned. If loading throws, the flag stays
            // false and the next press loads the skin again.
            runLoadSequence();
            m_state.loadedDesignBuilt = true;
            // The loaded state is stored before startHere, so that history and the test for
            // unsaved changes begin from the skin as it was read.
            takeDescriptionAsIs();
            m_state.document->startHere();
            m_designStarted = true;
        }
    } else if (page == m_designPage) {
        // Has to precede the switch, since commitPendingEdit does nothing once another page is
        // showing.
        commitPendingEdit();
        setActivePage(savePage());
    }
}

// Changes the page and nothing else: the design and its flags stay, so the next goNext does not
// load or start it again.
void MainWindow::goBack()
{
    QWidget *page = m_notebook->currentWidget();
    if (page == m_savePage)
        setActivePage(designPage());
    else if (page == m_designPage)
        setActivePage(descriptionPage());
}

// Gathers what the writer needs from the document and the window's state. It reads the document
// and not the pages, so an edit that has to be included must be stored there first.
SkinWriterInput MainWindow::writerInput()
{
    const SkinDocument &document = *m_state.document;
    SkinWriterInput input;
    input.description = document.description();
    input.previewName = m_state.previewName;
    input.tableLines = document.table().lines();
    input.included = document.included();
    input.margins = document.margins();
    input.newSkin = m_state.newSkin;
    // The time is read once here. A save builds its text for the checks and writes the file from
    // the same input, so both carry the same time.
    input.clock = m_clock();
    input.loaded = document.loadedFile();
    return input;
}

QStringList MainWindow::carriedPictureNames()
{
    // A new skin, or one with no lines read from a file, has nothing to carry over.
    if (m_state.newSkin || m_state.document->loadedFile().lines.isEmpty())
        return {};
    // Carried is what the writer does not write itself now, so the design is stored first.
    designPage()->writeToDocument();
    // Builds the skin as a save would and looks for picture names only in the part carried over
    // from the loaded file.
    return picturesNamedBy(buildSkinFile(writerInput()).carried);
}

namespace {

// The question before a save of a skin that names pictures its folder will
// lack: at most ten names, so that the box stays on the screen.
QString missingPicturesQuestion(const QStringList &missing)
{
    constexpr int shownNames = 10;
    // Of 13 missing pictures, ten are named and the text ends with " и ещё: 3". With ten or fewer,
    // all are named and nothing is added.
    QString names = missing.mid(0, shownNames).join(QStringLiteral(", "));
    if (missing.size() > shownNames)
        names += MainWindow::tr(" и ещё: %1").arg(missing.size() - shownNames);
    return MainWindow::tr("В папке рисунков скина нет рисунков, которые он называет: %1.\nСохранить скин без них?")
        .arg(names);
}

// The question before a save that would write characters as "?": which lines,
// which characters, at most ten lines so that the box stays on the screen.
QString ansiLossQuestion(const QList<AnsiLossLine> &lossy)
{
    constexpr int shownLines = 10;
    constexpr qsizetype shownLength = 80;
    QString text = MainWindow::tr("В файле скина есть символы, которых нет в кодировке windows-1251; они будут "
                                  "записаны как «?»:");
    for (const AnsiLossLine &line : lossy.mid(0, shownLines)) {
        QString shown = line.text;
        // The length counts UTF-16 units. A line of 100 keeps its first 80, or 79 when the 80th
        // opens a surrogate pair, and then gets the ellipsis.
        if (shown.size() > shownLength) {
            // Never half of a character outside the basic plane.
            shown.truncate(shown[shownLength - 1].isHighSurrogate() ? shownLength - 1 : shownLength);
            shown += u'…';
        }
        // The number is filled in first, then the text and the characters in a single call. One
        // call replaces both places in one pass, so a "%3" inside the skin's own line is left as
        // it is.
        text += MainWindow::tr("\n строка %1: «%2» — %3").arg(line.number).arg(shown, line.characters.join(u' '));
    }
    if (lossy.size() > shownLines)
        text += MainWindow::tr("\n и ещё строк: %1").arg(lossy.size() - shownLines);
    return text + MainWindow::tr("\nСохранить так?");
}

} // namespace

// Goes from checks to questions to the write, so a refusal at any point leaves no file changed. In
// each question only the first button goes on: cancelling, or any other answer, ends the save.
// After the write come the bookkeeping and the offer of a preview.
void MainWindow::saveSkin()
{
    // Refused before any folder is made for the save.
    descriptionPage()->requireDescriptionReadBack();
    commitPendingEdit();
    // No value means that no folder was chosen, and the save ends without a message. This call
    // also makes the save page if needed, so the guard below can use the member.
    const std::optional<QString> chosen = savePage()->folderForSave();
    if (!chosen)
        return;
    // A folder made for this save goes again when the save does not happen.
    auto unmake = qScopeGuard([this] { m_savePage->removeFoldersMadeForSave(); });
    const QString target = *chosen;
    const SkinWriterInput input = writerInput();
    // The paths are worked out before anything is written, since the questions need to know what
    // already lies at the destination.
    const SkinSavePaths paths = savePathsFor(target, m_saveSkinName->text(), input.description.skinFolder);
    requireOutsideWorkRoot(paths, m_state.workRoot);
    // This text serves the checks alone: WriteSkinFile receives the input and not the text.
    const SkinFileText text = buildSkinFile(input);
    // The skin file is windows-1251: what it cannot hold is lost only if the author agrees.
    if (const QList<AnsiLossLine> lossy = linesAnsiLacks(text.lines);
        !lossy.isEmpty() && m_desktop.AskWithButtons(this, windowTitle(), ansiLossQuestion(lossy), tr("Сохранить"),
                                                     tr("Отмена"), Desktop::Answer::Second) != Desktop::Answer::First)
        return;
    // A skin downloaded without some of its pictures is saved without them only if the author agrees.
    QStringList leftOut;
    // A picture lacking in the work folder but already present in the skin's folder is not
    // counted, because the saved skin will still find it there. The names that remain are also
    // handed to the writer.
    for (const QString &name : picturesMissingIn(text.lines, m_state.workFolder))
        if (pictureFileIn(paths.skinFolder, name).isEmpty())
            leftOut << name;
    if (!leftOut.isEmpty() &&
        m_desktop.AskWithButtons(this, windowTitle(), missingPicturesQuestion(leftOut), tr("Сохранить"), tr("Отмена"),
                                 Desktop::Answer::Second) != Desktop::Answer::First)
        return;
    // Replacing another skin's file is the author's decision, not a side effect.
    if (QFileInfo(paths.skinFile).isFile() &&
        m_desktop.AskWithButtons(
            this, windowTitle(),
            tr("Файл скина \"%1\" уже есть. Заменить его?").arg(QDir::toNativeSeparators(paths.skinFile)),
            tr("Заменить"), tr("Отмена"), Desktop::Answer::Second) != Desktop::Answer::First)
        return;
    // Pictures another skin of the folder names are the author's to give up.
    if (const QList<OtherSkinPictures> others =
            otherSkinsPictures(target, m_saveSkinName->text(), input.description.skinFolder, m_state.workFolder);
        !others.isEmpty()) {
        // One line for each other skin: its file name, then the pictures it shares, so that the
        // author sees which skin would change.
        QStringList named;
        for (const OtherSkinPictures &other : others)
            named
                << tr("«%1»: %2").arg(QFileInfo(other.skinFile).fileName(), other.pictures.join(QStringLiteral(", ")));
        if (m_desktop.AskWithButtons(this, windowTitle(),
                                     tr("В папке \"%1\" есть другой скин с той же папкой рисунков. "
                                        "Сохранение заменит рисунки, которые он использует:\n%2\n"
                                        "Заменить их?")
                                         .arg(QDir::toNativeSeparators(paths.skinFolder), named.join(u'\n')),
                                     tr("Заменить"), tr("Отмена"), Desktop::Answer::Second) != Desktop::Answer::First)
            return;
    }
    // A failed save raises here: no question follows and nothing is cleared.
    const SavedSkin saved = WriteSkinFile(target, m_saveSkinName->text(), m_state.workFolder, input, leftOut);
    // Dismissed straight after the write: from here on the folder holds a saved skin, and an error
    // further down must not remove it.
    unmake.dismiss();
    m_savePage->keepFoldersMadeForSave();
    // What the pages show is stored before it is marked saved; the other order would leave the
    // document changed after the mark.
    takeDescriptionAsIs();
    markDesignSaved();
    // The work folder is cleared when the program ends, so that a second save still has every picture.
    m_state.savedSkinFolder = saved.paths.skinFolder;
    rememberRecentSkin(saved.paths.skinFile);

    // The question's text and buttons depend on whether the skin is new and on its current
    // preview.
    const ClosingQuestion question =
        closingQuestion(chooseClosingOffer(m_state.newSkin, m_state.previewName, m_state.previewPath));
    // Neither answer gives anything up: Enter offers the preview, as it always did.
    const Desktop::Answer answer = m_desktop.AskWithButtons(this, QString(), question.text, question.firstButton,
                                                            question.secondButton, Desktop::Answer::First);
    // The first answer opens the preview, the second ends the program, and any other leaves the
    // window on the save page.
    if (answer == Desktop::Answer::First) {
        hide();
        PreviewPictureDialog *preview = previewDialog();
        // The preview is given by its path in the saved folder, not in the work folder. The name
        // is appended directly, so skinFolder has to end with a slash.
        preview->prepare(saved.paths.skinFolder, saved.paths.skinFile, m_state.previewName,
                         saved.paths.skinFolder + m_state.previewName);
        preview->open();
    } else if (answer == Desktop::Answer::Second) {
        // This goes through closeEvent like any other close; the skin has just been marked saved,
        // so normally no question follows.
        close();
    }
}

void MainWindow::openSettings()
{
    // exec() blocks until the dialog is closed, while openAbout uses open(), which returns at
    // once.
    settingsDialog()->exec();
}

void MainWindow::openAbout()
{
    aboutDialog()->open();
}

void MainWindow::closeProgram()
{
    // Goes through closeEvent, so the button asks about unsaved changes just as the window frame's
    // own close does.
    close();
}

void MainWindow::showSkinInfoSample()
{
    // Read from the page and not the document, so the sample shows what is in the fields now.
    const SkinDescription d = descriptionPage()->description();
    ShowInfoBox(m_desktop, this, QStringLiteral("Skin information"),
                skinInfoText(d.name, d.description, d.author, d.contact, d.url), Desktop::Icon::Information);
}

void MainWindow::showWorkFolderInFileManager()
{
    m_desktop.openFolder(m_state.workRoot);
}

void MainWindow::resetWorkFolder()
{
    descriptionPage()->resetWorkFolderText();
}

// Lets the author change the picture settings of one slot of the current object, then either puts
// everything back or stores the result as one history step. A dropped picture arrives through a
// queued call, so the state is checked when the call runs and not when the drop happened.
void MainWindow::openGraphicDialog(int slot, const QString &dropped)
{
    EditorState &editor = designPage()->state();
    PictureControl *current = editor.current;
    // Slots count from 1 and the array from 0. Without this test, slot 0 would turn into a huge
    // index in the cast below.
    if (!current || slot < 1 || slot > SlotCount)
        return;
    // A reference into the editor's state: the assignment after the dialog changes the slot
    // itself.
    TElement &element = editor.slotElements[size_t(slot - 1)];
    const QString object = current->objectName();
    // An edit in progress becomes its own step first, so that undoing the graphic change does not
    // take it along.
    commitPendingEdit();

    GraphicDialog &dialog = *graphicDialog();
    SkinDocument &document = *m_state.document;
    // The same dialog object serves each call, so everything that depends on the slot or on the
    // settings is set again before it opens.
    dialog.setWorkFolder(m_state.workFolder);
    dialog.setWorkRoot(m_state.workRoot);
    dialog.setNamesInUse(m_designPage->picturesInUse(slot));
    dialog.setShowPropertiesDialog(m_state.settings.showPropertiesDialog);
    // The document is told before a picture file changes, which gives revertPictures something to
    // go back to when the dialog is cancelled.
    dialog.setBeforePictureChange([&document](const QString &name) { document.pictureWillChange(name); });
    dialog.edit(element, slot, indexOfControl(object), current->size(), dropped);
    // Taken over before the test for a cancel, so this preference is kept even when the picture
    // changes are not.
    m_state.settings.showPropertiesDialog = dialog.showPropertiesDialog();
    if (dialog.cancelled()) {
        document.revertPictures();
        return;
    }

    element = dialog.element();
    m_designPage->setSlotPicture(slot, dialog.slotPicture());
    // No value means the dialog asked for no new size, and the object keeps the one it has.
    if (const std::optional<QSize> size = dialog.objectSize()) {
        m_designPage->setCurrentObjectSize(*size);
    }
    m_designPage->ShowElementInfo(element);
    m_designPage->redrawCurrentObject();
    // Committed last, so that one step covers the element, its picture and the new size. The name
    // was taken before the dialog opened.
    m_designPage->commitEdit(QString::fromUtf8(kGraphicEdit).arg(object));
}

void MainWindow::centreOnScreen()
{
    // The available area leaves out taskbars. In an area of 1920 by 1040 at the origin, a frame of
    // 840 by 560 gets its corner at (540, 240). Without a screen the window stays where it is.
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// The work at the end of the run, done once however often it is called. The flag is set before the
// work starts, so a second call made along the way returns at once.
void MainWindow::Shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;

    m_trimmer->requestStop();
    // The folder last used in a file dialog is fetched before the settings are written, or it
    // would be lost.
    m_state.settings.lastFolder = m_desktop.lastFolder();
    // A failed write is reported and not passed on: the destructor also comes through here, where
    // an escaping exception would end the program, and the clearing below still has to run.
    try {
        writeSettings(settingsPath(), m_state.settings, m_state.workFolder);
    } catch (...) {
        reportError(std::current_exception());
    }
    m_state.document->dropHistory();
    // Comes last, after the settings and the history are done with. The folder of the saved skin,
    // recorded by saveSkin, is passed along.
    ClearWorkFolderAfterSave(m_state, m_state.savedSkinFolder);
}

// Also marks the design as started, so that hasUnsavedDesign compares the document from now on
// instead of looking only at the undo stack.
void MainWindow::markDesignSaved()
{
    m_designStarted = true;
    m_state.document->markSaved();
}

bool MainWindow::hasUnsavedDesign()
{
    // Before the design page, only the description can have been edited: each edit is a command.
    if (!m_designStarted)
        return m_descriptionPage && !m_state.document->undoStack()->isClean();
    // A design still being built differs from its starting state without any edit by the author,
    // so it does not count as unsaved.
    if (m_designPage->isBuilding())
        return false;
    try {
        // An edit not yet committed counts too: without this, closing in the middle of one could
        // pass without a question.
        commitPendingEdit();
        // The file names of snapshots taken by the preview dialog go along, since they belong to
        // the saved skin and are no changes to it.
        return m_state.document->isModified(m_previewSnapshots);
    } catch (...) {
        return true; // what cannot be read back cannot be called saved
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Only a close that really ends the program runs the end-of-run work.
    if (!m_shutDown && hasUnsavedDesign() &&
        m_desktop.AskWithButtons(this, windowTitle(),
                                 tr("Изменения скина не сохранены. Выйти из программы без сохранения?"), tr("Выйти"),
                                 tr("Остаться"), Desktop::Answer::Second) != Desktop::Answer::First) {
        // Ignoring the event makes close() return false, which the preview dialog's closed handler
        // relies on to bring the window back.
        event->ignore();
        return;
    }
    // After this m_shutDown is set, so a further close asks nothing and does not repeat the work.
    Shutdown();
    event->accept();
}

} // namespace ql
