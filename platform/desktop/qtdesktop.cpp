#include "platform/desktop/qtdesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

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

bool QtDesktop::AskWithButtons(QWidget *parent, const QString &title, const QString &text, const QString &firstButton,
                               const QString &secondButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *first = box.addButton(firstButton, QMessageBox::AcceptRole);
    box.addButton(secondButton, QMessageBox::RejectRole);
    box.setDefaultButton(first);
    box.exec();
    return box.clickedButton() == first;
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
    return OpenFolder(QFileInfo(file).absolutePath());
}

} // namespace ql
