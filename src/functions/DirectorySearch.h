// The directory search behind @FILE and LIST FILELIST.
#pragma once

#include <functional>
#include <string>

#include "engine/EngineState.h"

namespace kv {

// Visits the entries matching the pattern in the system's order, each
// held in ctx.Search, until visit returns false. Entries that are hidden,
// system, volume labels or directories are passed over unless AttributeMask
// holds that attribute.
void SearchDirectory(StatementContext& ctx, const std::string& pattern,
                     const std::function<bool()>& visit);

}  // namespace kv
