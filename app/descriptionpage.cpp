/*
 * Builds the form on which a skin's description is edited, with a group for the work folder, and
 * turns the author's typing into signals. The constructor creates the widgets untitled, then
 * retranslate() fills in the texts and runs again on a language change. Data goes in through
 * setDescription() and comes out through description(), with the widgets themselves as the store,
 * apart from the preview text. The setters and the edit connections share m_setting: while it is
 * true, a text change sends no edited().
 */
#include "app/descriptionpage.h"

#include "app/picturebutton.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <QScopedValueRollback>

namespace ql {

namespace {

// The description fields in their order, with what the author sees beside them.
const char *const kFieldLabels[] = {
    QT_TRANSLATE_NOOP("ql::DescriptionPage", "Имя скина:"), QT_TRANSLATE_NOOP("ql::DescriptionPage", "Стиль:"),
    QT_TRANSLATE_NOOP("ql::DescriptionPage", "Автор:"),     QT_TRANSLATE_NOOP("ql::DescriptionPage", "Email:"),
    QT_TRANSLATE_NOOP("ql::DescriptionPage", "URL:"),
};
const char kPictureFolderCaption[] = QT_TRANSLATE_NOOP("ql::DescriptionPage", "Имя папки с ресурсами скина:");
const char kDescriptionCaption[] = QT_TRANSLATE_NOOP("ql::DescriptionPage", "Описание:");

// The field an edit names in the history: its caption without the colon, in
// the program's own words, so that the history can be shown in any language.
QString fieldSource(const char *caption)
{
    // The captions passed here end in a colon, and that one character is dropped: "Имя скина:"
    // gives "Имя скина". fieldName() puts it back, so a caption with another ending would not find
    // its translation again.
    return QString::fromUtf8(caption).chopped(1);
}

} // namespace

// Kept untranslated, because static initialisation normally runs before a translator is installed.
// resetWorkFolderText() translates it when the text is shown.
const QString DescriptionPage::StandardWorkDirText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ql::DescriptionPage", "Стандартная рабочая папка (Qvl Folder\\WorkDir)"));

QString skinInfoText(const QString &name, const QString &description, const QString &author, const QString &email,
                     const QString &url)
{
    // The empty parts turn into blank lines, which set the name, the description and the author
    // block apart from one another.
    const QStringList parts = {
        name,
        QString(),
        description,
        QString(),
        QCoreApplication::translate("ql::DescriptionPage", "Автор(ы):       ") + author,
        QStringLiteral("Email:") + email,
        QStringLiteral("URL:") + url,
        QString(),
        QCoreApplication::translate("ql::DescriptionPage", "Имя файла"),
    };
    return parts.join(QStringLiteral("\n\r"));
}

QString DescriptionPage::fieldName(const QString &field)
{
    // Rebuilds the caption that serves as the translation key: "Стиль" becomes "Стиль:" and is
    // looked up in the language set now. The UTF-8 bytes are a temporary that lives until the full
    // expression ends, which is long enough for tr().
    return captionAsName(tr((field + u':').toUtf8().constData()));
}

DescriptionPage::DescriptionPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InfoPage"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildDescription(), 1);
    layout->addWidget(buildTechnical());
    // Has to come after both builders, since it dereferences the widgets they create.
    retranslate();
}

