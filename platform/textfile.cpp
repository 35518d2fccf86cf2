#include "platform/textfile.h"

#include "platform/ansicodepage.h"
#include "platform/errors.h"

#include "platform/filegate.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSaveFile>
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
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString unableToWrite(const QString &path)
{
    return QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path));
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
        throw Error(QStringLiteral("Не удаётся открыть файл \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return decodeText(file.readAll());
}

QStringList readLines(const QString &path)
{
    return readTextFile(path).lines;
}

void writeTextFile(const QString &path, const QStringList &lines, TextEncoding encoding)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }

    QByteArray bytes;
    switch (encoding) {
    case TextEncoding::Ansi:
        bytes = ansiEncode(text);
        break;
    case TextEncoding::Utf8Bom:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case TextEncoding::Utf16LeBom:
        bytes = QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
        break;
    case TextEncoding::Utf16BeBom:
        bytes = QByteArray("\xFE\xFF", 2) + QStringEncoder(QStringEncoder::Utf16BE).encode(text);
        break;
    }

    // Small files stay in the write buffer until commit, and commit (Qt 6.4)
    // ignores a failed final flush and renames the cut-off file into place.
    // A link would carry the write to a file that is not ours to change.
    const EntryKind kind = entryKind(path);
    if (kind != EntryKind::File && kind != EntryKind::Missing)
        throw Error(unableToWrite(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        file.cancelWriting();
        throw Error(unableToWrite(path));
    }
}

void writeLines(const QString &path, const QStringList &lines)
{
    writeTextFile(path, lines, TextEncoding::Ansi);
}

} // namespace ql
