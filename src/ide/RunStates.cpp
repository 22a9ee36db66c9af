#include "ide/RunStates.h"

#include <array>
#include <string>

#include "engine/Errors.h"

namespace kv {

std::string_view RunButtonPattern(RunState state) {
    switch (state) {
        case RunState::NoScript: return NoScriptPattern;
        case RunState::Ready: return ReadyPattern;
        case RunState::Running:
        case RunState::Debugging: return RunningPattern;
        case RunState::Paused: return PausedPattern;
    }
    throw RangeError("Unknown run state");
}

RunControls ApplyRunButtons(RunControls controls, std::string_view pattern) {
    std::array<bool*, 6> targets{&controls.Run,      &controls.Trace, &controls.Stop,
                                 &controls.Continue, &controls.Step,  &controls.Editable};
    if (pattern.size() != targets.size())
        throw RangeError("Run button pattern \"" + std::string(pattern) + "\" is not 6 letters");
    for (std::size_t i = 0; i < targets.size(); ++i) {
        switch (pattern[i]) {
            case 'T': *targets[i] = true; break;
            case 'F': *targets[i] = false; break;
            case '-': break;
            default:
                throw RangeError("Run button pattern \"" + std::string(pattern) +
                                 "\" holds a letter other than T, F or -");
        }
    }
    return controls;
}

bool RunInProgress(RunState state) {
    return state == RunState::Running || state == RunState::Debugging;
}

bool CanStartRun(RunState state, bool insideRunScript) {
    return !insideRunScript && (state == RunState::Ready || state == RunState::Paused);
}

RunState StateAfterStop(bool ended) { return ended ? RunState::Ready : RunState::Paused; }

bool StopEndsRunAtOnce(RunState state) { return state == RunState::Paused; }

RunState StateAfterException(RunState state, bool escapedRun) {
    return escapedRun ? RunState::Ready : state;
}

}  // namespace kv
