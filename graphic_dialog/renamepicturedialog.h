#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ql {

class Desktop;

// "Переименовать...": shown after a picture was copied into the work folder.
// It shows the copy's name, size and pixel size, takes a new name for it and
// can show it in the file manager. Fill it through the setters, run it, then
// read newName() and showPropertiesDialog().
class RenamePictureDialog : public QDialog {
    Q_OBJECT
public:
    explicit RenamePictureDialog(Desktop &desktop, QWidget *parent = nullptr);

    void setFileName(const QString &name);     // the copied file's name
    void setWorkFolder(const QString &folder); // ends with "/"
    // The "Show P.D." setting; the check box shows its opposite.
    void setShowPropertiesDialog(bool show);
    bool showPropertiesDialog() const { return m_showPropertiesDialog; }

    // The name "Ok" gave, the copied file's extension added when it had
    // none; empty when
    // the name stays (an empty field, or closed with the close box).
    QString newName() const { return m_newName; }

    // Sets every text in the current language.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void showWorkFolder();
    void acceptNewName();
    void setDontShowAgain(bool checked);
    void openWorkFolder();

    Desktop &m_desktop;
    QString m_workFolder;
    QString m_newName;
    bool m_showPropertiesDialog = true;

    QLabel *m_fileName = nullptr;         // FileNameLabel
    QLineEdit *m_newEdit = nullptr;       // NewElementNameEdit
    QLabel *m_workDir = nullptr;          // WorkDirLabel
    QLabel *m_fileSize = nullptr;         // FileSizeLabel
    QLabel *m_size = nullptr;             // SizeLabel
    QCheckBox *m_dontShow = nullptr;      // ShowThisDialogCheckBox
    QPushButton *m_openFolder = nullptr;  // OpenWorkDirButton
    std::array<QLabel *, 6> m_captions{}; // sLabel1, 3, 4, 5, 6, 7
};

// The name a typed new name becomes: "." and `extension` appended when it
// has no extension (no "." at all), so that a picture keeps the format its
// name tells the renderer; empty stays empty.
QString nameWithExtension(const QString &typed, const QString &extension = QStringLiteral("png"));

} // namespace ql
