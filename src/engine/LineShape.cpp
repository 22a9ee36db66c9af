/*
 * Locates the parts of a statement by 1-based position, without copying text. The end that
 * FindCommandWord reports is where FindAssignedValue starts looking, and AssignmentSlot turns the
 * target word into a slot.
 */
#include "engine/LineShape.h"

#include "engine/EngineState.h"
#include "support/Text.h"

namespace kv {

std::optional<CommandWord> FindCommandWord(std::string_view line) {
    const auto length = static_cast<std::int32_t>(line.size());
    if (length == 0 || line[0] == ':') return std::nullopt;
    const auto at = [&](std::int32_t pos) { return line[static_cast<std::size_t>(pos - 1)]; };
    std::int32_t pos = 1;
    while (at(pos) == ' ' && pos < length) ++pos;
    // A word must start before the last character, so a line of one character has none. In "  IF
    // x" the word starts at 3 and ends at 5.
    if (pos == length) return std::nullopt;
    const std::int32_t start = pos++;
    while (pos <= length && at(pos) != ' ') ++pos;
    if (at(start) == '\r') return std::nullopt;
    return CommandWord{start, pos};
}

std::optional<std::int32_t> FindAssignedValue(std::string_view line, std::int32_t wordEnd) {
    const auto length = static_cast<std::int32_t>(line.size());
    std::int32_t pos = wordEnd;
    bool found = false;
    int c;
    // The character at wordEnd is passed unread. "%A = 5" with wordEnd 3 gives 6; "%A =" gives 5,
    // one past the line, for an empty value.
    do {
        ++pos;
        c = pos <= length ? static_cast<unsigned char>(line[static_cast<std::size_t>(pos - 1)])
                          : NoChar;
        if (c == '=') found = true;
    } while ((c == ' ' || c == '=') && pos <= length);
    if (!found) return std::nullopt;
    return pos;
}

int AssignmentSlot(std::string_view target) {
    return target.size() > 1 ? VariableSlot(UpperAsciiChar(target[1])) : 0;
}

}  // namespace kv
