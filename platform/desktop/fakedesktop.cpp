#include "platform/desktop/fakedesktop.h"

namespace ql {

namespace {

template <typename T> T TakeOr(QList<T> &queue, T fallback)
{
    return queue.isEmpty() ? fallback : queue.takeFirst();
}

} // namespace

QString FakeDesktop::OpenFile(QWidget *, const QString &title, const QString &folder, const QStringList &filters)
{
    calls.append({QStringLiteral("OpenFile"), QStringList{title, folder} + filters});
    return TakeOr(fileAnswers, QString());
}

QString FakeDesktop::OpenPicture(QWidget *, const QString &title, const QString &folder, const QStringList &filters)
{
    calls.append({QStringLiteral("OpenPicture"), QStringList{title, folder} + filters});
    return TakeOr(fileAnswers, QString());
}

QString FakeDesktop::ChooseFolder(QWidget *, const QString &title, const QString &folder)
{
    calls.append({QStringLiteral("ChooseFolder"), {title, folder}});
    return TakeOr(folderAnswers, QString());
}

void FakeDesktop::Message(QWidget *, const QString &title, const QString &text, Icon icon)
{
    calls.append({QStringLiteral("Message"), {title, text, QString::number(int(icon))}});
}

Desktop::Answer FakeDesktop::AskWithButtons(QWidget *, const QString &title, const QString &text,
                                            const QString &firstButton, const QString &secondButton)
{
    calls.append({QStringLiteral("AskWithButtons"), {title, text, firstButton, secondButton}});
    return TakeOr(askAnswers, Answer::Dismissed);
}

bool FakeDesktop::StartProgram(const QString &program, const QString &argument)
{
    calls.append({QStringLiteral("StartProgram"), {program, argument}});
    return startSucceeds;
}

bool FakeDesktop::OpenFolder(const QString &folder)
{
    calls.append({QStringLiteral("OpenFolder"), {folder}});
    return true;
}

bool FakeDesktop::ShowFileInFileManager(const QString &file)
{
    calls.append({QStringLiteral("ShowFileInFileManager"), {file}});
    return true;
}

bool FakeDesktop::OpenUrl(const QString &url)
{
    calls.append({QStringLiteral("OpenUrl"), {url}});
    return true;
}

QList<FakeDesktop::Call> FakeDesktop::CallsOf(const QString &what) const
{
    QList<Call> result;
    for (const Call &c : calls)
        if (c.what == what)
            result.append(c);
    return result;
}

} // namespace ql
