/*
 * Shows how far a load has come while the load itself keeps the event loop busy. A caller runs
 * showProgress(), sets the maximum, then feeds positions and label texts. Two timers limit the
 * repainting, one for the bar and one for the label, and reaching the maximum closes the window.
 */
#include "app/loadprogressdialog.h"

#include "app/windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace ql {

// CustomizeWindowHint with just the title hint leaves out the close button.
LoadProgressDialog::LoadProgressDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("EventForm"));
    setFixedSize(482, 96);
    setModal(false);

    m_current = new QGroupBox(this);
    QGroupBox *current = m_current;
    m_label = new QLabel(QStringLiteral("..."), current);
    m_label->setObjectName(QStringLiteral("EventLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    auto *currentLayout = new QVBoxLayout(current);
    currentLayout->setContentsMargins(6, 2, 6, 2);
    currentLayout->addWidget(m_label);

    m_overall = new QGroupBox(this);
    QGroupBox *overall = m_overall;
    m_bar = new QProgressBar(overall);
    m_bar->setObjectName(QStringLiteral("EventProgress"));
    auto *overallLayout = new QVBoxLayout(overall);
    overallLayout->setContentsMargins(6, 2, 6, 2);
    overallLayout->addWidget(m_bar);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(current);
    layout->addWidget(overall);
    retranslate();
}

void LoadProgressDialog::retranslate()
{
    setWindowTitle(tr("Пожалуйста подождите, выполняется загрузка …"));
    setAccessibleName(windowTitle());
    m_current->setTitle(tr("Текущий элемент:"));
    m_current->setAccessibleName(m_current->title());
    m_overall->setTitle(tr("Общий ход выполнения операции:"));
    m_overall->setAccessibleName(m_overall->title());
    m_bar->setAccessibleName(m_overall->title());
}

void LoadProgressDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void LoadProgressDialog::showProgress()
{
    m_bar->setValue(0);
    m_position = 0;
    // An invalid timer lets the next setPosition() reach the bar at once, whatever the previous
    // load left in it.
    m_sinceBar.invalidate();
    m_bar->setTextVisible(false);
    centreOverOwner(this);
    show();
    // Repaints only: a click arriving mid-load must not start another step.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.invalidate();
}

void LoadProgressDialog::setMaximum(int maximum)
{
    m_bar->setMaximum(maximum);
}

void LoadProgressDialog::setPosition(int position)
{
    // The position is clamped to the bar's range, so the maximum has to be set first. With a
    // maximum of 200, position 5 is drawn, 6 arriving 4 ms later is just remembered, and 200 is
    // drawn without waiting.
    m_position = qBound(m_bar->minimum(), position, m_bar->maximum());
    // The bar paints itself on every value: at most about once a frame.
    if (m_position == m_bar->maximum() || !m_sinceBar.isValid() || m_sinceBar.elapsed() >= RepaintMs) {
        m_bar->setValue(m_position);
        m_sinceBar.start();
    }
    if (m_position == m_bar->maximum())
        close();
}

void LoadProgressDialog::setLabelText(const QString &text)
{
    // The text is set before the time check, so a skipped repaint delays the new label but does
    // not lose it.
    m_label->setText(text);
    // Repaints only, and at most about once a frame: a click arriving
    // mid-load must not start another step, and a long skin must not wait
    // for a repaint per line.
    if (m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < RepaintMs)
        return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.start();
}

QString LoadProgressDialog::labelText() const
{
    return m_label->text();
}

int LoadProgressDialog::position() const
{
    // Not the bar's own value, which may lag behind by the steps that were not drawn.
    return m_position;
}

int LoadProgressDialog::maximum() const
{
    return m_bar->maximum();
}

} // namespace ql
