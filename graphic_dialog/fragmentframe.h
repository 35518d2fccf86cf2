#pragma once

#include <QRect>
#include <QWidget>

namespace ql {

// A fragment's rectangle over the whole atlas: the atlas around it is
// dimmed and its edge outlined, so that the part the element draws stands
// out. It covers its parent, the picture pane's canvas, lies over the
// picture and under the guides, and reports a press near one of the
// rectangle's edges, and the moves after it, in its parent's coordinates.
class FragmentFrame : public QWidget {
    Q_OBJECT
public:
    enum class Edge { None, Left, Top, Right, Bottom };

    FragmentFrame(const char *name, QWidget *parent);

    // In picture pixels.
    QRect rectangle() const { return m_rectangle; }
    void setRectangle(const QRect &rectangle);
    void setZoom(int zoom);

    // The edge a point of the frame grabs; None away from every edge.
    Edge edgeAt(QPoint pos) const;

    // Its accessible name in the current language.
    void retranslate();

signals:
    void pressed(FragmentFrame::Edge edge, QPoint canvasPos);
    void moved(QPoint canvasPos);
    void released();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect onScreen() const;

    QRect m_rectangle;
    int m_zoom = 1;
    bool m_dragging = false;
};

} // namespace ql
