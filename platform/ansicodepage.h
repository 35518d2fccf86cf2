#pragma once

#include <QByteArray>
#include <QString>

namespace ql {

// 8-bit text in the "ANSI" code page of Windows systems. Skin files come from
// Russian Windows systems, so off Windows the code page is windows-1251.
QString ansiDecode(const QByteArray &bytes);

// Characters the code page lacks become "?".
QByteArray ansiEncode(const QString &text);

// The first character of `text` the code page lacks (two code units for one
// outside the basic plane); empty when it has them all.
QString firstCharacterAnsiLacks(const QString &text);

} // namespace ql
