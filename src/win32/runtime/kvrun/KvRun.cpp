// KVRUN.EXE: runs one script file and exits with error code x 8192 + line.
//
//   KVRUN @"file" params   as the environment starts it: errors go by exit code alone
//   KVRUN @file params     the same, for a file name without blanks
//   KVRUN file params      a double-clicked script: errors are also shown in a box
//
// KV_NO_UI=1 in the environment sends KVRUN's own messages to stderr instead of
// a box, so that unattended runs (the tests) never wait on a modal window.
// Boxes the script itself shows (INFO, WARN) are not affected.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/Errors.h"
#include "engine/Lifecycle.h"
#include "engine/ScriptText.h"
#include "host/Host.h"
#include "ide/RuntimeContract.h"
#include "language/Language.h"
#include "win32/host/Win32Host.h"
#include "win32/host/WinApi.h"

namespace {

// The script never ran: not a clean end, whatever the line.
const std::int32_t NotRunExitCode = kv::RunExitCode(0, kv::Err::Unexpected);

struct RunOutcome {
    std::int32_t Line = 0;   // as FinishHandler reports it
    std::int32_t Code = 0;
    std::string ExceptionMessage;   // set when an exception ended the run
};

// Beyond the lines the exit code holds, the environment reads the exact
// outcome from a small file beside its run copy.
void WriteRunResult(kv::Host& host, const std::string& scriptFile, const RunOutcome& outcome) {
    if (!kv::NeedsRunResultFile(outcome.Line)) return;
    std::string resultFile = kv::RunResultFileName(scriptFile);
    if (!resultFile.empty())
        host.WriteFileBytes(resultFile, kv::RunResultText(outcome.Line, outcome.Code));
}

bool UiSuppressed() {
    char value[8];
    DWORD length = GetEnvironmentVariableA("KV_NO_UI", value, sizeof value);
    return length > 0 && (length >= sizeof value || std::string(value) != "0");
}

void ReportProblem(kv::Host& host, const std::string& text) {
    if (UiSuppressed()) {
        std::fprintf(stderr, "KVRUN: %s\n", text.c_str());
        return;
    }
    MessageBoxA(nullptr, text.c_str(), host.ApplicationTitle().c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

std::string SystemMessage(DWORD error) {
    char* buffer = nullptr;
    DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string message =
        length ? std::string(buffer, length) : "System error " + std::to_string(error);
    LocalFree(buffer);
    while (!message.empty() && static_cast<unsigned char>(message.back()) <= ' ')
        message.pop_back();
    return message;
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// The file's bytes, or nothing with the reason in `reason`.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string& reason) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (file.get() == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.get(), &size)) {
        reason = SystemMessage(GetLastError());
        return std::nullopt;
    }
    std::string bytes;
    try {
        if (static_cast<unsigned long long>(size.QuadPart) > bytes.max_size())
            throw std::bad_alloc();
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        reason = "The file is too large.";
        return std::nullopt;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 24));
        DWORD read = 0;
        if (!ReadFile(file.get(), bytes.data() + done, chunk, &read, nullptr)) {
            reason = SystemMessage(GetLastError());
            return std::nullopt;
        }
        if (read == 0) break;   // the file shrank while we read it
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

// The script's lines, or nothing with the reason in `reason`.
std::optional<std::vector<std::string>> ReadScriptLines(const std::string& path,
                                                        std::string& reason) {
    std::optional<std::string> bytes = ReadFileBytes(path, reason);
    if (!bytes) return std::nullopt;
    try {
        return kv::SplitScriptLines(*bytes);
    } catch (const std::bad_alloc&) {
        reason = "The file is too large.";
        return std::nullopt;
    }
}

RunOutcome RunLines(const std::vector<std::string>& lines, const std::string& parameters) {
    RunOutcome outcome;   // a script without lines ends cleanly at line 0
    kv::EngineState& engine = kv::Engine();
    engine.FinishHandler = [&outcome](bool, std::int32_t line, std::int32_t code) {
        outcome.Line = line;
        outcome.Code = code;
    };
    try {
        kv::PrepareRun(parameters);
        kv::RunScript(lines);
    } catch (const std::exception& error) {
        outcome.Line = engine.CurrentLine + 1;
        outcome.Code = kv::Err::Unexpected;
        outcome.ExceptionMessage = error.what();
    }
    return outcome;
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The box text for a run that ended with a code, as the error dialog shows it.
std::string DescribeOutcome(const RunOutcome& outcome, const std::vector<std::string>& lines) {
    std::string text = outcome.ExceptionMessage.empty()
                           ? kv::ErrorMessage(outcome.Code)
                           : "Unexpected error: " + outcome.ExceptionMessage;
    text += "\n\nLine No: " + std::to_string(outcome.Line);
    if (outcome.Line >= 1 && static_cast<std::size_t>(outcome.Line) <= lines.size())
        text += "\nCommand: " + Trimmed(lines[static_cast<std::size_t>(outcome.Line) - 1]);
    return text;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    kv::Win32Host host;
    kv::SetHost(host);
    kv::InstallLanguage();

    kv::RuntimeCommand command =
        kv::ParseRuntimeCommand(kv::CommandLineArguments(GetCommandLineA()));
    if (command.ScriptFile.empty()) {
        ReportProblem(host, "No script file given.\n\nUsage: KVRUN @\"script.kvs\" [parameters]");
        return NotRunExitCode;
    }
    std::string reason;
    std::optional<std::vector<std::string>> lines = ReadScriptLines(command.ScriptFile, reason);
    if (!lines) {
        ReportProblem(host, "Cannot open script file: " + command.ScriptFile + "\n\n" + reason);
        return NotRunExitCode;
    }

    RunOutcome outcome = RunLines(*lines, command.Parameters);
    if (!command.FromEnvironment && outcome.Code > 0)
        ReportProblem(host, DescribeOutcome(outcome, *lines));
    WriteRunResult(host, command.ScriptFile, outcome);
    return kv::RunExitCode(outcome.Line, outcome.Code);
}
