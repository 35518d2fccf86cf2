#pragma once

#include "platform/errors.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ql {

// What a path names, without following a link at its end.
enum class EntryKind { Missing, File, Folder, Link, Special };
EntryKind entryKind(const QString &path);

struct GateEntry {
    QString name;
    EntryKind kind = EntryKind::Missing;
};

// The one way the program reads a skin package and writes, copies, renames,
// deletes or creates entries among the user's files. A skin folder comes
// from strangers, so a gate acts only on entries inside the root it is
// given, walks there one folder at a time without following a link anywhere
// below the root (a link may be removed itself, which leaves its target
// alone), and never opens a FIFO, device or socket. Every call returns
// whether it acted; a refused or failed call changes nothing, and
// lastError() then says why.
class FileGate {
public:
    explicit FileGate(const QString &root);

    const QString &root() const { return m_root; }
    bool isValid() const { return !m_root.isEmpty(); }
    GateError lastError() const { return m_error; }

    // Whether `path` names an entry strictly inside the root: no "." or ".."
    // part, no NUL character, no link on the way to it.
    bool contains(const QString &path) const;

    // The entry's kind; a path with a link or special file on its way is Link.
    EntryKind kind(const QString &path) const;
    // The entries of a folder below (or at) the root, without "." and "..".
    std::optional<QList<GateEntry>> list(const QString &folder) const;

    // A regular file, or a link as an entry of its folder.
    bool removeFile(const QString &path) const;
    bool removeEmptyFolder(const QString &path) const;
    // Renames a regular file or folder; never replaces an entry at `to`.
    bool rename(const QString &from, const QString &to) const;
    // Renames the regular file `from` over `to`, a regular file or nothing,
    // in one step of the file system.
    bool replace(const QString &from, const QString &to) const;
    // Creates `path` and any missing parents below the root.
    bool makeFolder(const QString &path) const;

    // The bytes of a regular file; none for anything else.
    std::optional<QByteArray> readFile(const QString &path) const;
    // Creates or replaces the regular file `path` with `bytes`: written
    // beside it first and renamed over it, so a failure leaves the old file.
    // NewOnly never replaces an entry that holds the name. Scratch is
    // Replace without waiting for the disk: for a copy whose source stays.
    enum class Write { Replace, NewOnly, Scratch };
    bool writeFile(const QString &path, const QByteArray &bytes, Write mode = Write::Replace) const;
    // Copies the regular file `source` of `from` to `destination` as writeFile.
    bool copyFile(const FileGate &from, const QString &source, const QString &destination,
                  Write mode = Write::Replace) const;
    // Copies a file the user chose (read through a gate of its own folder).
    bool copyFile(const QString &source, const QString &destination) const;

    // Folders a gate keeps open between calls (not shared between threads).
    struct WalkCache;

private:
    bool fail(GateError error) const;
    WalkCache *walks() const;

    QString m_root;  // canonical, ends with "/"; empty when the root does not exist
    QString m_given; // the root as written, made absolute, ends with "/"
    mutable GateError m_error = GateError::None;
    mutable std::shared_ptr<WalkCache> m_walks; // copies of a gate share it
};

// The folder part of a path, ending with "/".
QString parentFolderOf(const QString &path);

} // namespace ql
