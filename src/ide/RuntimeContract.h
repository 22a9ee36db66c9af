// What the environment and KVRUN.EXE agree on: how the runtime is started,
// and how its exit code (error code x 8192 + line) and, for scripts longer
// than the 13 bits of line the exit code holds, its result file tell how the
// run ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

inline constexpr std::string_view RuntimeProgram = "KVRUN.EXE";
// The exit code Stop terminates the runtime with.
inline constexpr std::uint32_t StopExitCode = 64487;
inline constexpr std::int32_t ExitCodeLineLimit = 8192;

// @"file" params: the blank after the quote is there also without parameters.
std::string RuntimeParameterText(std::string_view scriptFile, std::string_view commandParams);

// error code x 8192 + line, wrapping as a 32-bit exit code does; exact for
// lines below 8192, which is what the result file is for beyond.
std::int32_t RunExitCode(std::int32_t line, std::int32_t code);
// The exit code of a runtime that crashed: error code 29 at the line that
// was executing; and its result file's text, empty when the exit code holds
// that line exactly.
std::uint32_t CrashExitCode();
std::string CrashResultText();

// The runtime writes the result file beside a run copy (".@kv") only, and
// only when the exit code cannot hold the line; the environment removes a
// stale one before the run and reads and removes it afterwards. Empty for
// any other script.
std::string RunResultFileName(std::string_view scriptFile);
bool NeedsRunResultFile(std::int32_t line);
// "code line" in decimal.
std::string RunResultText(std::int32_t line, std::int32_t code);

// A run through the runtime, decoded for ScriptStopped.
struct RuntimeOutcome {
    bool Ended = true;
    std::int32_t Line = 0;
    std::int32_t Code = 0;
    // When not empty, shown instead of an error dialog: a Stop, or an exit
    // code that is no script outcome (Line and Code are then 0).
    std::string Warning;
};

// stoppedByUser: Stop terminated the runtime. resultFile: the result file's
// text, when there was one; it counts only when the exit code agrees with it.
RuntimeOutcome DecodeRunExit(std::int32_t exitCode, bool stoppedByUser,
                             const std::optional<std::string>& resultFile);

// A run's exit code as one line for a person at a shell: "ended at line 15",
// "error 1 at line 5: Invalid Command", or why it is no script outcome.
std::string RunExitText(std::int32_t exitCode);

}  // namespace kv
