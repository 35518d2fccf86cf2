#include "platform/ansicodepage.h"

#include <array>
#include <unordered_map>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <iconv.h>
#endif

namespace ql {

namespace {

// windows-1251's upper half, for systems without iconv (MinGW has none);
// the lower half is ASCII. 0x98 is undefined and keeps its own value.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

} // namespace

char16_t windows1251Character(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : kUpperHalf[byte - 0x80];
}

namespace {

// windows-1251 turned into two lookup tables once: glibc's iconv where there
// is one, the table above where not. A byte the code page leaves undefined
// maps to the code point of the same value, so such bytes survive a read and
// a write unchanged.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    std::unordered_map<char16_t, unsigned char> fromUnicode;

    CodePage()
    {
#ifdef Q_OS_WIN
        for (int b = 0; b < 256; ++b)
            toUnicode[static_cast<size_t>(b)] = windows1251Character(static_cast<unsigned char>(b));
#else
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
        }
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
#endif
        for (int b = 0; b < 256; ++b)
            fromUnicode.emplace(toUnicode[static_cast<size_t>(b)], static_cast<unsigned char>(b));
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
