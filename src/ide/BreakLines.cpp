/*
 * Works out the edits that add or delete break lines and shifts the caller's currentLine at once,
 * while the text is left for the caller to change. Offsets come from LineAt and LineFrom and refer
 * to the text as passed in. A returned edit must therefore be applied to that same text, or
 * currentLine no longer matches it.
 */
#include "ide/BreakLines.h"

#include <algorithm>

#include "support/Text.h"

namespace kv {

bool IsBreakLine(std::string_view line) {
    std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    // Only the first five characters are compared, so "  breakfast" counts as well.
    return EqualsIgnoringAsciiCase(line.substr(first, BreakLineText.size()), BreakLineText);
}

std::string BreakpointItemCaption(bool cursorOnBreak) {
    return cursorOnBreak ? "Remove &Breakpoint at Cursor" : "Add &Breakpoint at Cursor";
}

namespace {

TextEdit DeleteLine(const LineSpan& line) {
    return {line.Start, line.Length + line.BreakLength, {}};
}

// A line deleted at index removed moves the lines after it up by one.
void FollowRemovedLine(std::int32_t removed, std::int32_t& currentLine) {
    if (removed < currentLine) --currentLine;
}

}  // namespace

std::optional<TextEdit> AddBreakpoint(std::string_view text, std::int32_t cursorLine,
                                      std::int32_t& currentLine) {
    if (cursorLine < 0) return std::nullopt;
    LineSpan line = LineAt(text, cursorLine);
    // The new line pushes the current statement down: with both at 4, the statement moves to 5.
    if (cursorLine <= currentLine) ++currentLine;
    return TextEdit{line.Start, 0, std::string(BreakLineText) + "\r\n"};
}

std::optional<TextEdit> RemoveBreakpoint(std::string_view text, std::int32_t cursorLine,
                                         std::int32_t& currentLine) {
    if (cursorLine < 0) return std::nullopt;
    LineSpan line = LineAt(text, cursorLine);
    if (!IsBreakLine(text.substr(line.Start, line.Length))) return std::nullopt;
    FollowRemovedLine(cursorLine, currentLine);
    return DeleteLine(line);
}

// With break lines at 1 and 3 and currentLine 4, the first removal gives 3, the second, now at
// index 2, gives 2.
std::vector<TextEdit> ClearAllBreakpoints(std::string_view text, std::int32_t& currentLine) {
    std::vector<TextEdit> edits;
    std::int32_t removed = 0;
    LineSpan line = LineAt(text, 0);
    for (std::int32_t index = 0;; ++index) {
        if (IsBreakLine(text.substr(line.Start, line.Length))) {
            // Its index at the moment of deletion, after the earlier ones went.
            FollowRemovedLine(index - removed, currentLine);
            ++removed;
            edits.push_back(DeleteLine(line));
        }
        // Tested after the line is handled, so a last line without a line break is still examined.
        if (line.BreakLength == 0) break;
        line = LineFrom(text, line.Start + line.Length + line.BreakLength);
    }
    std::reverse(edits.begin(), edits.end());
    return edits;
}

}  // namespace kv
