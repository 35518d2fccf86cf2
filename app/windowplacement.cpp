/*
 * Centres a window over its parent by whole frames, since move() places the frame's top-left
 * corner.
 */
#include "app/windowplacement.h"

#include <QRect>
#include <QWidget>

namespace ql {

void centreOverOwner(QWidget *window)
{
    if (QWidget *owner = window->parentWidget()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace ql
