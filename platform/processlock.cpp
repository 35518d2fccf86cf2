#include "platform/processlock.h"

#include "platform/filegate.h"

#include <QLockFile>

namespace ql {

bool isLockablePath(const QString &path)
{
    const EntryKind kind = entryKind(path);
    return kind == EntryKind::Missing || kind == EntryKind::File;
}

ProcessLock ProcessLock::take(const QString &path)
{
    ProcessLock lock;
    if (!isLockablePath(path))
        return lock;
    auto file = std::make_shared<QLockFile>(path);
    // Only a lock whose process is gone is stale, never a merely old one.
    file->setStaleLockTime(0);
    if (file->tryLock(0))
        lock.m_file = std::move(file);
    return lock;
}

void ProcessLock::release()
{
    m_file.reset();
}

} // namespace ql
