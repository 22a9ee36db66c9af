#include "ide/EditorText.h"

#include <algorithm>

namespace kv {

void ApplyEdit(std::string& text, const TextEdit& edit) {
    text.replace(edit.Start, edit.Length, edit.Replacement);
}

TextEdit ChangedSpan(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, before.size() - head - tail,
            std::string(after.substr(head, after.size() - head - tail))};
}

namespace {

std::size_t BreakLengthAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    // CR LF must count as one break of 2, or an extra empty line would appear between them.
    if (text[pos] == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
    return text[pos] == '\n' ? 1 : 0;
}

}  // namespace

LineSpan LineFrom(std::string_view text, std::size_t start) {
    start = std::min(start, text.size());
    // A failed search returns npos, which min turns into the text's end.
    std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    return {start, end - start, BreakLengthAt(text, end)};
}

LineSpan LineAt(std::string_view text, std::int32_t index) {
    if (index < 0) return {};
    LineSpan line = LineFrom(text, 0);
    for (std::int32_t i = 0; i < index; ++i) {
        if (line.BreakLength == 0) return {text.size(), 0, 0};
        line = LineFrom(text, line.Start + line.Length + line.BreakLength);
    }
    return line;
}

}  // namespace kv
