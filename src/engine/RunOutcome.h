// A run under a guard: however it ends, even by an exception, the caller gets
// one outcome with everything the error dialog and KVRUN.EXE's box need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Lifecycle.h"

namespace kv {

// Line is the line value as FinishHandler reports it: one past the line that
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
// The same two for the lines the engine holds already, which a debug run
// hands over once and then steps through without a copy.
RunOutcome RunLoadedGuarded();
RunOutcome PrepareAndRunLoadedGuarded(const std::string& commandLine);

}  // namespace kv
