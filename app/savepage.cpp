/*
 * Lets the user choose the folder a skin is saved into, through a directory tree and a path box
 * that mirror each other. m_selected holds the tree's folder with forward slashes, the box shows
 * it with native separators, and text typed in the box wins when the two differ. A save asks
 * folderForSave for its target; that call may create missing folders and records them in
 * m_madeForSave and m_madeUnder. The record lasts until the folders are removed, forgotten, or the
 * next save begins.
 */
#include "app/savepage.h"

#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"
#include "platform/errors.h"
#include "platform/filegate.h"
#include "platform/folders.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace ql {

SavePage::SavePage(Desktop &desktop, QWidget *parent) : QWidget(parent), m_desktop(desktop)
{
    setObjectName(QStringLiteral("SavePage"));
    auto *layout = new QVBoxLayout(this);

    m_group = new QGroupBox(this);
    QGroupBox *group = m_group;
    auto *groupLayout = new QVBoxLayout(group);

    m_path = new QLineEdit(group);
    m_path->setObjectName(QStringLiteral("ShellComboBox1"));
    m_newFolder = new QPushButton(group);
    m_newFolder->setObjectName(QStringLiteral("NewFolderButton"));
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_newFolder);
    groupLayout->addLayout(pathRow);

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // QFileSystemModel reads nothing until a root path is set; the empty one stands for the top of
    // the file system, with all drives on Windows.
    m_model->setRootPath(QString());

    m_tree = new QTreeView(group);
    m_tree->setObjectName(QStringLiteral("ShellTreeView1"));
    m_tree->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->header()->hide();
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    groupLayout->addWidget(m_tree, 1);
    layout->addWidget(group);

    // Start near the user's own files, as a desktop-rooted tree would.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    const QModelIndex homeIndex = m_model->index(home);
    // Expanding and scrolling do not change the current index, so the page opens with an empty box
    // and no selected folder.
    m_tree->expand(homeIndex);
    m_tree->scrollTo(homeIndex);

    connect(m_path, &QLineEdit::returnPressed, this, guarded(this, &SavePage::pathEntered));
    connect(m_newFolder, &QPushButton::clicked, this, guarded(this, &SavePage::createFolder));
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            guarded(this, &SavePage::folderSelected));
    retranslate();
}

void SavePage::retranslate()
{
    m_group->setTitle(tr("Папка для сохранения скина:"));
    m_group->setAccessibleName(m_group->title());
    // The box and the tree have no label of their own, so both borrow the group's title for screen
    // readers.
    m_path->setAccessibleName(m_group->title());
    m_path->setPlaceholderText(tr("Выберите папку в дереве или введите её путь"));
    m_newFolder->setText(tr("Новая папка"));
    m_newFolder->setAccessibleName(m_newFolder->text());
    m_newFolder->setToolTip(tr("Создать папку в папке, выбранной в дереве"));
    m_tree->setAccessibleName(m_group->title());
}

void SavePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QString SavePage::typedPath() const
{
    const QString typed = QDir::fromNativeSeparators(m_path->text().trimmed());
    return typed.isEmpty() ? QString() : QDir::cleanPath(typed);
}

QString SavePage::selectedFolder() const
{
    // The path box is what the user sees: a path typed there counts even
    // without Return.
    const QString typed = typedPath();
    // A blank box means no folder, even while a row is selected in the tree. When box and tree
    // agree, m_selected is returned without looking at the disk; a path that differs, if only in
    // letter case, goes through the check below.
    if (typed.isEmpty() || typed == QDir::cleanPath(m_selected))
        return typed.isEmpty() ? QString() : m_selected;
    if (!QFileInfo(typed).isDir())
        throw Error(tr("Папка \"%1\" не найдена.\nВведите путь существующей папки или выберите её в "
                       "дереве папок.")
                        .arg(QDir::toNativeSeparators(typed)));
    return QFileInfo(typed).absoluteFilePath();
}

