#pragma once

#include "document/picturejournal.h"
#include "model/catalogue.h"
#include "model/margins.h"
#include "model/objecttable.h"
#include "platform/processlock.h"
#include "skinfile/skinwriter.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QUndoStack;

namespace ql {

// What one edit can change and undo gives back.
struct DocumentState {
    SkinDescription description;
    QStringList lines; // the object table
    std::array<bool, ObjectCount> included{};
    ClientMargins margins;

    friend bool operator==(const DocumentState &, const DocumentState &) = default;
};

// The skin being edited. Pages and dialogs write their edits through the
// setters and then commit() them as one named command; the signals tell
// them of the changes they did not make themselves: an undo, a redo, a new
// start. The object table stays the file form of the objects.
class SkinDocument : public QObject {
    Q_OBJECT
public:
    explicit SkinDocument(QObject *parent = nullptr);
    ~SkinDocument() override;

    // Where the pictures are: the work folder (ends with "/") and the work
    // root, inside which pictures an edit replaced are kept for undo.
    void setFolders(std::function<QString()> workFolder, std::function<QString()> workRoot);

    ObjectTable &table() { return m_table; }
    const ObjectTable &table() const { return m_table; }
    const SkinDescription &description() const { return m_description; }
    bool isIncluded(int index) const { return m_included.at(static_cast<size_t>(index)); }
    const std::array<bool, ObjectCount> &included() const { return m_included; }
    const ClientMargins &margins() const { return m_margins; }
    // A loaded skin's file and what the reader took from it: a save carries
    // over the rest. No edit changes it.
    const LoadedFile &loadedFile() const { return m_loadedFile; }
    void setLoadedFile(LoadedFile file) { m_loadedFile = std::move(file); }
    DocumentState state() const;

    void setDescription(const SkinDescription &description) { m_description = description; }
    void setIncluded(int index, bool on) { m_included.at(static_cast<size_t>(index)) = on; }
    void setMargins(const ClientMargins &margins) { m_margins = margins; }

    // Before a picture of the work folder is written over, renamed or
    // removed by the edit being made. Raises ql::Error when its content
    // cannot be kept, and the picture must then stay as it is.
    void pictureWillChange(const QString &fileName);
    // The pictures changed since the last commit go back as they were (a
    // dialog cancelled); the rest of the edit is the caller's to drop.
    void revertPictures();

    // What changed since the last commit becomes one command named `text`
    // ("перемещение BTNClose") about object `focus` (-1: none); false when
    // nothing changed. A commit with the same nonzero `mergeKey` as the one
    // before joins it, so that typing makes one command; endMerging()
    // closes that.
    bool commit(const QString &text, int focus = -1, int mergeKey = 0);
    void endMerging() { m_mergeOpen = false; }

    // What the document holds now is where the next command starts, with
    // no command of its own: a change the program made that is no edit.
    void settle();
    // A skin loaded or started: what the document holds now is where undo
    // stops, and it counts as saved.
    void startHere();
    // The skin was saved as the document holds it now.
    void markSaved();
    // Whether anything changed since the last load or save: an edit not
    // undone, or a picture of the work folder changed outside the program
    // (the external editor). Files in `ignored` do not count.
    bool isModified(const QStringList &ignored = {}) const;

    QUndoStack *undoStack() const { return m_stack; }
    // The end of the run: every command goes, and with it every picture
    // kept aside for undo.
    void dropHistory();

signals:
    void descriptionChanged();
    // Objects whose line or inclusion changed; `focus` is the one the
    // command was about (or -1).
    void objectsChanged(const QList<int> &indices, int focus);
    void marginsChanged();
    void picturesChanged(const QStringList &names);

private:
    friend class EditCommand;
    void restore(const DocumentState &state, const PictureJournal *journal, bool before, int focus);
    QMap<QString, QByteArray> pictureDigests() const;
    const QMap<QString, QByteArray> &savedPictures() const; // file name -> digest of its bytes
    QMap<QString, QString> pictureStamps() const;           // file name -> size and time of change
    QString workFolder() const { return m_workFolder ? m_workFolder() : QString(); }

    ObjectTable m_table;
    SkinDescription m_description;
    std::array<bool, ObjectCount> m_included{};
    ClientMargins m_margins;
    LoadedFile m_loadedFile;

    DocumentState m_base; // as the last command left it
    std::unique_ptr<PictureJournal> m_pending;
    int m_journals = 0;
    // This document's journals live in a folder of the work root named for
    // this run alone, held by a lock so that a start-up sweep spares it.
    QString m_journalFolder;
    ProcessLock m_journalLock;
    bool m_mergeOpen = false;  // the last commit may be joined
    bool m_allowMerge = false; // the command being pushed may join the last
    // At the last load or save; read when first needed.
    mutable std::optional<QMap<QString, QByteArray>> m_savedPictures;
    int m_savedMark = 0;
    QMap<QString, QString> m_savedStamps; // at a load, until the digests are read
    std::function<QString()> m_workFolder;
    std::function<QString()> m_workRoot;
    QUndoStack *m_stack = nullptr;
};

} // namespace ql
