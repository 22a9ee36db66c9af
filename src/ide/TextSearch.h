// The editor's find: forward and backward, with or without case, whole words.
// Positions are 0-based offsets into the whole text, whatever its length.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

struct SearchOptions {
    bool Down = true;
    bool MatchCase = false;
    bool WholeWord = false;
};

// Every character code's upper-case form, by the system's character set.
using CaseTable = std::array<unsigned char, 256>;
// a to z only; the window passes the system's table.
const CaseTable& AsciiCaseTable();

struct TextSelection {
    std::size_t Start = 0;
    std::size_t Length = 0;
};

// Letters A to Z, a to z and digits make words; every other code separates them.
bool IsWordCharacter(char c);

// Forward: past the rest of the word at pos and the separators after it, to
// the next word's start (or the end of the text). Backward: back over the
// separators at and before pos and then the word, to that word's first
// character; nothing when no word starts at or before pos.
std::optional<std::size_t> NextWordStart(std::string_view text, std::size_t pos, bool forward);

// The position of the next match after the selection (Down) or before it.
// A forward whole-word search never finds a word that starts exactly where it
// starts; a backward one may find the word in which it starts.
std::optional<std::size_t> SearchText(std::string_view text, TextSelection selection,
                                      std::string_view pattern, const SearchOptions& options,
                                      const CaseTable& upper = AsciiCaseTable());

// True when the selection is a match of the pattern by the same options, so
// that Replace replaces only what Find would have found.
bool SelectionMatches(std::string_view text, TextSelection selection, std::string_view pattern,
                      const SearchOptions& options, const CaseTable& upper = AsciiCaseTable());

struct ReplaceAllResult {
    std::string Text;
    std::size_t Count = 0;
    std::size_t Caret = 0;   // where the caret was, in the new text
};

// Replace All: every match in the whole text, whatever the direction and the
// caret, from the start on; a replacement is never searched again. Matches
// and whole words are those of the text as it was. Built in one pass, so
// long texts stay fast.
ReplaceAllResult ReplaceAll(std::string_view text, std::size_t caret, std::string_view pattern,
                            std::string_view replacement, const SearchOptions& options,
                            const CaseTable& upper = AsciiCaseTable());

// The warning after a search that found nothing.
std::string NotFoundMessage(std::string_view pattern);

}  // namespace kv
