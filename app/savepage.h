#pragma once

#include <QWidget>

#include <optional>

class QFileSystemModel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace ql {

class Desktop;

// The save page: a folder tree over the file system and a path box that
// follow each other. The selected folder is where the skin file goes.
class SavePage : public QWidget {
    Q_OBJECT
public:
    explicit SavePage(Desktop &desktop, QWidget *parent = nullptr);

    // The folder the path box shows (typed or selected in the tree), empty
    // when none. Raises ql::Error when a typed folder does not exist.
    QString selectedFolder() const;
    // The folder to save into. A typed folder that does not exist is offered
    // for creation and then selected; nullopt when the user declines.
    // Raises ql::Error when the typed path is no folder or cannot be made.
    std::optional<QString> folderForSave();
    // The folders the last folderForSave made (the typed one and any parents
    // it needed): removed again, deepest first and only while empty, when
    // that save did not happen; forgotten when it did.
    void removeFoldersMadeForSave();
    void keepFoldersMadeForSave();
    void selectFolder(const QString &folder);

    // "Новая папка": asks a name and creates that folder under the selected
    // one (the path box's, as for a save), then selects it. Raises ql::Error with the
    // reason when the name is no bare name, is taken, or the folder cannot
    // be made.
    void createFolder();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void pathEntered();
    void folderSelected();
    // The path box's text as a clean path, empty when blank.
    QString typedPath() const;

    Desktop &m_desktop;
    QGroupBox *m_group = nullptr;
    QFileSystemModel *m_model = nullptr;
    QTreeView *m_tree = nullptr;
    QLineEdit *m_path = nullptr;
    QPushButton *m_newFolder = nullptr;
    QString m_selected;
    QString m_madeUnder;       // the deepest folder that was there before
    QStringList m_madeForSave; // deepest first
};

} // namespace ql
