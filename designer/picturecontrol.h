#pragma once

#include <QImage>
#include <QWidget>

namespace ql {

// A mock-up image control: shows the picture it is given, and passes the
// mouse on as signals so that the design page decides what a press means.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget *parent = nullptr);

    // Kept as Format_ARGB32_Premultiplied, converted once here if need be.
    void setPicture(const QImage &picture);
    void clearPicture();
    const QImage &picture() const { return m_picture; }

    // Stretched pictures follow the control's size; the others stay at their
    // own size in the top-left corner, as the renderer made them.
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }

signals:
    void mousePressed(PictureControl *self, Qt::MouseButton button, QPoint pos);
    void mouseMoved(PictureControl *self, QPoint pos, Qt::KeyboardModifiers modifiers);
    void mouseReleased(PictureControl *self, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
};

// The picture-with-hover control of the mock-up's buttons and rows: an image
// control that also reports the pointer entering and leaving it.
class HoverPictureControl : public PictureControl {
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
