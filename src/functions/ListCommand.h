// The LIST command.
#pragma once

#include "engine/EngineState.h"
#include "engine/WrittenParameters.h"

namespace kv {

void ListCommand(StatementContext& ctx);
std::int32_t ListCommandCheck(WrittenParameters& parameters);

}  // namespace kv
