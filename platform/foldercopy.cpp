#include "platform/foldercopy.h"

#include "platform/folders.h"

namespace ql {

namespace {

// The walk carries the top destination so that no level copies it into itself.
void copyTree(const FileGate &from, const QString &source, const FileGate &to, const QString &destination,
              const QString &topDestination, FileGate::Write mode, FolderCopy &result)
{
    if (!to.makeFolder(destination)) {
        result.failed << source;
        return;
    }
    const std::optional<QList<GateEntry>> entries = from.list(source);
    if (!entries) {
        result.failed << source;
        return;
    }
    for (const GateEntry &entry : *entries) {
        const QString path = withTrailingSlash(source) + entry.name;
        const QString target = withTrailingSlash(destination) + entry.name;
        switch (entry.kind) {
        case EntryKind::Folder:
            if (!sameFile(path, topDestination))
                copyTree(from, path, to, target, topDestination, mode, result);
            break;
        case EntryKind::File:
            if (!to.copyFile(from, path, target, mode))
                result.failed << path;
            break;
        case EntryKind::Link:
        case EntryKind::Special:
            // A folder from a stranger may link anywhere or block a reader.
            result.skipped << path;
            break;
        case EntryKind::Missing:
            break;
        }
    }
}

} // namespace

FolderCopy CopyFolderTree(const FileGate &from, const QString &source, const FileGate &to, const QString &destination,
                          FileGate::Write mode)
{
    FolderCopy result;
    if (source.isEmpty() || destination.isEmpty() || from.kind(source) != EntryKind::Folder)
        return result;
    if (sameFile(source, destination))
        return result;
    copyTree(from, source, to, destination, destination, mode, result);
    return result;
}

void deleteFolderFiles(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const FileGate gate(folder);
    const std::optional<QList<GateEntry>> entries = gate.list(folder);
    if (!entries)
        return;
    for (const GateEntry &entry : *entries)
        if (entry.kind == EntryKind::File || entry.kind == EntryKind::Link)
            gate.removeFile(withTrailingSlash(gate.root()) + entry.name); // folders and special files stay
}

} // namespace ql
