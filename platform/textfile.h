#pragma once

#include <QString>
#include <QStringList>

namespace ql {

enum class TextEncoding { Ansi, Utf8Bom, Utf16LeBom, Utf16BeBom };

struct TextContent {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ansi;
};

// Lines of a text file: UTF-8 or UTF-16 (either byte order) when the file
// starts with the matching byte-order mark, else the ANSI code page. Lines end
// at CR, LF or CR LF; a last line without a line end is still a line.
// Raises ql::Error when the file cannot be opened.
TextContent readTextFile(const QString &path);
QStringList readLines(const QString &path);

// Decodes bytes by the same rules as readTextFile.
TextContent decodeText(const QByteArray &bytes);

// The bytes of a text file: every line, the last one included, ends with CR LF.
QByteArray encodeTextFile(const QStringList &lines, TextEncoding encoding);

// Creates or replaces the file with encodeTextFile's bytes. Written beside
// it and renamed over it: if anything fails the previous file is left as it
// was and ql::Error WriteFailed with the path and the cause is raised.
void writeTextFile(const QString &path, const QStringList &lines, TextEncoding encoding);

// ANSI code page, no byte-order mark; characters it lacks become "?".
void writeLines(const QString &path, const QStringList &lines);

} // namespace ql
