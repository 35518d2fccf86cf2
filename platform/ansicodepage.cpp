#include "platform/ansicodepage.h"

#ifdef Q_OS_WIN
#include <QStringConverter>
#else
#include <array>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <unordered_map>
#endif

namespace ql {

#ifdef Q_OS_WIN

QString ansiDecode(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::System);
    return decoder.decode(bytes);
}

QByteArray ansiEncode(const QString &text)
{
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

#else

namespace {

// windows-1251 as glibc's iconv knows it, turned into two lookup tables once.
// A byte the code page leaves undefined maps to the code point of the same
// value, so such bytes survive a read and a write unchanged.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    std::unordered_map<char16_t, unsigned char> fromUnicode;

    CodePage()
    {
        iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1251");
        for (int b = 0; b < 256; ++b) {
            char16_t mapped = static_cast<char16_t>(b);
            if (b >= 0x80 && cd != reinterpret_cast<iconv_t>(-1)) {
                char in = static_cast<char>(b);
                unsigned char out[4] = {};
                char *inPtr = &in;
                char *outPtr = reinterpret_cast<char *>(out);
                size_t inLeft = 1;
                size_t outLeft = sizeof out;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && outLeft == 2)
                    mapped = static_cast<char16_t>(out[0] | (out[1] << 8));
            }
            toUnicode[static_cast<size_t>(b)] = mapped;
            fromUnicode.emplace(mapped, static_cast<unsigned char>(b));
        }
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
};

const CodePage &table()
{
    static const CodePage table;
    return table;
}

} // namespace

QString ansiDecode(const QByteArray &bytes)
{
    const CodePage &cp = table();
    QString result(bytes.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(cp.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return result;
}

QByteArray ansiEncode(const QString &text)
{
    const CodePage &cp = table();
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i; // one replacement per character, not per code unit
            result.append('?');
            continue;
        }
        const auto it = cp.fromUnicode.find(c);
        result.append(it == cp.fromUnicode.end() ? '?' : static_cast<char>(it->second));
    }
    return result;
}

#endif

namespace {

// Every character of `text` the code page lacks, each once; stops after the
// first when `firstOnly`.
QStringList charactersAnsiLacks(const QString &text, bool firstOnly)
{
    QStringList lacking;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        // A lacking character comes back as "?".
        if (ansiDecode(ansiEncode(character)) != character && !lacking.contains(character)) {
            lacking << character;
            if (firstOnly)
                break;
        }
        i += character.size();
    }
    return lacking;
}

} // namespace

QString firstCharacterAnsiLacks(const QString &text)
{
    return charactersAnsiLacks(text, true).value(0);
}

QList<AnsiLossLine> linesAnsiLacks(const QStringList &lines)
{
    QList<AnsiLossLine> lossy;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        // Most lines come back whole; only one that does not is looked at character by character.
        if (ansiDecode(ansiEncode(lines[k])) == lines[k])
            continue;
        lossy.append({static_cast<int>(k + 1), lines[k], charactersAnsiLacks(lines[k], false)});
    }
    return lossy;
}

} // namespace ql
