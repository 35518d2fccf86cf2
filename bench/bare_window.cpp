// The other side of the start-up benchmark: a Qt Widgets program that shows
// an empty window of the main window's size and nothing else.

#include "app/exitwhenshown.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ql::ExitWhenShown::installIfAsked();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(840, 558);
    window.show();
    return QApplication::exec();
}
