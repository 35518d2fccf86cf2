/*
 * Builds the form for editing one object, six rows that each hold a caption above a field with a
 * help button at its side, and gives the form its texts. The constructor makes the widgets with
 * empty captions and then calls retranslate(), which fills them in; a LanguageChange event runs
 * the same method again. The position of a button in infoButtons is the position of its row, and
 * the help tooltips rely on that. The panel connects no signals of its own: its owner reads and
 * fills the public fields.
 */
#include "designer/editorpanel.h"

#include "app/errortexts.h"
#include "designer/charfilter.h"
#include "model/catalogue.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace ql {

QIcon infoIcon()
{
    QPixmap pixmap(32, 32);
    // A new pixmap has undefined contents, so without this fill the corners outside the disc could
    // show stray pixels.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3f, 0x7f, 0xc6));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(Qt::white);
    // Dot and stem both span 13.5 to 18.5 across, which centres them on 16, the middle of the
    // disc.
    p.drawEllipse(QRectF(13.5, 7, 5, 5));
    p.drawRoundedRect(QRectF(13.5, 14, 5, 12), 1.5, 1.5);
    return QIcon(pixmap);
}

EditorPanel::EditorPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("ObjectEditorGroup"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 4, 6);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);

    int row = 0;
    int info = 0;
    // Each call takes three grid rows: the caption, the field with its button, and a gap of 4
    // pixels. The first call uses rows 0, 1 and 2 and leaves `row` at 3. It also fills the next
    // slot of infoButtons, which has room for six, so a seventh row needs a larger array. Object
    // names count from 1: slot 0 holds InfoButton1.
    const auto addRow = [&](QWidget *caption, QWidget *field) {
        grid->addWidget(caption, row++, 0, 1, 2);
        grid->addWidget(field, row, 0);
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("InfoButton%1").arg(info + 1));
        button->setIcon(infoIcon());
        button->setIconSize(QSize(14, 14));
        button->setAutoRaise(true);
        infoButtons[static_cast<size_t>(info++)] = button;
        grid->addWidget(button, row++, 1);
        grid->setRowMinimumHeight(row++, 4);
    };
    const auto label = [this](const char *objectName) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(objectName));
        return l;
    };

    selector = new QComboBox(this);
    selector->setObjectName(QStringLiteral("ObjectSelector"));
    selector->addItem(catalogueAt(0).control.toString());
    // An empty combo box selects the first item it is given; -1 puts it back to nothing chosen.
    selector->setCurrentIndex(-1);
    m_selectorLabel = label("ObjectLabel");
    m_selectorLabel->setBuddy(selector);
    addRow(m_selectorLabel, selector);

    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("ObjectName"));
    // setValidator() takes no ownership, so the field is made the parent and deletes the filter
    // with itself.
    name->setValidator(new CharFilter(QStringLiteral(",:"), name));
    m_nameLabel = label("ObjectNameLabel");
    m_nameLabel->setBuddy(name);
    addRow(m_nameLabel, name);

    type = new QComboBox(this);
    type->setObjectName(QStringLiteral("ObjectType"));
    // Two blank places that retranslate() fills by position, so item i must stay the type that
    // typeNameText(i) names.
    type->addItems({QString(), QString()});
    type->setCurrentIndex(-1);
    type->setEnabled(false);
    m_typeLabel = label("ObjectTypeLabel");
    m_typeLabel->setEnabled(false);
    m_typeLabel->setBuddy(type);
    addRow(m_typeLabel, type);

    command = new QComboBox(this);
    command->setObjectName(QStringLiteral("ObjectCommand"));
    // One blank item per command entry, in the same order, because retranslate() uses the item's
    // row as the index into commandEntries().
    for (size_t i = 0; i < commandEntries().size(); ++i)
        command->addItem(QString());
    command->setCurrentIndex(-1);
    command->setEnabled(false);
    m_commandLabel = label("ObjectCommandLabel");
    m_commandLabel->setEnabled(false);
    m_commandLabel->setBuddy(command);
    addRow(m_commandLabel, command);

    myCommandBox = new QCheckBox(this);
    myCommandBox->setObjectName(QStringLiteral("ObjectMyCommandCheckBox"));
    myCommandBox->setEnabled(false);
    myCommand = new QLineEdit(this);
    myCommand->setObjectName(QStringLiteral("ObjectMyCommand"));
    myCommand->setEnabled(false);
    // The check box stands where other rows have a label, so no buddy names this field;
    // retranslate() sets its accessible name instead.
    addRow(myCommandBox, myCommand);

    hint = new QLineEdit(this);
    hint->setObjectName(QStringLiteral("ObjectHint"));
    hint->setValidator(new CharFilter(QStringLiteral(","), hint));
    hintLabel = label("ObjectHintLabel");
    hintLabel->setBuddy(hint);
    addRow(hintLabel, hint);
    setHintEnabled(false);

    // After six rows `row` is 18, an empty grid row that takes the spare height and keeps the form
    // at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    retranslate();
}

void EditorPanel::retranslate()
{
    setTitle(tr("Редактор объекта:"));
    m_selectorLabel->setText(tr("Объект:"));
    m_nameLabel->setText(tr("Имя объекта:"));
    m_typeLabel->setText(tr("Тип объекта:"));
    m_commandLabel->setText(tr("Команда:"));
    myCommandBox->setText(tr("Моя команда:"));
    hintLabel->setText(tr("Подсказка:"));
    myCommand->setAccessibleName(captionAsName(myCommandBox->text()));
    // Texts are replaced in place; clearing and refilling the list would lose the current choice.
    for (int i = 0; i < type->count(); ++i)
        type->setItemText(i, typeNameText(i).translated());
    for (int i = 0; i < command->count(); ++i)
        command->setItemText(i, commandEntries()[static_cast<size_t>(i)].translated());
    // Each help explains one field: it is named after the field's caption.
    const std::array<QString, 6> subjects = {m_selectorLabel->text(), m_nameLabel->text(),  m_typeLabel->text(),
                                             m_commandLabel->text(),  myCommandBox->text(), hintLabel->text()};
    // `subjects` must follow the order of the addRow() calls: slot 3 is the command's button and
    // gets the command's caption. The captions are read after they were set above, so the tooltips
    // are in the new language too.
    for (size_t i = 0; i < infoButtons.size(); ++i)
        infoButtons[i]->setToolTip(tr("Справка: %1").arg(captionAsName(subjects[i])));
    for (QComboBox *box : {selector, type, command})
        widenComboPopup(box);
}

void EditorPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

void EditorPanel::setHintEnabled(bool enabled)
{
    hint->setEnabled(enabled);
    hintLabel->setEnabled(enabled);
}

} // namespace ql
