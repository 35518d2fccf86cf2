#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

namespace ql {

class Desktop;

// Attaches a preview picture to the skin just saved. Whichever way it
// closes, the program ends: the main window listens to `closed`.
class PreviewPictureDialog : public QDialog {
    Q_OBJECT
public:
    PreviewPictureDialog(Desktop &desktop, QWidget *parent = nullptr);

    // Set by the save flow right before the dialog opens.
    void prepare(const QString &previewFolder, const QString &savedSkinPath, const QString &previewName,
                 const QString &previewPath);
    void setSkinTitle(const QString &title);

    QString previewName() const { return m_previewName; }
    QString previewPath() const { return m_previewPath; }

    // Shows the picture at `path` scaled to fit; false when it does not decode.
    bool showPicture(const QString &path);

    void choosePicture();
    void applyChosenPicture();
    void leaveWithoutPreview();

    static const QStringList PictureFilters;

    // Every way of closing ends here: the buttons, the close box and Escape.
    void done(int result) override;

signals:
    void closed();

private:
    Desktop &m_desktop;
    QLabel *m_image = nullptr;
    QLabel *m_title = nullptr;
    QString m_previewFolder;
    QString m_savedSkinPath;
    QString m_previewName;
    QString m_previewPath;
};

} // namespace ql