QWidget *DescriptionPage::buildDescription()
{
    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);

    auto *left = new QWidget(row);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);

    m_fieldsGroup = new QGroupBox(left);
    auto *form = new QFormLayout(m_fieldsGroup);
    int which = 0;
    // Connects one edit to edited(). The inner lambda copies the field name and number because it
    // runs after this function has returned. It reads m_setting at the moment the text changes,
    // not when the connection is made.
    const auto told = [this](QWidget *edit, const QString &field, int k) {
        const auto tell = [this, field, k] {
            if (!m_setting)
                emit edited(field, k);
        };
        // The cast gives null for anything but a QLineEdit, and the other branch then casts
        // without a check, so told() may be given these two widget types and no other.
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            connect(line, &QLineEdit::textChanged, this, tell);
        else
            connect(static_cast<QPlainTextEdit *>(edit), &QPlainTextEdit::textChanged, this, tell);
    };
    // Addresses of the members, so that the loop stores the new edits in them. The order has to
    // match kFieldLabels and the array in retranslate(), or a label would stand beside the wrong
    // edit.
    QLineEdit **edits[] = {&m_nameEdit, &m_styleEdit, &m_authorEdit, &m_contactEdit, &m_urlEdit};
    const char *names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    for (int k = 0; k < 5; ++k) {
        QLineEdit *&edit = *edits[k];
        edit = new QLineEdit(m_fieldsGroup);
        edit->setObjectName(QLatin1String(names[k]));
        m_fieldLabels[k] = new QLabel(m_fieldsGroup);
        form->addRow(m_fieldLabels[k], edit);
        // The number is raised before use: the five edits here get 1 to 5, the picture folder gets
        // 6 and the description text 7. Moving a told() call therefore renumbers the fields for
        // whoever receives edited().
        told(edit, fieldSource(kFieldLabels[k]), ++which);
    }
    leftLayout->addWidget(m_fieldsGroup);

    m_folderGroup = new QGroupBox(left);
    m_pictureFolderEdit = new QLineEdit(m_folderGroup);
    m_pictureFolderEdit->setObjectName(QStringLiteral("SkinFolderPach"));
    told(m_pictureFolderEdit, fieldSource(kPictureFolderCaption), ++which);
    (new QVBoxLayout(m_folderGroup))->addWidget(m_pictureFolderEdit);
    leftLayout->addWidget(m_folderGroup);

    m_skinInfoButton = new QPushButton(left);
    m_skinInfoButton->setObjectName(QStringLiteral("SkinInfoButton"));
    connect(m_skinInfoButton, &QPushButton::clicked, this, &DescriptionPage::skinInfoRequested);
    leftLayout->addWidget(m_skinInfoButton);
    leftLayout->addStretch();

    m_descriptionGroup = new QGroupBox(row);
    m_descriptionEdit = new QPlainTextEdit(m_descriptionGroup);
    m_descriptionEdit->setObjectName(QStringLiteral("Memo1"));
    told(m_descriptionEdit, fieldSource(kDescriptionCaption), ++which);
    (new QVBoxLayout(m_descriptionGroup))->addWidget(m_descriptionEdit);

    rowLayout->addWidget(left, 1);
    rowLayout->addWidget(m_descriptionGroup, 1);
    return row;
}

