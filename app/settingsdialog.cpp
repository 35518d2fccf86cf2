#include "app/settingsdialog.h"

#include "app/appearance.h"
#include "app/appstate.h"
#include "app/picturebutton.h"
#include "app/windowplacement.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"
#include "platform/folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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
    return {QStringLiteral("Исполняемые файлы Windows (*.exe)")};
#else
    return {QStringLiteral("Исполняемые файлы (*)")};
#endif
}

} // namespace

const QString SettingsDialog::StandardEditorText = QStringLiteral("Стандартный редактор графики Windows (MS Paint)");

SettingsDialog::SettingsDialog(AppState &state, Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_desktop(desktop)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Настройки"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(3);

    auto *editorGroup = new QGroupBox(QStringLiteral("Редактор графики:"), this);
    editorGroup->setObjectName(QStringLiteral("GraphEditorGroup"));
    auto *editorRow = new QHBoxLayout(editorGroup);
    editorRow->setContentsMargins(6, 2, 6, 4);
    m_editorEdit = new QLineEdit(StandardEditorText, editorGroup);
    m_editorEdit->setObjectName(QStringLiteral("GraphEditorEdit"));
    m_editorEdit->setReadOnly(true);
    m_editorEdit->setAccessibleName(editorGroup->title());
    QToolButton *resetEditorButton =
        makePictureButton(editorGroup, "ResetImageEditorButton", QStringLiteral("Стандартный редактор графики"),
                          style()->standardIcon(QStyle::SP_BrowserReload));
    QToolButton *changeEditorButton =
        makePictureButton(editorGroup, "ChangeImageEditorButton", QStringLiteral("Выбор редактора графики:"),
                          style()->standardIcon(QStyle::SP_DirOpenIcon));
    editorRow->addWidget(m_editorEdit, 1);
    editorRow->addWidget(resetEditorButton);
    editorRow->addWidget(changeEditorButton);
    layout->addWidget(editorGroup);

    m_showRenameDialog = new QCheckBox(QStringLiteral("Показывать диалог свойств после выбора файла"), this);
    m_showRenameDialog->setObjectName(QStringLiteral("ShowPropertiesDialog"));
    m_groupIcons = new QCheckBox(QStringLiteral("Рисовать значки открытых и закрытых групп"), this);
    m_groupIcons->setObjectName(QStringLiteral("ShowGroupsIcons"));
    m_selectionIcons = new QCheckBox(
        QStringLiteral("Представлять визуально компонент \"выделенный объект\" как контакт (Прорисовка значков)"),
        this);
    m_selectionIcons->setObjectName(QStringLiteral("SelectedObjectIcons"));
    for (QCheckBox *box : {m_showRenameDialog, m_groupIcons, m_selectionIcons})
        layout->addWidget(box);

    auto *bottom = new QHBoxLayout;
    auto *lookLabel = new QLabel(QStringLiteral("Оформление:"), this);
    lookLabel->setObjectName(QStringLiteral("AppearanceLabel"));
    m_appearance = new QComboBox(this);
    m_appearance->setObjectName(QStringLiteral("sComboBox1"));
    m_appearance->addItems(appearanceNames());
    m_appearance->setAccessibleName(lookLabel->text());
    lookLabel->setBuddy(m_appearance);
    auto *okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QStringLiteral("OkButton"));
    okButton->setDefault(true);
    bottom->addWidget(lookLabel);
    bottom->addWidget(m_appearance);
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(resetEditorButton, &QToolButton::clicked, this, guarded(this, &SettingsDialog::resetEditor));
    connect(changeEditorButton, &QToolButton::clicked, this, guarded(this, &SettingsDialog::chooseEditor));
    connect(m_showRenameDialog, &QCheckBox::clicked, this,
            [this](bool on) { m_state.settings.showPropertiesDialog = on; });
    connect(m_groupIcons, &QCheckBox::clicked, this, [this](bool on) {
        m_state.settings.renderGroupIcons = on;
        emit iconsChanged();
    });
    connect(m_selectionIcons, &QCheckBox::clicked, this, [this](bool on) {
        m_state.settings.renderSelectedObjectIcons = on;
        emit iconsChanged();
    });
    connect(m_appearance, &QComboBox::activated, this, guarded([this](int item) {
                m_state.settings.appearance = m_appearance->itemText(item);
                applyAppearance(m_state.settings.appearance);
            }));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    nameForAccessibility(this);
    // The long option texts need more room with some desktop fonts.
    const QSize hint = sizeHint();
    setFixedSize(qMax(537, hint.width()), qMax(165, hint.height()));
}

QString SettingsDialog::standardEditor() const
{
    return defaultEditorPathIn(m_state.env.systemFolder);
}

void SettingsDialog::showEditor()
{
    const QString &path = m_state.settings.editorPath;
#ifdef Q_OS_WIN
    m_editorEdit->setText(path == standardEditor() ? StandardEditorText : QDir::toNativeSeparators(path));
#else
    // The standard text names MS Paint, which only Windows has.
    m_editorEdit->setText(path);
#endif
    m_editorEdit->setToolTip(path);
    m_editorEdit->setCursorPosition(0);
}

void SettingsDialog::formShow()
{
    m_appearance->setCurrentIndex(m_appearance->findText(m_state.settings.appearance));
    showEditor();
    m_showRenameDialog->setChecked(m_state.settings.showPropertiesDialog);
    m_groupIcons->setChecked(m_state.settings.renderGroupIcons);
    m_selectionIcons->setChecked(m_state.settings.renderSelectedObjectIcons);
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    formShow();
    centreOverOwner(this);
    QDialog::showEvent(event);
}

void SettingsDialog::resetEditor()
{
    m_state.settings.editorPath = standardEditor();
    showEditor();
}

void SettingsDialog::chooseEditor()
{
    const QString chosen =
        m_desktop.openFile(this, QStringLiteral("Выбор редактора графики:"), QString(), editorFilters());
    if (chosen.isEmpty())
        return;
    m_state.settings.editorPath = chosen;
    showEditor();
}

} // namespace ql
