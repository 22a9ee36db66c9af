// The directory search behind @FILE and LIST FILELIST.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/SystemTypes.h"

namespace kv {

// Visits the entries matching the pattern in the system's order until visit
// returns false. Entries that are hidden, system, volume labels or
// directories are passed over unless the attribute mask holds that attribute.
void SearchDirectory(const std::string& pattern, std::uint16_t attributeMask,
                     const std::function<bool(const DirEntry&)>& visit);

}  // namespace kv
