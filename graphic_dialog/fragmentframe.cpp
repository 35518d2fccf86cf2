#include "graphic_dialog/fragmentframe.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace ql {

namespace {

// How far from an edge, in screen pixels, a press still grabs it: a whole
// picture pixel when zoomed, and enough for a hand at 1 x.
int grabDistance(int zoom)
{
    return qMax(3, zoom);
}

} // namespace

FragmentFrame::FragmentFrame(const char *name, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    retranslate();
    setMouseTracking(true);
    parent->installEventFilter(this);
    resize(parent->size());
}

void FragmentFrame::setRectangle(const QRect &rectangle)
{
    m_rectangle = rectangle;
    update();
}

void FragmentFrame::setZoom(int zoom)
{
    m_zoom = zoom;
    update();
}

QRect FragmentFrame::onScreen() const
{
    return {m_rectangle.topLeft() * m_zoom, m_rectangle.size() * m_zoom};
}

FragmentFrame::Edge FragmentFrame::edgeAt(QPoint pos) const
{
    const QRect r = onScreen();
    const int grab = grabDistance(m_zoom);
    // Edges are the lines between pixels: x and x + width, y and y + height.
    const bool acrossRows = pos.y() >= r.top() - grab && pos.y() <= r.top() + r.height() + grab;
    const bool acrossColumns = pos.x() >= r.left() - grab && pos.x() <= r.left() + r.width() + grab;
    struct Candidate {
        Edge edge;
        int distance;
        bool inReach;
    };
    const Candidate candidates[] = {
        {Edge::Left, std::abs(pos.x() - r.left()), acrossRows},
        {Edge::Right, std::abs(pos.x() - (r.left() + r.width())), acrossRows},
        {Edge::Top, std::abs(pos.y() - r.top()), acrossColumns},
        {Edge::Bottom, std::abs(pos.y() - (r.top() + r.height())), acrossColumns},
    };
    Edge nearest = Edge::None;
    int best = grab + 1;
    for (const Candidate &c : candidates)
        if (c.inReach && c.distance < best) {
            nearest = c.edge;
            best = c.distance;
        }
    return nearest;
}

bool FragmentFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return QWidget::eventFilter(watched, event);
}

void FragmentFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = onScreen();
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(r)));
    painter.fillRect(rect(), QColor(255, 255, 255, 150));
    painter.setClipping(false);
    // Two rings just outside the rectangle, dark in light: one of them shows
    // on any picture. At the canvas's edge they move inside.
    const auto ring = [&](int out, const QColor &colour) {
        const int left = qBound(0, r.left() - out, width() - 1);
        const int top = qBound(0, r.top() - out, height() - 1);
        const int right = qBound(0, r.left() + r.width() - 1 + out, width() - 1);
        const int bottom = qBound(0, r.top() + r.height() - 1 + out, height() - 1);
        painter.setPen(QPen(colour, 0));
        // A one-pixel pen draws a rectangle one pixel wider and higher than it is.
        painter.drawRect(QRect(left, top, right - left, bottom - top));
    };
    ring(2, Qt::white);
    ring(1, QColor(0, 70, 230));
}

void FragmentFrame::mousePressEvent(QMouseEvent *event)
{
    const Edge edge = event->button() == Qt::LeftButton ? edgeAt(event->position().toPoint()) : Edge::None;
    if (edge == Edge::None) {
        event->ignore();
        return;
    }
    m_dragging = true;
    emit pressed(edge, mapToParent(event->position().toPoint()));
}

void FragmentFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        emit moved(mapToParent(event->position().toPoint()));
        return;
    }
    switch (edgeAt(event->position().toPoint())) {
    case Edge::Left:
    case Edge::Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case Edge::Top:
    case Edge::Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case Edge::None:
        unsetCursor();
        break;
    }
}

void FragmentFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    m_dragging = false;
    emit released();
}

void FragmentFrame::retranslate()
{
    setAccessibleName(tr("Рамка фрагмента"));
}

void FragmentFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace ql
