#pragma once

#include "platform/errors.h"

#include <QString>

#include <exception>

namespace ql {

// The one place where what the lower layers report is put into words, in
// the language set at the time of the call.

// The message for the program's own error.
QString errorText(const Error &error);
// The message for any exception: the program's own worded, another's own
// text as it is.
QString errorText(const std::exception &error);

// Why a write or copy failed, as a clause: "нет места на диске", ...
QString causeText(GateError cause);

// Why a name would not read back from the skin file as spelled, as a clause.
QString nameFaultText(const NameFault &fault);

// A picture file that cannot be read or decoded.
QString pictureReadError();

// The name of a help button about `subject`, a caption: "Справка: <subject>".
QString helpButtonName(const QString &subject);

} // namespace ql
