#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace ql::fuzz {

// One temporary folder for the whole run, ending with "/": every input
// reuses it, so the harnesses stay fast and leave nothing behind.
inline const QString &scratchFolder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path() + u'/';
    return path;
}

inline QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchFolder() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        __builtin_trap(); // the harness itself failed, not the program
    return path;
}

inline QByteArray asBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

} // namespace ql::fuzz
