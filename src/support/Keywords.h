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

#include "support/Text.h"

namespace kv {

// 1-based position of the first occurrence of word in packed, a to z compared
// regardless of case; 0 when it does not occur or is empty.
constexpr std::size_t PackedPosition(std::string_view packed, std::string_view word) {
    if (word.empty() || word.size() > packed.size()) return 0;
    for (std::size_t at = 0; at + word.size() <= packed.size(); ++at) {
        std::size_t k = 0;
        while (k < word.size() && packed[at + k] == UpperAsciiChar(word[k])) ++k;
        if (k == word.size()) return at + 1;
    }
    return 0;
}

// A packed keyword string and its keywords, in the order of the enumeration Id
// (whose values are 0, 1, ...). The keywords' positions are computed when the
// table is built, at compile time: a keyword that cannot be found in the packed
// text does not compile.
template <typename Id, std::size_t N>
class KeywordTable {
public:
    consteval KeywordTable(std::string_view packed, std::array<std::string_view, N> keywords)
        : packed_(packed) {
        for (std::size_t i = 0; i < N; ++i) {
            positions_[i] = PackedPosition(packed, keywords[i]);
            if (positions_[i] == 0) throw "keyword missing from its packed string";
        }
    }

    // The keyword the word selects, or nothing.
    constexpr std::optional<Id> Select(std::string_view word) const {
        return AtPosition(PackedPosition(packed_, word));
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

    constexpr std::string_view Packed() const { return packed_; }

private:
    std::string_view packed_;
    std::array<std::size_t, N> positions_{};
};

}  // namespace kv
