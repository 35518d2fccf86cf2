#pragma once

#include <QByteArray>
#include <QString>

namespace ql {

// 8-bit text in the "ANSI" code page of Windows systems. Skin files come from
// Russian Windows systems, so off Windows the code page is windows-1251.
QString ansiDecode(const QByteArray &bytes);

// Characters the code page lacks become "?".
QByteArray ansiEncode(const QString &text);

} // namespace ql
