// The environment's five run states, the run controls each one shows, and
// how a run's end or an exception moves between them.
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
// Stop ends a paused run, as a debugger's Stop ends a paused session.
inline constexpr std::string_view PausedPattern = "TTTTTT";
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

// Run, Debug, Continue and Single Step start a run only from Ready or Paused,
// and never while the engine's RunScript has not yet returned: its finish
// handler enables the controls and pumps messages (the marked line, the error
// dialog) before the run's objects are released.
bool CanStartRun(RunState state, bool insideRunScript);

// ScriptStopped: a run that has ended leaves the script ready, else it pauses.
RunState StateAfterStop(bool ended);

// Stop while paused ends the run there and then: nothing runs to finish a line.
bool StopEndsRunAtOnce(RunState state);

// AppException: only an exception that left the engine's run ends that run;
// any other leaves the state (and with it the run controls) as it was.
RunState StateAfterException(RunState state, bool escapedRun);

}  // namespace kv
