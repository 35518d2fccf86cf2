/*
 * Holds the state of the edited skin and turns changes to it into undo commands. Setters change
 * the live fields, and commit() compares them with m_base, the state the last command left, and
 * pushes both states with any pending picture journal. Undo and redo come back through restore(),
 * which writes the pictures, then the fields, then emits the signals. Apart from that, digests of
 * the work folder's files are compared with those of the last load or save, to notice pictures
 * changed from outside.
 */
#include "document/skindocument.h"

#include "platform/errors.h"
#include "platform/filegate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>

namespace ql {

namespace {

constexpr int UndoLimit = 200;
constexpr int SavedPicturesDelayMs = 500;

} // namespace

// One edit: the document before and after it, and the pictures it changed.
// The first redo is the edit itself, already made by the view.
class EditCommand : public QUndoCommand {
public:
    EditCommand(SkinDocument &document, const QString &text, DocumentState before, DocumentState after,
                std::unique_ptr<PictureJournal> journal, int focus, int mergeKey)
        : QUndoCommand(text), m_document(document), m_before(std::move(before)), m_after(std::move(after)),
          m_journal(std::move(journal)), m_focus(focus), m_mergeKey(mergeKey)
    {
    }

    void undo() override { m_document.restore(m_before, m_journal.get(), true, m_focus); }
    void redo() override
    {
        if (std::exchange(m_made, true))
            m_document.restore(m_after, m_journal.get(), false, m_focus);
    }
    // QUndoStack never tries to merge a command whose id is -1, so key 0 keeps an edit separate.
    int id() const override { return m_mergeKey == 0 ? -1 : m_mergeKey; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // The cast holds because QUndoStack offers only commands with an equal id, and EditCommand
        // is what commit() pushes.
        const auto *next = static_cast<const EditCommand *>(other);
        if (!m_document.m_allowMerge || m_journal || next->m_journal || next->m_focus != m_focus)
            return false;
        // Only the end state moves on. Typing "a" and then "ab" with one key leaves a single
        // command from the empty text to "ab", and the stack deletes the newer one.
        m_after = next->m_after;
        return true;
    }

private:
    SkinDocument &m_document;
    DocumentState m_before;
    DocumentState m_after;
    std::unique_ptr<PictureJournal> m_journal;
    int m_focus = -1;
    int m_mergeKey = 0;
    bool m_made = false;
};

SkinDocument::SkinDocument(QObject *parent) : QObject(parent), m_stack(new QUndoStack(this))
{
    // Must be set while the stack is empty. The 201st command pushes out the oldest, and that
    // one's journal deletes its copies with it.
    m_stack->setUndoLimit(UndoLimit);
    m_base = state();
}

SkinDocument::~SkinDocument()
{
    // The stack is a child object, deleted only after this class's members are gone. Clearing it
    // here lets the commands go while the folder callbacks and the lock still exist.
    dropHistory();
}

void SkinDocument::dropHistory()
{
    // The commands' kept pictures go before their folder does.
    m_pending.reset();
    m_stack->clear();
    if (m_workRoot && !m_journalFolder.isEmpty()) {
        const QString root = m_workRoot();
        FileGate(root).removeEmptyFolder(root + m_journalFolder);
        // Released after the folder is removed, so that no sweep takes the folder for a stale one
        // while it is still being emptied.
        m_journalLock.release();
        m_journalFolder.clear();
    }
}

void SkinDocument::setFolders(std::function<QString()> workFolder, std::function<QString()> workRoot)
{
    m_workFolder = std::move(workFolder);
    m_workRoot = std::move(workRoot);
}

DocumentState SkinDocument::state() const
{
    return DocumentState{m_description, m_table.lines(), m_included, m_margins};
}

void SkinDocument::pictureWillChange(const QString &fileName)
{
    if (!m_workRoot || workFolder().isEmpty())
        return;
    if (!m_pending) {
        const QString root = m_workRoot();
        // Name and lock are made on the first picture change of a run and shared by later
        // journals. The lock comes before keep() creates anything in the folder, so a sweep never
        // finds it unheld.
        if (m_journalFolder.isEmpty()) {
            m_journalFolder = journalFolderName();
            m_journalLock = ProcessLock::take(root + m_journalFolder + QStringLiteral(".lock"));
        }
        // The counter is not reset, so a journal never gets the folder of an earlier one that a
        // command may still own.
        const QString folder = root + m_journalFolder + QStringLiteral("/%1").arg(++m_journals);
        m_pending = std::make_unique<PictureJournal>(root, folder);
    }
    m_pending->keep(workFolder(), fileName);
}

void SkinDocument::revertPictures()
{
    if (!m_pending)
        return;
    // Taken out of m_pending first, so that slots of picturesChanged() and the next commit() find
    // nothing pending. The copies are deleted on return.
    const std::unique_ptr<PictureJournal> journal = std::move(m_pending);
    journal->putBefore(workFolder());
    emit picturesChanged(journal->names());
}

bool SkinDocument::commit(const QString &text, int focus, int mergeKey)
{
    DocumentState now = state();
    // Picture bytes are not part of DocumentState, so a pending journal makes a command even when
    // the states are equal.
    if (now == m_base && !m_pending) {
        m_mergeOpen = false;
        return false;
    }
    if (m_pending)
        m_pending->seal(workFolder());
    // push() calls mergeWith() before it returns, so the permission is needed just for that call.
    // It reflects whether the previous commit had a key and nothing closed merging since.
    m_allowMerge = m_mergeOpen;
    // m_base moves to the new state, and the old one becomes the command's start.
    DocumentState before = std::exchange(m_base, now);
    m_stack->push(
        new EditCommand(*this, text, std::move(before), std::move(now), std::move(m_pending), focus, mergeKey));
    m_allowMerge = false;
    m_mergeOpen = mergeKey != 0;
    return true;
}

void SkinDocument::settle()
{
    m_base = state();
    // Otherwise the next keyed commit could join the previous command and take the program's own
    // change into it.
    m_mergeOpen = false;
}

void SkinDocument::startHere()
{
    m_pending.reset();
    m_stack->clear();
    m_base = state();
    m_mergeOpen = false;
    m_stack->setClean();
    // Read once the window has drawn: a load does not wait for every picture twice.
    m_savedPictures.reset();
    // Sizes and times are cheap to read, and they stand in for the digests until those are
    // computed.
    m_savedStamps = pictureStamps();
    // The stamps tell a change made before then.
    QTimer::singleShot(SavedPicturesDelayMs, this, [this, mark = ++m_savedMark] {
        // A later load or save raises m_savedMark, so this timer then does nothing: started with
        // mark 1, it finds 2 after a save.
        if (mark == m_savedMark)
            savedPictures();
    });
}

void SkinDocument::markSaved()
{
    m_stack->setClean();
    ++m_savedMark;
    m_savedStamps.clear();
    // The digests are read at once here, so the stamps are no longer needed and savedPictures()
    // returns these directly.
    m_savedPictures = pictureDigests();
}

const QMap<QString, QByteArray> &SkinDocument::savedPictures() const
{
    if (m_savedPictures)
        return *m_savedPictures;
    // A picture that changed since the stamps were taken counts as changed:
    // its digest then is none a file can have.
    QMap<QString, QByteArray> digests = pictureDigests();
    // Taken after hashing, so a file written meanwhile also shows a different stamp.
    const QMap<QString, QString> now = pictureStamps();
    for (auto it = m_savedStamps.begin(); it != m_savedStamps.end(); ++it)
        if (now.value(it.key()) != it.value())
            digests.insert(it.key(), QByteArray("changed"));
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!m_savedStamps.contains(it.key()))
            digests.remove(it.key());
    m_savedPictures = std::move(digests);
    return *m_savedPictures;
}

