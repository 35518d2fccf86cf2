#include "model/number.h"

#include "platform/numbers.h"

namespace ql {

int strToInt(QStringView text)
{
    int value = 0;
    if (!tryParseInt(text, value))
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace ql
