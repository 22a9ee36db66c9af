// No C++ exception crosses a window or dialog procedure: the system's code
// between it and the message loop cannot unwind. Every procedure of the
// program runs its work through GuardedProcedure, which hands a failure to
// the application's handler.
#pragma once

#include <exception>
#include <functional>

namespace kv {

// Called with an exception that reached a window or dialog procedure.
using UiExceptionHandler = std::function<void(const std::exception&)>;
void SetUiExceptionHandler(UiExceptionHandler handler);
// Hands the exception to the handler; a failing handler is ignored.
void ReportUiException(const std::exception& error);
// The same for an exception that is no std::exception.
void ReportUnknownUiException();

// The work's result, or `failed` when it threw.
template <typename Result, typename Work>
Result GuardedProcedure(Result failed, Work&& work) noexcept {
    try {
        return work();
    } catch (const std::exception& error) {
        ReportUiException(error);
    } catch (...) {
        ReportUnknownUiException();
    }
    return failed;
}

}  // namespace kv
