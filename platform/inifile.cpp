#include "platform/inifile.h"

#include "platform/filegate.h"

#include "platform/numbers.h"
#include "platform/textfile.h"

#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace ql {

namespace {

std::optional<QString> sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

// The key of a "key = value" line; comment lines and lines without "=" have none.
std::optional<QString> keyName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u';') || trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return line.left(eq).trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Location {
    qsizetype sectionLine = -1; // index of the "[section]" line
    qsizetype keyLine = -1;     // index of the key's line within that section
    qsizetype lastContent = -1; // last non-blank line of the section
};

Location find(const QStringList &lines, const QString &section, const QString &key)
{
    Location loc;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name)
            continue;
        if (loc.sectionLine >= 0)
            break; // the section ended; only its first occurrence counts
        if (sameName(*name, section)) {
            loc.sectionLine = i;
            loc.lastContent = i;
        }
        if (loc.sectionLine < 0)
            continue;
        for (qsizetype j = i + 1; j < lines.size() && !sectionName(lines[j]); ++j) {
            if (!lines[j].trimmed().isEmpty())
                loc.lastContent = j;
            const auto k = keyName(lines[j]);
            if (loc.keyLine < 0 && k && sameName(*k, key))
                loc.keyLine = j;
        }
        break;
    }
    return loc;
}

// An unreadable profile reads as a missing one: no lines.
QStringList profileLines(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    try {
        return readLines(path);
    } catch (const std::exception &) {
        return {};
    }
}

QString keyValue(const QString &line)
{
    return line.mid(line.indexOf(u'=') + 1).trimmed().left(IniFile::MaxValueLength);
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

IniFile IniFile::snapshot(QString path)
{
    IniFile ini(std::move(path));
    ini.m_snapshot = profileLines(ini.m_path);
    return ini;
}

QStringList IniFile::lines() const
{
    return m_snapshot ? *m_snapshot : profileLines(m_path);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QStringList lines = this->lines();
    const Location loc = find(lines, section, key);
    return loc.keyLine < 0 ? defaultValue : keyValue(lines[loc.keyLine]);
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return find(lines(), section, key).keyLine >= 0;
}

QString IniFile::readContinuedString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QStringList lines = this->lines();
    const Location loc = find(lines, section, key);
    if (loc.keyLine < 0)
        return defaultValue;
    QStringList value = {keyValue(lines[loc.keyLine])};
    for (qsizetype i = loc.keyLine + 1; i < lines.size() && !sectionName(lines[i]) && !keyName(lines[i]); ++i) {
        if (!lines[i].trimmed().startsWith(u';'))
            value << lines[i];
    }
    // Blank lines before the next key or section only space the file out.
    while (value.size() > 1 && value.last().trimmed().isEmpty())
        value.removeLast();
    return value.join(u'\n');
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    int value = 0;
    return tryParseInt(readString(section, key, QString()), value) ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    m_snapshot.reset();
    TextContent content;
    // A new file is written as UTF-8 with a byte-order mark, so any path
    // reads back unchanged; an existing file keeps its own encoding.
    content.encoding = TextEncoding::Utf8Bom;
    if (QFileInfo::exists(m_path)) {
        try {
            content = readTextFile(m_path);
        } catch (const std::exception &) {
            // Rewriting a file we cannot read would lose it.
            throw Error(ErrorCode::WriteFailed, {m_path}, GateError::Refused);
        }
    }

    QStringList &lines = content.lines;
    const Location loc = find(lines, section, key);
    if (loc.keyLine >= 0) {
        // Keep the line's indentation and the key as the file spells it.
        const QString old = lines[loc.keyLine];
        qsizetype indent = 0;
        while (indent < old.size() && old[indent].isSpace())
            ++indent;
        lines[loc.keyLine] = old.left(indent) + old.left(old.indexOf(u'=')).trimmed() + u'=' + value;
    } else if (loc.sectionLine >= 0) {
        lines.insert(loc.lastContent + 1, key + u'=' + value);
    } else {
        lines.append(u'[' + section + u']');
        lines.append(key + u'=' + value);
    }
    writeTextFile(m_path, lines, content.encoding);
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace ql
