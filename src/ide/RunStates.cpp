/*
 * Answers questions about the run state by comparing enum values only. Nothing is stored here, so
 * the caller keeps and changes the state.
 */
#include "ide/RunStates.h"

namespace kv {

bool RunInProgress(RunState state) {
    return state == RunState::Running || state == RunState::Debugging;
}

bool CanStartRun(RunState state) { return state == RunState::Ready || state == RunState::Paused; }

RunState StateAfterStop(bool ended) { return ended ? RunState::Ready : RunState::Paused; }

bool StopEndsRunAtOnce(RunState state) { return state == RunState::Paused; }

}  // namespace kv
