// quiverleaf-cli: the program's reader, writer and mock-up for skin authors'
// scripts, without a window.

#include "app/translations.h"
#include "cli/commandline.h"
#include "platform/programarguments.h"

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
    // Qt would take its own options ("-reverse", "-platform", ...) out of
    // the arguments, and those may be file names: it gets none of them.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    ql::applyLanguage(ql::systemLanguage());
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ql::runCommandLine(ql::programArguments(argc, argv), out, err);
}
