#include "platform/workfolderlock.h"

#include "platform/processlock.h"

#include <QLockFile>

namespace ql {

namespace {

// So many programs on one skin means something else is wrong.
constexpr int LastNumber = 999;

QString numbered(const QString &base, int number, const QString &suffix)
{
    if (number == 1)
        return base + suffix;
    return base + QStringLiteral(" (") + QString::number(number) + u')' + suffix;
}

} // namespace

WorkFolderLock WorkFolderLock::take(const QString &root, const QString &base, const QString &suffix)
{
    WorkFolderLock lock;
    lock.m_root = root;
    lock.m_base = base;
    lock.m_suffix = suffix;
    lock.m_name = base + suffix;
    for (int number = 1; number <= LastNumber; ++number) {
        const QString name = numbered(base, number, suffix);
        const QString path = root + name + QStringLiteral(".lock");
        // Something else than a lock holds the name: the next number is free of it.
        if (!isLockablePath(path))
            continue;
        auto file = std::make_shared<QLockFile>(path);
        // A program edits for hours: only a lock whose process is gone is stale, never an old one.
        file->setStaleLockTime(0);
        if (file->tryLock(0)) {
            lock.m_name = name;
            lock.m_file = std::move(file);
            return lock;
        }
        if (file->error() != QLockFile::LockFailedError)
            break;
    }
    return lock;
}

WorkFolderLock WorkFolderLock::keepOrTake(const QString &root, const QString &base, const QString &suffix) const
{
    return isFor(root, base, suffix) ? *this : take(root, base, suffix);
}

bool WorkFolderLock::isFor(const QString &root, const QString &base, const QString &suffix) const
{
    return isHeld() && m_root == root && m_base == base && m_suffix == suffix;
}

void WorkFolderLock::release()
{
    m_file.reset();
}

} // namespace ql
