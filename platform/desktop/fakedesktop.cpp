/*
 * Plays the desktop for tests: each request is logged in calls and answered at once, the dialogs
 * from queues filled beforehand. An empty queue answers as a user who cancels. Pickers still use
 * the base class's folder memory, so one pick affects where the next starts.
 */
#include "platform/desktop/fakedesktop.h"

namespace ql {

namespace {

template <typename T> T takeOr(QList<T> &queue, T fallback)
{
    // Each queued answer serves one call, oldest first.
    return queue.isEmpty() ? fallback : queue.takeFirst();
}

} // namespace

QString FakeDesktop::openFile(QWidget *, const QString &title, const QString &folder, const QStringList &filters)
{
    // Logged before the pick is remembered, so this is the folder the dialog would have opened in.
    // After a pick, the next call with an empty folder logs the picked file's folder.
    calls.append({QStringLiteral("OpenFile"), QStringList{title, startFolder(folder)} + filters});
    const QString picked = takeOr(fileAnswers, QString());
    rememberFolderOf(picked, false);
    return picked;
}

QString FakeDesktop::openPicture(QWidget *, const QString &title, const QString &folder, const QStringList &filters)
{
    calls.append({QStringLiteral("OpenPicture"), QStringList{title, startFolder(folder)} + filters});
    // The queue is shared with openFile, so a test using both must queue its answers in the order
    // of the calls.
    const QString picked = takeOr(fileAnswers, QString());
    rememberFolderOf(picked, false);
    return picked;
}

QString FakeDesktop::chooseFolder(QWidget *, const QString &title, const QString &folder)
{
    calls.append({QStringLiteral("ChooseFolder"), {title, startFolder(folder)}});
    const QString picked = takeOr(folderAnswers, QString());
    // The pick is itself the folder to remember, not a file inside it.
    rememberFolderOf(picked, true);
    return picked;
}

void FakeDesktop::showMessage(QWidget *, const QString &title, const QString &text, Icon icon)
{
    // The icon is logged as its enum number, "1" for Warning, so reordering Icon changes what is
    // logged.
    calls.append({QStringLiteral("Message"), {title, text, QString::number(int(icon))}});
}

Desktop::Answer FakeDesktop::AskWithButtons(QWidget *, const QString &title, const QString &text,
                                            const QString &firstButton, const QString &secondButton,
                                            Answer enterPresses)
{
    // The caption is logged, not the enum value; anything but First gives the second caption.
    const QString enter = enterPresses == Answer::First ? firstButton : secondButton;
    calls.append({QStringLiteral("AskWithButtons"), {title, text, firstButton, secondButton, enter}});
    return takeOr(askAnswers, Answer::Dismissed);
}

std::optional<QString> FakeDesktop::askText(QWidget *, const QString &title, const QString &label, const QString &text)
{
    calls.append({QStringLiteral("AskText"), {title, label, text}});
    // A queued empty string is an answer of empty text, unlike nullopt, which means cancelled.
    return takeOr(textAnswers, std::optional<QString>());
}

bool FakeDesktop::startProgram(const QString &program, const QString &argument)
{
    calls.append({QStringLiteral("StartProgram"), {program, argument}});
    // Not used up by a call: it holds until the test changes it.
    return startSucceeds;
}

bool FakeDesktop::openFolder(const QString &folder)
{
    calls.append({QStringLiteral("OpenFolder"), {folder}});
    return true;
}

bool FakeDesktop::showFileInFileManager(const QString &file)
{
    calls.append({QStringLiteral("ShowFileInFileManager"), {file}});
    return true;
}

bool FakeDesktop::openUrl(const QString &url)
{
    calls.append({QStringLiteral("OpenUrl"), {url}});
    return true;
}

QList<FakeDesktop::Call> FakeDesktop::callsOf(const QString &what) const
{
    // Copies in call order; the name must match the logged one exactly, such as "OpenFile".
    QList<Call> result;
    for (const Call &c : calls)
        if (c.what == what)
            result.append(c);
    return result;
}

} // namespace ql
