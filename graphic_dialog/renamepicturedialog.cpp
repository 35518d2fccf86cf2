/*
 * Asks for a new name for a file in the work folder and reports the answer; it renames nothing
 * itself. The setters store the file name and folder, and showEvent joins them to read the file's
 * size and pixel size, so both must be set before the dialog is shown. "Ok" runs acceptNewName,
 * which completes and checks the typed name and closes the dialog only when the name passes. The
 * path label is elided anew by showWorkFolder whenever its room, its letters or the folder change.
 */
#include "graphic_dialog/renamepicturedialog.h"

#include "app/errortexts.h"
#include "graphic_dialog/pictureimport.h"
#include "model/objectline.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"
#include "platform/folders.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ql {

namespace {

QLabel *caption(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A caption with a sunken frame whose text can be selected with the mouse, for copying.
QLabel *value(const QString &text, const char *name, QWidget *parent)
{
    auto *label = caption(text, name, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

QString nameWithExtension(const QString &typed, const QString &extension)
{
    // A dot anywhere counts as an extension: "logo" becomes "logo.png", while "logo.v2" stays as
    // typed.
    if (typed.isEmpty() || typed.contains(u'.'))
        return typed;
    return typed + u'.' + extension;
}

RenamePictureDialog::RenamePictureDialog(Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_desktop(desktop)
{
    setObjectName(QStringLiteral("RenameForm"));
    setModal(true);
    // The widgets must exist before retranslate, which writes into the captions, the check box and
    // the button.
    buildLayout();
    retranslate();
}

void RenamePictureDialog::retranslate()
{
    for (QWidget *w : findChildren<QWidget *>())
        if (w->window() == this)
            w->setAccessibleName(QString());
    // Names from the previous language are cleared before nameForAccessibility runs below.
    setAccessibleName(QString());
    setWindowTitle(tr("Переименовать..."));
    m_captions[0]->setText(tr("Текущие имя файла:"));
    m_captions[1]->setText(tr("Новое имя файла:"));
    m_captions[2]->setText(tr("Данный файл уже находится в рабочей папке, при желании вы можете изменить его имя, "
                              "если вы оставите поле с новым именем пустым, то имя файла не будет изменено."));
    m_captions[3]->setText(tr("Рабочая папка:"));
    m_captions[4]->setText(tr("Размер файла:"));
    m_captions[5]->setText(tr("Ширина х Высота:"));
    m_dontShow->setText(tr("Не показывать больше этот диалог"));
    m_openFolder->setText(tr("Открыть рабочую папку"));
    nameForAccessibility(this);
    // The wrapped note takes more lines with larger letters or longer words.
    setMinimumHeight(qMax(201, layout()->totalHeightForWidth(497)));
}

void RenamePictureDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void RenamePictureDialog::buildLayout()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);

    m_captions[0] = caption(QString(), "sLabel1", this);
    grid->addWidget(m_captions[0], 0, 0);
    // The value labels start with placeholder texts, which the setters and showEvent replace.
    m_fileName = value(QStringLiteral("File Name"), "FileNameLabel", this);
    grid->addWidget(m_fileName, 0, 1, 1, 3);

    QLabel *newCaption = caption(QString(), "sLabel3", this);
    m_captions[1] = newCaption;
    grid->addWidget(newCaption, 1, 0);
    m_newEdit = new QLineEdit(this);
    newCaption->setBuddy(m_newEdit);
    m_newEdit->setObjectName(QStringLiteral("NewElementNameEdit"));
    grid->addWidget(m_newEdit, 1, 1, 1, 3);

    auto *note = caption(QString(), "sLabel4", this);
    m_captions[2] = note;
    note->setWordWrap(true);
    grid->addWidget(note, 2, 0, 1, 4);

    m_captions[3] = caption(QString(), "sLabel5", this);
    grid->addWidget(m_captions[3], 3, 0);
    m_workDir = value(QStringLiteral("WorkDir"), "WorkDirLabel", this);
    m_workDir->setMinimumWidth(100);
    // With Ignored the path's length does not ask for width. Otherwise setting the elided text
    // could change the label's width, which in turn decides how the text is elided.
    m_workDir->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Elided again whenever its width or letters change, after any layout pass.
    m_workDir->installEventFilter(this);
    grid->addWidget(m_workDir, 3, 1, 1, 3);

    m_captions[4] = caption(QString(), "sLabel6", this);
    grid->addWidget(m_captions[4], 4, 0);
    m_fileSize = value(QStringLiteral("File size"), "FileSizeLabel", this);
    grid->addWidget(m_fileSize, 4, 1);
    m_captions[5] = caption(QString(), "sLabel7", this);
    grid->addWidget(m_captions[5], 4, 2);
    m_size = value(QStringLiteral("Width x Hegth"), "SizeLabel", this);
    grid->addWidget(m_size, 4, 3);

    m_dontShow = new QCheckBox(this);
    m_dontShow->setObjectName(QStringLiteral("ShowThisDialogCheckBox"));
    grid->addWidget(m_dontShow, 5, 0, 1, 4);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto *openFolder = new QPushButton(this);
    m_openFolder = openFolder;
    openFolder->setObjectName(QStringLiteral("OpenWorkDirButton"));
    // An auto-default button becomes the default while it has the focus; switched off here so that
    // Enter in the dialog does not open the folder from the name field.
    openFolder->setAutoDefault(false);
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(openFolder);
    buttons->addWidget(ok);
    grid->addLayout(buttons, 6, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Only the height may change with the texts; retranslate measures for this same width.
    setFixedWidth(497);

    connect(ok, &QPushButton::clicked, this, guarded(this, &RenamePictureDialog::acceptNewName));
    connect(openFolder, &QPushButton::clicked, this, guarded(this, &RenamePictureDialog::openWorkFolder));
    connect(m_dontShow, &QCheckBox::toggled, this, guarded(this, &RenamePictureDialog::setDontShowAgain));
}

void RenamePictureDialog::setFileName(const QString &name)
{
    m_fileName->setText(name);
}

void RenamePictureDialog::setWorkFolder(const QString &folder)
{
    // Kept in full, because the label may hold a shortened path that cannot be used to find the
    // file.
    m_workFolder = folder;
    showWorkFolder();
}

void RenamePictureDialog::setShowPropertiesDialog(bool show)
{
    m_showPropertiesDialog = show;
    // Setting the box from code is not the user's choice, so toggled is held back and
    // setDontShowAgain does not run.
    const QSignalBlocker quiet(m_dontShow);
    m_dontShow->setChecked(!show);
}

void RenamePictureDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cleared at each showing, so closing with the close box leaves newName() empty and not at the
    // answer of an earlier run.
    m_newName.clear();
    m_newEdit->clear();
    m_newEdit->setFocus();
    showWorkFolder();
    // Plain joining, which is why the folder has to end with "/".
    const QString path = m_workFolder + m_fileName->text();
    m_fileSize->setText(fileSizeText(QueryFileSize(path)));
    m_size->setText(pixelSizeText(ReadPictureSize(path)));
}

void RenamePictureDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    showWorkFolder();
}

bool RenamePictureDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only watched, not consumed: the base class's answer is returned, so the label still handles
    // its own resize and font change.
    if (watched == m_workDir && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        showWorkFolder();
    return QDialog::eventFilter(watched, event);
}

void RenamePictureDialog::showWorkFolder()
{
    const QString shown = QDir::toNativeSeparators(m_workFolder);
    // The frame is already outside contentsRect; the margin on both sides and 6 more pixels are
    // taken off. Before the first layout this can be tiny or negative, so at least 20 pixels are
    // used below.
    const int room = m_workDir->contentsRect().width() - 2 * m_workDir->margin() - 6;
    m_workDir->setText(m_workDir->fontMetrics().elidedText(shown, Qt::ElideMiddle, qMax(room, 20)));
    // The tool tip keeps the whole path, whatever the label leaves out.
    m_workDir->setToolTip(shown);
}

void RenamePictureDialog::acceptNewName()
{
    // The current file's last extension is reused: for photo.jpg, a typed "logo" becomes
    // "logo.jpg". A file without an extension falls back to png.
    const QString suffix = QFileInfo(m_fileName->text()).suffix();
    const QString name = nameWithExtension(m_newEdit->text(), suffix.isEmpty() ? QStringLiteral("png") : suffix);
    // An empty field skips the checks and accepts with an empty name, which means that the file
    // keeps its name. Each refusal below returns without accept(), so the dialog stays open with
    // the typed text and m_newName still empty.
    if (!name.isEmpty()) {
        // The fault below says why when Windows refuses a name ending in a blank.
        if (!isBareName(name) && !pictureNameFault(name)) {
            m_desktop.showMessage(this, tr("Ошибка!"),
                                  tr("Имя «%1» не подходит: нужно имя файла без папок, например logo.png. "
                                     "Файл не переименован.")
                                      .arg(name),
                                  Desktop::Icon::Error);
            return;
        }
        // Compared after the extension was added, so a name that becomes the reserved one only
        // through its extension is refused too.
        if (name.compare(NoPicture, Qt::CaseInsensitive) == 0) {
            m_desktop.showMessage(this, tr("Ошибка!"),
                                  tr("Имя «%1» означает «нет рисунка» и не может быть именем файла. "
                                     "Файл не переименован.")
                                      .arg(name),
                                  Desktop::Icon::Error);
            return;
        }
        if (const NameFault fault = pictureNameFault(name)) {
            m_desktop.showMessage(this, tr("Ошибка!"),
                                  tr("Имя «%1» не подходит: %2. Файл не переименован.").arg(name, nameFaultText(fault)),
                                  Desktop::Icon::Error);
            return;
        }
        m_newEdit->setText(name);
    }
    m_newName = name;
    m_showPropertiesDialog = !m_dontShow->isChecked();
    accept();
}

void RenamePictureDialog::setDontShowAgain(bool checked)
{
    // Stored at once, so the choice also counts when the dialog is closed with the close box.
    m_showPropertiesDialog = !checked;
}

void RenamePictureDialog::openWorkFolder()
{
    // False from ShowFileInShell is reported as a missing file; the dialog stays open in either
    // case.
    if (!ShowFileInShell(m_desktop, m_workFolder + m_fileName->text()))
        m_desktop.showMessage(this, tr("Ошибка!"), tr("Файл не найден!"), Desktop::Icon::Error);
}

} // namespace ql
