/*
 * Builds the panel for a button's position, size and binding. The constructor lays out two groups
 * with empty captions, disables their inputs and ends with retranslate(), which fills in the texts
 * and runs again on a language change. The owner enables each group through setPositionEnabled()
 * and setBindingEnabled(). The combo box index is the index into bindingItems(), both when the
 * entries are made and when they are translated. widthShowingEveryBinding() measures the current
 * texts, so its result changes with the language, font and style.
 */
#include "designer/placementpanel.h"

#include "designer/editorpanel.h"
#include "model/bindingcode.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/textfit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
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
    // An explicit minimum replaces the spin box's own, which would make room for the longest
    // number in its range, "-2147483648".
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
    // Keys start at x 8.5, 14 and 19.5 and are 4 wide, so the last ends at 23.5, flush with the
    // display above. Only the bottom right key is orange.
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
    // The 32 x 32 calculator picture is scaled down to this size.
    button->setIconSize(QSize(14, 14));
    button->setAutoRaise(true);
    return button;
}

} // namespace

PlacementPanel::PlacementPanel(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto *position = new QGroupBox(this);
    m_position = position;
    position->setObjectName(QStringLiteral("PositionGroup"));
    auto *grid = new QGridLayout(position);
    grid->setContentsMargins(6, 4, 6, 6);
    left = positionBox("LeftPos", position);
    top = positionBox("TopPos", position);
    width = positionBox("WidthSize", position);
    height = positionBox("HeightSize", position);
    // The label takes its name from the box, so the box must be named before this is called;
    // positionBox() sees to that.
    const auto caption = [position](const QString &text, QSpinBox *buddy) {
        auto *l = new QLabel(text, position);
        l->setObjectName(buddy->objectName() + QStringLiteral("Label"));
        l->setBuddy(buddy);
        return l;
    };
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(3);
    calculator = smallPictureButton("ExecCalcButton", calculatorIcon(), position);
    positionHelp = smallPictureButton("InfoOfPosButton", infoIcon(), position);
    // These two labels are kept as members because their text is translated; "X:" and "Y:" stay
    // the same in every language.
    m_widthLabel = caption(QString(), width);
    m_heightLabel = caption(QString(), height);
    // Rows 0 and 1 hold the captions and boxes for X and Y, rows 2 and 3 those for width and
    // height below them. The calculator and the help button stand on either side of the X and Y
    // boxes.
    grid->addWidget(calculator, 1, 0);
    grid->addWidget(caption(QStringLiteral("X:"), left), 0, 1);
    grid->addWidget(left, 1, 1);
    grid->addWidget(caption(QStringLiteral("Y:"), top), 0, 2);
    grid->addWidget(top, 1, 2);
    grid->addWidget(m_widthLabel, 2, 1);
    grid->addWidget(width, 3, 1);
    grid->addWidget(m_heightLabel, 2, 2);
    grid->addWidget(height, 3, 2);
    grid->addWidget(positionHelp, 1, 3);
    column->addWidget(position);

    m_bindingGroup = new QGroupBox(this);
    m_bindingGroup->setObjectName(QStringLiteral("BindingGroup"));
    auto *bindingColumn = new QVBoxLayout(m_bindingGroup);
    bindingColumn->setContentsMargins(6, 4, 6, 6);
    binding = new QComboBox(m_bindingGroup);
    binding->setObjectName(QStringLiteral("BindingSelector"));
    // One empty entry per binding; retranslate() writes the texts, so entries must keep the order
    // and number of bindingItems().
    for (size_t i = 0; i < bindingItems().size(); ++i)
        binding->addItem(QString());
    binding->setCurrentIndex(0);
    // The box asks for room for about ten characters instead of its longest entry, so a long
    // translation does not force the panel wider.
    binding->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    binding->setMinimumContentsLength(10);
    service = new QCheckBox(m_bindingGroup);
    service->setObjectName(QStringLiteral("MenuStyleCheckBox"));
    bindingHelp = smallPictureButton("InfoOfBindingButton", infoIcon(), m_bindingGroup);
    // The list has the group's whole width, so that its longest entry shows whole;
    // the help button goes beside the check box below it.
    bindingColumn->addWidget(binding);
    auto *serviceRow = new QHBoxLayout;
    serviceRow->setSpacing(3);
    serviceRow->addWidget(service, 1);
    serviceRow->addWidget(bindingHelp);
    bindingColumn->addLayout(serviceRow);
    column->addWidget(m_bindingGroup);

    // Nothing can be edited until the owner enables it.
    setPositionEnabled(false);
    setBindingEnabled(false);
    retranslate();
}

void PlacementPanel::retranslate()
{
    m_position->setTitle(tr("Положение и габариты объекта:"));
    // "X" and "Y" alone say little to a listener.
    left->setAccessibleName(tr("Положение по X"));
    top->setAccessibleName(tr("Положение по Y"));
    calculator->setToolTip(tr("Калькулятор"));
    m_widthLabel->setText(tr("Ширина:"));
    m_heightLabel->setText(tr("Высота:"));
    m_bindingGroup->setTitle(tr("Привязка:"));
    // Texts are replaced in place; clearing and refilling the list would lose the user's
    // selection.
    for (int i = 0; i < binding->count(); ++i)
        binding->setItemText(i, bindingItems()[static_cast<size_t>(i)].translated());
    // The name is taken from the group's title, so the title must already be in the new language.
    binding->setAccessibleName(captionAsName(m_bindingGroup->title()));
    // This comes after the entries have their new texts, since the longest one may have changed.
    widenComboPopup(binding);
    service->setText(tr("Сервисный"));
    // The two help buttons explain their groups.
    positionHelp->setAccessibleName(tr("Справка: %1").arg(captionAsName(m_position->title())));
    bindingHelp->setAccessibleName(tr("Справка: %1").arg(captionAsName(m_bindingGroup->title())));
}

void PlacementPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Works outwards from the longest entry: text width, then what the style adds for frame and arrow,
// then the margins of the group and its layout. The panel's own layout has no margins, so the sum
// is the width the whole panel needs. With a longest text of 150 pixels, the style is asked about
// 154, and the layout margins add 6 on each side.
int PlacementPanel::widthShowingEveryBinding() const
{
    int widest = 0;
    for (int i = 0; i < binding->count(); ++i)
        widest = qMax(widest, binding->fontMetrics().horizontalAdvance(binding->itemText(i)));
    QStyleOptionComboBox option;
    // Takes over the combo box's font, state and direction, so that the style measures this very
    // widget.
    option.initFrom(binding);
    option.editable = binding->isEditable();
    option.frame = binding->hasFrame();
    // A few pixels of air: the style draws the text inset in its field.
    const QSize list = binding->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                          QSize(widest + 4, binding->fontMetrics().height()), binding);
    const QMargins group = m_bindingGroup->contentsMargins();
    const QMargins inner = m_bindingGroup->layout()->contentsMargins();
    return list.width() + group.left() + group.right() + inner.left() + inner.right();
}

void PlacementPanel::setPositionEnabled(bool enabled)
{
    // The calculator and the help button are not touched, so help stays available while the boxes
    // are disabled.
    for (QSpinBox *box : {left, top, width, height})
        box->setEnabled(enabled);
}

void PlacementPanel::setBindingEnabled(bool enabled)
{
    // The binding's help button likewise keeps its state.
    binding->setEnabled(enabled);
    service->setEnabled(enabled);
}

} // namespace ql
