/*
 * Shows the program's options and writes each change straight into the settings held by AppState.
 * The controls are filled from that state whenever the dialog is shown, and their handlers listen
 * to signals that only a user's action emits, so filling them changes nothing. Texts are kept
 * apart from construction: retranslate sets them at the end of the constructor and again on each
 * LanguageChange event, then fits the window to their new length. Ok only closes the dialog.
 */
#include "app/settingsdialog.h"

#include "app/appearance.h"
#include "app/appstate.h"
#include "app/picturebutton.h"
#include "app/translations.h"
#include "app/windowplacement.h"
#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"
#include "platform/folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace ql {

namespace {

// Only a Windows picker can ask for ".exe"; elsewhere programs have no
// extension.
QStringList editorFilters()
{
#ifdef Q_OS_WIN
    // Called through SettingsDialog because a free function has no tr of its own; the text is then
    // looked up in the dialog's translation context.
    return {SettingsDialog::tr("Исполняемые файлы Windows (*.exe)")};
#else
    return {SettingsDialog::tr("Исполняемые файлы (*)")};
#endif
}

} // namespace

// The window flags ask for a title bar without a close button. Ok and Escape both close the
// dialog, and neither undoes a change.
SettingsDialog::SettingsDialog(AppState &state, Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_desktop(desktop)
{
    setObjectName(QStringLiteral("Form2"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(3);

    m_editorGroup = new QGroupBox(this);
    m_editorGroup->setObjectName(QStringLiteral("GraphEditorGroup"));
    auto *editorRow = new QHBoxLayout(m_editorGroup);
    editorRow->setContentsMargins(6, 2, 6, 4);
    m_editorEdit = new QLineEdit(m_editorGroup);
    m_editorEdit->setObjectName(QStringLiteral("GraphEditorEdit"));
    // The path changes only through the two buttons beside it, so the box is free to show a
    // description in place of a path.
    m_editorEdit->setReadOnly(true);
    m_resetEditor = makePictureButton(m_editorGroup, "ResetImageEditorButton", QString(),
                                      style()->standardIcon(QStyle::SP_BrowserReload));
    m_changeEditor = makePictureButton(m_editorGroup, "ChangeImageEditorButton", QString(),
                                       style()->standardIcon(QStyle::SP_DirOpenIcon));
    editorRow->addWidget(m_editorEdit, 1);
    editorRow->addWidget(m_resetEditor);
    editorRow->addWidget(m_changeEditor);
    layout->addWidget(m_editorGroup);

    m_showRenameDialog = new QCheckBox(this);
    m_showRenameDialog->setObjectName(QStringLiteral("ShowPropertiesDialog"));
    m_groupIcons = new QCheckBox(this);
    m_groupIcons->setObjectName(QStringLiteral("ShowGroupsIcons"));
    m_selectionIcons = new QCheckBox(this);
    m_selectionIcons->setObjectName(QStringLiteral("SelectedObjectIcons"));
    for (QCheckBox *box : {m_showRenameDialog, m_groupIcons, m_selectionIcons})
        layout->addWidget(box);

    auto *bottom = new QHBoxLayout;
    m_appearanceLabel = new QLabel(this);
    m_appearanceLabel->setObjectName(QStringLiteral("AppearanceLabel"));
    m_appearance = new QComboBox(this);
    m_appearance->setObjectName(QStringLiteral("sComboBox1"));
    // The item text is itself the stored value: the handler saves itemText and formShow looks it
    // up with findText. These names therefore have to stay the same in every language.
    m_appearance->addItems(appearanceNames());
    m_appearanceLabel->setBuddy(m_appearance);
    m_languageLabel = new QLabel(this);
    m_languageLabel->setObjectName(QStringLiteral("LanguageLabel"));
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("LanguageBox"));
    // Each language by its own name: a reader finds theirs whatever is shown.
    for (const QString &code : languageCodes())
        m_language->addItem(languageName(code), code);
    m_languageLabel->setBuddy(m_language);
    auto *okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QStringLiteral("OkButton"));
    // Enter presses this button from the other fields too.
    okButton->setDefault(true);
    bottom->addWidget(m_appearanceLabel);
    bottom->addWidget(m_appearance);
    bottom->addSpacing(12);
    bottom->addWidget(m_languageLabel);
    bottom->addWidget(m_language);
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(m_resetEditor, &QToolButton::clicked, this, guarded(this, &SettingsDialog::resetEditor));
    connect(m_changeEditor, &QToolButton::clicked, this, guarded(this, &SettingsDialog::chooseEditor));
    // clicked, unlike toggled, is not emitted by setChecked, so formShow can set the boxes without
    // writing back to the state.
    connect(m_showRenameDialog, &QCheckBox::clicked, this,
            [this](bool on) { m_state.settings.showPropertiesDialog = on; });
    // The setting is stored before the signal goes out, so a listener that reads the state sees
    // the new value. The same holds for the next box.
    connect(m_groupIcons, &QCheckBox::clicked, this, [this](bool on) {
        m_state.settings.renderGroupIcons = on;
        emit iconsChanged();
    });
    connect(m_selectionIcons, &QCheckBox::clicked, this, [this](bool on) {
        m_state.settings.renderSelectedObjectIcons = on;
        emit iconsChanged();
    });
    // activated comes only from a user's choice, not from setCurrentIndex, and it comes even when
    // the same item is picked again.
    connect(m_appearance, &QComboBox::activated, this, guarded([this](int item) {
                m_state.settings.appearance = m_appearance->itemText(item);
                applyAppearance(m_state.settings.appearance);
            }));
    connect(m_language, &QComboBox::activated, this, guarded(this, &SettingsDialog::chooseLanguage));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Has to come after the last control is made, since retranslate uses nearly all of them as
    // well as the layout.
    retranslate();
}

void SettingsDialog::retranslate()
{
    setWindowTitle(tr("Настройки"));
    m_editorGroup->setTitle(tr("Редактор графики:"));
    m_editorEdit->setAccessibleName(m_editorGroup->title());
    m_resetEditor->setToolTip(tr("Стандартный редактор графики"));
    m_resetEditor->setAccessibleName(m_resetEditor->toolTip());
    m_changeEditor->setToolTip(tr("Выбор редактора графики:"));
    m_changeEditor->setAccessibleName(m_changeEditor->toolTip());
    m_showRenameDialog->setText(tr("Показывать диалог свойств после выбора файла"));
    m_groupIcons->setText(tr("Рисовать значки открытых и закрытых групп"));
    m_selectionIcons->setText(
        tr("Представлять визуально компонент \"выделенный объект\" как контакт (Прорисовка значков)"));
    m_appearanceLabel->setText(tr("Оформление:"));
    m_appearance->setAccessibleName(m_appearanceLabel->text());
    m_languageLabel->setText(tr("Язык:"));
    m_language->setAccessibleName(m_languageLabel->text());
    // Needed here because the caption for the standard editor is itself translated.
    showEditor();
    m_naming.name(this);
    // The long option texts need more room with some desktop fonts and languages.
    setMinimumSize(0, 0);
    // setFixedSize from an earlier call pinned both the minimum and the maximum. They are released
    // and the layout is recomputed, so that the hint below belongs to the new texts.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->activate();
    const QSize hint = sizeHint();
    // 537 x 165 is the smallest size: a hint of 600 x 150 gives a window of 600 x 165.
    setFixedSize(qMax(537, hint.width()), qMax(165, hint.height()));
}

void SettingsDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The base class still has to
    // receive it.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString SettingsDialog::standardEditor() const
{
    return defaultEditorPathIn(m_state.env.systemFolder);
}

void SettingsDialog::showEditor()
{
    // The comparison is by exact text, so the same program reached by another spelling of its path
    // is shown as a path.
    const QString &path = m_state.settings.editorPath;
    // The system's own editor by name; its path stays in the hint.
    m_editorEdit->setText(path == standardEditor() ? tr("Стандартный редактор системы")
                                                   : QDir::toNativeSeparators(path));
    m_editorEdit->setToolTip(QDir::toNativeSeparators(path));
    // Setting the text leaves the cursor at its end; moving it back shows the start of a long
    // path.
    m_editorEdit->setCursorPosition(0);
}

void SettingsDialog::formShow()
{
    // A stored name that is not in the list gives -1, which shows an empty box and leaves the
    // setting untouched.
    m_appearance->setCurrentIndex(m_appearance->findText(m_state.settings.appearance));
    // Asks for the language in use rather than the stored one, which may be empty when none was
    // chosen.
    m_language->setCurrentIndex(m_language->findData(currentLanguage()));
    showEditor();
    m_showRenameDialog->setChecked(m_state.settings.showPropertiesDialog);
    m_groupIcons->setChecked(m_state.settings.renderGroupIcons);
    m_selectionIcons->setChecked(m_state.settings.renderSelectedObjectIcons);
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    // Filled at every showing, so a dialog kept between showings picks up changes made to the
    // state meanwhile.
    formShow();
    centreOverOwner(this);
    QDialog::showEvent(event);
}

void SettingsDialog::resetEditor()
{
    // Stores the real path, not a marker for "standard"; showEditor recognises it by comparing.
    m_state.settings.editorPath = standardEditor();
    showEditor();
}

void SettingsDialog::chooseLanguage(int item)
{
    // The visible name is only for the reader; the code used by the settings travels as the item's
    // data.
    const QString code = m_language->itemData(item).toString();
    m_state.settings.language = code;
    applyLanguage(code);
}

void SettingsDialog::chooseEditor()
{
    // An empty result means nothing was picked, and the present editor stays.
    const QString chosen = m_desktop.openFile(this, tr("Выбор редактора графики:"), QString(), editorFilters());
    if (chosen.isEmpty())
        return;
    m_state.settings.editorPath = chosen;
    showEditor();
}

} // namespace ql
