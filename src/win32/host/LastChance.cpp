#include "win32/host/LastChance.h"

#include <csignal>
#include <exception>

#include "engine/EngineState.h"
#include "engine/Errors.h"
#include "ide/RuntimeContract.h"
#include "win32/host/WinApi.h"

namespace kv {

namespace {

// Named before any crash: the handler must not allocate.
std::string resultFile;

// The result file with plain system calls; the text is short enough to stay
// inside the string object.
void WriteResultFile(std::int32_t line) {
    if (resultFile.empty() || !NeedsRunResultFile(line)) return;
    const std::string text = RunResultText(line, Err::Unexpected);
    HANDLE file = ::CreateFileA(resultFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
}

// Terminates at once: after a crash nothing else in the process is trusted to run.
[[noreturn]] void ExitAsUnexpected() {
    const std::int32_t line = Engine().CurrentLine + 1;
    WriteResultFile(line);
    const std::int32_t code = RunExitCode(line, Err::Unexpected);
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

void SetLastChanceScript(const std::string& scriptFile) {
    resultFile = RunResultFileName(scriptFile);
}

}  // namespace kv
