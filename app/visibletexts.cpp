#include "app/visibletexts.h"

#include "platform/filegate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace ql {

namespace {

QString plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.simplified();
}

QRect onScreen(const QWidget *widget, const QRect &rect)
{
    return rect.translated(widget->mapToGlobal(QPoint(0, 0)));
}

// The part of a widget its parents do not clip away (a scroll area's
// viewport cuts off the rows scrolled out), in screen coordinates.
QRect shownRect(const QWidget *widget)
{
    QRect shown = onScreen(widget, widget->rect());
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        shown &= onScreen(w->parentWidget(), w->parentWidget()->rect());
    return shown;
}

QString placeLine(const QString &kind, const QString &name, const QRect &r)
{
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
        .arg(kind, name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Rows of a list are no widgets: a combo box's popup shows its choices so.
QString shownRows(const QAbstractItemView *view)
{
    QString out;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return out;
    const QRect viewport = shownRect(view->viewport());
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        const QRect r = onScreen(view->viewport(), view->visualRect(index)) & viewport;
        if (!r.isEmpty())
            out += placeLine(QStringLiteral("row"), plain(index.data().toString()), r);
    }
    return out;
}

void writeVisibleTexts(const QString &path)
{
    QString out;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        out += QStringLiteral("window\t%1\n").arg(plain(window->windowTitle()));
        const QList<QWidget *> children = window->findChildren<QWidget *>();
        for (QWidget *child : children) {
            // A dialog owned by this window is listed under its own title.
            if (child->window() != window || !child->isVisible())
                continue;
            const QRect shown = shownRect(child);
            // A question's answers have no names: the script clicks them by their text.
            const auto *button = qobject_cast<QAbstractButton *>(child);
            if (button && !button->text().isEmpty())
                out += placeLine(QStringLiteral("button"), plain(button->text()), shown);
            if (!child->objectName().isEmpty() && !shown.isEmpty())
                out += placeLine(QStringLiteral("widget"), child->objectName(), shown);
            if (const auto *view = qobject_cast<QAbstractItemView *>(child))
                out += shownRows(view);
        }
    }
    // Written whole and renamed into place: the script never reads half a list.
    FileGate(parentFolderOf(path)).writeFile(path, out.toUtf8());
}

} // namespace

void startVisibleTextsDumpIfAsked()
{
    const QString path = qEnvironmentVariable("QL_VISIBLE_TEXTS");
    if (path.isEmpty())
        return;
    auto *timer = new QTimer(qApp);
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, qApp, [path] { writeVisibleTexts(path); });
    timer->start();
}

} // namespace ql
