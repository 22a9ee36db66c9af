// Entry point of the DIALOG command.
#pragma once

#include "engine/EngineState.h"

namespace kv {

void DialogCommand(StatementContext& ctx);

}  // namespace kv
