/*
 * Keeps a canvas at the picture's size times a whole zoom inside a scroll area. fitPicture and
 * zoomBy go through setZoom, which anchors at the middle of the view, while Ctrl with the wheel
 * anchors at the pointer. Both ways meet in setZoomAbout, which clamps the zoom, resizes the
 * canvas, emits zoomChanged and then scrolls.
 */
#include "graphic_dialog/picturepane.h"

#include "graphic_dialog/picturezoom.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace ql {

namespace {

constexpr int WheelNotch = 120; // angle delta of one notch, in eighths of a degree

} // namespace

PicturePane::PicturePane(const char *name, QSize size, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QLatin1String(name));
    setFixedSize(size);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Base);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *canvas = new QWidget;
    canvas->resize(size);
    setWidget(canvas);
    m_pictureSize = size;
    retranslate();
}

void PicturePane::setPictureSize(QSize size)
{
    m_pictureSize = size;
    canvas()->resize(size * m_zoom);
}

void PicturePane::fitPicture()
{
    // maximumViewportSize is the room without scroll bars, so bars left by the last picture do not
    // lower the zoom.
    setZoom(fittingZoom(m_pictureSize, maximumViewportSize()));
    // A new picture starts at its top-left corner.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void PicturePane::setZoom(int zoom)
{
    setZoomAbout(zoom, QRectF(viewport()->rect()).center());
}

void PicturePane::zoomBy(int steps)
{
    setZoom(m_zoom + steps);
}

void PicturePane::setZoomAbout(int zoom, QPointF anchor)
{
    zoom = clampZoom(zoom);
    if (zoom == m_zoom)
        return;
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The anchor is in viewport pixels. At 2 x, anchor 100 and scroll 60 give picture point 80;
    // going to 4 x then scrolls to 80 * 4 - 100 = 220.
    const QPointF picturePoint = (anchor + scrolled) / m_zoom;
    m_zoom = zoom;
    canvas()->resize(m_pictureSize * m_zoom);
    emit zoomChanged(m_zoom);
    const QPointF target = picturePoint * m_zoom - anchor;
    horizontalScrollBar()->setValue(qRound(target.x()));
    verticalScrollBar()->setValue(qRound(target.y()));
}

void PicturePane::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    m_wheelRest += event->angleDelta().y();
    // Fine wheels send parts of a notch: three turns of 50 give no step, no step, then one step
    // with 30 kept.
    const int steps = m_wheelRest / WheelNotch;
    m_wheelRest -= steps * WheelNotch;
    if (steps != 0)
        setZoomAbout(m_zoom + steps, event->position());
}

void PicturePane::retranslate()
{
    setAccessibleName(tr("Рисунок с направляющими отступов"));
}

void PicturePane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QScrollArea::changeEvent(event);
}

} // namespace ql
