// The launcher every built executable starts with: it starts the runtime on
// its own file, with the command line it was given, and ends. It is built
// without the C runtime and imports from kernel32 and user32 alone, so that
// the whole program stays inside the fixed block the environment copies
// (LauncherResources.S places its icon).
#include <windows.h>

namespace {

const char RuntimePrefix[] = "KVRUN ";

// The runtime's window is hidden, as the launcher's own would be: the
// runtime shows only what the script shows.
bool StartRuntime(char* commandLine) {
    static STARTUPINFOA startup;   // zeroed without a call to memset
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

extern "C" void __stdcall LauncherMain() {
    // Our own path first, then any parameters: the runtime reads the script
    // from the file it is given first.
    const char* own = GetCommandLineA();
    auto* commandLine = static_cast<char*>(
        HeapAlloc(GetProcessHeap(), 0, sizeof RuntimePrefix + lstrlenA(own)));
    bool started = false;
    if (commandLine) {
        lstrcpyA(commandLine, RuntimePrefix);
        lstrcatA(commandLine, own);
        started = StartRuntime(commandLine);
    }
    if (!started)
        MessageBoxA(nullptr, "Unable to run script", "Kestovane", MB_OK | MB_ICONEXCLAMATION);
    ExitProcess(started ? 0 : 1);
}
