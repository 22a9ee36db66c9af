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
    std::string HelpTopic;   // the help topic that explains it
};

struct CheckReport {
    std::vector<CheckFinding> Findings;   // in line order, at most one a line
    // Lines whose label or sub-command word (or another word the check
    // needs) comes from a variable or a function: only a run can tell.
    std::int32_t Skipped = 0;
};

// What is checked, each where the run's outcome follows from the text alone:
// - the command word selects a command (1); an assignment has its "=" (6) and
//   names a variable (5);
// - the words of each command that has a check (CommandTable's
//   FindCommandCheck): sub-command words from their packed tables (4, 14),
//   list references, registry roots, and the parameters it requires (2), in
//   the parameters the command reads before it decides;
// - in those parameters, and the value of an assignment and IF's condition:
//   every @function call up to the first one whose function is known has a
//   "(" (8) and a name that selects a function (7);
// - GOTO and GOSUB to a literal label find it (12);
// - IF and ELSE find their partner line (9); an IF needs one unless its
//   condition is literal text that holds (a computed one may not);
// - UNTIL has a REPEAT open before it, counted in line order (15).
// DIALOG and DDE lines are judged as while the script's dialog shows.
// Needs the language installed (InstallLanguage). Leaves the engine's state alone.
CheckReport CheckScript(const ScriptLineList& lines);

// "FILE(LINE): error CODE: TEXT" for each finding, then, when lines were
// skipped, how many.
std::string CheckReportText(std::string_view file, const CheckReport& report);

}  // namespace kv
