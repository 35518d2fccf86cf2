#pragma once

#include <QGroupBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ql {

// "Редактор объекта:": which object is being edited and its name, type,
// command and tooltip. The design page drives it; it only lays it out.
class EditorPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit EditorPanel(QWidget *parent = nullptr);

    QComboBox *selector = nullptr;     // ObjectSelector
    QLineEdit *name = nullptr;         // ObjectName
    QComboBox *type = nullptr;         // ObjectType
    QComboBox *command = nullptr;      // ObjectCommand
    QCheckBox *myCommandBox = nullptr; // ObjectMyCommandCheckBox
    QLineEdit *myCommand = nullptr;    // ObjectMyCommand
    QLineEdit *hint = nullptr;         // ObjectHint
    QLabel *hintLabel = nullptr;       // ObjectHintLabel
    std::array<QToolButton *, 6> infoButtons{};

    // Enables the tooltip field together with its label.
    void setHintEnabled(bool enabled);

    // Sets every text in the current language; the chosen items stay chosen.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_selectorLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_commandLabel = nullptr;
};

// The round "i" of the help buttons beside the fields.
QIcon infoIcon();

} // namespace ql
