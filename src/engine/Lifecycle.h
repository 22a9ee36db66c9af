// The engine's entry points for its host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineState.h"

namespace kv {

// Runs the given lines from CurrentLine and reports through FinishHandler.
void RunScript(const std::vector<std::string>& lines);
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
