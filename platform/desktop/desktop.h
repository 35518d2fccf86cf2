#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace ql {

// The one seam to the user's desktop: pickers, message boxes, starting
// programs and opening folders. Widgets take it by reference; tests hand
// them the scripted fake so that no modal operating-system dialog runs.
class Desktop {
public:
    virtual ~Desktop() = default;

    enum class Icon { Information, Warning, Error, Question };

    // An existing file, or empty when the user cancels. `filters` uses Qt's
    // form: "PNG (*.png)" entries.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &folder,
                             const QStringList &filters) = 0;
    // The same with a picture preview where the platform offers one.
    virtual QString openPicture(QWidget *parent, const QString &title, const QString &folder,
                                const QStringList &filters) = 0;
    // An existing folder, or empty when the user cancels.
    virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &folder) = 0;

    // A message box with one OK button, the default one and focused, so
    // that Enter closes the box.
    virtual void showMessage(QWidget *parent, const QString &title, const QString &text, Icon icon) = 0;

    // A question with two buttons of our own captions. Closing the box
    // without either button is an answer of its own. Enter presses the
    // button `enterPresses` names (First or Second): where one answer
    // discards or replaces something, the caller names the one that keeps it.
    enum class Answer { Dismissed, First, Second };
    virtual Answer AskWithButtons(QWidget *parent, const QString &title, const QString &text,
                                  const QString &firstButton, const QString &secondButton, Answer enterPresses) = 0;

    // One line of text asked for, `text` offered at first; nullopt when the
    // user cancels.
    virtual std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label,
                                           const QString &text) = 0;

    // Starts a program with one argument, none when `argument` is empty, and
    // does not wait; false when it could not be started.
    virtual bool startProgram(const QString &program, const QString &argument) = 0;

    // Opens a folder in the file manager.
    virtual bool openFolder(const QString &folder) = 0;

    // Shows a file selected in the file manager, or at least its folder.
    virtual bool showFileInFileManager(const QString &file) = 0;

    // Opens a web page in the user's browser. Only http and https addresses
    // are opened: anything else could start a local file or program.
    virtual bool openUrl(const QString &url) = 0;

    // A picker asked to open in no folder of its own starts in the folder
    // of the last file or folder picked: the author's skins and pictures,
    // not the program's folder. The program keeps it between runs.
    QString lastFolder() const { return m_lastFolder; }
    void setLastFolder(const QString &folder) { m_lastFolder = folder; }

protected:
    QString startFolder(const QString &folder) const { return folder.isEmpty() ? m_lastFolder : folder; }
    // `picked` is what a picker returned; empty when cancelled.
    void rememberFolderOf(const QString &picked, bool isFolder)
    {
        if (!picked.isEmpty())
            m_lastFolder = isFolder ? picked : QFileInfo(picked).absolutePath();
    }

private:
    QString m_lastFolder;
};

// The program's help and information box.
inline void ShowInfoBox(Desktop &desktop, QWidget *parent, const QString &caption, const QString &message,
                        Desktop::Icon kind)
{
    desktop.showMessage(parent, caption, message, kind);
}

} // namespace ql
