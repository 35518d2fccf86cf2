#include "designer/placementpanel.h"

#include "designer/bindingcode.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace ql {

namespace {

QSpinBox *PositionBox(const char *objectName, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    // A button may lie anywhere, even off the mock-up: no practical limit.
    box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    box->setMinimumWidth(80);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

PlacementPanel::PlacementPanel(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto *position = new QGroupBox(QStringLiteral("Положение и размер:"), this);
    position->setObjectName(QStringLiteral("PositionGroup"));
    auto *grid = new QGridLayout(position);
    grid->setContentsMargins(6, 4, 6, 6);
    left = PositionBox("LeftPos", position);
    top = PositionBox("TopPos", position);
    width = PositionBox("WidthSize", position);
    height = PositionBox("HeightSize", position);
    const auto caption = [position](const QString &text, QSpinBox *buddy) {
        auto *l = new QLabel(text, position);
        l->setObjectName(buddy->objectName() + QStringLiteral("Label"));
        l->setBuddy(buddy);
        return l;
    };
    grid->setVerticalSpacing(1);
    grid->addWidget(caption(QStringLiteral("X:"), left), 0, 0);
    grid->addWidget(left, 1, 0);
    grid->addWidget(caption(QStringLiteral("Y:"), top), 0, 1);
    grid->addWidget(top, 1, 1);
    grid->addWidget(caption(QStringLiteral("Ширина:"), width), 2, 0);
    grid->addWidget(width, 3, 0);
    grid->addWidget(caption(QStringLiteral("Высота:"), height), 2, 1);
    grid->addWidget(height, 3, 1);
    column->addWidget(position);

    auto *bindingGroup = new QGroupBox(QStringLiteral("Привязка:"), this);
    bindingGroup->setObjectName(QStringLiteral("BindingGroup"));
    auto *bindingColumn = new QVBoxLayout(bindingGroup);
    bindingColumn->setContentsMargins(6, 4, 6, 6);
    binding = new QComboBox(bindingGroup);
    binding->setObjectName(QStringLiteral("BindingSelector"));
    for (const QString &item : BindingItems())
        binding->addItem(item);
    binding->setCurrentIndex(0);
    binding->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    binding->setMinimumContentsLength(10);
    binding->view()->setMinimumWidth(binding->view()->sizeHintForColumn(0) + 24);
    service = new QCheckBox(QStringLiteral("Сервисный"), bindingGroup);
    service->setObjectName(QStringLiteral("MenuStyleCheckBox"));
    bindingColumn->addWidget(binding);
    bindingColumn->addWidget(service);
    column->addWidget(bindingGroup);

    setPositionEnabled(false);
    setBindingEnabled(false);
}

void PlacementPanel::setPositionEnabled(bool enabled)
{
    for (QSpinBox *box : {left, top, width, height})
        box->setEnabled(enabled);
}

void PlacementPanel::setBindingEnabled(bool enabled)
{
    binding->setEnabled(enabled);
    service->setEnabled(enabled);
}

} // namespace ql
