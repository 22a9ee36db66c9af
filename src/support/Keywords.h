// Keyword lookup by position in a packed keyword string.
//
// The language looks a word up by searching it, upper-cased, in a string of
// keywords written one after the other; the position of the word's first
// occurrence selects the keyword that begins there. So a prefix or a fragment
// selects a keyword when it first occurs at that keyword's position, and a word
// first found anywhere else selects nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "support/Text.h"

namespace kv {

// 1-based position of the first occurrence of word in packed, a to z compared
// regardless of case; 0 when it does not occur or is empty.
constexpr std::size_t PackedPosition(std::string_view packed, std::string_view word) {
    if (word.empty() || word.size() > packed.size()) return 0;
    // At run time the word is upper-cased once and found by the library's search.
    constexpr std::size_t ShortWord = 64;
    if (!std::is_constant_evaluated() && word.size() <= ShortWord) {
        char upper[ShortWord];
        for (std::size_t k = 0; k < word.size(); ++k) upper[k] = UpperAsciiChar(word[k]);
        const std::size_t at = packed.find(std::string_view(upper, word.size()));
        return at == std::string_view::npos ? 0 : at + 1;
    }
    for (std::size_t at = 0; at + word.size() <= packed.size(); ++at) {
        std::size_t k = 0;
        while (k < word.size() && packed[at + k] == UpperAsciiChar(word[k])) ++k;
        if (k == word.size()) return at + 1;
    }
    return 0;
}

// A packed keyword string and its keywords, in the order of the enumeration Id
// (whose values are 0, 1, ...): what both kinds of table below hold.
template <typename Id, std::size_t N>
class PackedKeywords {
public:
    using KeywordId = Id;

    constexpr PackedKeywords(std::string_view packed, std::array<std::string_view, N> keywords)
        : packed_(packed), keywords_(keywords) {}

    // The word's raw position (PackedPosition), for rules that also tell a
    // word found between keywords from one not found at all.
    constexpr std::size_t Position(std::string_view word) const {
        return PackedPosition(packed_, word);
    }

    constexpr std::string_view Keyword(Id id) const {
        return keywords_[static_cast<std::size_t>(id)];
    }

    constexpr std::string_view Packed() const { return packed_; }
    static constexpr std::size_t Size() { return N; }

private:
    std::string_view packed_;
    std::array<std::string_view, N> keywords_;
};

// Keywords that begin where they first occur. Their positions are computed
// when the table is built, at compile time: a keyword that cannot be found in
// the packed text, or that first occurs where another one does, does not
// compile.
template <typename Id, std::size_t N>
class KeywordTable : public PackedKeywords<Id, N> {
public:
    consteval KeywordTable(std::string_view packed, std::array<std::string_view, N> keywords)
        : PackedKeywords<Id, N>(packed, keywords) {
        for (std::size_t i = 0; i < N; ++i) {
            positions_[i] = PackedPosition(packed, keywords[i]);
            if (positions_[i] == 0) throw "keyword missing from its packed string";
            for (std::size_t j = 0; j < i; ++j)
                if (positions_[j] == positions_[i]) throw "two keywords at one position";
        }
    }

    // The keyword the word selects, or nothing.
    constexpr std::optional<Id> Select(std::string_view word) const {
        return AtPosition(this->Position(word));
    }

    // The value the word selects from values, which are listed in keyword
    // order; none when it selects no keyword.
    template <typename T>
    constexpr T SelectFrom(const std::array<T, N>& values, std::string_view word,
                           T none = T{}) const {
        const std::optional<Id> selected = Select(word);
        return selected ? values[static_cast<std::size_t>(*selected)] : none;
    }

    // The keyword that begins at a 1-based position, or nothing.
    constexpr std::optional<Id> AtPosition(std::size_t position) const {
        if (position == 0) return std::nullopt;
        for (std::size_t i = 0; i < N; ++i)
            if (positions_[i] == position) return static_cast<Id>(i);
        return std::nullopt;
    }

    // The 1-based position of a keyword in the packed text.
    constexpr std::size_t PositionOf(Id id) const {
        return positions_[static_cast<std::size_t>(id)];
    }

private:
    std::array<std::size_t, N> positions_{};
};

// Keywords in fields of one width, each padded with blanks: keyword i fills
// field i. Such a table is read by field, not by keyword start: a word at raw
// position p belongs to field p / Width, so a word that first occurs on a
// field's last character counts for the next field. The layout is checked at
// compile time.
template <typename Id, std::size_t N, std::size_t Width>
class KeywordFields : public PackedKeywords<Id, N> {
public:
    consteval KeywordFields(std::string_view packed, std::array<std::string_view, N> keywords)
        : PackedKeywords<Id, N>(packed, keywords) {
        if (packed.size() != N * Width) throw "packed fields of the wrong length";
        for (std::size_t i = 0; i < N; ++i) {
            const std::string_view field = packed.substr(i * Width, Width);
            if (keywords[i].empty() || keywords[i].size() > Width ||
                field.substr(0, keywords[i].size()) != keywords[i] ||
                field.find_first_not_of(' ', keywords[i].size()) != std::string_view::npos)
                throw "keyword does not fill its field";
        }
        // A word first found on the very last character would name a field
        // beyond the last one.
        if (packed.find(packed.back()) == packed.size() - 1) throw "last character is unique";
    }

    // The keyword whose field holds exactly the word (a to z compared
    // regardless of case), or nothing.
    constexpr std::optional<Id> Exact(std::string_view word) const {
        for (std::size_t i = 0; i < N; ++i)
            if (EqualsIgnoringAsciiCase(word, this->Keyword(static_cast<Id>(i))))
                return static_cast<Id>(i);
        return std::nullopt;
    }

    // The field that a raw position counts for: position / Width.
    constexpr Id FieldAt(std::size_t position) const { return static_cast<Id>(position / Width); }

    // The 1-based position where a keyword's field begins.
    constexpr std::size_t PositionOf(Id id) const {
        return static_cast<std::size_t>(id) * Width + 1;
    }
};

}  // namespace kv
