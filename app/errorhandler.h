#pragma once

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;

namespace ql {

// Shows one error message to the user.
using ErrorSink = std::function<void(const QString &message)>;

// The top-level rule: the error's message, worded by errorText, goes to the sink, except a failed
// number conversion and an operating-system error (those exact kinds, not
// kinds derived from them), which are dropped without a word. Returns true
// when the message was shown.
bool handleTopLevelError(std::exception_ptr error, const ErrorSink &sink);

// The application object: every error that reaches the event loop goes
// through handleTopLevelError, and the program goes on.
class QuiverleafApplication : public QApplication {
    Q_OBJECT
public:
    QuiverleafApplication(int &argc, char **argv);
    ~QuiverleafApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    void setErrorSink(ErrorSink sink) { m_sink = std::move(sink); }
    const ErrorSink &errorSink() const { return m_sink; }

private:
    ErrorSink m_sink;
};

// The program's error box, ready to be shown, and showing it.
std::unique_ptr<QMessageBox> makeErrorBox(const QString &message);
void showErrorBox(const QString &message);

} // namespace ql
