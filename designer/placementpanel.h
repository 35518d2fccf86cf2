#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace ql {

// The four position boxes and the binding group of the design page, with
// their help buttons and the calculator button.
class PlacementPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlacementPanel(QWidget *parent = nullptr);

    QSpinBox *left = nullptr;            // LeftPos
    QSpinBox *top = nullptr;             // TopPos
    QSpinBox *width = nullptr;           // WidthSize
    QSpinBox *height = nullptr;          // HeightSize
    QComboBox *binding = nullptr;        // BindingSelector
    QCheckBox *service = nullptr;        // MenuStyleCheckBox
    QToolButton *calculator = nullptr;   // ExecCalcButton
    QToolButton *positionHelp = nullptr; // InfoOfPosButton
    QToolButton *bindingHelp = nullptr;  // InfoOfBindingButton

    // The panel's width at which the binding list shows its longest entry whole.
    int widthShowingEveryBinding() const;

    void setPositionEnabled(bool enabled);
    void setBindingEnabled(bool enabled);

    // Sets every text in the current language; the chosen binding stays.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    QGroupBox *m_position = nullptr;
    QGroupBox *m_bindingGroup = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLabel *m_heightLabel = nullptr;
};

} // namespace ql
