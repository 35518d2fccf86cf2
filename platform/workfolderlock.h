#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace ql {

// One name of the work root held by this program while it runs, so that a
// second program started beside it never works in the same folder or file.
// The lock is a file "<name>.lock" beside the entry, never inside it: a
// picture folder is copied into the skin whole. A lock left by a program
// that is gone (no such process, or the machine restarted since) is taken
// over; a running program's lock never is, however old it is.
// Copies share one hold; it ends when the last copy is released or goes.
class WorkFolderLock {
public:
    // Holds the first of "<base><suffix>", "<base> (2)<suffix>", "<base>
    // (3)<suffix>", ... in `root` (which ends with "/") that no other
    // running program holds. Where no lock can be made at all, such as a
    // read-only root, the first name is returned unheld, as before locks.
    static WorkFolderLock take(const QString &root, const QString &base, const QString &suffix = QString());
    // This lock when it is held for the same root, base and suffix, so that
    // asking again keeps the numbered name; otherwise take().
    WorkFolderLock keepOrTake(const QString &root, const QString &base, const QString &suffix = QString()) const;

    // The entry's name in the root, such as "MySkin (2)"; empty when never taken.
    const QString &name() const { return m_name; }
    bool isHeld() const { return m_file != nullptr; }
    // Whether it is held, taken in `root` for `base` and `suffix`.
    bool isFor(const QString &root, const QString &base, const QString &suffix = QString()) const;
    void release();

private:
    QString m_root;
    QString m_base;
    QString m_suffix;
    QString m_name;
    std::shared_ptr<QLockFile> m_file;
};

} // namespace ql
