#include "ide/HelpTopics.h"

#include <algorithm>

namespace kv {

namespace {

constexpr std::size_t MaxHelpKeyLength = 15;

// Positions are 1-based; positions outside the line hold no character.
class LineChars {
public:
    explicit LineChars(std::string_view line) : line_(line) {}
    std::int32_t Length() const { return static_cast<std::int32_t>(line_.size()); }
    bool Holds(std::int32_t pos) const { return pos >= 1 && pos <= Length(); }
    bool Is(std::int32_t pos, char c) const {
        return Holds(pos) && line_[static_cast<std::size_t>(pos - 1)] == c;
    }
    std::string Range(std::int32_t from, std::int32_t to) const {   // from..to inclusive
        if (from > to) return {};
        return std::string(line_.substr(static_cast<std::size_t>(from - 1),
                                        static_cast<std::size_t>(to - from + 1)));
    }

private:
    std::string_view line_;
};

}  // namespace

std::string CursorHelpTopic(std::string_view lineText, std::int32_t cursorCol) {
    LineChars s(lineText);
    // The upper limit keeps the start passed to substr within the line's size, beyond which it
    // would throw.
    std::int32_t p = std::clamp(cursorCol, 0, s.Length() + 1);
    while (p > 0 && !s.Is(p - 1, ' ') && !s.Is(p - 1, '@')) --p;
    std::int32_t q = p + 1;
    while (q <= s.Length() && !s.Is(q, ' ') && !s.Is(q, '(')) ++q;
    // For "A @LEN(x)" and column 6, p stops at 4 and q at 7, giving "fn_LEN".
    if (p > 0 && s.Is(p - 1, '@')) return "fn_" + s.Range(p, q - 1);
    // For the line's first word p runs down to 0, so the range starts at 1 instead.
    return "key_" + s.Range(std::max(p, 1), q - 1);
}

std::string ErrorHelpTopic(std::int32_t code) {
    return std::string(ErrorMessagesTopic) + "#error_" + std::to_string(code);
}

std::string HelpSearchKey(std::string_view selectedText) {
    if (selectedText.empty() || selectedText.size() > MaxHelpKeyLength) return {};
    return std::string(selectedText);
}

}  // namespace kv
