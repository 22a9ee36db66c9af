// Where the parts of a statement stand in a line's text, by the rules the
// dispatcher reads a line with. Positions are 1-based, like the cursor's; the
// line is no longer than an int32 can count.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv {

struct CommandWord {
    std::int32_t Start = 0;
    std::int32_t End = 0;   // the position after the word: a blank or past the line's end
};

// The line's command word; none for a line with nothing to run: empty, a
// label, only blanks before its last character, or a word that starts with CR.
std::optional<CommandWord> FindCommandWord(std::string_view line);

// Where an assignment's value starts, past the blanks and "=" signs after its
// target word (which ends at wordEnd); none when no "=" is among them.
std::optional<std::int32_t> FindAssignedValue(std::string_view line, std::int32_t wordEnd);

// The slot of the variable an assignment's target word names, in either
// case; 0 for none.
int AssignmentSlot(std::string_view target);

}  // namespace kv
