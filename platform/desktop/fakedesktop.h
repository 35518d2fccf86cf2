#pragma once

#include "platform/desktop/desktop.h"

#include <QList>

namespace ql {

// A scripted desktop for tests: answers come from queues the test fills,
// and every call is recorded. An empty queue answers "cancel" / false.
class FakeDesktop : public Desktop {
public:
    struct Call {
        QString what; // "OpenFile", "Message", "AskWithButtons", "StartProgram", ...
        // Title, text, captions, paths as passed (a picker's folder as it
        // starts); a question adds the caption Enter presses.
        QStringList args;
    };

    QStringList fileAnswers;   // openFile and openPicture
    QStringList folderAnswers; // chooseFolder
    QList<Answer> askAnswers;  // AskWithButtons
    QList<std::optional<QString>> textAnswers; // askText
    bool startSucceeds = true;

    QList<Call> calls;

    QString openFile(QWidget *parent, const QString &title, const QString &folder, const QStringList &filters) override;
    QString openPicture(QWidget *parent, const QString &title, const QString &folder,
                        const QStringList &filters) override;
    QString chooseFolder(QWidget *parent, const QString &title, const QString &folder) override;
    void showMessage(QWidget *parent, const QString &title, const QString &text, Icon icon) override;
    Answer AskWithButtons(QWidget *parent, const QString &title, const QString &text, const QString &firstButton,
                          const QString &secondButton, Answer enterPresses) override;
    std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label,
                                   const QString &text) override;
    bool startProgram(const QString &program, const QString &argument) override;
    bool openFolder(const QString &folder) override;
    bool showFileInFileManager(const QString &file) override;
    bool openUrl(const QString &url) override;

    // The calls of one kind, in order.
    QList<Call> callsOf(const QString &what) const;
};

} // namespace ql
