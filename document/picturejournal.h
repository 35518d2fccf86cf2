#pragma once

#include <QString>
#include <QStringList>

namespace ql {

// The work-folder pictures one edit changes, each kept aside as it was
// before and as it is after, so that undo and redo put it back byte for
// byte. The copies live in a folder of their own inside the work root and
// go with the journal.
class PictureJournal {
public:
    // `asideFolder` is made on the first keep(); it must lie inside `workRoot`.
    PictureJournal(QString workRoot, QString asideFolder);
    ~PictureJournal();
    PictureJournal(const PictureJournal &) = delete;
    PictureJournal &operator=(const PictureJournal &) = delete;

    // Before `name` in `workFolder` changes: its content now is kept, once
    // per name. Raises ql::Error when it cannot be kept aside.
    void keep(const QString &workFolder, const QString &name);
    // After the edit: the content each kept name has now is kept too.
    void seal(const QString &workFolder);

    bool isEmpty() const { return m_names.isEmpty(); }
    const QStringList &names() const { return m_names; }

    // Puts the pictures back as they were before, or after, the edit.
    // Raises ql::Error when a picture cannot be written.
    void putBefore(const QString &workFolder) const;
    void putAfter(const QString &workFolder) const;

private:
    void put(const QString &workFolder, const QString &suffix) const;
    QString asidePath(int k, const QString &suffix) const;

    QString m_workRoot;
    QString m_aside; // ends with "/"
    QStringList m_names;
    bool m_sealed = false;
};

// A new name for the folder of one run's journals in the work root: never
// one an earlier run used, even with the same process id.
QString journalFolderName();

// Removes the journal folders of the work root that no running program
// holds: what a killed run left would otherwise put foreign pictures back.
void sweepStaleJournals(const QString &workRoot);

} // namespace ql
