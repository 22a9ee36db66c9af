// The OPTION command: settings of the running script and named styles.
#pragma once

#include "engine/EngineState.h"

namespace kv {

void OptionCommand(StatementContext& ctx);

}  // namespace kv
