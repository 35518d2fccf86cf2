#include "app/visibletexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSaveFile>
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

void writeVisibleTexts(const QString &path)
{
    QString out;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        out += QStringLiteral("window\t%1\n").arg(plain(window->windowTitle()));
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                out += QStringLiteral("button\t%1\n").arg(plain(button->text()));
    }
    // Written whole and renamed into place: the script never reads half a list.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(out.toUtf8());
        file.commit();
    }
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
