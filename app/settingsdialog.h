#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ql {

class Desktop;
struct AppState;

// "Настройки": works on the application state directly, so every change
// counts at once and there is nothing to cancel.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(AppState &state, Desktop &desktop, QWidget *parent = nullptr);

    static const QString StandardEditorText;

    QLineEdit *GraphEditorEdit = nullptr;
    QToolButton *ResetImageEditorButton = nullptr;
    QToolButton *ChangeImageEditorButton = nullptr;
    QCheckBox *ShowPropertiesDialog = nullptr;
    QCheckBox *ShowGroupsIcons = nullptr;
    QCheckBox *SelectedObjectIcons = nullptr;
    QComboBox *sComboBox1 = nullptr;
    QPushButton *OkButton = nullptr;

    // Fills the controls from the application state.
    void formShow();

    void resetEditor();
    void chooseEditor();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showEditor();
    QString standardEditor() const;

    AppState &m_state;
    Desktop &m_desktop;
};

} // namespace ql
