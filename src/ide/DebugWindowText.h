// The debug window's texts, built from a snapshot of the run: it shows the
// variables that hold a value, optionally every list item with the list's
// current position marked, the current line and the OK flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/RunSession.h"

namespace kv {

struct DebugWindowTexts {
    std::vector<std::string> Items;   // "%1: text" ... "%Z: text", then "$n[k]>: text"
    std::string LineText;             // status panel 1
    std::string OkText;               // status panel 2
};

DebugWindowTexts DebugWindowContent(const DebugSnapshot& run, bool showLists);

}  // namespace kv
