// The engine's run lifecycle. The environment and KVRUN.EXE reach it through
// the run session (RunSession.h); the engine's tests drive it directly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineState.h"

namespace kv {

// How a call of RunScript ended.
struct FinishReport {
    bool Ended = true;
    std::int32_t Line = 0;
    std::int32_t Code = 0;
};

// Runs the given lines from CurrentLine and returns how the run ended,
// nothing when there were no lines to run.
std::optional<FinishReport> RunScript(const std::vector<std::string>& lines);
// Runs the lines the engine holds already (ScriptLines), as RunScript does.
std::optional<FinishReport> RunLoadedScript();
// The same, but a run that has ended keeps what it built until FinishRun, so
// that its caller can still show it.
std::optional<FinishReport> ExecuteLoadedScript();
// The end of a run: the run objects are released and the script's dialog closes.
void FinishRun();
// Asks the run to stop at the end of the current line.
void StopScript();
void SetDebug(bool step);

// Resets the engine for a new run; %1..%9 come from the command line.
void PrepareRun(const std::string& commandLine);
// Destroys the four lists and the styles.
void ReleaseRunObjects();

}  // namespace kv
