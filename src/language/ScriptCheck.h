// Check Script: the lines that would stop a run with an error, found without
// running anything, by the lookups the run itself makes (the dispatcher's
// command words, the @function names, the label search, IF and ELSE's skip
// scans, the parameter reader).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ScriptLineList.h"

namespace kv {

struct CheckFinding {
    std::int32_t Line = 0;   // 1-based, as the run reports it
    std::int32_t Code = 0;   // the error code the run would stop with
    std::string Message;     // that code's message
};

struct CheckReport {
    std::vector<CheckFinding> Findings;   // in line order, at most one a line
    // GOTO and GOSUB lines whose label comes from a variable or a function:
    // only a run can tell where they go.
    std::int32_t Skipped = 0;
};

// What is checked, each where the run's outcome follows from the text alone:
// - the command word selects a command (1); an assignment has its "=" (6) and
//   names a variable (5);
// - in the parameter that IF, assignments, INFO, WARN, TITLE, GOTO and GOSUB
//   always read: the first @function call has a "(" (8) and a name that
//   selects a function (7); INFO, WARN, TITLE, GOTO and GOSUB get one (2);
// - GOTO and GOSUB to a literal label find it (12);
// - IF and ELSE find their partner line (9); an IF needs one unless its
//   condition is literal text that holds (a computed one may not);
// - UNTIL has a REPEAT open before it, counted in line order (15).
// Needs the language installed (InstallLanguage). Leaves the engine's state alone.
CheckReport CheckScript(const ScriptLineList& lines);

// "FILE(LINE): error CODE: TEXT" for each finding, then, when lines were
// skipped, how many.
std::string CheckReportText(std::string_view file, const CheckReport& report);

}  // namespace kv
