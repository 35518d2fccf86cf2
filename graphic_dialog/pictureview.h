#pragma once

#include <QImage>
#include <QWidget>

namespace ql {

// A picture control. `Natural` draws the picture in the top-left corner at
// a whole zoom (each picture pixel a square of screen pixels, their edges
// drawn from PixelGridZoom on) and takes its natural size, the picture's
// size, times the zoom; `Fitted` centres the picture and scales it down,
// keeping its proportions, when it is larger than the control. Clearing
// keeps the control's size.
class PictureView : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Natural, Fitted };

    PictureView(const char *name, Mode mode, QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    void clearPicture();
    const QImage &picture() const { return m_picture; }

    // Natural mode: the size in picture pixels, which a picture replaces.
    QSize naturalSize() const { return m_naturalSize; }
    void setNaturalSize(QSize size);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintNatural(QPainter &painter, const QRect &exposed);
    void paintPixelGrid(QPainter &painter, const QRect &exposed);

    Mode m_mode;
    QImage m_picture;
    QSize m_naturalSize;
    int m_zoom = 1;
};

} // namespace ql
