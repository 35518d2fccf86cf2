#pragma once

#include "app/accessiblerenaming.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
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

    // Fills the controls from the application state.
    void formShow();

    void resetEditor();
    void chooseEditor();

signals:
    // One of the two icon settings was ticked or cleared.
    void iconsChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showEditor();
    void chooseLanguage(int item);
    QString standardEditor() const;

    AppState &m_state;
    Desktop &m_desktop;

    QGroupBox *m_editorGroup = nullptr;
    QLineEdit *m_editorEdit = nullptr; // GraphEditorEdit
    QToolButton *m_resetEditor = nullptr;
    QToolButton *m_changeEditor = nullptr;
    QCheckBox *m_showRenameDialog = nullptr; // ShowPropertiesDialog
    QCheckBox *m_groupIcons = nullptr;       // ShowGroupsIcons
    QCheckBox *m_selectionIcons = nullptr;   // SelectedObjectIcons
    QLabel *m_appearanceLabel = nullptr;
    QComboBox *m_appearance = nullptr; // sComboBox1
    QLabel *m_languageLabel = nullptr;
    QComboBox *m_language = nullptr;
    AccessibleRenaming m_naming;
};

} // namespace ql
