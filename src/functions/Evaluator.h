// @function calls: evaluated by rewriting the line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/EngineState.h"

namespace kv {

// Evaluates the call whose "@" stands at Cursor and replaces it by its result.
void EvaluateFunction(StatementContext& ctx);

}  // namespace kv
