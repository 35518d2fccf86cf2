// quiverleaf-cli: the program's reader, writer and mock-up for skin authors'
// scripts, without a window.

#include "cli/commandline.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Scripts read stderr as one line per error: Qt's own chatter stays out.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quiverleaf-cli: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    // Drawing the mock-up needs widgets, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ql::runCommandLine(QApplication::arguments().mid(1), out, err);
}
