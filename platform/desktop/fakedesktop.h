#pragma once

#include "platform/desktop/desktop.h"

#include <QList>

namespace ql {

// A scripted desktop for tests: answers come from queues the test fills,
// and every call is recorded. An empty queue answers "cancel" / false.
class FakeDesktop : public Desktop {
public:
    struct Call {
        QString what;     // "OpenFile", "Message", "AskWithButtons", "StartProgram", ...
        QStringList args; // title, text, captions, paths as passed
    };

    QStringList fileAnswers;   // OpenFile and OpenPicture
    QStringList folderAnswers; // ChooseFolder
    QList<Answer> askAnswers;  // AskWithButtons
    bool startSucceeds = true;

    QList<Call> calls;

    QString OpenFile(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters) override;
    QString OpenPicture(QWidget *parent, const QString &title, const QString &folder,
                        const QStringList &filters) override;
    QString ChooseFolder(QWidget *parent, const QString &title, const QString &folder) override;
    void Message(QWidget *parent, const QString &title, const QString &text, Icon icon) override;
    Answer AskWithButtons(QWidget *parent, const QString &title, const QString &text, const QString &firstButton,
                          const QString &secondButton) override;
    bool StartProgram(const QString &program, const QString &argument) override;
    bool OpenFolder(const QString &folder) override;
    bool ShowFileInFileManager(const QString &file) override;
    bool OpenUrl(const QString &url) override;

    // The calls of one kind, in order.
    QList<Call> CallsOf(const QString &what) const;
};

} // namespace ql
