/*
 * Offers two ways from text to int: a strict one that throws on text the parser refuses, and a
 * lenient one that takes whatever number the text starts with.
 */
#include "model/number.h"

#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace ql {

int strToInt(QStringView text)
{
    int value = 0;
    if (!tryParseInt(text, value))
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

int atoiValue(QStringView text)
{
    qsizetype k = 0;
    while (k < text.size() && (text[k] == u' ' || (text[k] >= u'\t' && text[k] <= u'\r')))
        ++k;
    const bool negative = k < text.size() && text[k] == u'-';
    if (k < text.size() && (text[k] == u'-' || text[k] == u'+'))
        ++k;
    // Past this the value is held anyway; stopping here keeps it from overflowing.
    constexpr qint64 beyond = qint64(std::numeric_limits<int>::max()) + 2;
    qint64 n = 0;
    for (; k < text.size() && text[k] >= u'0' && text[k] <= u'9'; ++k)
        n = std::min(n * 10 + (text[k].unicode() - u'0'), beyond);
    const qint64 value = negative ? -n : n;
    // The cap 2147483649 lies outside int even when negated, so "-3000000000" becomes -2147483649
    // and is clamped to -2147483648, while "3000000000" ends at 2147483647.
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace ql
