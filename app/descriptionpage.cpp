#include "app/descriptionpage.h"

#include "app/picturebutton.h"
#include "platform/errors.h"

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

const QString DescriptionPage::StandardWorkDirText = QStringLiteral("Стандартная рабочая папка (Qvl Folder\\WorkDir)");

QString skinInfoText(const QString &name, const QString &description, const QString &author, const QString &email,
                     const QString &url)
{
    const QStringList parts = {
        name,
        QString(),
        description,
        QString(),
        QStringLiteral("Автор(ы):       ") + author,
        QStringLiteral("Email:") + email,
        QStringLiteral("URL:") + url,
        QString(),
        QStringLiteral("Имя файла"),
    };
    return parts.join(QStringLiteral("\n\r"));
}

DescriptionPage::DescriptionPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InfoPage"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildDescription(), 1);
    layout->addWidget(buildTechnical());
}

QWidget *DescriptionPage::buildDescription()
{
    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);

    auto *left = new QWidget(row);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);

    auto *fields = new QGroupBox(QStringLiteral("Описание:"), left);
    fields->setAccessibleName(fields->title());
    auto *form = new QFormLayout(fields);
    int which = 0;
    const auto told = [this](QLineEdit *edit, const QString &label, int k) {
        connect(edit, &QLineEdit::textChanged, this, [this, label, k] {
            if (!m_setting)
                emit edited(label, k);
        });
    };
    const auto field = [&](QLineEdit *&edit, const char *name, const QString &label) {
        edit = new QLineEdit(fields);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(label);
        form->addRow(new QLabel(label, fields), edit);
        told(edit, label.chopped(1), ++which);
    };
    field(m_nameEdit, "Edit1", QStringLiteral("Имя скина:"));
    field(m_styleEdit, "Edit2", QStringLiteral("Стиль:"));
    field(m_authorEdit, "Edit3", QStringLiteral("Автор:"));
    field(m_contactEdit, "Edit4", QStringLiteral("Email:"));
    field(m_urlEdit, "Edit5", QStringLiteral("URL:"));
    leftLayout->addWidget(fields);

    auto *folder = new QGroupBox(QStringLiteral("Имя папки с ресурсами скина:"), left);
    folder->setAccessibleName(folder->title());
    m_pictureFolderEdit = new QLineEdit(folder);
    m_pictureFolderEdit->setObjectName(QStringLiteral("SkinFolderPach"));
    m_pictureFolderEdit->setAccessibleName(folder->title());
    told(m_pictureFolderEdit, QStringLiteral("Имя папки с ресурсами скина"), ++which);
    (new QVBoxLayout(folder))->addWidget(m_pictureFolderEdit);
    leftLayout->addWidget(folder);

    auto *skinInfo = new QPushButton(QStringLiteral("Пример информационного окна"), left);
    skinInfo->setObjectName(QStringLiteral("SkinInfoButton"));
    skinInfo->setAccessibleName(skinInfo->text());
    connect(skinInfo, &QPushButton::clicked, this, &DescriptionPage::skinInfoRequested);
    leftLayout->addWidget(skinInfo);
    leftLayout->addStretch();

    auto *right = new QGroupBox(QStringLiteral("Описание:"), row);
    right->setAccessibleName(right->title());
    m_descriptionEdit = new QPlainTextEdit(right);
    m_descriptionEdit->setObjectName(QStringLiteral("Memo1"));
    m_descriptionEdit->setAccessibleName(right->title());
    connect(m_descriptionEdit, &QPlainTextEdit::textChanged, this, [this, k = ++which] {
        if (!m_setting)
            emit edited(QStringLiteral("Описание"), k);
    });
    (new QVBoxLayout(right))->addWidget(m_descriptionEdit);

    rowLayout->addWidget(left, 1);
    rowLayout->addWidget(right, 1);
    return row;
}

