#pragma once

#include <QStringView>

namespace ql {

// Integer text as the host platform's conversions accept it: leading blanks,
// an optional sign, decimal digits or hexadecimal after "$", "x" or "0x",
// nothing after the digits, and a value that fits 32 bits (hexadecimal may
// use all 32 bits and wraps to a negative value).
bool tryParseInt(QStringView text, int &value);

} // namespace ql
