// The engine's entry points for its host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineState.h"

namespace kv {

// What a run reports through FinishHandler.
struct FinishReport {
    bool Ended = true;
    std::int32_t Line = 0;
    std::int32_t Code = 0;
};

// Runs the given lines from CurrentLine and reports through FinishHandler;
// returns the report too, nothing when there were no lines to run.
std::optional<FinishReport> RunScript(const std::vector<std::string>& lines);
// The same, taking the lines over instead of copying them.
std::optional<FinishReport> RunScript(std::vector<std::string>&& lines);
// Runs the lines the engine holds already (ScriptLines), as RunScript does.
std::optional<FinishReport> RunLoadedScript();
// Asks the run to stop at the end of the current line.
void StopScript();
void SetDebug(bool step);

struct DebugInfo {
    bool OkFlag;
    std::int32_t CurrentLine;
    const std::array<std::string, VariableCount + 1>& Variables;
};
DebugInfo GetDebugInfo();

// Resets the engine for a new run; %1..%9 come from the command line.
void PrepareRun(const std::string& commandLine);
// Destroys the four lists and the styles.
void ReleaseRunObjects();

}  // namespace kv
