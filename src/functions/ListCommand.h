// The LIST command.
#pragma once

#include "engine/EngineState.h"

namespace kv {

void ListCommand(StatementContext& ctx);

}  // namespace kv
