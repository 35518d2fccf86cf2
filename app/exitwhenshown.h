#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdlib>

namespace ql {

// With QL_EXIT_WHEN_SHOWN=1 the program ends right after its first window
// has been exposed and painted, so a benchmark can time launch to a mapped
// window as launch to exit. Off unless asked for.
class ExitWhenShown : public QObject {
public:
    using QObject::QObject;

    static void installIfAsked()
    {
        if (qEnvironmentVariableIntValue("QL_EXIT_WHEN_SHOWN") == 1)
            QCoreApplication::instance()->installEventFilter(new ExitWhenShown(QCoreApplication::instance()));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !m_leaving) {
            m_leaving = true;
            // Queued: the window paints its first frame before the program goes,
            // and nothing is torn down, so only start-up is timed.
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_leaving = false;
};

} // namespace ql
