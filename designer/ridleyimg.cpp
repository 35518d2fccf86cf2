/*
 * Lets the base picture control handle hover first, then reports it as a signal.
 */
#include "designer/ridleyimg.h"

namespace ql {

void TRidleyImg::enterEvent(QEnterEvent *event)
{
    PictureControl::enterEvent(event);
    emit mouseEntered(this);
}

void TRidleyImg::leaveEvent(QEvent *event)
{
    PictureControl::leaveEvent(event);
    emit mouseLeft(this);
}

} // namespace ql
