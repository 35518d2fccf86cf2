/*
 * Turns mouse activity on the mock-up's captions and margin guides into signals, and paints the
 * guides. A guide is a thin widget whose grip child is kept at its full size, so the grip takes
 * the mouse while the guide only paints and moves. Nothing here moves a guide in answer to a drag;
 * that is left to whoever calls setPlace().
 */
#include "designer/previewcontrols.h"

#include "designer/previewlayout.h"
#include "model/mockupsize.h"

#include <QMouseEvent>
#include <QPainter>

namespace ql {

namespace {

// Light grey-blue, readable on the dark and the light pictures skins use.
const QColor kCaptionColour(205, 213, 222);
const QColor kGuideColour(255, 0, 0);

struct GuideNames {
    const char *line;
    const char *grip;
};

GuideNames namesOf(GuideSide side)
{
    switch (side) {
    case GuideSide::Left:
        return {"Panel1", "Image25"};
    case GuideSide::Right:
        return {"Panel4", "Image29"};
    case GuideSide::Top:
        return {"Panel6", "Image30"};
    case GuideSide::Bottom:
        return {"Panel7", "Image31"};
    }
    return {"", ""};
}

} // namespace

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAlignment(Qt::AlignCenter);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kCaptionColour);
    setPalette(palette);
}

void CaptionLabel::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, so the event stays accepted and does not travel on to the
    // parent.
    emit mousePressed(this, event->button(), event->position().toPoint());
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(this, event->button());
}

void CaptionLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit mouseEntered(this);
}

void CaptionLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft(this);
}

void GuideGrip::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->position().toPoint());
}

void GuideGrip::mouseMoveEvent(QMouseEvent *event)
{
    // The position counts from the grip, which moves along with its guide: held at x 1 and dragged
    // 5 to the right it reports 6, and 1 again once the guide has followed.
    emit mouseMoved(event->position().toPoint());
}

void GuideGrip::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->button());
}

MarginGuide::MarginGuide(GuideSide side, QWidget *parent) : QWidget(parent), m_side(side)
{
    const GuideNames names = namesOf(side);
    setObjectName(QString::fromLatin1(names.line));
    if (vertical())
        setGeometry(0, 0, GuideThickness, MockupHeight);
    else
        setGeometry(0, 0, MockupWidth, GuideThickness);
    m_grip = new GuideGrip(this);
    m_grip->setObjectName(QString::fromLatin1(names.grip));
    m_grip->setCursor(vertical() ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    // Qt holds back resize events until a widget is shown, so the grip needs its first size here.
    m_grip->setGeometry(rect());
}

void MarginGuide::setPlace(int place)
{
    if (vertical())
        move(place, y());
    else
        move(x(), place);
}

void MarginGuide::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGuideColour);
}

void MarginGuide::resizeEvent(QResizeEvent *)
{
    m_grip->setGeometry(rect());
}

} // namespace ql
