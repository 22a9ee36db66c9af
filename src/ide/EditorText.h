// The editor's text as lines, and edits the window applies to its control.
// Line breaks are the engine's: CR LF, or a lone CR or LF, so that line
// indices here are the indices of the engine's lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Replace Length characters at Start by Replacement.
struct TextEdit {
    std::size_t Start = 0;
    std::size_t Length = 0;
    std::string Replacement;
};

void ApplyEdit(std::string& text, const TextEdit& edit);

// The one edit that turns before into after: the span between their common
// start and their common end, so an edit of a few lines in a long text is
// kept as those lines.
TextEdit ChangedSpan(std::string_view before, std::string_view after);

// One line of the text: where it starts, its length, and the length of the
// line break after it (0 for a last line without one).
struct LineSpan {
    std::size_t Start = 0;
    std::size_t Length = 0;
    std::size_t BreakLength = 0;
};

// The line that starts at offset start; past the end, the empty last line.
LineSpan LineFrom(std::string_view text, std::size_t start);

// The span of line index; a line past the end is the empty line at the end
// of the text, a negative index the empty line before its start.
LineSpan LineAt(std::string_view text, std::int32_t index);

}  // namespace kv
