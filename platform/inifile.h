#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ql {

// INI text as the Windows profile service reads and writes it: section and
// key names compared without regard to case, values trimmed and at most 2047
// characters, writes that keep every other line of the file.
//
// Every write reaches the disk at once, written beside the file and renamed
// over it, so a refused write leaves the previous file intact and raises
// ql::Error WriteFailed with the path and the cause.
class IniFile {
public:
    explicit IniFile(QString path);
    // Reads the file once now; later reads look at that text, not the disk.
    static IniFile snapshot(QString path);

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    bool hasKey(const QString &section, const QString &key) const;
    // readString followed by the key's continuation lines: the lines after it
    // up to the next key or section, as they stand, each after a "\n".
    // Comment lines and blank lines at the end are left out.
    QString readContinuedString(const QString &section, const QString &key, const QString &defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeBool(const QString &section, const QString &key, bool value);

    // Writes are already on disk when they return; kept for the callers'
    // "write, then flush" order.
    void flush() {}

    static constexpr int MaxValueLength = 2047;

private:
    QStringList lines() const;

    QString m_path;
    std::optional<QStringList> m_snapshot;
};

} // namespace ql
