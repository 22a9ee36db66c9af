#include "win32/host/LastChance.h"

#include <csignal>
#include <exception>

#include "win32/host/WinApi.h"

namespace kv {

namespace {

std::uint32_t (*exitCodeOfCrash)() = nullptr;

// Terminates at once: after a crash nothing else in the process is trusted to run.
[[noreturn]] void ExitAsUnexpected() {
    const UINT code = exitCodeOfCrash();
    ::TerminateProcess(::GetCurrentProcess(), code);
    ::ExitProcess(code);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS*) { ExitAsUnexpected(); }
void OnTerminate() { ExitAsUnexpected(); }
void OnAbort(int) { ExitAsUnexpected(); }

}  // namespace

void InstallLastChanceExit(std::uint32_t (*crashExitCode)()) {
    exitCodeOfCrash = crashExitCode;
    // Room for the filter to run when the stack itself has overflowed.
    ULONG guarantee = 64 * 1024;
    ::SetThreadStackGuarantee(&guarantee);
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    ::SetUnhandledExceptionFilter(OnUnhandledException);
    std::set_terminate(OnTerminate);
    std::signal(SIGABRT, OnAbort);
}

}  // namespace kv
