/*
 * Lets the user edit the four client-area margins and switch the editing grid on or off. The panel
 * creates its boxes from default ClientMargins, then reads and writes them together through
 * margins() and setMargins(). A box turns arrow, key and wheel steps into stepRequested signals
 * and leaves its value alone, while typed text still goes through validate() and valueFromText().
 * Captions are set only in retranslate(), at the end of construction and on a language change.
 */
#include "designer/marginspanel.h"

#include "model/mockupsize.h"
#include "platform/desktop/textfit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QResizeEvent>

namespace ql {

MarginBox::MarginBox(const char *objectName, int maximum, int value, QWidget *parent) : QSpinBox(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setRange(0, maximum);
    setValue(value);
    setAlignment(Qt::AlignRight);
}

void MarginBox::stepBy(int steps)
{
    // A step of -3 emits -1 three times, so the receiver can apply its rule to each single step; 0
    // emits nothing.
    const int direction = steps < 0 ? -1 : 1;
    for (int i = 0; i < qAbs(steps); ++i)
        emit stepRequested(direction);
}

QValidator::State MarginBox::validate(QString &input, int &) const
{
    // Nine digits at most keep the number within an int. Empty text and a lone sign are accepted
    // too, and valueFromText() reads both as 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?\\d{0,9}\\s*$"));
    return number.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

int MarginBox::valueFromText(const QString &text) const
{
    // The spin box bounds what this gives into the range.
    return text.trimmed().toInt();
}

MarginsPanel::MarginsPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("ClientAreaGroup"));
    const ClientMargins defaults;
    top = new MarginBox("TopFreeSpace", MockupHeight, defaults.top, this);
    left = new MarginBox("LeftFreeSpace", MockupWidth, defaults.left, this);
    right = new MarginBox("RightFreeSpace", MockupWidth, defaults.right, this);
    bottom = new MarginBox("BottomFreeSpace", MockupHeight, defaults.bottom, this);
    showGrid = new QCheckBox(this);
    showGrid->setObjectName(QStringLiteral("ShowGrid"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Puts a label at the given column and its box in the next one; the label's name comes from
    // the box, as in "TopFreeSpaceLabel".
    const auto add = [this, grid](MarginBox *box, int row, int column) {
        auto *label = new QLabel(this);
        label->setObjectName(box->objectName() + QStringLiteral("Label"));
        label->setBuddy(box);
        grid->addWidget(label, row, column);
        keepCaptionWhole(label);
        grid->addWidget(box, row, column + 1);
        return label;
    };
    // The order is top, left, bottom, right, and the captions in retranslate() must keep it, as
    // they are matched by index.
    m_labels = {add(top, 0, 0), add(left, 0, 2), add(bottom, 1, 0), add(right, 1, 2)};
    grid->addWidget(showGrid, 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    retranslate();
}

void MarginsPanel::retranslate()
{
    setTitle(tr("Пространство списка контактов:"));
    showGrid->setText(tr("Сетка редактирования"));
    const std::array<QString, 4> captions = {tr("Отступ сверху:"), tr("Отступ слева:"), tr("Отступ снизу:"),
                                             tr("Отступ справа:")};
    for (size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i]->setText(captions[i]);
        // The caption fitter measures again on a resize only.
        QResizeEvent again(m_labels[i]->size(), m_labels[i]->size());
        QCoreApplication::sendEvent(m_labels[i], &again);
    }
}

void MarginsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

ClientMargins MarginsPanel::margins() const
{
    // The values fill ClientMargins by position: top, left, right, bottom, which is not the order
    // of the labels.
    return {top->value(), left->value(), right->value(), bottom->value()};
}

void MarginsPanel::setMargins(const ClientMargins &m)
{
    // Each box bounds its value to its own range and signals its own change, so a listener may see
    // new and old margins mixed until the last call.
    top->setValue(m.top);
    left->setValue(m.left);
    right->setValue(m.right);
    bottom->setValue(m.bottom);
}

} // namespace ql
