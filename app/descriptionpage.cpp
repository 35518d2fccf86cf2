#include "app/descriptionpage.h"

#include "app/picturebutton.h"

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
    const auto field = [&](QLineEdit *&edit, const char *name, const QString &label) {
        edit = new QLineEdit(fields);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(label);
        form->addRow(new QLabel(label, fields), edit);
    };
    field(Edit1, "Edit1", QStringLiteral("Имя скина:"));
    field(Edit2, "Edit2", QStringLiteral("Стиль:"));
    field(Edit3, "Edit3", QStringLiteral("Автор:"));
    field(Edit4, "Edit4", QStringLiteral("Email:"));
    field(Edit5, "Edit5", QStringLiteral("URL:"));
    leftLayout->addWidget(fields);

    auto *folder = new QGroupBox(QStringLiteral("Имя папки с ресурсами скина:"), left);
    folder->setAccessibleName(folder->title());
    SkinFolderPach = new QLineEdit(folder);
    SkinFolderPach->setObjectName(QStringLiteral("SkinFolderPach"));
    SkinFolderPach->setAccessibleName(folder->title());
    (new QVBoxLayout(folder))->addWidget(SkinFolderPach);
    leftLayout->addWidget(folder);

    SkinInfoButton = new QPushButton(QStringLiteral("Пример информационного окна"), left);
    SkinInfoButton->setObjectName(QStringLiteral("SkinInfoButton"));
    SkinInfoButton->setAccessibleName(SkinInfoButton->text());
    leftLayout->addWidget(SkinInfoButton);
    leftLayout->addStretch();

    auto *right = new QGroupBox(QStringLiteral("Описание:"), row);
    right->setAccessibleName(right->title());
    Memo1 = new QPlainTextEdit(right);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(right->title());
    (new QVBoxLayout(right))->addWidget(Memo1);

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
    WorkDirEdit = new QLineEdit(StandardWorkDirText, work);
    WorkDirEdit->setObjectName(QStringLiteral("WorkDirEdit"));
    WorkDirEdit->setReadOnly(true);
    WorkDirEdit->setAccessibleName(work->title());
    line->addWidget(WorkDirEdit, 1);
    ShowWorkDirButton = makePictureButton(work, "ShowWorkDirButton", QStringLiteral("Открыть Рабочую папку …"),
                                          style()->standardIcon(QStyle::SP_DirOpenIcon));
    ResetWorkDirButton = makePictureButton(work, "ResetWorkDirButton",
                                           QStringLiteral("Произвести сброс текущих настроек Рабочей папки…"),
                                           style()->standardIcon(QStyle::SP_BrowserReload));
    ChangeWorkDirButton = makePictureButton(work, "ChangeWorkDirButton", QStringLiteral("Изменить Рабочую папку …"),
                                            style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    line->addWidget(ShowWorkDirButton);
    line->addWidget(ResetWorkDirButton);
    line->addWidget(ChangeWorkDirButton);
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

} // namespace ql
