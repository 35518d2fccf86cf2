/*
 * Lets the user pick a preview picture for a skin, or take one from the rendered mock-up, and
 * attaches it to the saved skin. The dialog keeps one current choice, a name and a path, which
 * prepare() seeds and usePicture() replaces once the picture has been read and shown. Applying
 * checks what already stands at the destination, asks before replacing it, and reports success
 * through a signal before closing. prepare() has to run before a choice is applied, since it
 * supplies the skin path and destination folder used there.
 */
#include "app/previewpicturedialog.h"

#include "app/commandicons.h"
#include "app/picturebutton.h"
#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"
#include "platform/filegate.h"
#include "platform/folders.h"
#include "skinfile/previewkey.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ql {

namespace {

// The size of the picture area, the size asked of the mock-up renderer and the upper bound for
// shown pictures, so a snapshot of that size is displayed unscaled.
constexpr QSize kPreviewSize(148, 270);

// "preview.png", else "preview1.png", "preview2.png", ...: the first that no
// entry of any of the folders has, in any case, links and special files
// counted, so that nothing of the author's is replaced.
QString freePreviewName(const QStringList &folders)
{
    // With "Preview.PNG" in one folder and "preview1.png" in the other, k = 0 and k = 1 are both
    // refused and "preview2.png" is returned. An empty folder name is skipped because QDir would
    // take it for the current directory, whose entries have no say here.
    QStringList taken;
    for (const QString &folder : folders)
        if (!folder.isEmpty())
            taken += QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (int k = 0;; ++k) {
        const QString name = QStringLiteral("preview%1.png").arg(k == 0 ? QString() : QString::number(k));
        if (!taken.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

} // namespace

const QStringList PreviewPictureDialog::PictureFilters = {
    QStringLiteral("All (*.png *.jpg *.jpeg)"),
    QStringLiteral("Portable Network Graphics (*.png)"),
    QStringLiteral("JPEG Image File (*.jpg)"),
    QStringLiteral("JPEG Image File (*.jpeg)"),
};

// The window has a fixed size, so its parts are placed by pixel coordinates. Each widget has a
// parent inside the dialog and is deleted with it. The desktop is kept by reference and must
// outlive the dialog.
PreviewPictureDialog::PreviewPictureDialog(Desktop &desktop, MockupSource mockup, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_desktop(desktop), m_mockup(std::move(mockup))
{
    setObjectName(QStringLiteral("PrevEdit"));
    setFixedSize(352, 284);

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setGeometry(QRect(QPoint(8, 8), kPreviewSize));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setFrameShape(QFrame::StyledPanel);

    m_infoBox = new QGroupBox(this);
    QGroupBox *box = m_infoBox;
    box->setObjectName(QStringLiteral("sGroupBox1"));
    box->setGeometry(162, 8, 185, 81);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(6, 2, 6, 2);
    boxLayout->setSpacing(0);
    m_nameLabel = new QLabel(box);
    QLabel *nameLabel = m_nameLabel;
    nameLabel->setObjectName(QStringLiteral("sLabel1"));
    m_title = new QLabel(box);
    m_title->setObjectName(QStringLiteral("sLabel3"));
    m_title->setAlignment(Qt::AlignCenter);
    auto *empty = new QLabel(box);
    empty->setObjectName(QStringLiteral("sLabel4"));
    empty->setAlignment(Qt::AlignCenter);
    boxLayout->addWidget(nameLabel);
    boxLayout->addWidget(m_title);
    boxLayout->addWidget(empty);

    m_rule = new QLabel(this);
    QLabel *rule = m_rule;
    rule->setObjectName(QStringLiteral("sLabel5"));
    rule->setWordWrap(true);
    // Bottom-aligned in all the room above the buttons, for larger letters.
    rule->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    rule->setGeometry(166, 96, 178, 144);

    // This button lies within the rectangle of the rule label, which spans 96 to 240 vertically.
    // Being created later it is stacked above the label and receives the clicks, while the label's
    // text stays at the bottom.
    m_snapshot = new QPushButton(this);
    QPushButton *snapshot = m_snapshot;
    snapshot->setObjectName(QStringLiteral("MockupSnapshotButton"));
    snapshot->setGeometry(166, 120, 177, 28);
    // A snapshot needs both callbacks, one to draw the mock-up and one to name the folder it is
    // written to; without either the button stays disabled.
    snapshot->setEnabled(m_mockup.render && m_mockup.workFolder);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("sPanel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(162, 246, 185, 32);
    // The hint is left empty because retranslate() fills it in. The icon size replaces the larger
    // one set by makePictureButton(), to fit the 24-pixel button.
    const auto button = [&](const char *name, CommandIcon icon, int x) {
        QToolButton *b = makePictureButton(panel, name, QString(), makeCommandIcon(icon));
        b->setIconSize(QSize(20, 20));
        b->setGeometry(x, 4, 24, 24);
        return b;
    };
    QToolButton *choose = m_choose = button("sBitBtn2", CommandIcon::loadSkin, 9);
    QToolButton *apply = m_apply = button("sBitBtn3", CommandIcon::savePng, 46);
    QToolButton *leave = m_leave = button("sBitBtn1", CommandIcon::Close, 152);
    // Each separator stands in a gap: the first button ends at 9 + 24 = 33, the line starts at 39
    // and the next button at 46.
    for (int x : {39, 145}) {
        auto *line = new QFrame(panel);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(x, 4, 2, 24);
    }

    connect(choose, &QToolButton::clicked, this, guarded(this, &PreviewPictureDialog::choosePicture));
    connect(snapshot, &QPushButton::clicked, this, guarded(this, &PreviewPictureDialog::takeMockupPicture));
    connect(apply, &QToolButton::clicked, this, guarded(this, &PreviewPictureDialog::applyChosenPicture));
    connect(leave, &QToolButton::clicked, this, guarded(this, &PreviewPictureDialog::leaveWithoutPreview));
    // Has to come last, since it writes to widgets created above.
    retranslate();
}

// Holds the visible texts in one place, so that the constructor and a language change at run time
// give the same result. The skin title is not touched, as it is data and not a translation.
void PreviewPictureDialog::retranslate()
{
    setWindowTitle(tr("Добавление пред. просмотра"));
    setAccessibleName(windowTitle());
    m_image->setAccessibleName(tr("Изображение для пред. просмотра"));
    m_infoBox->setTitle(tr("Информация о скине:"));
    m_infoBox->setAccessibleName(m_infoBox->title());
    m_nameLabel->setText(tr("Название:"));
    m_rule->setText(tr("Изображение для пред. просмотра должно быть размером 148х270"));
    m_snapshot->setText(tr("Снимок макета"));
    m_snapshot->setToolTip(tr("Сделать изображение для пред. просмотра из макета окна скина (148х270); "
                              "оно сохраняется в рабочую папку скина"));
    const auto hint = [](QToolButton *button, const QString &text) {
        button->setToolTip(text);
        button->setAccessibleName(text);
    };
    hint(m_choose, tr("Выбрать изображение…"));
    hint(m_apply, tr("Применить"));
    hint(m_leave, tr("Выход"));
}

void PreviewPictureDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Starts the dialog on a given skin, dropping the choice left from an earlier use. The picture is
// cleared first, so a missing or unreadable preview leaves the area blank instead of showing the
// previous skin's. No message appears in that case, and the name and path are kept even when
// nothing could be shown.
void PreviewPictureDialog::prepare(const QString &previewFolder, const QString &savedSkinPath,
                                   const QString &previewName, const QString &previewPath)
{
    m_previewFolder = previewFolder;
    m_savedSkinPath = savedSkinPath;
    m_previewName = previewName;
    m_previewPath = previewPath;
    m_image->clear();
    if (!previewName.isEmpty() && QFileInfo(previewPath).isFile())
        showPicture(previewPath);
}

void PreviewPictureDialog::setSkinTitle(const QString &title)
{
    m_title->setText(title);
}

// Returns false for an unreadable picture and leaves the one on display as it was.
bool PreviewPictureDialog::showPicture(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // boundedTo() takes the smaller width and height separately, so it equals the original size
    // only when the picture fits both ways. A 100x200 picture is shown as is, never enlarged; a
    // 296x270 one is scaled to 148x135, keeping its proportions.
    m_image->setPixmap(
        QPixmap::fromImage(image.size().boundedTo(kPreviewSize) == image.size()
                               ? image
                               : image.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

void PreviewPictureDialog::choosePicture()
{
    const QString chosen = m_desktop.openPicture(this, windowTitle(), m_previewFolder, PictureFilters);
    if (!chosen.isEmpty())
        usePicture(chosen);
}

void PreviewPictureDialog::takeMockupPicture()
{
    const QString workFolder = m_mockup.workFolder ? m_mockup.workFolder() : QString();
    if (!m_mockup.render || workFolder.isEmpty())
        return;
    const QString folder = withTrailingSlash(workFolder);
    // The name must be free in the preview folder too, so that applying the snapshot later does
    // not meet another file of that name there.
    const QString path = folder + freePreviewName({folder, m_previewFolder});
    const QImage picture = m_mockup.render(kPreviewSize);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The PNG is encoded in memory and the chain stops at the first failure, so a failed rendering
    // or encoding never reaches the disk.
    const FileGate gate(folder);
    // NewOnly: an entry that took the name meanwhile, a link too, is left alone.
    const bool written = !picture.isNull() && buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG") &&
                         gate.writeFile(path, bytes, FileGate::Write::NewOnly);
    if (!written) {
        m_desktop.showMessage(this, windowTitle(),
                              tr("Не удалось записать снимок макета: %1").arg(QDir::toNativeSeparators(path)),
                              Desktop::Icon::Error);
        return;
    }
    // Announced before the picture is read back, so the listener knows of the new file even if
    // showing it fails.
    emit mockupPictureTaken(path);
    usePicture(path);
}

// The name and path change together, and only after the picture was shown; a failed read keeps the
// former choice, which still matches the display.
bool PreviewPictureDialog::usePicture(const QString &path)
{
    if (!showPicture(path)) {
        m_desktop.showMessage(this, windowTitle(), tr("Ошибка чтения изображения!"), Desktop::Icon::Error);
        return false;
    }
    m_previewPath = path;
    m_previewName = previewNameOf(path);
    return true;
}

// Looks at the destination first and copies second. Each early return leaves the dialog open with
// the choice intact, so the user can pick another picture or try again.
void PreviewPictureDialog::applyChosenPicture()
{
    const QString shown = QDir::toNativeSeparators(previewDestination(m_previewFolder, m_previewName));
    const PreviewPlace place = previewPlace(m_savedSkinPath, m_previewFolder, m_previewName, m_previewPath);
    if (place == PreviewPlace::SkinPicture) {
        m_desktop.showMessage(this, windowTitle(),
                              tr("Рисунок «%1» использует сам скин, изображение для пред. просмотра не может его "
                                 "заменить. Выберите изображение с другим именем.")
                                  .arg(shown),
                              Desktop::Icon::Warning);
        return;
    }
    if (place == PreviewPlace::Taken &&
        m_desktop.AskWithButtons(
            this, windowTitle(),
            tr("В папке скина уже есть файл «%1». Заменить его выбранным изображением?").arg(shown), tr("Заменить"),
            tr("Отмена"), Desktop::Answer::Second) != Desktop::Answer::First)
        return;
    // A refused key write raises here, the copy undone, and the dialog stays open.
    switch (ql::applyPreview(m_savedSkinPath, m_previewFolder, m_previewName, m_previewPath,
                             place == PreviewPlace::Taken)) {
    // Both outcomes count as success and go on to the signal below.
    case PreviewResult::Recorded:
    case PreviewResult::Copied:
        break;
    case PreviewResult::Refused:
        // The skin folder changed since the look above.
        m_desktop.showMessage(this, windowTitle(),
                              tr("Имя «%1» тем временем занял другой файл. Ничего не изменено.").arg(shown),
                              Desktop::Icon::Warning);
        return;
    case PreviewResult::CopyFailed:
        m_desktop.showMessage(this, windowTitle(),
                              tr("Не удалось скопировать изображение в папку скина как «%1». Изображение для пред. "
                                 "просмотра не добавлено, скин не изменён.")
                                  .arg(shown),
                              Desktop::Icon::Error);
        return;
    }
    // Emitted ahead of close(), so it precedes closed(). Since close() ends in reject(), the
    // dialog's result is Rejected even after a successful apply; this signal is what tells the two
    // apart.
    emit applied();
    close();
}

// Nothing is undone here: a snapshot already written stays in the work folder, and the choice
// stays in the fields until prepare() resets it.
void PreviewPictureDialog::leaveWithoutPreview()
{
    close();
}

// Escape, the title bar's button and close() on the visible dialog all pass through here, so one
// override covers them. The base call comes first: the dialog is already hidden when closed() is
// emitted.
void PreviewPictureDialog::done(int result)
{
    QDialog::done(result);
    emit closed();
}

} // namespace ql
