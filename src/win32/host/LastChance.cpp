#include "win32/host/LastChance.h"

#include <csignal>
#include <exception>

#include "win32/host/WinApi.h"

namespace kv {

namespace {

std::uint32_t (*exitCodeOfCrash)() = nullptr;
std::string (*resultTextOfCrash)() = nullptr;
// Named before any crash: the handler must not allocate.
std::string resultFile;

// The result file with plain system calls; the text is short enough to stay
// inside the string object.
void WriteResultFile() {
    if (resultFile.empty() || !resultTextOfCrash) return;
    const std::string text = resultTextOfCrash();
    if (text.empty()) return;
    HANDLE file = ::CreateFileA(resultFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
}

// Terminates at once: after a crash nothing else in the process is trusted to run.
[[noreturn]] void ExitAsUnexpected() {
    WriteResultFile();
    const UINT code = exitCodeOfCrash();
    ::TerminateProcess(::GetCurrentProcess(), code);
    ::ExitProcess(code);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS*) { ExitAsUnexpected(); }
void OnTerminate() { ExitAsUnexpected(); }
void OnAbort(int) { ExitAsUnexpected(); }

}  // namespace

void InstallLastChanceExit(std::uint32_t (*crashExitCode)(), std::string (*crashResultText)()) {
    exitCodeOfCrash = crashExitCode;
    resultTextOfCrash = crashResultText;
    // Room for the filter to run when the stack itself has overflowed.
    ULONG guarantee = 64 * 1024;
    ::SetThreadStackGuarantee(&guarantee);
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    ::SetUnhandledExceptionFilter(OnUnhandledException);
    std::set_terminate(OnTerminate);
    std::signal(SIGABRT, OnAbort);
}

void SetLastChanceResultFile(const std::string& file) { resultFile = file; }

}  // namespace kv
