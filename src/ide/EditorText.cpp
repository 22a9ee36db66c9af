#include "ide/EditorText.h"

namespace kv {

void ApplyEdit(std::string& text, const TextEdit& edit) {
    text.replace(edit.Start, edit.Length, edit.Replacement);
}

namespace {

std::size_t BreakLengthAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    if (text[pos] == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
    return text[pos] == '\n' ? 1 : 0;
}

}  // namespace

LineSpan LineAt(std::string_view text, std::int32_t index) {
    if (index < 0) return {};
    std::size_t start = 0;
    for (std::int32_t line = 0;; ++line) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::size_t breakLength = BreakLengthAt(text, end);
        if (line == index) return {start, end - start, breakLength};
        if (breakLength == 0) return {text.size(), 0, 0};
        start = end + breakLength;
    }
}

}  // namespace kv