QWidget *DescriptionPage::buildTechnical()
{
    m_technicalGroup = new QGroupBox(this);
    auto *techLayout = new QVBoxLayout(m_technicalGroup);

    m_workGroup = new QGroupBox(m_technicalGroup);
    auto *workLayout = new QVBoxLayout(m_workGroup);
    m_workCaption = new QLabel(m_workGroup);
    workLayout->addWidget(m_workCaption);

    auto *line = new QHBoxLayout;
    m_workFolderEdit = new QLineEdit(m_workGroup);
    m_workFolderEdit->setObjectName(QStringLiteral("WorkDirEdit"));
    // The author cannot type here; the text comes from resetWorkFolderText(), so the edit needs no
    // told() connection.
    m_workFolderEdit->setReadOnly(true);
    line->addWidget(m_workFolderEdit, 1);
    m_showWorkFolder =
        makePictureButton(m_workGroup, "ShowWorkDirButton", QString(), style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_resetWorkFolder = makePictureButton(m_workGroup, "ResetWorkDirButton", QString(),
                                          style()->standardIcon(QStyle::SP_BrowserReload));
    m_changeWorkFolder = makePictureButton(m_workGroup, "ChangeWorkDirButton", QString(),
                                           style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    connect(m_showWorkFolder, &QToolButton::clicked, this, &DescriptionPage::showWorkFolderRequested);
    connect(m_resetWorkFolder, &QToolButton::clicked, this, &DescriptionPage::resetWorkFolderRequested);
    line->addWidget(m_showWorkFolder);
    line->addWidget(m_resetWorkFolder);
    line->addWidget(m_changeWorkFolder);
    workLayout->addLayout(line);

    m_workWarning = new QLabel(m_workGroup);
    m_workWarning->setObjectName(QStringLiteral("WorkDirWarning"));
    m_workWarning->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    m_workWarning->setWordWrap(true);
    workLayout->addWidget(m_workWarning);

    techLayout->addWidget(m_workGroup);
    return m_technicalGroup;
}

void DescriptionPage::retranslate()
{
    const auto titled = [](QGroupBox *group, const QString &title) {
        group->setTitle(title);
        group->setAccessibleName(title);
    };
    titled(m_fieldsGroup, tr(kDescriptionCaption));
    QLineEdit *edits[] = {m_nameEdit, m_styleEdit, m_authorEdit, m_contactEdit, m_urlEdit};
    for (int k = 0; k < 5; ++k) {
        m_fieldLabels[k]->setText(tr(kFieldLabels[k]));
        edits[k]->setAccessibleName(m_fieldLabels[k]->text());
    }
    titled(m_folderGroup, tr(kPictureFolderCaption));
    m_pictureFolderEdit->setAccessibleName(m_folderGroup->title());
    m_skinInfoButton->setText(tr("Пример информационного окна"));
    m_skinInfoButton->setAccessibleName(m_skinInfoButton->text());
    titled(m_descriptionGroup, tr(kDescriptionCaption));
    m_descriptionEdit->setAccessibleName(m_descriptionGroup->title());

    titled(m_technicalGroup, tr("Техническая информация скина:"));
    titled(m_workGroup, tr("Рабочая папка:"));
    m_workCaption->setText(tr("Эта папка будет служить буфером для элементов скина."));
    m_workFolderEdit->setAccessibleName(m_workGroup->title());
    // The folder text is a translation as well, so it has to be set anew; whatever the edit showed
    // gives way to the standard text.
    resetWorkFolderText();
    const auto hint = [](QToolButton *button, const QString &text) {
        button->setToolTip(text);
        button->setAccessibleName(text);
    };
    hint(m_showWorkFolder, tr("Открыть Рабочую папку …"));
    hint(m_resetWorkFolder, tr("Произвести сброс текущих настроек Рабочей папки…"));
    hint(m_changeWorkFolder, tr("Изменить Рабочую папку …"));
    m_workWarning->setText(tr("ВНИМАНИЕ! ПРИ РАБОТЕ С ПРОГРАММОЙ РАБОЧАЯ ПАПКА БУДЕТ ПЕРЕОДИЧЕСКИ "
                              "ОЧИЩАТЬСЯ (ПЕРЕСОЗДАВАТЬСЯ) ПОЛНОСТЬЮ!"));
}

void DescriptionPage::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The base class still gets it
    // afterwards, like any other change event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

SkinDescription DescriptionPage::description() const
{
    // The values are matched by position, so their order has to follow the members of
    // SkinDescription. Most are strings, and the compiler would not notice two of them swapped.
    return {m_nameEdit->text(),          m_styleEdit->text(), m_authorEdit->text(),
            m_contactEdit->text(),       m_urlEdit->text(),   m_descriptionEdit->toPlainText(),
            m_pictureFolderEdit->text(), m_keptPreview};
}

void DescriptionPage::setDescription(const SkinDescription &d)
{
    // textChanged fires inside setText(), so the flag must be up before the first field is filled.
    // The rollback puts the former value back on every way out, an exception included.
    const QScopedValueRollback setting(m_setting, true);
    m_nameEdit->setText(d.name);
    m_styleEdit->setText(d.subStyle);
    m_authorEdit->setText(d.author);
    m_contactEdit->setText(d.contact);
    m_urlEdit->setText(d.url);
    m_descriptionEdit->setPlainText(d.description);
    m_pictureFolderEdit->setText(d.skinFolder);
    // No widget shows this text; it is held here so that description() can return it as it was
    // given.
    m_keptPreview = d.keptPreview;
}

void DescriptionPage::clear()
{
    // Going through setDescription() means that no edited() is sent and that the kept preview text
    // is replaced along with the fields.
    setDescription(SkinDescription());
}

QString DescriptionPage::pictureFolderName() const
{
    return m_pictureFolderEdit->text();
}

void DescriptionPage::setPictureFolderName(const QString &name)
{
    // Without the guard this would be reported as the author's own edit of field 6.
    const QScopedValueRollback setting(m_setting, true);
    m_pictureFolderEdit->setText(name);
}

void DescriptionPage::resetWorkFolderText()
{
    m_workFolderEdit->setText(tr(StandardWorkDirText.toUtf8().constData()));
}

void DescriptionPage::requireDescriptionReadBack() const
{
    // Looks at the text as it stands in the edit and changes nothing. An empty result means that
    // no line would be misread, and the method simply returns.
    const std::optional<MisreadDescriptionLine> misread = misreadDescriptionLine(m_descriptionEdit->toPlainText());
    if (!misread)
        return;
    const QString line = misread->line.trimmed();
    // An empty key marks the section case, a line that starts with "[". Otherwise the key is the
    // one the line would be taken for, and the second message names it.
    if (misread->key.isEmpty())
        throw Error(tr("Строка описания «%1» начинается с «[»: Miranda прочтёт её как начало нового "
                       "раздела. Измените строку.")
                        .arg(line));
    // One arg() call with both values substitutes them in a single pass, so a line that itself
    // contains "%2" is shown as typed. Chained calls would put the key into it.
    throw Error(tr("Строка описания «%1» начинается с ключа «%2=»: Miranda прочтёт её как этот ключ, а не "
                   "как описание. Измените строку.")
                    .arg(line, misread->key));
}

} // namespace ql
