/*
 * Builds an icon-only tool button whose hint is both tooltip and accessible name; the parent owns
 * it, and callers may change icon size and geometry afterwards.
 */
#include "app/picturebutton.h"

#include <QToolButton>

namespace ql {

QToolButton *makePictureButton(QWidget *parent, const char *name, const QString &hint, const QIcon &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

} // namespace ql
