// exit_code.exe PROGRAM [ARGUMENTS]: runs the program, waits for it and
// prints its full 32-bit exit code, which Wine's own exit status cuts to 8 bits.
// exit_code.exe --outcome KVRUN SCRIPT [PARAMETERS]: runs the script as the
// environment does (KVRUN @"SCRIPT" PARAMETERS, errors by the exit code
// alone) and prints its outcome ("error 1 at line 5: Invalid Command"); the
// exit status is then 0 for a script that ended without an error, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ide/RuntimeContract.h"

namespace {

// Skips the word at the start of a command line, quoted or not, and the blanks after it.
const char* AfterWord(const char* line) {
    if (*line == '"') {
        line = std::strchr(line + 1, '"');
        line = line ? line + 1 : "";
    } else {
        while (*line && *line != ' ' && *line != '\t') ++line;
    }
    while (*line == ' ' || *line == '\t') ++line;
    return line;
}

// The runtime's command line from our arguments: a parameter holding blanks
// is one word in double quotes.
std::string RuntimeCommandLine(int argc, char** argv) {
    std::string parameters;
    for (int i = 4; i < argc; ++i) {
        if (!parameters.empty()) parameters += ' ';
        const bool blanks = std::strpbrk(argv[i], " \t") != nullptr;
        parameters += blanks ? "\"" + std::string(argv[i]) + "\"" : argv[i];
    }
    return "\"" + std::string(argv[2]) + "\" " + kv::RuntimeParameterText(argv[3], parameters);
}

}  // namespace

int main(int argc, char** argv) {
    const bool outcome = argc > 1 && std::strcmp(argv[1], "--outcome") == 0;
    // Otherwise everything after our own name is the child's command line, as written.
    std::string line = outcome ? (argc >= 4 ? RuntimeCommandLine(argc, argv) : std::string())
                               : AfterWord(GetCommandLineA());
    if (line.empty()) {
        std::fprintf(stderr, "usage: exit_code PROGRAM [ARGUMENTS]\n"
                             "       exit_code --outcome KVRUN SCRIPT [PARAMETERS]\n");
        return 2;
    }
    char commandLine[32768];
    lstrcpynA(commandLine, line.c_str(), sizeof commandLine);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "exit_code: cannot start %s (error %lu)\n", line.c_str(),
                     GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!outcome) {
        std::printf("%lu\n", code);
        return 0;
    }
    std::printf("%s\n", kv::RunExitText(static_cast<std::int32_t>(code)).c_str());
    return code < static_cast<DWORD>(kv::ExitCodeLineLimit) ? 0 : 1;
}
