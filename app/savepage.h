#pragma once

#include <QWidget>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace ql {

// The save page: a folder tree over the file system and a path box that
// follow each other. The selected folder is where the skin file goes.
class SavePage : public QWidget {
    Q_OBJECT
public:
    explicit SavePage(QWidget *parent = nullptr);

    // The folder the path box shows (typed or selected in the tree), empty
    // when none. Raises ql::Error when a typed folder does not exist.
    QString selectedFolder() const;
    void selectFolder(const QString &folder);

private:
    void pathEntered();
    void folderSelected();

    QFileSystemModel *m_model = nullptr;
    QTreeView *m_tree = nullptr;
    QLineEdit *m_path = nullptr;
    QString m_selected;
};

} // namespace ql
