// Where the parts of a statement stand in a line's text, by the rules the
// dispatcher reads a line with. Positions are 1-based, like the cursor's; the
// line is no longer than an int32 can count. Inline: every line that runs
// for the first time is read by them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/EngineState.h"
#include "support/Text.h"

namespace kv {

struct CommandWord {
    std::int32_t Start = 0;
    std::int32_t End = 0;   // the position after the word: a blank or past the line's end
};

// The line's command word; none for a line with nothing to run: empty, a
// label, only blanks before its last character, or a word that starts with CR.
inline std::optional<CommandWord> FindCommandWord(std::string_view line) {
    const std::size_t length = line.size();
    if (length == 0 || line[0] == ':') return std::nullopt;
    std::size_t at = 0;
    while (line[at] == ' ' && at + 1 < length) ++at;
    if (at + 1 == length) return std::nullopt;
    const std::size_t start = at++;
    while (at < length && line[at] != ' ') ++at;
    if (line[start] == '\r') return std::nullopt;
    return CommandWord{static_cast<std::int32_t>(start + 1), static_cast<std::int32_t>(at + 1)};
}

// Where an assignment's value starts, past the blanks and "=" signs after its
// target word (which ends at wordEnd); none when no "=" is among them.
inline std::optional<std::int32_t> FindAssignedValue(std::string_view line, std::int32_t wordEnd) {
    bool found = false;
    std::size_t at = static_cast<std::size_t>(wordEnd);
    for (; at < line.size() && (line[at] == ' ' || line[at] == '='); ++at) found = found || line[at] == '=';
    if (!found) return std::nullopt;
    return static_cast<std::int32_t>(at + 1);
}

// The slot of the variable an assignment's target word names, in either
// case; 0 for none.
inline int AssignmentSlot(std::string_view target) {
    return target.size() > 1 ? VariableSlot(UpperAsciiChar(target[1])) : 0;
}

}  // namespace kv