QWidget *DescriptionPage::buildTechnical()
{
    auto *technical = new QGroupBox(QStringLiteral("Техническая информация скина:"), this);
    technical->setAccessibleName(technical->title());
    auto *techLayout = new QVBoxLayout(technical);

    auto *work = new QGroupBox(QStringLiteral("Рабочая папка:"), technical);
    work->setAccessibleName(work->title());
    auto *workLayout = new QVBoxLayout(work);
    auto *caption = new QLabel(QStringLiteral("Эта папка будет служить буфером для элементов скина."), work);
    workLayout->addWidget(caption);

    auto *line = new QHBoxLayout;
    m_workFolderEdit = new QLineEdit(StandardWorkDirText, work);
    m_workFolderEdit->setObjectName(QStringLiteral("WorkDirEdit"));
    m_workFolderEdit->setReadOnly(true);
    m_workFolderEdit->setAccessibleName(work->title());
    line->addWidget(m_workFolderEdit, 1);
    QToolButton *show = makePictureButton(work, "ShowWorkDirButton", QStringLiteral("Открыть Рабочую папку …"),
                                          style()->standardIcon(QStyle::SP_DirOpenIcon));
    QToolButton *reset = makePictureButton(work, "ResetWorkDirButton",
                                           QStringLiteral("Произвести сброс текущих настроек Рабочей папки…"),
                                           style()->standardIcon(QStyle::SP_BrowserReload));
    QToolButton *change = makePictureButton(work, "ChangeWorkDirButton", QStringLiteral("Изменить Рабочую папку …"),
                                            style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    connect(show, &QToolButton::clicked, this, &DescriptionPage::showWorkFolderRequested);
    connect(reset, &QToolButton::clicked, this, &DescriptionPage::resetWorkFolderRequested);
    line->addWidget(show);
    line->addWidget(reset);
    line->addWidget(change);
    workLayout->addLayout(line);

    auto *warning = new QLabel(QStringLiteral("ВНИМАНИЕ! ПРИ РАБОТЕ С ПРОГРАММОЙ РАБОЧАЯ ПАПКА БУДЕТ ПЕРЕОДИЧЕСКИ "
                                              "ОЧИЩАТЬСЯ (ПЕРЕСОЗДАВАТЬСЯ) ПОЛНОСТЬЮ!"),
                               work);
    warning->setObjectName(QStringLiteral("WorkDirWarning"));
    warning->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    warning->setWordWrap(true);
    workLayout->addWidget(warning);

    techLayout->addWidget(work);
    return technical;
}

SkinDescription DescriptionPage::description() const
{
    return {m_nameEdit->text(),          m_styleEdit->text(), m_authorEdit->text(),
            m_contactEdit->text(),       m_urlEdit->text(),   m_descriptionEdit->toPlainText(),
            m_pictureFolderEdit->text(), m_keptPreview};
}

void DescriptionPage::setDescription(const SkinDescription &d)
{
    const QScopedValueRollback setting(m_setting, true);
    m_nameEdit->setText(d.name);
    m_styleEdit->setText(d.subStyle);
    m_authorEdit->setText(d.author);
    m_contactEdit->setText(d.contact);
    m_urlEdit->setText(d.url);
    m_descriptionEdit->setPlainText(d.description);
    m_pictureFolderEdit->setText(d.skinFolder);
    m_keptPreview = d.keptPreview;
}

void DescriptionPage::clear()
{
    setDescription(SkinDescription());
}

QString DescriptionPage::pictureFolderName() const
{
    return m_pictureFolderEdit->text();
}

void DescriptionPage::setPictureFolderName(const QString &name)
{
    const QScopedValueRollback setting(m_setting, true);
    m_pictureFolderEdit->setText(name);
}

void DescriptionPage::setDescriptionText(const QString &text)
{
    const QScopedValueRollback setting(m_setting, true);
    m_descriptionEdit->setPlainText(text);
}

void DescriptionPage::resetWorkFolderText()
{
    m_workFolderEdit->setText(StandardWorkDirText);
}

void DescriptionPage::requireDescriptionReadBack() const
{
    const std::optional<MisreadDescriptionLine> misread = misreadDescriptionLine(m_descriptionEdit->toPlainText());
    if (!misread)
        return;
    const QString line = misread->line.trimmed();
    if (misread->key.isEmpty())
        throw Error(QStringLiteral("Строка описания «%1» начинается с «[»: Miranda прочтёт её как начало нового "
                                   "раздела. Измените строку.")
                        .arg(line));
    throw Error(QStringLiteral("Строка описания «%1» начинается с ключа «%2=»: Miranda прочтёт её как этот ключ, а не "
                               "как описание. Измените строку.")
                    .arg(line, misread->key));
}

} // namespace ql
