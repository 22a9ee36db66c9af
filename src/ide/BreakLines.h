// Breakpoints are BREAK lines in the script itself. These edits keep a paused
// run on the statement it would execute next by moving the engine's
// CurrentLine with the lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ide/EditorText.h"

namespace kv {

inline constexpr std::string_view BreakLineText = "BREAK";

// True when the line, after its leading blanks, starts with BREAK in any case:
// the lines the engine stops at (indented ones included) and the lines that
// Add inserts.
bool IsBreakLine(std::string_view line);

// The pop-up item's caption for the line under the caret.
std::string BreakpointItemCaption(bool cursorOnBreak);

// Inserts a BREAK line before line cursorLine (which may be the empty line at
// the end of the text). Nothing for a negative line.
std::optional<TextEdit> AddBreakpoint(std::string_view text, std::int32_t cursorLine,
                                      std::int32_t& currentLine);

// Deletes line cursorLine with its line break, when it is a breakpoint line.
// Removing the line at currentLine keeps currentLine, so Continue runs the
// line that moves into its place.
std::optional<TextEdit> RemoveBreakpoint(std::string_view text, std::int32_t cursorLine,
                                         std::int32_t& currentLine);

// Deletes every breakpoint line. The edits come last line first, so applying
// them in order keeps the later ones' offsets valid.
std::vector<TextEdit> ClearAllBreakpoints(std::string_view text, std::int32_t& currentLine);

}  // namespace kv
