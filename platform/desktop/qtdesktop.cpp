/*
 * Answers the program's desktop requests with Qt dialogs and the system's own launchers. The
 * pickers turn the wanted folder into a starting one, run a file dialog until it closes, then pass
 * the result to rememberFolderOf. Message and question boxes are built by separate functions and
 * only executed by the class, so a box can be examined without being shown. Starting programs and
 * opening folders goes through a ShellCall on Windows and through QProcess or QDesktopServices
 * elsewhere, while web addresses are checked before they reach the desktop.
 */
#include "platform/desktop/qtdesktop.h"

#include "platform/desktop/filelistmodel.h"

#include "platform/folders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

#ifdef Q_OS_LINUX
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace ql {

namespace {

// The chosen path, empty when cancelled. Qt's own dialog (not the system's)
// gets the list model that speaks the program's language.
QString runFileDialog(QFileDialog &dialog)
{
    // The dialog is the model's parent and deletes it, so nothing is left to free here.
    dialog.setProxyModel(new FileListModel(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) yields an empty string for an empty list, which callers read as cancelled.
    return dialog.selectedFiles().value(0);
}

QString pick(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters)
{
    // Qt expects the filters in one string, separated by two semicolons.
    QFileDialog dialog(parent, title, folder, filters.join(QStringLiteral(";;")));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return runFileDialog(dialog);
}

QMessageBox::Icon boxIcon(Desktop::Icon icon)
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
    // Reached only by a value that matches no enumerator; with no default case above, compilers
    // can warn when a new one is not handled.
    return QMessageBox::NoIcon;
}

// The program's texts break lines with LF CR, and a Windows box shows each
// pair as one break. Qt would show the CR as a second break.
QString withPlainBreaks(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') {
            shown += c;
            continue;
        }
        // Either order of a pair counts as one break: "a", LF, CR, "b" becomes "a", LF, "b". Two
        // equal characters are no pair, so LF LF stays two breaks and keeps its blank line.
        shown += u'\n';
        const QChar pair = c == u'\n' ? u'\r' : u'\n';
        if (i + 1 < text.size() && text[i + 1] == pair)
            ++i;
    }
    return shown;
}

#ifdef Q_OS_WIN
bool runShell(const ShellCall &call)
{
    // The wide strings stay in locals because the shell gets bare pointers into them, which must
    // last until the call returns. Empty parameters or folder go as null.
    const std::wstring file = call.file.toStdWString();
    const std::wstring parameters = call.parameters.toStdWString();
    const std::wstring folder = call.folder.toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                      folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL));
    // The shell's own convention: above 32 is success.
    return result > 32;
}
#endif

} // namespace

// Only the argument is quoted, as the program travels in a field of its own. On Windows
// C:/Tools/a.exe with C:/My Skins/b.tga gives the file C:\Tools\a.exe and the parameters "C:\My
// Skins\b.tga", quotes included.
ShellCall shellStart(const QString &program, const QString &argument)
{
    return {QDir::toNativeSeparators(program),
            argument.isEmpty() ? QString() : u'"' + QDir::toNativeSeparators(argument) + u'"', QString()};
}

// The switch names the file without its path, so it depends on the working folder set beside it:
// C:\Skins\a.png becomes "/select, a.png" run in C:\Skins\. Changing one without the other would
// make Explorer look elsewhere.
ShellCall shellSelect(const QString &file)
{
    const QFileInfo info(QDir::fromNativeSeparators(file));
    // The space after the comma is Explorer's own form of the switch.
    return {QStringLiteral("explorer.exe"), QStringLiteral("/select, ") + info.fileName(),
            QDir::toNativeSeparators(withTrailingSlash(info.absolutePath()))};
}

