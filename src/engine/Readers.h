// Reading and evaluating a line's parameters, and assigning variables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EngineState.h"
#include "support/Keywords.h"
#include "support/Text.h"

namespace kv {

// Reads the next parameter at Cursor, evaluated; Cursor ends past its comma.
std::string NextParameter(StatementContext& ctx);
std::string ParameterOrDefault(StatementContext& ctx, const std::string& defaultValue);
// NextParameter; an empty result sets error 2.
std::string RequiredParameter(StatementContext& ctx);
// Evaluates the character c at Cursor of a parameter or an argument: steps
// over a quoted stretch (true), or replaces a variable reference or a call.
bool EvaluateAtCursor(StatementContext& ctx, int c);
// Where a parameter or an argument ends.
enum class ReadStop : std::uint8_t { Parameter = 1, Argument = 2 };
// The first position from pos on that holds a character EvaluateAtCursor acts
// on ('"', '%', '@') or one that ends the reading (',' and, for an argument,
// ')'); LineLength + 1 when none does.
std::int32_t NextActivePosition(const StatementContext& ctx, std::int32_t pos, ReadStop stop);
// Replaces the %X reference at Cursor by the variable's value.
void SubstituteVariable(StatementContext& ctx);
void AssignVariable(const std::string& target, const std::string& value);
// The variable in slot (1..35) = NextParameter; a value that starts with the
// variable's own reference is appended to it in place.
void AssignParameterTo(StatementContext& ctx, std::int32_t slot);
void SplitIntoVariables(const std::string& text, const std::string& targets, char separator);
// 1-based position of the upper-cased word in the packed string, 0 when absent,
// -1 (and error 2) for the empty word.
std::int32_t FindSubKeyword(const std::string& word, std::string_view packed);
// The sub-command the word selects from the table, by FindSubKeyword's rule.
template <typename Id, std::size_t N>
std::optional<Id> FindSubKeyword(const std::string& word, const KeywordTable<Id, N>& table) {
    const std::int32_t position = FindSubKeyword(word, table.Packed());
    if (position < 0) return std::nullopt;
    return table.AtPosition(static_cast<std::size_t>(position));
}

// The four numbers of a position and size, at 1..4 (0 is unused).
using FourNumbers = std::array<std::int32_t, 5>;
// Reads up to four numbers into numbers; an error stops the reading and
// leaves the rest as they were.
void ReadFourNumbers(StatementContext& ctx, FourNumbers& numbers);

// Makes text the working line; the cursor is left to the caller.
void LoadLine(StatementContext& ctx, const std::string& text);

// Replaces count characters of LineText at 1-based position pos by text and
// keeps LineLength in step. The text must not lie within LineText.
void ReplaceInLine(StatementContext& ctx, std::int32_t pos, std::int32_t count,
                   std::string_view text);

}  // namespace kv
