#pragma once

#include "platform/desktop/desktop.h"

#include <memory>

class QMessageBox;

namespace ql {

// The real desktop through Qt's dialogs and services.
class QtDesktop : public Desktop {
public:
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
};

// The box behind QtDesktop::Message, ready to be shown.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, const QString &title, const QString &text,
                                            Desktop::Icon icon);

// Whether `url` is an absolute http or https address.
bool IsWebAddress(const QString &url);

} // namespace ql
