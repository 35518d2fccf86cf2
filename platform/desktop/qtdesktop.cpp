#include "platform/desktop/qtdesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#ifdef Q_OS_LINUX
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace ql {

namespace {

QString Pick(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filters.join(QStringLiteral(";;")));
}

QMessageBox::Icon BoxIcon(Desktop::Icon icon)
{
    switch (icon) {
    case Desktop::Icon::Information:
        return QMessageBox::Information;
    case Desktop::Icon::Warning:
        return QMessageBox::Warning;
    case Desktop::Icon::Error:
        return QMessageBox::Critical;
    case Desktop::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString QtDesktop::OpenFile(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters)
{
    return Pick(parent, title, folder, filters);
}

QString QtDesktop::OpenPicture(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters)
{
    return Pick(parent, title, folder, filters);
}

QString QtDesktop::ChooseFolder(QWidget *parent, const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

void QtDesktop::Message(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

Desktop::Answer QtDesktop::AskWithButtons(QWidget *parent, const QString &title, const QString &text,
                                          const QString &firstButton, const QString &secondButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *first = box.addButton(firstButton, QMessageBox::AcceptRole);
    QPushButton *second = box.addButton(secondButton, QMessageBox::RejectRole);
    box.setDefaultButton(first);
    // Escape and the title bar's close are neither answer: a hidden button
    // takes them, so they do not count as the second one.
    QPushButton *dismiss = box.addButton(QMessageBox::Cancel);
    dismiss->hide();
    box.setEscapeButton(dismiss);
    box.exec();
    if (box.clickedButton() == first)
        return Answer::First;
    if (box.clickedButton() == second)
        return Answer::Second;
    return Answer::Dismissed;
}

bool QtDesktop::StartProgram(const QString &program, const QString &argument)
{
    return QProcess::startDetached(program, {argument});
}

bool QtDesktop::OpenFolder(const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool QtDesktop::ShowFileInFileManager(const QString &file)
{
    const QFileInfo info(file);
#ifdef Q_OS_LINUX
    // The freedesktop file manager interface selects the file. The call is
    // not waited for: a file manager that has to start first may take
    // seconds. When no file manager answers, the folder is opened instead.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
        const QString folder = info.absolutePath();
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher *done) {
            if (done->isError())
                QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
            done->deleteLater();
        });
        return true;
    }
#endif
    return OpenFolder(info.absolutePath());
}

} // namespace ql
