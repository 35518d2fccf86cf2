#pragma once

#include <QLabel>

namespace ql {

// The caption over a list row. It lies on top of its row, so it passes the
// mouse on as signals for the design page to act for the row.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void mousePressed(CaptionLabel *self, Qt::MouseButton button, QPoint pos);
    void mouseReleased(CaptionLabel *self, Qt::MouseButton button);
    void mouseEntered(CaptionLabel *self);
    void mouseLeft(CaptionLabel *self);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

enum class GuideSide { Left, Right, Top, Bottom };

// The handle of a margin guide: it covers the guide and shows the resize
// pointer. Positions are within the guide.
class GuideGrip : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void mousePressed(Qt::MouseButton button, QPoint pos);
    void mouseMoved(QPoint pos);
    void mouseReleased(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// One red margin guide across the mock-up: 2 x 500 for left and right,
// 250 x 2 for top and bottom.
class MarginGuide : public QWidget {
    Q_OBJECT
public:
    MarginGuide(GuideSide side, QWidget *parent = nullptr);

    GuideSide side() const { return m_side; }
    bool vertical() const { return m_side == GuideSide::Left || m_side == GuideSide::Right; }
    GuideGrip *grip() const { return m_grip; }

    // The guide's place along its axis: x for left and right, y otherwise.
    int place() const { return vertical() ? x() : y(); }
    void setPlace(int place);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    GuideSide m_side;
    GuideGrip *m_grip = nullptr;
};

} // namespace ql
