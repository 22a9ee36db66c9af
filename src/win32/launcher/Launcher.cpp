// The launcher every built executable starts with: it starts the runtime on
// its own file, with the command line it was given, waits for it and ends
// with its exit code, so that whoever started the executable sees how the
// script ended. It is built without the C runtime and imports from kernel32
// and user32 alone, so that the whole program stays inside the fixed block
// the environment copies (LauncherResources.S places its icon).
#include <windows.h>

namespace {

const char RuntimePrefix[] = "KVRUN ";
const char RuntimeFile[] = "KVRUN.EXE";
const char Caption[] = "Kestovane";
const char NotFoundText[] =
    "Unable to run script\n\n"
    "KVRUN.EXE, which runs it, was found neither beside this program nor on the PATH. "
    "Installing Kestovane provides it.";
const char NotStartedText[] =
    "Unable to run script\n\nKVRUN.EXE, which runs it, was found but could not be started.";
// KVRUN.EXE's own exit code for a script that never ran: error 29 at line 0.
const DWORD NotRunExitCode = 29 * 8192;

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

// The runtime's window is hidden: it shows only what the script shows. It
// gets the launcher's standard handles, so that what it writes there (with
// KV_NO_UI set) reaches whoever started the executable.
HANDLE StartRuntime(const char* runtime, char* commandLine) {
    static STARTUPINFOA startup;   // zeroed without a call to memset
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = SW_HIDE;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process;
    if (!CreateProcessA(runtime, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

// The runtime's exit code, once it has ended.
DWORD WaitForRuntime(HANDLE runtime) {
    DWORD code;
    if (WaitForSingleObject(runtime, INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(runtime, &code))
        code = NotRunExitCode;
    CloseHandle(runtime);
    return code;
}

DWORD Refuse(const char* text) {
    MessageBoxA(nullptr, text, Caption, MB_OK | MB_ICONEXCLAMATION);
    return NotRunExitCode;
}

// "KVRUN " and our own command line as it was started: our own path first,
// then any parameters, since the runtime reads the script from the file it
// is given first. The system keeps a command line below 32768 characters.
char* RuntimeCommandLine() {
    static char line[sizeof RuntimePrefix + 32768];   // zeroed: the copy ends with a NUL
    char* end = line;
    for (const char* from = RuntimePrefix; *from;) *end++ = *from++;
    const char* const last = line + sizeof line - 1;
    for (const char* own = GetCommandLineA(); *own && end < last;) *end++ = *own++;
    return line;
}

DWORD RunScript() {
    static char runtime[MAX_PATH];
    if (!FindRuntime(runtime)) return Refuse(NotFoundText);
    const HANDLE started = StartRuntime(runtime, RuntimeCommandLine());
    return started ? WaitForRuntime(started) : Refuse(NotStartedText);
}

}  // namespace

extern "C" void __stdcall LauncherMain() { ExitProcess(RunScript()); }
