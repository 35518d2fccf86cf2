/*
 * Parses a 32-bit integer in one pass: blanks, sign, base prefix, then digits gathered in a 64-bit
 * accumulator and checked against the limit as they come. `value` is assigned only on success, so
 * a caller's default survives a failure.
 */
#include "platform/numbers.h"

#include <cstdint>

namespace ql {

bool tryParseInt(QStringView text, int &value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // Empty text, or a sign or prefix alone such as "-" or "$", is no number.
    if (i == n)
        return false;

    // A negative decimal may reach 2147483648, one more than a positive one.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t acc = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return false;
        acc = acc * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the accumulator cannot overflow however long the text.
        if (acc > limit)
            return false;
    }
    const auto bits = static_cast<std::uint32_t>(acc);
    // "$FFFFFFFF" becomes -1 here, so "-$FFFFFFFF" yields 1.
    std::int64_t result = hex ? static_cast<std::int32_t>(bits) : static_cast<std::int64_t>(acc);
    if (negative)
        result = -result;
    value = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(result)));
    return true;
}

} // namespace ql
