// The statement dispatcher: the engine's main loop.
#pragma once

namespace kv {

// Executes lines of ScriptLines from CurrentLine until the run ends or pauses.
void ExecuteScript();

}  // namespace kv