std::optional<QString> SavePage::folderForSave()
{
    // Folders from an earlier save are forgotten first, so a later removal can touch only what
    // this call makes, even if it returns early or throws.
    keepFoldersMadeForSave();
    const QString typed = typedPath();
    // Whatever exists goes to selectedFolder, which raises the error when the path names a file.
    // Only a missing path goes on to the offer below.
    if (typed.isEmpty() || entryKind(typed) != EntryKind::Missing)
        return selectedFolder();
    // A relative path would land wherever the program happened to start.
    if (QDir::isRelativePath(typed))
        throw Error(tr("Папка \"%1\" не найдена.\nВведите полный путь папки или выберите её в дереве "
                       "папок.")
                        .arg(QDir::toNativeSeparators(typed)));
    const QString shown = QDir::toNativeSeparators(typed);
    // Every answer but the first button counts as declining. The result is then nullopt, which the
    // caller can tell from the empty string that a blank box gives.
    if (m_desktop.AskWithButtons(this, tr("Сохранение скина"),
                                 tr("Папки \"%1\" нет. Создать её и сохранить скин в неё?").arg(shown), tr("Создать"),
                                 tr("Отмена"), Desktop::Answer::First) != Desktop::Answer::First)
        return std::nullopt;
    // The gate's root is the deepest part of the path that exists, so a
    // creation that fails part-way leaves none of the new folders behind.
    QStringList made = {QFileInfo(typed).absoluteFilePath()};
    QString existing = QFileInfo(typed).absolutePath();
    // Climbs to the nearest existing parent. For "D:/a/b/c" with only "D:/a" present, made becomes
    // "D:/a/b/c", "D:/a/b" and existing ends as "D:/a". The root test ends the loop when even the
    // drive is missing.
    while (entryKind(existing) == EntryKind::Missing && !QDir(existing).isRoot()) {
        made << existing;
        existing = QFileInfo(existing).absolutePath();
    }
    if (!FileGate(existing).makeFolder(typed))
        throw Error(tr("Не удалось создать папку \"%1\".\nПроверьте путь и права на запись.").arg(shown));
    // Recorded only after the creation succeeded, so a refusal or a failure leaves nothing for
    // removeFoldersMadeForSave to do.
    m_madeUnder = existing;
    m_madeForSave = made;
    selectFolder(typed);
    return QFileInfo(typed).absoluteFilePath();
}

void SavePage::removeFoldersMadeForSave()
{
    const FileGate gate(m_madeUnder);
    for (const QString &folder : std::as_const(m_madeForSave))
        gate.removeEmptyFolder(folder);
    // Clearing the record makes a second removal do nothing.
    keepFoldersMadeForSave();
}

void SavePage::keepFoldersMadeForSave()
{
    m_madeUnder.clear();
    m_madeForSave.clear();
}

void SavePage::selectFolder(const QString &folder)
{
    const QModelIndex index = m_model->index(QDir::cleanPath(folder));
    // An unknown path or one that is no directory is ignored, leaving the tree, the box and
    // m_selected as they were.
    if (!index.isValid() || !QFileInfo(folder).isDir())
        return;
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    // Set here as well as in folderSelected: choosing the row that is already current emits no
    // currentChanged, and the box would keep the text as typed.
    m_selected = m_model->filePath(index);
    m_path->setText(QDir::toNativeSeparators(m_selected));
}

void SavePage::createFolder()
{
    // Under the folder the path box shows, as a save would use it.
    const QString parent = selectedFolder();
    // selectedFolder already raises an error for a typed folder that is missing. This catches a
    // blank box and a tree folder that has disappeared since it was selected.
    if (parent.isEmpty() || !QFileInfo(parent).isDir())
        throw Error(tr("Не выбрана папка, в которой создать новую.\nВыберите её в дереве папок."));
    const std::optional<QString> answer =
        m_desktop.askText(this, tr("Новая папка"), tr("Имя новой папки:"), tr("Новая папка"));
    if (!answer)
        return;
    const QString name = answer->trimmed();
    if (!isBareName(name))
        throw Error(tr("Недопустимое имя папки: \"%1\".\nВ имени не должно быть символов \"/\" и \"\\\" "
                       "и имени диска, и оно не может быть пустым, \".\" или \"..\".")
                        .arg(name));
    // The name check has ruled out separators, drive names and "..", so the new folder is a direct
    // child of parent.
    const QString folder = withTrailingSlash(parent) + name;
    const QString shown = QDir::toNativeSeparators(folder);
    if (entryKind(folder) != EntryKind::Missing)
        throw Error(tr("Такое имя уже занято: \"%1\".\nВведите другое имя папки.").arg(shown));
    if (!FileGate(parent).makeFolder(folder))
        throw Error(tr("Не удалось создать папку \"%1\".\nПроверьте права на запись в \"%2\".")
                        .arg(shown, QDir::toNativeSeparators(parent)));
    selectFolder(folder);
}

void SavePage::pathEntered()
{
    // Return on a path that is no directory does nothing here; the question or the error comes
    // when a save asks for the folder.
    selectFolder(QDir::fromNativeSeparators(m_path->text().trimmed()));
}

void SavePage::folderSelected()
{
    const QModelIndex index = m_tree->currentIndex();
    // With no current row both the member and the box are emptied. Setting the text does not emit
    // returnPressed, so this cannot loop back into pathEntered.
    m_selected = index.isValid() ? m_model->filePath(index) : QString();
    m_path->setText(QDir::toNativeSeparators(m_selected));
}

} // namespace ql
