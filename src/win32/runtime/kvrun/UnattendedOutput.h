// KVRUN.EXE's run log: the file KV_LOG names, where a scheduled task leaves
// its trace.
#pragma once

#include <string>

#include "host/Host.h"

namespace kv {

// Appends the line to the file KV_LOG names, creating it; nothing when
// KV_LOG is unset or empty. Several runs may append at once.
void AppendRunLog(Host& host, const std::string& line);

}  // namespace kv
