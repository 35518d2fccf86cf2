#include "app/startup.h"

#include "app/errorhandler.h"
#include "app/exitwhenshown.h"
#include "app/mainwindow.h"
#include "app/translations.h"
#include "app/visibletexts.h"
#include "platform/desktop/qtdesktop.h"
#include "platform/folders.h"

namespace ql {

int Startup(int &argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiverleaf"));
    QApplication::setOrganizationName(QStringLiteral("Quiverleaf"));
    installQtTranslations(app);
    startVisibleTextsDumpIfAsked();
    ExitWhenShown::installIfAsked();

    const Environment env{programFolder(), systemFolder()};
    QtDesktop desktop;
    MainWindow form(env, desktop);
    form.show();
    return QApplication::exec();
}

} // namespace ql
