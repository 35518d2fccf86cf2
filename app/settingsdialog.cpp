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
    GraphEditorEdit = new QLineEdit(StandardEditorText, editorGroup);
    GraphEditorEdit->setObjectName(QStringLiteral("GraphEditorEdit"));
    GraphEditorEdit->setReadOnly(true);
    GraphEditorEdit->setAccessibleName(editorGroup->title());
    ResetImageEditorButton =
        makePictureButton(editorGroup, "ResetImageEditorButton", QStringLiteral("Стандартный редактор графики"),
                          style()->standardIcon(QStyle::SP_BrowserReload));
    ChangeImageEditorButton =
        makePictureButton(editorGroup, "ChangeImageEditorButton", QStringLiteral("Выбор редактора графики:"),
                          style()->standardIcon(QStyle::SP_DirOpenIcon));
    editorRow->addWidget(GraphEditorEdit, 1);
    editorRow->addWidget(ResetImageEditorButton);
    editorRow->addWidget(ChangeImageEditorButton);
    layout->addWidget(editorGroup);

    ShowPropertiesDialog = new QCheckBox(QStringLiteral("Показывать диалог свойств после выбора файла"), this);
    ShowPropertiesDialog->setObjectName(QStringLiteral("ShowPropertiesDialog"));
    ShowGroupsIcons = new QCheckBox(QStringLiteral("Рисовать значки открытых и закрытых групп"), this);
    ShowGroupsIcons->setObjectName(QStringLiteral("ShowGroupsIcons"));
    SelectedObjectIcons = new QCheckBox(
        QStringLiteral("Представлять визуально компонент \"выделенный объект\" как контакт (Прорисовка значков)"),
        this);
    SelectedObjectIcons->setObjectName(QStringLiteral("SelectedObjectIcons"));
    for (QCheckBox *box : {ShowPropertiesDialog, ShowGroupsIcons, SelectedObjectIcons})
        layout->addWidget(box);

    auto *bottom = new QHBoxLayout;
    auto *lookLabel = new QLabel(QStringLiteral("Оформление:"), this);
    lookLabel->setObjectName(QStringLiteral("AppearanceLabel"));
    sComboBox1 = new QComboBox(this);
    sComboBox1->setObjectName(QStringLiteral("sComboBox1"));
    sComboBox1->addItems(appearanceNames());
    sComboBox1->setAccessibleName(lookLabel->text());
    lookLabel->setBuddy(sComboBox1);
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    bottom->addWidget(lookLabel);
    bottom->addWidget(sComboBox1);
    bottom->addStretch(1);
    bottom->addWidget(OkButton);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(ResetImageEditorButton, &QToolButton::clicked, this, guarded(this, &SettingsDialog::resetEditor));
    connect(ChangeImageEditorButton, &QToolButton::clicked, this, guarded(this, &SettingsDialog::chooseEditor));
    connect(ShowPropertiesDialog, &QCheckBox::clicked, this,
            [this](bool on) { m_state.settings.showPropertiesDialog = on; });
    connect(ShowGroupsIcons, &QCheckBox::clicked, this, [this](bool on) { m_state.settings.renderGroupIcons = on; });
    connect(SelectedObjectIcons, &QCheckBox::clicked, this,
            [this](bool on) { m_state.settings.renderSelectedObjectIcons = on; });
    connect(sComboBox1, &QComboBox::activated, this, guarded([this](int item) {
                m_state.settings.appearance = sComboBox1->itemText(item);
                applyAppearance(m_state.settings.appearance);
            }));
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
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
    GraphEditorEdit->setText(path == standardEditor() ? StandardEditorText : QDir::toNativeSeparators(path));
#else
    // The standard text names MS Paint, which only Windows has.
    GraphEditorEdit->setText(path);
#endif
    GraphEditorEdit->setToolTip(path);
    GraphEditorEdit->setCursorPosition(0);
}

void SettingsDialog::formShow()
{
    sComboBox1->setCurrentIndex(sComboBox1->findText(m_state.settings.appearance));
    showEditor();
    ShowPropertiesDialog->setChecked(m_state.settings.showPropertiesDialog);
    ShowGroupsIcons->setChecked(m_state.settings.renderGroupIcons);
    SelectedObjectIcons->setChecked(m_state.settings.renderSelectedObjectIcons);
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
