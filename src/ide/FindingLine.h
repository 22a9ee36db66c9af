// Where a finding of Check Script is in a text that has changed since the
// check: it follows the finding's own line, not its number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The line a finding was reported on, as it was at the check.
struct FindingPlace {
    std::int32_t Index = 0;       // 0-based
    std::string Text;             // the whole line
    std::int32_t LineCount = 0;   // the script's lines then
};

// The 0-based line that holds the finding's text now: its own index while
// that still holds it, else the line nearest to where the change in the
// number of lines moved it; -1 when no line holds that text any more.
std::int32_t LocateFinding(const FindingPlace& place, const std::vector<std::string>& lines);

}  // namespace kv
