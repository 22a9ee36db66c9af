/*
 * Turns a run's outcome into numbers and text and back again. The encoding side packs code and
 * line into one 32-bit exit code and writes the "code line" text when the line is too large for
 * it. The decoding side, DecodeRunExit, tries its readings in a fixed order: a Stop, an agreeing
 * result text, a failed start, then the bare exit code. RunExitText builds on that decoder for
 * display. Both sides rely on the same multiplier, ExitCodeLineLimit, so they must change
 * together.
 */
#include "ide/RuntimeContract.h"

#include <charconv>
#include <cstdio>

#include "engine/Errors.h"
#include "engine/RunSession.h"
#include "ide/ScriptFiles.h"
#include "support/Text.h"

namespace kv {

namespace {

constexpr std::string_view RunCopyExtension = ".@kv";
constexpr std::string_view RunResultExtension = ".@kr";
// What ShellRun returns when the runtime could not be started or its exit
// code not read; the shell has already said why.
constexpr std::int32_t NotStarted = -1;

struct RunResult {
    std::int32_t Line;
    std::int32_t Code;
};

// The whole text must be one number: empty text, "12x" or a leading blank fails. A minus sign is
// accepted, so callers check the range themselves.
bool ReadDecimal(std::string_view text, std::int32_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<RunResult> ParseRunResult(const std::string& text) {
    std::string trimmed = TrimControls(text);
    std::size_t blank = trimmed.find(' ');
    // The split is at the first blank; a second blank lands in the line part and makes the parse
    // fail.
    if (blank == std::string::npos) return std::nullopt;
    RunResult result{};
    std::string_view view(trimmed);
    if (!ReadDecimal(view.substr(0, blank), result.Code) ||
        !ReadDecimal(view.substr(blank + 1), result.Line))
        return std::nullopt;
    if (result.Code < 0 || result.Code > LastErrorCode || result.Line < 0) return std::nullopt;
    return result;
}

std::string AbnormalExitMessage(std::int32_t exitCode) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(exitCode));
    return std::string(RuntimeProgram) + " ended without telling how the script ended (exit code " +
           hex + ").";
}

}  // namespace

std::string RuntimeParameterText(std::string_view scriptFile, std::string_view commandParams) {
    return "@\"" + std::string(scriptFile) + "\" " + std::string(commandParams);
}

std::int32_t RunExitCode(std::int32_t line, std::int32_t code) {
    std::uint32_t value = static_cast<std::uint32_t>(code) * ExitCodeLineLimit +
                          static_cast<std::uint32_t>(line);
    return static_cast<std::int32_t>(value);
}

std::uint32_t CrashExitCode() {
    return static_cast<std::uint32_t>(RunExitCode(TheRunSession().CurrentLine() + 1, Err::Unexpected));
}

std::string CrashResultText() {
    // The same line expression as in CrashExitCode: if the two differed, DecodeRunExit would
    // reject the text as not matching the exit code.
    const std::int32_t line = TheRunSession().CurrentLine() + 1;
    return NeedsRunResultFile(line) ? RunResultText(line, Err::Unexpected) : std::string();
}

std::string RunResultFileName(std::string_view scriptFile) {
    if (scriptFile.size() < RunCopyExtension.size() ||
        !EqualsIgnoringAsciiCase(scriptFile.substr(scriptFile.size() - RunCopyExtension.size()),
                                 RunCopyExtension))
        return {};
    return ChangeFileExtension(scriptFile, RunResultExtension);
}

bool NeedsRunResultFile(std::int32_t line) { return line >= ExitCodeLineLimit; }

std::string RunResultText(std::int32_t line, std::int32_t code) {
    return std::to_string(code) + " " + std::to_string(line);
}

RuntimeOutcome DecodeRunExit(std::int32_t exitCode, bool stoppedByUser,
                             const std::optional<std::string>& resultFile) {
    if (stoppedByUser && static_cast<std::uint32_t>(exitCode) == StopExitCode)
        return {true, 0, 0, ErrorMessage(Err::Stopped)};
    if (resultFile) {
        std::optional<RunResult> result = ParseRunResult(*resultFile);
        if (result && RunExitCode(result->Line, result->Code) == exitCode)
            return {true, result->Line, result->Code, {}};
    }
    // Must precede the negative test below, which would add a warning to a failure already
    // reported.
    if (exitCode == NotStarted) return {true, NotStarted, 0, {}};
    std::int32_t code = exitCode / ExitCodeLineLimit;
    // Negative codes need their own test: division truncates toward zero, so -5 / 8192 is 0 and
    // would pass as code 0.
    if (exitCode < 0 || code > LastErrorCode) return {true, 0, 0, AbnormalExitMessage(exitCode)};
    return {true, exitCode % ExitCodeLineLimit, code, {}};
}

std::string RunExitText(std::int32_t exitCode) {
    // Here the runtime did start: -1 is an exit code like any other.
    if (exitCode == NotStarted) return AbnormalExitMessage(exitCode);
    RuntimeOutcome outcome = DecodeRunExit(exitCode, false, std::nullopt);
    if (!outcome.Warning.empty()) return outcome.Warning;
    std::string at = " at line " + std::to_string(outcome.Line);
    if (outcome.Code == Err::None) return "ended" + at;
    std::string text = "error " + std::to_string(outcome.Code) + at;
    const std::string& message = ErrorMessage(outcome.Code);
    return message.empty() ? text : text + ": " + message;
}

}  // namespace kv