// Lines of blanks alone are skipped and the result is trimmed, so a text that opens with an empty
// line still gives its first real words.
QString boxAccessibleName(const QString &title, const QString &text)
{
    for (const QString &line : withPlainBreaks(text).split(u'\n'))
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return title;
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &title, const QString &text,
                                            Desktop::Icon icon)
{
    auto box = std::make_unique<QMessageBox>(boxIcon(icon), title, withPlainBreaks(text), QMessageBox::Ok, parent);
    box->setAccessibleName(boxAccessibleName(title, text));
    // Without this Qt guesses the format, and a text or file name that looks like markup would be
    // rendered instead of shown as written.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    // OK is the only button, so Enter, Escape and closing the window all end the box the same way.
    box->setEscapeButton(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setFocus();
    return box;
}

// Strict parsing refuses malformed text instead of repairing it. A host is required as well, so a
// bare scheme, a relative path or a file address gives false.
bool isWebAddress(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

QString QtDesktop::openFile(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters)
{
    const QString picked = pick(parent, title, startFolder(folder), filters);
    // Runs after a cancel too, with an empty path.
    rememberFolderOf(picked, false);
    return picked;
}

QString QtDesktop::openPicture(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters)
{
    const QString picked = pick(parent, title, startFolder(folder), filters);
    rememberFolderOf(picked, false);
    return picked;
}

QString QtDesktop::chooseFolder(QWidget *parent, const QString &title, const QString &folder)
{
    QFileDialog dialog(parent, title, startFolder(folder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const QString picked = runFileDialog(dialog);
    // Passes true where the file pickers pass false, since the picked path is itself a folder.
    rememberFolderOf(picked, true);
    return picked;
}

void QtDesktop::showMessage(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    makeMessageBox(parent, title, text, icon)->exec();
}

Desktop::Answer QtDesktop::AskWithButtons(QWidget *parent, const QString &title, const QString &text,
                                          const QString &firstButton, const QString &secondButton, Answer enterPresses)
{
    const QuestionBox question = makeQuestionBox(parent, title, text, firstButton, secondButton, enterPresses);
    question.box->exec();
    // The answer is found by comparing button pointers, which the box owns, so the box must
    // outlive both comparisons. Escape or the close button matches neither and falls through to
    // Dismissed.
    if (question.box->clickedButton() == question.first)
        return Answer::First;
    if (question.box->clickedButton() == question.second)
        return Answer::Second;
    return Answer::Dismissed;
}

// The returned button pointers belong to the box and are valid only while it lives. Any
// enterPresses other than First, Dismissed included, gives Enter to the second button.
QuestionBox makeQuestionBox(QWidget *parent, const QString &title, const QString &text, const QString &firstButton,
                            const QString &secondButton, Desktop::Answer enterPresses)
{
    QuestionBox question;
    question.box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QMessageBox &box = *question.box;
    box.setAccessibleName(boxAccessibleName(title, text));
    question.first = box.addButton(firstButton, QMessageBox::AcceptRole);
    question.second = box.addButton(secondButton, QMessageBox::RejectRole);
    // The default button also takes the focus: a focused button is the one Enter presses.
    QPushButton *enter = enterPresses == Desktop::Answer::First ? question.first : question.second;
    box.setDefaultButton(enter);
    enter->setFocus();
    // Escape and the title bar's close are neither answer: a hidden button
    // takes them, so they do not count as the second one.
    QPushButton *dismiss = box.addButton(QMessageBox::Cancel);
    // Hidden explicitly, so it stays hidden when the box itself is shown.
    dismiss->hide();
    box.setEscapeButton(dismiss);
    return question;
}

std::optional<QString> QtDesktop::askText(QWidget *parent, const QString &title, const QString &label,
                                          const QString &text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    // The flag tells a cancel from an empty text that was accepted; the string alone is empty in
    // both cases.
    if (!ok)
        return std::nullopt;
    return answer;
}

bool QtDesktop::startProgram(const QString &program, const QString &argument)
{
#ifdef Q_OS_WIN
    return runShell(shellStart(program, argument));
#else
    // The argument is passed as a list item, so blanks in it need no quotes. The result says
    // whether the program started, not how it ended.
    return QProcess::startDetached(program, argument.isEmpty() ? QStringList() : QStringList{argument});
#endif
}

bool QtDesktop::openFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    return runShell({QDir::toNativeSeparators(folder), QString(), QString()});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
#endif
}

bool QtDesktop::showFileInFileManager(const QString &file)
{
    const QFileInfo info(file);
#ifdef Q_OS_WIN
    // A missing file gives false here, and no Explorer window is opened.
    return info.exists() && runShell(shellSelect(file));
#elif defined(Q_OS_LINUX)
    // The freedesktop file manager interface selects the file. The call is
    // not waited for: a file manager that has to start first may take
    // seconds. When no file manager answers, the folder is opened instead.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        // ShowItems takes a list of URIs and a startup id, left empty here. Full encoding turns a
        // blank in the path into %20, for instance.
        call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
        // The watcher has no parent and must outlive this function, so it deletes itself once the
        // reply or error has arrived.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
        // Copied into the lambda by value, because the lambda runs after this function has
        // returned.
        const QString folder = info.absolutePath();
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher *done) {
            if (done->isError())
                QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
            done->deleteLater();
        });
        // True means the request was sent; a later error opens the folder but can no longer change
        // this result.
        return true;
    }
#endif
    return openFolder(info.absolutePath());
}

// The check comes first, so files and other schemes are refused with false and never reach the
// desktop's handlers.
bool QtDesktop::openUrl(const QString &url)
{
    return isWebAddress(url) && QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

} // namespace ql
