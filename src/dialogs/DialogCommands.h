// Entry point of the DIALOG command.
#pragma once

#include "engine/EngineState.h"
#include "engine/WrittenParameters.h"

namespace kv {

void DialogCommand(StatementContext& ctx);
// What a run gives while the dialog shows; without one, every sub-command
// but CREATE stops with error 22.
std::int32_t DialogCommandCheck(WrittenParameters& parameters);

}  // namespace kv
