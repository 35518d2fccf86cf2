/*
 * Holds the one error reporter of the whole program and passes errors to it.
 */
#include "platform/errorroute.h"

namespace ql {

namespace {

ErrorReporter &installedReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

void setErrorReporter(ErrorReporter reporter)
{
    installedReporter() = std::move(reporter);
}

void reportError(std::exception_ptr error)
{
    // An empty std::function tests false, so before installation errors are rethrown.
    if (installedReporter())
        installedReporter()(error);
    else
        std::rethrow_exception(error);
}

} // namespace ql
