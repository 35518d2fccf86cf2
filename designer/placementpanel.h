#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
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

    void setPositionEnabled(bool enabled);
    void setBindingEnabled(bool enabled);
};

} // namespace ql
