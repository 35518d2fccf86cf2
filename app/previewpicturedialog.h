#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ql {

class Desktop;

// Where a picture of the mock-up comes from and where it is kept.
struct MockupSource {
    std::function<QImage(QSize)> render; // the design page's mock-up at that size
    std::function<QString()> workFolder; // ends with "/"
};

// Attaches a preview picture to the skin just saved. Whichever way it
// closes, the program ends: the main window listens to `closed`.
class PreviewPictureDialog : public QDialog {
    Q_OBJECT
public:
    PreviewPictureDialog(Desktop &desktop, MockupSource mockup, QWidget *parent = nullptr);

    // Set by the save flow right before the dialog opens.
    void prepare(const QString &previewFolder, const QString &savedSkinPath, const QString &previewName,
                 const QString &previewPath);
    void setSkinTitle(const QString &title);

    QString previewName() const { return m_previewName; }
    QString previewPath() const { return m_previewPath; }

    // Shows the picture at `path` scaled to fit; false when it does not decode.
    bool showPicture(const QString &path);

    void choosePicture();
    // The mock-up at 148 x 270 is written into the work folder under a
    // name no file there or in the preview folder has, and chosen as a
    // chosen file would be.
    void takeMockupPicture();
    void applyChosenPicture();
    void leaveWithoutPreview();

    static const QStringList PictureFilters;

    // Every way of closing ends here: the buttons, the close box and Escape.
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

signals:
    // A mock-up picture was written at `path`, in the work folder.
    void mockupPictureTaken(const QString &path);
    // The chosen picture became the saved skin's preview.
    void applied();
    void closed();

private:
    void retranslate();
    // Shows the picture and makes it the one applied; false, with a message, when it does not decode.
    bool usePicture(const QString &path);

    Desktop &m_desktop;
    MockupSource m_mockup;
    QLabel *m_image = nullptr;
    QLabel *m_title = nullptr;
    QGroupBox *m_infoBox = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_rule = nullptr;
    QPushButton *m_snapshot = nullptr;
    QToolButton *m_choose = nullptr;
    QToolButton *m_apply = nullptr;
    QToolButton *m_leave = nullptr;
    QString m_previewFolder;
    QString m_savedSkinPath;
    QString m_previewName;
    QString m_previewPath;
};

} // namespace ql
