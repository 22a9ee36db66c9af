// KVRUN.EXE: runs one script file and exits with error code x 8192 + line.
//
//   KVRUN @"file" params   as the environment starts it: errors go by exit code alone
//   KVRUN @file params     the same, for a file name without blanks
//   KVRUN file params      a double-clicked script: errors are also shown in a box
//   KVRUN /check file      lists the lines that would stop a run, runs nothing
//   KVRUN /unattended file params   a run nobody watches: no box ever, exit status 0, 1 or 2
//
// KV_NO_UI=1 in the environment, or /errors-to-stderr before the file, sends
// KVRUN's own messages and the script's error to stderr instead of a box;
// /errors-to-stderr also reports the error of the "@" form, which shows no
// box. Boxes the script itself shows (INFO, WARN) are not affected; with
// /unattended they are, and whatever waits for a person ends the run
// (engine/Unattended.h). KV_LOG=FILE appends a line per run.
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/RunSession.h"
#include "engine/ScriptText.h"
#include "host/Host.h"
#include "ide/ErrorDialogText.h"
#include "ide/RuntimeContract.h"
#include "ide/UnattendedRun.h"
#include "language/Language.h"
#include "language/ScriptCheck.h"
#include "support/Text.h"
#include "win32/host/FileBytes.h"
#include "win32/host/Handles.h"
#include "win32/host/LastChance.h"
#include "win32/host/StandardStreams.h"
#include "win32/dialogs/Win32DialogHost.h"
#include "win32/host/WinApi.h"
#include "win32/runtime/kvrun/BuiltScript.h"
#include "win32/runtime/kvrun/HiddenStart.h"
#include "win32/runtime/kvrun/UnattendedOutput.h"

namespace {

// The script never ran: not a clean end, whatever the line.
const std::int32_t NotRunExitCode = kv::RunExitCode(0, kv::Err::Unexpected);

bool unattendedRun = false;

// A crash of an unattended run is a script error like any other.
std::uint32_t CrashExit() {
    return unattendedRun ? kv::UnattendedStatus::ScriptError : kv::CrashExitCode();
}

bool UiSuppressed(kv::Host& host) {
    std::optional<std::string> value = host.EnvironmentVariable("KV_NO_UI");
    return value && !value->empty() && *value != "0";
}

void ReportProblem(kv::Host& host, bool toStderr, const std::string& text) {
    if (toStderr) {
        kv::WriteStandardStream(STD_ERROR_HANDLE, "KVRUN: " + text + "\n");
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
    kv::LocalMemoryHandle owned(buffer);
    // The system's text ends with a line break.
    return length ? kv::TrimControls(std::string(buffer, length))
                  : "System error " + std::to_string(error);
}

// The script's lines, or nothing with the reason in `reason`.
std::optional<kv::ScriptLineList> ReadScriptLines(const std::string& path, std::string& reason) {
    constexpr char TooLarge[] = "The file is too large.";
    try {
        kv::FileBytes file = kv::ReadWholeFile(path);
        if (!file.Bytes) {
            reason = file.Error == ERROR_FILE_TOO_LARGE ? TooLarge : SystemMessage(file.Error);
            return std::nullopt;
        }
        std::optional<std::string> text = kv::ScriptTextOfFile(std::move(*file.Bytes), reason);
        if (!text) return std::nullopt;
        return kv::ScriptLineList::FromText(std::move(*text));
    } catch (const std::bad_alloc&) {
        reason = TooLarge;
        return std::nullopt;
    }
}

// Beyond the lines the exit code holds, the environment reads the exact
// outcome from a small file beside its run copy.
void WriteRunResult(kv::Host& host, const std::string& scriptFile, const kv::RunOutcome& outcome) {
    if (!kv::NeedsRunResultFile(outcome.Line)) return;
    std::string resultFile = kv::RunResultFileName(scriptFile);
    if (!resultFile.empty())
        host.WriteFileBytes(resultFile, kv::RunResultText(outcome.Line, outcome.Code));
}

// A script that never ran: the problem told, and logged with its reason (a
// scheduled task with a wrong path leaves a trace too); /check runs nothing
// and logs nothing.
int NotRun(kv::Host& host, const kv::RuntimeCommand& command, bool toStderr, kv::RunLogEntry& log,
           const std::string& problem, const std::string& logReason) {
    ReportProblem(host, toStderr, problem);
    log.ExitCode = NotRunExitCode;
    if (!command.CheckOnly) kv::AppendRunLog(host, kv::NotRunLogLine(log, logReason));
    return command.Unattended ? kv::UnattendedStatus::NotRead : NotRunExitCode;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    kv::InstallLastChanceExit(CrashExit, kv::CrashResultText);
    kv::TakeHiddenStartShowCommand();
    kv::Win32DialogHost host;
    kv::SetHost(host);
    kv::InstallLanguage();

    const kv::RuntimeCommand command =
        kv::ParseRuntimeCommand(kv::CommandLineArguments(GetCommandLineA()));
    unattendedRun = command.Unattended;
    const bool errorsToStderr = command.ErrorsToStderr || command.Unattended;
    const bool toStderr = errorsToStderr || UiSuppressed(host);
    kv::RunLogEntry log{host.Now(), command.ScriptFile, command.Parameters};
    if (command.ScriptFile.empty()) {
        constexpr char NoFile[] = "No script file given.";
        return NotRun(host, command, toStderr, log,
                      std::string(NoFile) + "\n\nUsage: KVRUN @\"script.kvs\" [parameters]", NoFile);
    }
    kv::SetLastChanceResultFile(kv::RunResultFileName(command.ScriptFile));
    std::string reason;
    std::optional<kv::ScriptLineList> lines = ReadScriptLines(command.ScriptFile, reason);
    if (!lines) {
        constexpr char CannotOpen[] = "Cannot open script file: ";
        return NotRun(host, command, toStderr, log, CannotOpen + command.ScriptFile + "\n\n" + reason,
                      CannotOpen + reason);
    }

    if (command.CheckOnly) {
        // Only the text is looked at: nothing of the script runs.
        const kv::CheckReport report = kv::CheckScript(*lines);
        kv::WriteStandardStream(STD_OUTPUT_HANDLE, kv::CheckReportText(command.ScriptFile, report));
        return report.Findings.empty() ? 0 : 1;
    }
    const std::uint32_t started = host.TickCount();
    const kv::RunOutcome outcome = *kv::TheRunSession().RunWhole(
        std::move(*lines), command.Parameters,
        command.Unattended ? kv::Attendance::Unattended : kv::Attendance::Watched);
    log.Milliseconds = host.TickCount() - started;
    // KV_NO_UI alone turns only the box into text; the "@" form has none.
    if (errorsToStderr || (toStderr && !command.FromEnvironment))
        kv::WriteStandardStream(STD_ERROR_HANDLE, kv::UnattendedErrorText(command.ScriptFile, outcome));
    else if (!command.FromEnvironment && outcome.Code > 0)
        ReportProblem(host, false, kv::ErrorReportText(kv::OutcomeDialogTexts(outcome)));
    WriteRunResult(host, command.ScriptFile, outcome);
    log.ExitCode = kv::RunExitCode(outcome.Line, outcome.Code);
    kv::AppendRunLog(host, kv::RunLogLine(log, outcome));
    return command.Unattended ? kv::UnattendedExitStatus(outcome) : log.ExitCode;
}
