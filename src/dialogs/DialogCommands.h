// Entry points of the DIALOG and WINDOW commands.
#pragma once

#include "engine/EngineState.h"

namespace kv {

void DialogCommand(StatementContext& ctx);
void WindowCommand(StatementContext& ctx);

}  // namespace kv
