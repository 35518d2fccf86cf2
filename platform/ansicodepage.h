#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ql {

// 8-bit text in the "ANSI" code page of Windows systems. Skin files come from
// Russian Windows systems, so off Windows the code page is windows-1251.
QString ansiDecode(const QByteArray &bytes);

// Characters the code page lacks become "?".
QByteArray ansiEncode(const QString &text);

// One byte of windows-1251 from the program's own table, which stands in
// where the system has no converter for it.
char16_t windows1251Character(unsigned char byte);

// The first character of `text` the code page lacks (two code units for one
// outside the basic plane); empty when it has them all.
QString firstCharacterAnsiLacks(const QString &text);

// A line that ansiEncode (and so writeLines) would not write as it is.
struct AnsiLossLine {
    int number = 0;         // from 1
    QString text;           // the whole line
    QStringList characters; // the ones the code page lacks, each once, in order

    friend bool operator==(const AnsiLossLine &, const AnsiLossLine &) = default;
};

// The lines holding characters the code page lacks, in order.
QList<AnsiLossLine> linesAnsiLacks(const QStringList &lines);

} // namespace ql
