/*
 * Copies the pictures an edit touches into a side folder and writes them back for undo and redo.
 * keep() must run before a picture changes and seal() once after the edit, because each one copies
 * the bytes it finds at that moment. put() then restores either set, matching copies to pictures
 * by their position in m_names. The free functions name a run's journal folder and clear out those
 * whose lock can be taken.
 */
#include "document/picturejournal.h"

#include "platform/errors.h"
#include "platform/filegate.h"

#include "platform/processlock.h"

#include <QDir>
#include <QRandomGenerator>

namespace ql {

namespace {

const QString JournalPrefix = QStringLiteral(".undo-");

// `folder` ends with a slash, which is chopped off only to remove the folder itself. Single
// deletions are not checked: an entry left behind keeps the folder from being empty, and the last
// call reports that.
bool removeTree(const FileGate &gate, const QString &folder)
{
    const std::optional<QList<GateEntry>> entries = gate.list(folder);
    if (!entries)
        return false;
    for (const GateEntry &entry : *entries) {
        if (entry.kind == EntryKind::Folder)
            removeTree(gate, folder + entry.name + u'/');
        else
            gate.removeFile(folder + entry.name);
    }
    return gate.removeEmptyFolder(folder.chopped(1));
}

} // namespace

QString journalFolderName()
{
    // Padded to 16 hex digits, so 255 gives ".undo-00000000000000ff".
    return JournalPrefix + QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
}

void sweepStaleJournals(const QString &workRoot)
{
    const FileGate gate(workRoot);
    const std::optional<QList<GateEntry>> entries = gate.isValid() ? gate.list(gate.root()) : std::nullopt;
    if (!entries)
        return;
    for (const GateEntry &entry : *entries) {
        if (entry.kind != EntryKind::Folder || !entry.name.startsWith(JournalPrefix))
            continue;
        // The same lock path that SkinDocument::pictureWillChange() takes, so a folder in use by a
        // running program is passed over. The lock stays in scope until its tree is gone.
        ProcessLock lock = ProcessLock::take(gate.root() + entry.name + QStringLiteral(".lock"));
        if (lock.isHeld())
            removeTree(gate, gate.root() + entry.name + u'/');
    }
}

PictureJournal::PictureJournal(QString workRoot, QString asideFolder)
    : m_workRoot(std::move(workRoot)), m_aside(std::move(asideFolder))
{
    if (!m_aside.endsWith(u'/'))
        m_aside += u'/';
}

PictureJournal::~PictureJournal()
{
    if (m_names.isEmpty())
        return;
    const FileGate gate(m_workRoot);
    for (int k = 0; k < m_names.size(); ++k)
        for (const char *suffix : {"before", "after"})
            if (gate.kind(asidePath(k, QLatin1String(suffix))) == EntryKind::File)
                gate.removeFile(asidePath(k, QLatin1String(suffix)));
    gate.removeEmptyFolder(m_aside.chopped(1));
}

QString PictureJournal::asidePath(int k, const QString &suffix) const
{
    // Numbered by position, not by picture name: the third name kept has "2.before" and "2.after".
    // Names are therefore only ever appended.
    return m_aside + QStringLiteral("%1.%2").arg(k).arg(suffix);
}

void PictureJournal::keep(const QString &workFolder, const QString &name)
{
    // A second change to the same picture within one edit must not replace the copy made before
    // the first.
    if (m_sealed || m_names.contains(name))
        return;
    const FileGate gate(m_workRoot);
    const int k = static_cast<int>(m_names.size());
    if (gate.kind(workFolder + name) == EntryKind::File) {
        const std::optional<QByteArray> bytes = gate.readFile(workFolder + name);
        if (!bytes || !gate.makeFolder(m_aside.chopped(1)) ||
            !gate.writeFile(asidePath(k, QStringLiteral("before")), *bytes))
            throw Error(ErrorCode::UndoCopyFailed, {name}, gate.lastError());
    }
    // Recorded even when no file existed: the missing "before" copy tells put() to remove the
    // picture on undo. A failed copy throws earlier and leaves the name out.
    m_names << name;
}

void PictureJournal::seal(const QString &workFolder)
{
    if (m_sealed)
        return;
    m_sealed = true;
    const FileGate gate(m_workRoot);
    for (int k = 0; k < m_names.size(); ++k) {
        const QString path = workFolder + m_names[k];
        // A picture the edit removed gets no "after" copy, so redo removes it again.
        if (gate.kind(path) != EntryKind::File)
            continue;
        const std::optional<QByteArray> bytes = gate.readFile(path);
        if (!bytes || !gate.makeFolder(m_aside.chopped(1)) ||
            !gate.writeFile(asidePath(k, QStringLiteral("after")), *bytes))
            throw Error(ErrorCode::RedoCopyFailed, {m_names[k]}, gate.lastError());
    }
}

void PictureJournal::putBefore(const QString &workFolder) const
{
    put(workFolder, QStringLiteral("before"));
}

void PictureJournal::putAfter(const QString &workFolder) const
{
    put(workFolder, QStringLiteral("after"));
}

void PictureJournal::put(const QString &workFolder, const QString &suffix) const
{
    const FileGate gate(m_workRoot);
    for (int k = 0; k < m_names.size(); ++k) {
        const QString target = workFolder + m_names[k];
        const QString aside = asidePath(k, suffix);
        // Stays true when there is neither a copy nor a picture, as there is nothing to do.
        bool done = true;
        if (gate.kind(aside) == EntryKind::File) {
            const std::optional<QByteArray> bytes = gate.readFile(aside);
            done = bytes && gate.writeFile(target, *bytes);
        } else if (gate.kind(target) == EntryKind::File) {
            done = gate.removeFile(target);
        }
        if (!done)
            throw Error(ErrorCode::WriteFailed, {target}, gate.lastError());
    }
}

} // namespace ql
