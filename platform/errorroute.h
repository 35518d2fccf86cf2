#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace ql {

// Where errors of event handlers go. The application object installs its
// top-level handler here; handlers connected through guarded() then never
// let an exception unwind through the toolkit's own frames, which would
// leak what the toolkit was holding.
using ErrorReporter = std::function<void(std::exception_ptr)>;

void setErrorReporter(ErrorReporter reporter);

// Hands the error to the installed reporter; without one it is rethrown.
void reportError(std::exception_ptr error);

template <typename F> auto guarded(F f)
{
    // Constrained, so that a signal with more arguments than `f` takes
    // still finds the shorter call, as with a plain lambda.
    return [f = std::move(f)](auto &&...args) requires std::invocable<const F &, decltype(args)...>
    {
        try {
            std::invoke(f, std::forward<decltype(args)>(args)...);
        } catch (...) {
            reportError(std::current_exception());
        }
    };
}

template <typename C, typename R, typename... A> auto guarded(C *object, R (C::*method)(A...))
{
    return [object, method](A... args) {
        try {
            (object->*method)(args...);
        } catch (...) {
            reportError(std::current_exception());
        }
    };
}

} // namespace ql
