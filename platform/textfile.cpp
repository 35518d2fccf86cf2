/*
 * Turns text files into lists of lines and back. Reading checks what the path is, loads all bytes,
 * picks the encoding from the byte-order mark and splits the text; the encoding is returned with
 * the lines so that a caller can write the file back in it. Writing builds all bytes in memory
 * first and hands them to a FileGate for the parent folder. A failure to open or write raises
 * ql::Error with a cause.
 */
#include "platform/textfile.h"

#include "platform/ansicodepage.h"
#include "platform/errors.h"

#include "platform/filegate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace ql {

namespace {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // CR LF is one line end; without the skip "a\r\nb" would give an empty line between
            // "a" and "b".
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Text ending in a line end adds no empty last line: "a\n" gives one line, "a\n\n" two.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

TextContent decodeText(const QByteArray &bytes)
{
    TextContent content;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        content.encoding = TextEncoding::Utf8Bom;
        text = QStringDecoder(QStringDecoder::Utf8).decode(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        content.encoding = TextEncoding::Utf16LeBom;
        text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        content.encoding = TextEncoding::Utf16BeBom;
        text = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    } else {
        // Without a mark the encoding keeps its default, Ansi.
        text = ansiDecode(bytes);
    }
    content.lines = splitLines(text);
    return content;
}

TextContent readTextFile(const QString &path)
{
    QFile file(path);
    // A FIFO or device would block or never end.
    const EntryKind kind = entryKind(path);
    if ((kind != EntryKind::File && kind != EntryKind::Link) || !QFileInfo(path).isFile() ||
        !file.open(QIODevice::ReadOnly)) {
        // The order matters: file.error() tells something only once open was tried, which needs a
        // regular file. A link whose target is gone counts as NotFound, a folder as Refused.
        const GateError cause = !QFileInfo::exists(path)                        ? GateError::NotFound
                                : !QFileInfo(path).isFile()                     ? GateError::Refused
                                : file.error() == QFileDevice::PermissionsError ? GateError::NoPermission
                                                                                : GateError::Io;
        throw Error(ErrorCode::OpenFailed, {path}, cause);
    }
    return decodeText(file.readAll());
}

QStringList readLines(const QString &path)
{
    return readTextFile(path).lines;
}

QByteArray encodeTextFile(const QStringList &lines, TextEncoding encoding)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    switch (encoding) {
    case TextEncoding::Ansi:
        return ansiEncode(text);
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LeBom:
        // The encoder writes no mark by default, so it is put in front by hand.
        return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    case TextEncoding::Utf16BeBom:
        return QByteArray("\xFE\xFF", 2) + QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    }
    return QByteArray();
}

void writeTextFile(const QString &path, const QStringList &lines, TextEncoding encoding)
{
    // Written beside the file and renamed over it; a link is never written through.
    const FileGate gate(parentFolderOf(path));
    // A gate that is not valid is reported as NotFound instead of by its last error.
    if (!gate.writeFile(path, encodeTextFile(lines, encoding)))
        throw Error(ErrorCode::WriteFailed, {path}, gate.isValid() ? gate.lastError() : GateError::NotFound);
}

void writeLines(const QString &path, const QStringList &lines)
{
    writeTextFile(path, lines, TextEncoding::Ansi);
}

} // namespace ql
