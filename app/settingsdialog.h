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

    // Fills the controls from the application state.
    void formShow();

    void resetEditor();
    void chooseEditor();

signals:
    // One of the two icon settings was ticked or cleared.
    void iconsChanged();

public:
protected:
    void showEvent(QShowEvent *event) override;

private:
    void showEditor();
    QString standardEditor() const;

    AppState &m_state;
    Desktop &m_desktop;

    QLineEdit *m_editorEdit = nullptr;       // GraphEditorEdit
    QCheckBox *m_showRenameDialog = nullptr; // ShowPropertiesDialog
    QCheckBox *m_groupIcons = nullptr;       // ShowGroupsIcons
    QCheckBox *m_selectionIcons = nullptr;   // SelectedObjectIcons
    QComboBox *m_appearance = nullptr;       // sComboBox1
};

} // namespace ql
