// What the environment shows when a run stops: the state it enters, the line
// it marks in the editor and whether the error dialog opens.
#pragma once

#include <cstdint>

#include "ide/RunStates.h"

namespace kv {

struct StopView {
    RunState State = RunState::Ready;
    // For HighlightLine: the failing line for an error, otherwise the next
    // line to run (past the end after a clean end).
    std::int32_t MarkedLine = 0;
    bool ShowsErrorDialog = false;
};

// For an error (codes 1 to 29) the reported line is one past the failing
// line; for 0, a BREAK (30) and a stop (31) it is the next line to run.
StopView ScriptStoppedView(bool ended, std::int32_t line, std::int32_t code);

}  // namespace kv
