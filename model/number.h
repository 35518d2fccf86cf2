#pragma once

#include "platform/errors.h"

#include <QStringView>

namespace ql {

// Text that should have been a number was not. The program's rule: the
// operation that met it stops where it was, and the top-level handler drops
// the error without a word.
class ConversionError : public Error {
public:
    using Error::Error;
};

// Integer text to int; raises ConversionError when the text is no integer.
int strToInt(QStringView text);

// A number as the host's C runtime reads it with atoi: white space, a sign,
// then digits up to the first other character; none is 0. A value past
// int's range is held at its nearest end, as that runtime holds it.
int atoiValue(QStringView text);

} // namespace ql
