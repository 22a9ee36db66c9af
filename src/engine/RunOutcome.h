// A run under a guard: however it ends, even by an exception, the caller gets
// one outcome with everything the error dialog and KVRUN.EXE's box need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Lifecycle.h"

namespace kv {

// Line is the line value as RunScript reports it: one past the line that
// was executing when the run stopped with an error or an exception.
struct RunOutcome : FinishReport {
    // True when an exception escaped the engine (then Code is Err::Unexpected).
    bool FromException = false;
    // The exception's own text, or the error code's message (empty for 0).
    std::string Message;
    // The executing line as the script holds it; nothing when Line names no line.
    std::optional<std::string> LineText;

    // The 0-based index of the line that was executing (CurrentLine for an exception).
    std::int32_t ExecutingLine() const { return Line - 1; }
};

// RunScript under the guard: an exception that escapes the engine ends the
// run with Err::Unexpected at CurrentLine + 1. The run's objects stay as the
// exception left them.
RunOutcome RunGuarded(const std::vector<std::string>& lines);
// PrepareRun and then RunScript, both under the guard. The second form takes
// the lines over, so that a large script is held once.
RunOutcome PrepareAndRunGuarded(const std::vector<std::string>& lines,
                                const std::string& commandLine);
RunOutcome PrepareAndRunGuarded(ScriptLineList&& lines, const std::string& commandLine);
// The run session's form, for the lines the engine holds already (a debug
// run hands them over once and then steps through them without a copy):
// from the first line after PrepareRun of the command line when one is
// given, else from CurrentLine. A run that has ended keeps what it built
// until FinishRun.
RunOutcome ExecuteHeldGuarded(const std::optional<std::string>& commandLine);

}  // namespace kv
