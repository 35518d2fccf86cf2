/*
 * Routes exceptions that reach the top of the program to an error box, or to another sink set in
 * its place. They come from notify(), which wraps event delivery, and from the reporter installed
 * by the constructor. Both end in handleTopLevelError(), which rethrows the pointer to learn its
 * type, so that pointer must not be null.
 */
#include "app/errorhandler.h"

#include "app/errortexts.h"
#include "model/number.h"
#include "platform/desktop/qtdesktop.h"
#include "platform/errorroute.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <typeinfo>

namespace ql {

bool handleTopLevelError(std::exception_ptr error, const ErrorSink &sink)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        // typeid compares the exact dynamic type, so a class derived from OsError still gets its
        // message.
        if (typeid(e) == typeid(ConversionError) || typeid(e) == typeid(OsError))
            return false;
        message = errorText(e);
    } catch (...) {
        message = QCoreApplication::translate("ErrorTexts", "Неизвестная ошибка.");
    }
    if (sink)
        sink(message);
    return true;
}

std::unique_ptr<QMessageBox> makeErrorBox(const QString &message)
{
    return makeMessageBox(QApplication::activeWindow(), QApplication::applicationName(), message, Desktop::Icon::Error);
}

void showErrorBox(const QString &message)
{
    makeErrorBox(message)->exec();
}

QuiverleafApplication::QuiverleafApplication(int &argc, char **argv) : QApplication(argc, argv), m_sink(showErrorBox)
{
    setErrorReporter([this](std::exception_ptr error) { handleTopLevelError(error, m_sink); });
}

QuiverleafApplication::~QuiverleafApplication()
{
    // The reporter captured this object, so it must not outlive it.
    setErrorReporter({});
}

bool QuiverleafApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleTopLevelError(std::current_exception(), m_sink);
        return false;
    }
}

} // namespace ql
