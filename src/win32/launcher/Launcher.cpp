// The launcher every built executable starts with: it starts the runtime on
// its own file, with the command line it was given, and ends. It is built
// without the C runtime and imports from kernel32 and user32 alone, so that
// the whole program stays inside the fixed block the environment copies
// (LauncherResources.S places its icon).
#include <windows.h>

namespace {

const char RuntimePrefix[] = "KVRUN ";
const char RuntimeFile[] = "KVRUN.EXE";

// The runtime beside the executable, or else in a folder of PATH: never
// one that happens to lie in the current folder.
bool FindRuntime(char (&path)[MAX_PATH]) {
    static char folders[MAX_PATH + 32768];
    DWORD length = GetModuleFileNameA(nullptr, folders, MAX_PATH);
    if (length >= MAX_PATH) length = 0;
    while (length > 0 && folders[length - 1] != '\\') --length;
    if (length > 0) folders[length++] = ';';
    const DWORD pathLength = GetEnvironmentVariableA("PATH", folders + length, 32768);
    if (pathLength == 0 || pathLength >= 32768) folders[length] = 0;   // the program's folder alone
    const DWORD found = SearchPathA(folders, RuntimeFile, nullptr, MAX_PATH, path, nullptr);
    return found > 0 && found < MAX_PATH;
}

// The runtime's window is hidden: it shows only what the script shows.
bool StartRuntime(char* commandLine) {
    static char runtime[MAX_PATH];
    if (!FindRuntime(runtime)) return false;
    static STARTUPINFOA startup;   // zeroed without a call to memset
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(runtime, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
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
