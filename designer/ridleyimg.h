#pragma once

#include "designer/picturecontrol.h"

namespace ql {

// The picture-with-hover control of the mock-up's buttons and rows: an image
// control that also reports the pointer entering and leaving it.
class TRidleyImg : public PictureControl {
    Q_OBJECT
public:
    using PictureControl::PictureControl;

signals:
    void mouseEntered(PictureControl *self);
    void mouseLeft(PictureControl *self);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

} // namespace ql
