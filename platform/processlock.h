#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace ql {

// A lock file that says a running program is in the middle of something
// another program must not meet half done. A lock whose program is gone is
// taken over. Only a regular file (or nothing) is ever opened as a lock:
// reading a FIFO would hang, reading a device could act on it.
class ProcessLock {
public:
    // Held when no running program holds `path`; unheld otherwise, or when
    // the lock cannot be made there.
    static ProcessLock take(const QString &path);

    bool isHeld() const { return m_file != nullptr; }
    // Ends the hold and removes the lock file.
    void release();

private:
    std::shared_ptr<QLockFile> m_file;
};

// Whether `path` is nothing or a regular file, so that a lock may open it.
bool isLockablePath(const QString &path);

} // namespace ql
