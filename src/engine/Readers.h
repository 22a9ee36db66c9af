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
// Replaces the %X reference at Cursor by the variable's value.
void SubstituteVariable(StatementContext& ctx);
void AssignVariable(const std::string& target, const std::string& value);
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
// keeps LineLength in step.
void ReplaceInLine(StatementContext& ctx, std::int32_t pos, std::int32_t count,
                   const std::string& text);

}  // namespace kv
