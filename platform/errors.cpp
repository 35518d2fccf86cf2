#include "platform/errors.h"

namespace ql {

Error::Error(const QString &message) : std::runtime_error(message.toStdString()) {}

} // namespace ql
