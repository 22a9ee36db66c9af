// The environment's five run states, the run controls each one shows, and
// how a run's end moves between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace kv {

enum class RunState {
    NoScript,    // start-up: the editor is hidden
    Ready,       // a script is loaded and nothing runs
    Running,     // KVRUN.EXE runs the script; the environment waits
    Debugging,   // the engine runs inside a command handler
    Paused,      // a debug run waits for Continue or Single Step
};

// Which of Run, Debug, Stop, Continue and Single Step are enabled, and
// whether the text is editable.
struct RunControls {
    bool Run = false;
    bool Trace = false;
    bool Stop = false;
    bool Continue = false;
    bool Step = false;
    bool Editable = true;
    bool operator==(const RunControls&) const = default;
};

// The run controls each state shows, indexed by the state.
inline constexpr RunControls RunControlsByState[] = {
    //  Run    Debug  Stop   Cont.  Step   Editable
    {false, false, false, false, false, true},    // NoScript: as the windows are created
    {true, true, false, false, true, true},       // Ready
    {false, false, true, false, false, false},    // Running
    {false, false, true, false, false, false},    // Debugging
    {true, true, true, true, true, true},         // Paused: Stop ends the paused run
};

static_assert(std::size(RunControlsByState) == static_cast<std::size_t>(RunState::Paused) + 1);

constexpr const RunControls& RunControlsOf(RunState state) {
    return RunControlsByState[static_cast<int>(state)];
}

// While a run is in progress only Stop acts: New, Open, Save As, the recent
// files, Command Line, the breakpoint commands and opening a dropped file
// would change what the run is working on.
bool RunInProgress(RunState state);

// Run, Debug, Continue and Single Step start a run only from Ready or Paused
// (the run session refuses a start while another run's turn is held).
bool CanStartRun(RunState state);

// ScriptStopped: a run that has ended leaves the script ready, else it pauses.
RunState StateAfterStop(bool ended);

// Stop while paused ends the run there and then: nothing runs to finish a line.
bool StopEndsRunAtOnce(RunState state);

}  // namespace kv
