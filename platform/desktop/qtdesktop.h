#pragma once

#include "platform/desktop/desktop.h"

#include <memory>

class QMessageBox;
class QPushButton;

namespace ql {

// The real desktop through Qt's dialogs and services.
class QtDesktop : public Desktop {
public:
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
};

// The box behind QtDesktop::showMessage, ready to be shown.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &title, const QString &text,
                                            Desktop::Icon icon);

// The box behind QtDesktop::AskWithButtons, ready to be shown.
struct QuestionBox {
    std::unique_ptr<QMessageBox> box;
    QPushButton *first = nullptr;
    QPushButton *second = nullptr;
};
QuestionBox makeQuestionBox(QWidget *parent, const QString &title, const QString &text, const QString &firstButton,
                            const QString &secondButton, Desktop::Answer enterPresses);

// What a screen reader calls a box: the first line of its text, or its
// title when the text has none (a question is often asked without one).
QString boxAccessibleName(const QString &title, const QString &text);

// Whether `url` is an absolute http or https address.
bool isWebAddress(const QString &url);

// One start through the Windows shell with the verb "open", shown normally.
struct ShellCall {
    QString file;       // a program, folder or document
    QString parameters; // empty: none
    QString folder;     // working folder; empty: the caller's

    friend bool operator==(const ShellCall &, const ShellCall &) = default;
};

// A program started with one argument, a path, in double quotes as Windows
// programs take a path with blanks; no parameters when it is empty.
ShellCall shellStart(const QString &program, const QString &argument);
// Explorer started in the file's folder with the file selected.
ShellCall shellSelect(const QString &file);

} // namespace ql
