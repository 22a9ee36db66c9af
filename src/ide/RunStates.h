// The environment's five run states, the run controls each one shows, and
// how a run's end moves between them.
#pragma once

#include <cstdint>
#include <string_view>

namespace kv {

enum class RunState {
    NoScript,    // start-up: the editor is hidden
    Ready,       // a script is loaded and nothing runs
    Running,     // KVRUN.EXE runs the script; the environment waits
    Debugging,   // the engine runs inside a command handler
    Paused,      // a debug run waits for Continue or Single Step
};

// Run, Debug, Stop, Continue and Single Step, and whether the text is editable,
// in the order of a SetRunButtons pattern.
struct RunControls {
    bool Run = false;
    bool Trace = false;
    bool Stop = false;
    bool Continue = false;
    bool Step = false;
    bool Editable = true;
};

inline constexpr std::string_view RunningPattern = "FFTFFF";
inline constexpr std::string_view ReadyPattern = "TTFFTT";
inline constexpr std::string_view PausedPattern = "TTFTTT";
// The controls as the windows are created: no run control, text editable.
inline constexpr std::string_view NoScriptPattern = "FFFFFT";

std::string_view RunButtonPattern(RunState state);

// SetRunButtons: each 'T' enables its control, 'F' disables it and '-'
// leaves it as it is. Throws RangeError for anything but six such letters.
RunControls ApplyRunButtons(RunControls controls, std::string_view pattern);

// While a run is in progress only Stop acts: New, Open, Save As, the recent
// files, Command Line, the breakpoint commands and opening a dropped file
// would change what the run is working on.
bool RunInProgress(RunState state);

// Run, Debug, Continue and Single Step start a run only from Ready or Paused
// (the run session refuses a start while another run's turn is held).
bool CanStartRun(RunState state);

// ScriptStopped: a run that has ended leaves the script ready, else it pauses.
RunState StateAfterStop(bool ended);

}  // namespace kv
