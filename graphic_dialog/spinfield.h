#pragma once

#include <QSpinBox>

namespace ql {

// An integer field: setting a value clamps it into the range, an empty
// field reads as the minimum, and every change of the value, typed or set,
// raises valueChanged. With owner steps on, the up and down arrows and keys
// do not step the value themselves but ask the owner through stepRequested.
class SpinField : public QSpinBox {
    Q_OBJECT
public:
    SpinField(const char *name, int minimum, int maximum, int value, QWidget *parent = nullptr);

    void setOwnerSteps(bool on) { m_ownerSteps = on; }

    void stepBy(int steps) override;

signals:
    void stepRequested(bool up);

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;

private:
    bool m_ownerSteps = false;
};

} // namespace ql
