// exit_code.exe PROGRAM [ARGUMENTS]: runs the program, waits for it and prints
// its full 32-bit exit code, which Wine's own exit status cuts to 8 bits.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main() {
    // Everything after our own name is the child's command line, as written.
    const char* line = GetCommandLineA();
    if (*line == '"') {
        line = std::strchr(line + 1, '"');
        line = line ? line + 1 : "";
    } else {
        while (*line && *line != ' ' && *line != '\t') ++line;
    }
    while (*line == ' ' || *line == '\t') ++line;
    if (!*line) {
        std::fprintf(stderr, "usage: exit_code PROGRAM [ARGUMENTS]\n");
        return 2;
    }
    char commandLine[32768];
    lstrcpynA(commandLine, line, sizeof commandLine);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "exit_code: cannot start %s (error %lu)\n", line, GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("%lu\n", code);
    return 0;
}
