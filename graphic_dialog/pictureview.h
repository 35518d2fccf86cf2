#pragma once

#include <QImage>
#include <QWidget>

namespace ql {

// A picture control. `Natural` draws the picture at its own size in the
// top-left corner and, when it gets a picture, takes that picture's size;
// `Fitted` centres the picture and scales it down, keeping its proportions,
// when it is larger than the control. Clearing keeps the control's size.
class PictureView : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Natural, Fitted };

    PictureView(const char *name, Mode mode, QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    void clearPicture();
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Mode m_mode;
    QImage m_picture;
};

} // namespace ql
