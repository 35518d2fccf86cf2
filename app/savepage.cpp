#include "app/savepage.h"

#include "platform/errorroute.h"
#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace ql {

SavePage::SavePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SavePage"));
    auto *layout = new QVBoxLayout(this);

    auto *group = new QGroupBox(QStringLiteral("Папка для сохранения скина:"), this);
    group->setAccessibleName(group->title());
    auto *groupLayout = new QVBoxLayout(group);

    m_path = new QLineEdit(group);
    m_path->setObjectName(QStringLiteral("ShellComboBox1"));
    m_path->setAccessibleName(group->title());
    m_path->setPlaceholderText(QStringLiteral("Выберите папку в дереве или введите её путь"));
    groupLayout->addWidget(m_path);

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(QString());

    m_tree = new QTreeView(group);
    m_tree->setObjectName(QStringLiteral("ShellTreeView1"));
    m_tree->setAccessibleName(group->title());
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
    m_tree->expand(homeIndex);
    m_tree->scrollTo(homeIndex);

    connect(m_path, &QLineEdit::returnPressed, this, guarded(this, &SavePage::pathEntered));
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            guarded(this, &SavePage::folderSelected));
}

QString SavePage::selectedFolder() const
{
    // The path box is what the user sees: a path typed there counts even
    // without Return.
    const QString typed = QDir::fromNativeSeparators(m_path->text().trimmed());
    if (typed.isEmpty() || QDir::cleanPath(typed) == QDir::cleanPath(m_selected))
        return typed.isEmpty() ? QString() : m_selected;
    if (!QFileInfo(typed).isDir())
        throw Error(QStringLiteral("Папка \"%1\" не найдена.\nВведите путь существующей папки или выберите её в "
                                   "дереве папок.")
                        .arg(QDir::toNativeSeparators(typed)));
    return QFileInfo(typed).absoluteFilePath();
}

void SavePage::selectFolder(const QString &folder)
{
    const QModelIndex index = m_model->index(QDir::cleanPath(folder));
    if (!index.isValid() || !QFileInfo(folder).isDir())
        return;
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    m_selected = m_model->filePath(index);
    m_path->setText(QDir::toNativeSeparators(m_selected));
}

void SavePage::pathEntered()
{
    selectFolder(QDir::fromNativeSeparators(m_path->text().trimmed()));
}

void SavePage::folderSelected()
{
    const QModelIndex index = m_tree->currentIndex();
    m_selected = index.isValid() ? m_model->filePath(index) : QString();
    m_path->setText(QDir::toNativeSeparators(m_selected));
}

} // namespace ql
