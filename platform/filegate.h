#pragma once

#include <QString>

namespace ql {

// What a path names, without following a link at its end.
enum class EntryKind { Missing, File, Folder, Link, Special };
EntryKind entryKind(const QString &path);

// The one way the program deletes, renames or creates entries among the
// user's files. A skin folder comes from strangers, so a gate acts only on
// entries inside the root it is given once every link on the way there is
// resolved, never through a link at the end (a link itself may be removed,
// which leaves its target alone), and never on a FIFO, device or socket.
// Every call returns whether it acted; a refused call changes nothing.
class FileGate {
public:
    explicit FileGate(const QString &root);

    const QString &root() const { return m_root; }

    // Whether `path` lies strictly inside the root, its parent's links resolved.
    bool contains(const QString &path) const;

    // A regular file, or a link as an entry of its folder.
    bool removeFile(const QString &path) const;
    bool removeEmptyFolder(const QString &path) const;
    // Renames a regular file or folder; never replaces an entry at `to`.
    bool rename(const QString &from, const QString &to) const;
    // Creates `path` and any missing parents below the root.
    bool makeFolder(const QString &path) const;
    // Copies the regular file `source` (a link or special file is refused)
    // to `destination`, replacing a regular file there; the old one stays
    // when the copy fails.
    bool copyFile(const QString &source, const QString &destination) const;

private:
    QString m_root; // canonical, ends with "/"; empty when the root does not exist
};

} // namespace ql
