/*
 * A spin box that hands its steps to an owner on request and takes an empty field as a finished
 * entry.
 */
#include "graphic_dialog/spinfield.h"

namespace ql {

SpinField::SpinField(const char *name, int minimum, int maximum, int value, QWidget *parent) : QSpinBox(parent)
{
    setObjectName(QLatin1String(name));
    setRange(minimum, maximum);
    setValue(value);
    setAccelerated(false);
}

void SpinField::stepBy(int steps)
{
    if (!m_ownerSteps) {
        QSpinBox::stepBy(steps);
        return;
    }
    // Page keys step by ten: ten single steps, each under the owner's rules.
    for (int i = 0; i < qAbs(steps); ++i)
        emit stepRequested(steps > 0);
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const
{
    // Both directions stay open even at the ends of the range, since the owner decides what a step
    // does.
    if (m_ownerSteps && !isReadOnly())
        return StepUpEnabled | StepDownEnabled;
    return QSpinBox::stepEnabled();
}

QValidator::State SpinField::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

int SpinField::valueFromText(const QString &text) const
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Empty or unreadable text gives the minimum, matching validate, which accepts an empty field.
    return ok ? value : minimum();
}

} // namespace ql
