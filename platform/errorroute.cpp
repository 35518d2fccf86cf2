#include "platform/errorroute.h"

namespace ql {

namespace {

ErrorReporter &Reporter()
{
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

void SetErrorReporter(ErrorReporter reporter)
{
    Reporter() = std::move(reporter);
}

void ReportError(std::exception_ptr error)
{
    if (Reporter())
        Reporter()(error);
    else
        std::rethrow_exception(error);
}

} // namespace ql
