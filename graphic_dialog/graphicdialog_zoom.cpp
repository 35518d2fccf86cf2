/*
 * Builds the zoom bar and keeps the picture, the guides and the fragment frame at one common zoom.
 * Buttons and shortcuts only ask the pane to step; its signal brings the resulting zoom to
 * applyZoom, which hands it to the rest. The bar must be built before its texts are set or its
 * buttons connected.
 */
#include "graphic_dialog/graphicdialog.h"

#include "graphic_dialog/guideline.h"
#include "graphic_dialog/picturepane.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/picturezoom.h"
#include "platform/errorroute.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

namespace ql {

namespace {

QToolButton *zoomButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

QString zoomText(int zoom)
{
    // The zoom is a whole factor, so 3 reads "300 %". The second percent sign has no digit after
    // it and so is not taken as a place marker.
    return QStringLiteral("%1 %").arg(zoom * 100);
}

} // namespace

QWidget *GraphicDialog::buildZoomBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_zoomOut = zoomButton("ZoomOut", QStringLiteral("\u2212"), bar);
    m_zoomIn = zoomButton("ZoomIn", QStringLiteral("+"), bar);
    m_zoomLabel = new QLabel(zoomText(MinZoom), bar);
    m_zoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    // Room for the widest zoom, so that the buttons stay where they are.
    m_zoomLabel->setMinimumWidth(m_zoomLabel->fontMetrics().horizontalAdvance(zoomText(MaxZoom)) + 8);
    row->addStretch(1);
    row->addWidget(m_zoomOut);
    row->addWidget(m_zoomLabel);
    row->addWidget(m_zoomIn);
    // Matches the label's starting text: at the smallest zoom there is no step down.
    m_zoomOut->setEnabled(false);
    return bar;
}

void GraphicDialog::retranslateZoom()
{
    const auto say = [this](QToolButton *button, const QString &action, const QString &key) {
        button->setToolTip(tr("%1 (%2, Ctrl+колесо мыши)").arg(action, key));
        // The buttons show only a sign, so assistive tools are given the action's name.
        button->setAccessibleName(action);
    };
    say(m_zoomOut, tr("Уменьшить"), QStringLiteral("-"));
    say(m_zoomIn, tr("Увеличить"), QStringLiteral("+"));
    m_zoomLabel->setToolTip(tr("Масштаб рисунка"));
}

void GraphicDialog::connectZoom()
{
    connect(m_pane, &PicturePane::zoomChanged, this, guarded([this](int zoom) { applyZoom(zoom); }));
    connect(m_zoomIn, &QToolButton::clicked, this, guarded([this] { m_pane->zoomBy(1); }));
    connect(m_zoomOut, &QToolButton::clicked, this, guarded([this] { m_pane->zoomBy(-1); }));
    // A field being typed in keeps its + and -: it takes them before a shortcut.
    const auto shortcuts = [this](std::initializer_list<QKeySequence> keys, int steps) {
        for (const QKeySequence &key : keys)
            connect(new QShortcut(key, this), &QShortcut::activated, this,
                    guarded([this, steps] { m_pane->zoomBy(steps); }));
    };
    // The equals key is listed because many keyboards have plus on it with Shift, so zooming in
    // works without Shift.
    shortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), QKeySequence::ZoomIn}, 1);
    shortcuts({QKeySequence(Qt::Key_Minus), QKeySequence::ZoomOut}, -1);
}

void GraphicDialog::fitPictureArea()
{
    m_pane->setPictureSize(m_picture->naturalSize());
    m_pane->fitPicture();
    // Called directly rather than left to the signal, so the views get the pane's zoom even when
    // fitting did not change it.
    applyZoom(m_pane->zoom());
}

void GraphicDialog::applyZoom(int zoom)
{
    m_picture->setZoom(zoom);
    for (GuideLine *line : m_guides)
        line->setZoom(zoom);
    m_frame->setZoom(zoom);
    m_zoomLabel->setText(zoomText(zoom));
    // Each button is switched off at its own end of the range, and on again once the zoom leaves
    // it.
    m_zoomOut->setEnabled(zoom > MinZoom);
    m_zoomIn->setEnabled(zoom < MaxZoom);
}

} // namespace ql
