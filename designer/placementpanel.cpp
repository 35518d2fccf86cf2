#include "designer/placementpanel.h"

#include "model/bindingcode.h"
#include "designer/editorpanel.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/textfit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace ql {

namespace {

QSpinBox *positionBox(const char *objectName, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    // A button may lie anywhere, even off the mock-up: no practical limit.
    box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    box->setMinimumWidth(64);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QIcon calculatorIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x4a, 0x55, 0x63), 1.5));
    p.setBrush(QColor(0xd9, 0xde, 0xe4));
    p.drawRoundedRect(QRectF(5, 1.5, 22, 29), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xc9, 0x8f));
    p.drawRect(QRectF(8.5, 5, 15, 7));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 2 && col == 2 ? QColor(0xe0, 0x7a, 0x2f) : QColor(0x4a, 0x55, 0x63));
            p.drawRect(QRectF(8.5 + col * 5.5, 15 + row * 5, 4, 3.5));
        }
    return QIcon(pixmap);
}

QToolButton *smallPictureButton(const char *objectName, const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setIcon(icon);
    button->setIconSize(QSize(14, 14));
    button->setAutoRaise(true);
    return button;
}

} // namespace

PlacementPanel::PlacementPanel(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto *position = new QGroupBox(QStringLiteral("Положение и габариты объекта:"), this);
    position->setObjectName(QStringLiteral("PositionGroup"));
    auto *grid = new QGridLayout(position);
    grid->setContentsMargins(6, 4, 6, 6);
    left = positionBox("LeftPos", position);
    top = positionBox("TopPos", position);
    width = positionBox("WidthSize", position);
    height = positionBox("HeightSize", position);
    const auto caption = [position](const QString &text, QSpinBox *buddy) {
        auto *l = new QLabel(text, position);
        l->setObjectName(buddy->objectName() + QStringLiteral("Label"));
        l->setBuddy(buddy);
        return l;
    };
    // "X" and "Y" alone say little to a listener.
    left->setAccessibleName(QStringLiteral("Положение по X"));
    top->setAccessibleName(QStringLiteral("Положение по Y"));
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(3);
    calculator = smallPictureButton("ExecCalcButton", calculatorIcon(), position);
    calculator->setToolTip(QStringLiteral("Калькулятор"));
    positionHelp = smallPictureButton("InfoOfPosButton", infoIcon(), position);
    grid->addWidget(calculator, 1, 0);
    grid->addWidget(caption(QStringLiteral("X:"), left), 0, 1);
    grid->addWidget(left, 1, 1);
    grid->addWidget(caption(QStringLiteral("Y:"), top), 0, 2);
    grid->addWidget(top, 1, 2);
    grid->addWidget(caption(QStringLiteral("Ширина:"), width), 2, 1);
    grid->addWidget(width, 3, 1);
    grid->addWidget(caption(QStringLiteral("Высота:"), height), 2, 2);
    grid->addWidget(height, 3, 2);
    grid->addWidget(positionHelp, 1, 3);
    // The caption is wider than the column: only its letters are made a
    // little smaller, the group's contents keep the page's.
    QFont captionFont = font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.93);
    position->setFont(captionFont);
    for (QWidget *child : position->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setFont(font());
    keepCaptionWhole(position);
    column->addWidget(position);

    auto *bindingGroup = new QGroupBox(QStringLiteral("Привязка:"), this);
    bindingGroup->setObjectName(QStringLiteral("BindingGroup"));
    auto *bindingColumn = new QVBoxLayout(bindingGroup);
    bindingColumn->setContentsMargins(6, 4, 6, 6);
    binding = new QComboBox(bindingGroup);
    binding->setObjectName(QStringLiteral("BindingSelector"));
    for (const QString &item : bindingItems())
        binding->addItem(item);
    binding->setCurrentIndex(0);
    binding->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    binding->setMinimumContentsLength(10);
    binding->setAccessibleName(captionAsName(bindingGroup->title()));
    widenComboPopup(binding);
    service = new QCheckBox(QStringLiteral("Сервисный"), bindingGroup);
    service->setObjectName(QStringLiteral("MenuStyleCheckBox"));
    bindingHelp = smallPictureButton("InfoOfBindingButton", infoIcon(), bindingGroup);
    auto *bindingRow = new QHBoxLayout;
    bindingRow->setSpacing(3);
    bindingRow->addWidget(binding, 1);
    bindingRow->addWidget(bindingHelp);
    bindingColumn->addLayout(bindingRow);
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
