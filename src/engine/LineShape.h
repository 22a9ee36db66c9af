// Where the parts of a statement stand in a line's text, by the rules the
// dispatcher reads a line with. Positions are 1-based, like the cursor's; the
// line is no longer than an int32 can count. Inline: every line that runs
// for the first time is read by them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/EngineState.h"
#include "support/Text.h"

namespace kv {

struct CommandWord {
    std::int32_t Start = 0;   // 0: the line has none
    std::int32_t End = 0;     // the position after the word: a blank or past the line's end
};

// The line's command word; none for a line with nothing to run: empty, a
// label, only blanks before its last character, or a word that starts with CR.
// (No optional: the word is found for every line run the first time, and a
// plain pair stays in registers.)
inline CommandWord FindCommandWord(std::string_view line) {
    const std::size_t length = line.size();
    if (length == 0 || line[0] == ':') return {};
    std::size_t at = 0;
    while (line[at] == ' ' && at + 1 < length) ++at;
    if (at + 1 == length) return {};
    const std::size_t start = at++;
    while (at < length && line[at] != ' ') ++at;
    if (line[start] == '\r') return {};
    return CommandWord{static_cast<std::int32_t>(start + 1), static_cast<std::int32_t>(at + 1)};
}

// Where an assignment's value starts, past the blanks and "=" signs after its
// target word (which ends at wordEnd); 0 when no "=" is among them.
inline std::int32_t FindAssignedValue(std::string_view line, std::int32_t wordEnd) {
    bool found = false;
    std::size_t at = static_cast<std::size_t>(wordEnd);
    for (; at < line.size() && (line[at] == ' ' || line[at] == '='); ++at) found = found || line[at] == '=';
    return found ? static_cast<std::int32_t>(at + 1) : 0;
}

// VariableSlot of a name character in either case, looked up by its byte.
inline constexpr std::array<std::uint8_t, 256> NameSlots = [] {
    std::array<std::uint8_t, 256> slots{};
    for (int c = 0; c < 256; ++c)
        slots[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>(VariableSlot(UpperAsciiChar(static_cast<char>(c))));
    return slots;
}();

// The slot of the variable an assignment's target word names, in either
// case; 0 for none.
inline int AssignmentSlot(std::string_view target) {
    return target.size() > 1 ? NameSlots[static_cast<unsigned char>(target[1])] : 0;
}

}  // namespace kv
