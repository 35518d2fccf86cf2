#pragma once

#include <QScrollArea>

namespace ql {

// The white pane the picture and its guides lie on, scrolled when the
// zoomed picture is larger than the pane. The canvas holds them at the
// zoom; Ctrl and the mouse wheel change the zoom about the pointer.
class PicturePane : public QScrollArea {
    Q_OBJECT
public:
    PicturePane(const char *name, QSize size, QWidget *parent = nullptr);

    QWidget *canvas() const { return widget(); }
    int zoom() const { return m_zoom; }

    // The picture's size in picture pixels.
    void setPictureSize(QSize size);
    // The largest zoom at which the whole picture shows, from its top-left corner.
    void fitPicture();
    // Keeps the picture point at the view's centre where it was.
    void setZoom(int zoom);
    void zoomBy(int steps);

    // Its accessible name in the current language.
    void retranslate();

signals:
    void zoomChanged(int zoom);

protected:
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void setZoomAbout(int zoom, QPointF anchor);

    QSize m_pictureSize;
    int m_zoom = 1;
    int m_wheelRest = 0; // wheel turns of less than a notch, kept for the next
};

} // namespace ql
