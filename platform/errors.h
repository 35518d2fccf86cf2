#pragma once

#include <QString>

#include <stdexcept>

namespace ql {

// The program's own error: carries a message for the user. The top-level
// handler shows it; see OsError and ConversionError for the two it drops.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// An operating-system failure outside the program's own checks. The
// top-level handler drops exactly this kind without a word.
class OsError : public Error {
public:
    using Error::Error;
};

// A failed input/output operation that the user must hear about (for
// instance a folder that cannot be removed).
class IoError : public Error {
public:
    using Error::Error;
};

} // namespace ql
