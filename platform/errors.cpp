/*
 * Builds errors that carry two accounts of one failure: a line for logs in what(), and the code,
 * names, cause or fault kept as data for whoever words the message.
 */
#include "platform/errors.h"

namespace ql {

namespace {

// what(): the facts in one line, for logs and test failures; never shown.
std::string facts(ErrorCode code, const QStringList &names, GateError cause, const NameFault &fault)
{
    // WriteFailed for "a" with NoSpace reads "error 1 [a] cause 4"; reordering the enums changes
    // these numbers.
    QString line = QStringLiteral("error %1").arg(static_cast<int>(code));
    for (const QString &name : names)
        line += QStringLiteral(" [%1]").arg(name);
    if (cause != GateError::None)
        line += QStringLiteral(" cause %1").arg(static_cast<int>(cause));
    if (fault)
        line += QStringLiteral(" fault %1 [%2]").arg(static_cast<int>(fault.kind)).arg(fault.character);
    return line.toStdString();
}

} // namespace

// The text is also stored as the first name, so name() returns it.
Error::Error(const QString &text) : std::runtime_error(text.toStdString()), m_code(ErrorCode::Text), m_names{text} {}

Error::Error(ErrorCode code, const QStringList &names, GateError cause)
    : std::runtime_error(facts(code, names, cause, {})), m_code(code), m_names(names), m_cause(cause)
{
}

Error::Error(ErrorCode code, const QStringList &names, const NameFault &fault)
    : std::runtime_error(facts(code, names, GateError::None, fault)), m_code(code), m_names(names), m_fault(fault)
{
}

} // namespace ql
