// Win32Host: the shell, started processes and shutting Windows down.
#include "win32/host/SystemText.h"
#include "win32/host/Win32Host.h"

#include <objbase.h>

#include "win32/host/ShutdownPrivilege.h"

namespace kv {

namespace {

HANDLE AsHandle(ProcessHandle process) { return reinterpret_cast<HANDLE>(process); }

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

ShellStartResult Win32Host::ShellStart(const ShellRequest& request) {
    if (!SystemTakes(request.Verb, request.File, request.Parameters, request.Directory)) return {};
    // Shell extensions behind a verb may need COM on this thread.
    if (!comInitialized_)
        comInitialized_ = SUCCEEDED(
            ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));

    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // Unless asked for, no error box from the shell: the script tests the
    // outcome itself, and a modal box would stall a run that nobody watches.
    // NOASYNC makes the start complete before the call returns, even if the
    // process ends right after.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC;
    if (!request.ShellReportsErrors) info.fMask |= SEE_MASK_FLAG_NO_UI;
    info.hwnd = request.ShellReportsErrors ? ::GetActiveWindow() : nullptr;
    info.lpVerb = OrNull(request.Verb);
    info.lpFile = request.File.c_str();
    info.lpParameters = OrNull(request.Parameters);
    info.lpDirectory = OrNull(request.Directory);
    info.nShow = request.ShowMode;

    ShellStartResult result;
    result.Started = ::ShellExecuteExA(&info) != FALSE;
    if (result.Started) result.Process = reinterpret_cast<ProcessHandle>(info.hProcess);
    return result;
}

WaitOutcome Win32Host::WaitForProcess(ProcessHandle process, int milliseconds) {
    DWORD timeout = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
    switch (::WaitForSingleObject(AsHandle(process), timeout)) {
        case WAIT_OBJECT_0: return WaitOutcome::Ended;
        case WAIT_TIMEOUT: return WaitOutcome::TimedOut;
        default: return WaitOutcome::Failed;
    }
}

std::optional<std::int32_t> Win32Host::ProcessExitCode(ProcessHandle process) {
    DWORD code = 0;
    if (!::GetExitCodeProcess(AsHandle(process), &code)) return std::nullopt;
    // STILL_ACTIVE is also a code a program may end with; only a running
    // process makes it mean "no code yet".
    if (code == STILL_ACTIVE && ::WaitForSingleObject(AsHandle(process), 0) == WAIT_TIMEOUT)
        return std::nullopt;
    return static_cast<std::int32_t>(code);
}

void Win32Host::CloseProcess(ProcessHandle process) {
    if (process != 0) ::CloseHandle(AsHandle(process));
}

void Win32Host::TerminateProcess(ProcessHandle process, std::uint32_t exitCode) {
    ::TerminateProcess(AsHandle(process), exitCode);
}

void Win32Host::ShutdownSystem(std::uint32_t flags) {
    EnableShutdownPrivilege();
    ::ExitWindowsEx(flags, 0);
}

}  // namespace kv