QMap<QString, QString> SkinDocument::pictureStamps() const
{
    QMap<QString, QString> stamps;
    const QString folder = workFolder();
    if (folder.isEmpty())
        return stamps;
    const std::optional<QList<GateEntry>> entries = FileGate(folder).list(folder);
    for (const GateEntry &entry : entries.value_or(QList<GateEntry>()))
        if (entry.kind == EntryKind::File) {
            const QFileInfo file(folder + entry.name);
            stamps.insert(entry.name,
                          QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()));
        }
    return stamps;
}

bool SkinDocument::isModified(const QStringList &ignored) const
{
    // Checked first because the comparison below reads and hashes every file in the work folder.
    if (!m_stack->isClean() || m_pending)
        return true;
    QMap<QString, QByteArray> saved = savedPictures();
    QMap<QString, QByteArray> now = pictureDigests();
    for (const QString &name : ignored) {
        saved.remove(name);
        now.remove(name);
    }
    return saved != now;
}

QMap<QString, QByteArray> SkinDocument::pictureDigests() const
{
    QMap<QString, QByteArray> digests;
    const QString folder = workFolder();
    if (folder.isEmpty())
        return digests;
    const FileGate gate(folder);
    const std::optional<QList<GateEntry>> entries = gate.list(folder);
    if (!entries)
        return digests;
    for (const GateEntry &entry : *entries)
        if (entry.kind == EntryKind::File)
            digests.insert(entry.name,
                           QCryptographicHash::hash(gate.readFile(folder + entry.name).value_or(QByteArray()),
                                                    QCryptographicHash::Sha1));
    return digests;
}

void SkinDocument::restore(const DocumentState &target, const PictureJournal *journal, bool before, int focus)
{
    // The pictures first: when one cannot be written the document stays as it was.
    if (journal) {
        if (before)
            journal->putBefore(workFolder());
        else
            journal->putAfter(workFolder());
    }
    // Taken before the fields are overwritten, since the signals below depend on what differs.
    const DocumentState now = state();
    QList<int> objects;
    for (int k = 0; k < ObjectCount; ++k) {
        const auto i = static_cast<size_t>(k);
        if (now.lines.value(k) != target.lines.value(k) || now.included[i] != target.included[i])
            objects << k;
    }
    m_description = target.description;
    for (int k = 0; k < ObjectCount; ++k)
        m_table.PutLine(k, target.lines.value(k));
    m_included = target.included;
    m_margins = target.margins;
    // The next commit() must measure its change from the restored state, not from the command just
    // undone or redone.
    m_base = target;
    m_mergeOpen = false;

    // Signals come after all fields are set, so a slot reading the document sees the complete
    // restored state.
    if (journal)
        emit picturesChanged(journal->names());
    if (now.description != target.description)
        emit descriptionChanged();
    if (now.margins != target.margins)
        emit marginsChanged();
    // An edit that changed only pictures leaves `objects` empty, yet views still hear which object
    // it was about.
    if (!objects.isEmpty() || (journal && focus >= 0))
        emit objectsChanged(objects, focus);
}

} // namespace ql
