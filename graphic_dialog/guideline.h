#pragma once

#include "graphic_dialog/guides.h"

#include <QWidget>

namespace ql {

// One picture guide: a red line over the picture that reports the mouse to
// its owner, in its own coordinates. Its position and length are in picture
// pixels; on the screen it covers the same picture pixels at any zoom.
class GuideLine : public QWidget {
    Q_OBJECT
public:
    GuideLine(const char *name, PictureGuideSide side, QWidget *parent = nullptr);

    PictureGuideSide side() const { return m_side; }
    // x for the left and right guides, y for the others.
    int position() const { return m_position; }
    void setPosition(int position);
    // Where the guide starts across the picture (y for the left and right
    // guides, x for the others) and how long it is: a fragment's guides
    // cross only its rectangle.
    void setSpan(int start, int length);
    void setZoom(int zoom);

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
    void place();

    PictureGuideSide m_side;
    int m_position = 0;
    int m_start = 0;
    int m_length = 0;
    int m_zoom = 1;
};

} // namespace ql
