#pragma once

#include "platform/errors.h"
#include "platform/filegate.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace qltest {

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList entryNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The ql::Error that `action` raises, or nothing.
template <typename Action> std::optional<ql::Error> errorOf(Action action)
{
    try {
        action();
    } catch (const ql::Error &error) {
        return error;
    }
    return std::nullopt;
}

// What an error says (its code, names and cause), or "(no error)": the two
// sides of a comparison print readably.
inline QString factsOf(const std::optional<ql::Error> &error)
{
    return error ? QString::fromUtf8(error->what()) : QStringLiteral("(no error)");
}

// A refused write; a parent that is a file is not found, a file-size limit
// is a full disk.
inline QString unableToWrite(const QString &path, bool parentIsFile)
{
    return factsOf(
        ql::Error(ql::ErrorCode::WriteFailed, {path}, parentIsFile ? ql::GateError::NotFound : ql::GateError::NoSpace));
}

#ifdef Q_OS_UNIX
// Tests run as root, which ignores permissions; a file-size limit refuses
// writes even to root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};
#endif

} // namespace qltest
