#pragma once

#include "graphic_dialog/guides.h"

#include <QWidget>

namespace ql {

// One picture guide: a solid red line that reports the mouse to its owner,
// in its own coordinates.
class GuideLine : public QWidget {
    Q_OBJECT
public:
    GuideLine(const char *name, PictureGuideSide side, QWidget *parent = nullptr);

    PictureGuideSide side() const { return m_side; }
    // x for the left and right guides, y for the others.
    int position() const;
    void setPosition(int position);
    // The guide's length across the picture: its height or its width.
    void setLength(int length);

signals:
    void pressed(GuideLine *self, Qt::MouseButton button, QPoint pos);
    void moved(GuideLine *self, QPoint pos);
    void released(GuideLine *self);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PictureGuideSide m_side;
};

} // namespace ql
