// The runs of colour of one script line, found by the lookups a run makes:
// the dispatcher's command word and its prefix rule, the label and
// do-nothing rules, the variable names and the @function names.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

enum class ColourKind : std::uint8_t {
    Command,           // a command word that selects a command
    InvalidCommand,    // one that selects none, or an assignment to no variable
    Label,
    Comment,           // REM lines and lines with nothing to run
    Variable,
    Function,          // an @function call whose name selects a function
    InvalidFunction,   // one the evaluator cannot read or cannot find
    String,            // text in double quotes
    Break,             // a BREAK line
};

struct ColourRun {
    std::int32_t Start = 0;    // 0-based, in the line's characters
    std::int32_t Length = 0;
    ColourKind Kind = ColourKind::Command;
    bool operator==(const ColourRun&) const = default;
};

// In order, not overlapping; characters outside every run are plain text.
// Needs the language installed (InstallLanguage).
std::vector<ColourRun> LineColours(std::string_view line);

}  // namespace kv
