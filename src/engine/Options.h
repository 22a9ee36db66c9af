// The OPTION command: settings of the running script and named styles.
#pragma once

#include "engine/EngineState.h"
#include "engine/WrittenParameters.h"

namespace kv {

void OptionCommand(StatementContext& ctx);
std::int32_t OptionCommandCheck(WrittenParameters& parameters);

}  // namespace kv
