#include "app/startup.h"

#include "app/errorhandler.h"
#include "app/exitwhenshown.h"
#include "app/mainwindow.h"
#include "app/visibletexts.h"
#include "platform/desktop/qtdesktop.h"
#include "platform/errorroute.h"
#include "platform/folders.h"
#include "platform/programarguments.h"

namespace ql {

int Startup(int &argc, char **argv)
{
    // Taken before the application object takes out Qt's own options: a
    // skin file named like one still reaches the program.
    const QStringList arguments = programArguments(argc, argv);
    QuiverleafApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiverleaf"));
    QApplication::setOrganizationName(QStringLiteral("Quiverleaf"));
    startVisibleTextsDumpIfAsked();
    ExitWhenShown::installIfAsked();

    const Environment env{programFolder(), systemFolder()};
    QtDesktop desktop;
    MainWindow form(env, desktop);
    form.show();
    // Errors go where a click's would: the message box over the welcome page.
    guarded(&form, &MainWindow::openArguments)(arguments);
    return QApplication::exec();
}

} // namespace ql
