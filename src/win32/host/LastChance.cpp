#include "win32/host/LastChance.h"

#include <csignal>
#include <exception>

#include "engine/EngineState.h"
#include "engine/Errors.h"
#include "ide/RuntimeContract.h"
#include "win32/host/WinApi.h"

namespace kv {

namespace {

// Terminates at once: after a crash nothing else in the process is trusted to run.
[[noreturn]] void ExitAsUnexpected() {
    const std::int32_t code = RunExitCode(Engine().CurrentLine + 1, Err::Unexpected);
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(code));
    ::ExitProcess(static_cast<UINT>(code));
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS*) { ExitAsUnexpected(); }
void OnTerminate() { ExitAsUnexpected(); }
void OnAbort(int) { ExitAsUnexpected(); }

}  // namespace

void InstallLastChanceExit() {
    // Room for the filter to run when the stack itself has overflowed.
    ULONG guarantee = 64 * 1024;
    ::SetThreadStackGuarantee(&guarantee);
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    ::SetUnhandledExceptionFilter(OnUnhandledException);
    std::set_terminate(OnTerminate);
    std::signal(SIGABRT, OnAbort);
}

}  // namespace kv
