#include "ide/TextSearch.h"

#include <algorithm>
#include <string>

#include "support/Text.h"

namespace kv {

const CaseTable& AsciiCaseTable() {
    static const CaseTable table = [] {
        CaseTable t{};
        for (std::size_t c = 0; c < t.size(); ++c)
            t[c] = static_cast<unsigned char>(UpperAsciiChar(static_cast<char>(c)));
        return t;
    }();
    return table;
}

// Underscores and bytes outside ASCII separate words.
bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Forward leaves the word at pos and returns the next word's start, or the text's length if there
// is none. Backward returns the start of the word at or before pos, or nothing. In "ab cd", 0
// forward gives 3 and 4 backward gives 3.
std::optional<std::size_t> NextWordStart(std::string_view text, std::size_t pos, bool forward) {
    std::size_t n = text.size();
    if (forward) {
        while (pos < n && IsWordCharacter(text[pos])) ++pos;
        while (pos < n && !IsWordCharacter(text[pos])) ++pos;
        return std::min(pos, n);
    }
    if (n == 0) return std::nullopt;
    std::size_t p = std::min(pos, n - 1) + 1;   // one past the character examined
    while (p > 0 && !IsWordCharacter(text[p - 1])) --p;
    if (p == 0) return std::nullopt;
    --p;
    while (p > 0 && IsWordCharacter(text[p - 1])) --p;
    return p;
}

namespace {

class Matcher {
public:
    Matcher(std::string_view text, std::string_view pattern, const SearchOptions& options,
            const CaseTable& upper)
        : text_(text), options_(options), upper_(options.MatchCase ? Identity() : upper) {
        pattern_.reserve(pattern.size());
        for (char c : pattern) pattern_.push_back(static_cast<char>(Upper(c)));
    }

    std::optional<std::size_t> Find(TextSelection selection) const {
        std::size_t n = text_.size(), m = pattern_.size();
        if (m == 0 || n == 0 || m > n) return std::nullopt;
        // Down begins at the selection's end; up accepts only matches that end at or before its
        // start, so the selected text itself is not found again.
        std::size_t start = std::min(selection.Start, n);
        std::size_t length = std::min(selection.Length, n - start);
        return options_.Down ? FindDown(start + length) : FindUp(start, m);
    }

    // A match at p, whole-word rules included.
    bool MatchesAt(std::size_t p) const {
        std::size_t m = pattern_.size();
        if (m == 0 || p + m > text_.size()) return false;
        for (std::size_t i = 0; i < m; ++i)
            if (Upper(text_[p + i]) != static_cast<unsigned char>(pattern_[i])) return false;
        // Only the far end is checked here; the word's start is left to NextWordStart or
        // IsWordStart.
        return !options_.WholeWord || SeparatorAt(p + m);
    }

    bool IsWordStart(std::size_t p) const {
        return p < text_.size() && IsWordCharacter(text_[p]) &&
               (p == 0 || !IsWordCharacter(text_[p - 1]));
    }

private:
    static const CaseTable& Identity() {
        static const CaseTable table = [] {
            CaseTable t{};
            for (std::size_t c = 0; c < t.size(); ++c) t[c] = static_cast<unsigned char>(c);
            return t;
        }();
        return table;
    }

    // Without the cast, a byte above 127 could be a negative char and index outside the table.
    unsigned char Upper(char c) const { return upper_[static_cast<unsigned char>(c)]; }

    bool SeparatorAt(std::size_t pos) const {
        return pos >= text_.size() || !IsWordCharacter(text_[pos]);
    }

    std::optional<std::size_t> FindDown(std::size_t s) const {
        std::size_t last = text_.size() - pattern_.size();
        if (s > last) return std::nullopt;
        if (options_.WholeWord) {
            // The forward search always returns a value, so it needs no test. With no word left it
            // gives the text's length, which is past last and ends the loop.
            for (std::size_t p = *NextWordStart(text_, s, true); p <= last;
                 p = *NextWordStart(text_, p, true))
                if (MatchesAt(p)) return p;
            return std::nullopt;
        }
        for (std::size_t p = s; p <= last; ++p)
            if (MatchesAt(p)) return p;
        return std::nullopt;
    }

    std::optional<std::size_t> FindUp(std::size_t start, std::size_t m) const {
        if (start < m) return std::nullopt;
        std::size_t s = start - m;
        if (options_.WholeWord) {
            // Only word starts are tried, and *p - 1 steps out of the word just tried; at 0
            // nothing lies to its left.
            for (std::optional<std::size_t> p = NextWordStart(text_, s, false); p;
                 p = *p == 0 ? std::nullopt : NextWordStart(text_, *p - 1, false))
                if (MatchesAt(*p)) return p;
            return std::nullopt;
        }
        // The test comes before the decrement, so the loop tries s first and 0 last, then ends.
        for (std::size_t p = s + 1; p-- > 0;)
            if (MatchesAt(p)) return p;
        return std::nullopt;
    }

    std::string_view text_;
    std::string pattern_;
    SearchOptions options_;
    const CaseTable& upper_;
};

}  // namespace

std::optional<std::size_t> SearchText(std::string_view text, TextSelection selection,
                                      std::string_view pattern, const SearchOptions& options,
                                      const CaseTable& upper) {
    return Matcher(text, pattern, options, upper).Find(selection);
}

bool SelectionMatches(std::string_view text, TextSelection selection, std::string_view pattern,
                      const SearchOptions& options, const CaseTable& upper) {
    if (selection.Length != pattern.size()) return false;
    Matcher matcher(text, pattern, options, upper);
    return matcher.MatchesAt(selection.Start) &&
           (!options.WholeWord || matcher.IsWordStart(selection.Start));
}

ReplaceAllResult ReplaceAll(std::string_view text, std::size_t caret, std::string_view pattern,
                            std::string_view replacement, const SearchOptions& options,
                            const CaseTable& upper) {
    ReplaceAllResult result;
    caret = std::min(caret, text.size());
    result.Caret = caret;
    const std::size_t m = pattern.size();
    const Matcher matcher(text, pattern, options, upper);
    result.Text.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t p = 0; m > 0 && p + m <= text.size();) {
        if ((options.WholeWord && !matcher.IsWordStart(p)) || !matcher.MatchesAt(p)) {
            ++p;
            continue;
        }
        result.Text.append(text, copied, p - copied);
        result.Text.append(replacement);
        ++result.Count;
        // The caret keeps its place in the text; inside a match it goes after the replacement.
        if (p < caret)
            result.Caret = caret >= p + m ? caret - (p + m) + result.Text.size() : result.Text.size();
        copied = p += m;
    }
    result.Text.append(text, copied);
    return result;
}

std::string NotFoundMessage(std::string_view pattern) {
    return "Cannot find \"" + std::string(pattern) + "\"";
}

}  // namespace kv
