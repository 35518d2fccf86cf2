#include "designer/editorpanel.h"

#include "app/errortexts.h"
#include "designer/charfilter.h"
#include "model/catalogue.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace ql {

QIcon infoIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3f, 0x7f, 0xc6));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(13.5, 7, 5, 5));
    p.drawRoundedRect(QRectF(13.5, 14, 5, 12), 1.5, 1.5);
    return QIcon(pixmap);
}

EditorPanel::EditorPanel(QWidget *parent) : QGroupBox(QStringLiteral("Редактор объекта:"), parent)
{
    setObjectName(QStringLiteral("ObjectEditorGroup"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 4, 6);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);

    int row = 0;
    int info = 0;
    const auto addRow = [&](QWidget *caption, QWidget *field) {
        grid->addWidget(caption, row++, 0, 1, 2);
        grid->addWidget(field, row, 0);
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("InfoButton%1").arg(info + 1));
        button->setIcon(infoIcon());
        button->setIconSize(QSize(14, 14));
        button->setAutoRaise(true);
        // The help explains one field: it is named after the field's caption.
        const QString subject = qobject_cast<QLabel *>(caption) ? static_cast<QLabel *>(caption)->text()
                                                                : static_cast<QAbstractButton *>(caption)->text();
        button->setToolTip(helpButtonName(subject));
        infoButtons[static_cast<size_t>(info++)] = button;
        grid->addWidget(button, row++, 1);
        grid->setRowMinimumHeight(row++, 4);
    };
    const auto label = [this](const char *objectName, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(objectName));
        return l;
    };

    selector = new QComboBox(this);
    selector->setObjectName(QStringLiteral("ObjectSelector"));
    selector->addItem(catalogueAt(0).control.toString());
    selector->setCurrentIndex(-1);
    QLabel *selectorLabel = label("ObjectLabel", QStringLiteral("Объект:"));
    selectorLabel->setBuddy(selector);
    addRow(selectorLabel, selector);

    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("ObjectName"));
    name->setValidator(new CharFilter(QStringLiteral(",:"), name));
    QLabel *nameLabel = label("ObjectNameLabel", QStringLiteral("Имя объекта:"));
    nameLabel->setBuddy(name);
    addRow(nameLabel, name);

    type = new QComboBox(this);
    type->setObjectName(QStringLiteral("ObjectType"));
    type->addItems({typeNameEntry(0), typeNameEntry(1)});
    type->setCurrentIndex(-1);
    type->setEnabled(false);
    QLabel *typeLabel = label("ObjectTypeLabel", QStringLiteral("Тип объекта:"));
    typeLabel->setEnabled(false);
    typeLabel->setBuddy(type);
    addRow(typeLabel, type);

    command = new QComboBox(this);
    command->setObjectName(QStringLiteral("ObjectCommand"));
    for (QStringView entry : commandEntries())
        command->addItem(entry.toString());
    command->setCurrentIndex(-1);
    command->setEnabled(false);
    QLabel *commandLabel = label("ObjectCommandLabel", QStringLiteral("Команда:"));
    commandLabel->setEnabled(false);
    commandLabel->setBuddy(command);
    addRow(commandLabel, command);

    myCommandBox = new QCheckBox(QStringLiteral("Моя команда:"), this);
    myCommandBox->setObjectName(QStringLiteral("ObjectMyCommandCheckBox"));
    myCommandBox->setEnabled(false);
    myCommand = new QLineEdit(this);
    myCommand->setObjectName(QStringLiteral("ObjectMyCommand"));
    myCommand->setEnabled(false);
    myCommand->setAccessibleName(captionAsName(myCommandBox->text()));
    addRow(myCommandBox, myCommand);

    hint = new QLineEdit(this);
    hint->setObjectName(QStringLiteral("ObjectHint"));
    hint->setValidator(new CharFilter(QStringLiteral(","), hint));
    hintLabel = label("ObjectHintLabel", QStringLiteral("Подсказка:"));
    hintLabel->setBuddy(hint);
    addRow(hintLabel, hint);
    setHintEnabled(false);

    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    for (QComboBox *box : {selector, type, command})
        widenComboPopup(box);
}

void EditorPanel::setHintEnabled(bool enabled)
{
    hint->setEnabled(enabled);
    hintLabel->setEnabled(enabled);
}

} // namespace ql
