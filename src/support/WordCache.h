// A small memo in front of a keyword lookup that compares a to z regardless of
// case: the scan of a packed keyword string is paid once per distinct word
// instead of once per line. Like the engine's own state, one cache belongs to
// the engine's thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "support/Text.h"

namespace kv {

template <typename Value, std::size_t Entries = 64>
class WordCache {
public:
    // The lookup's value for the word; lookup must depend only on the word's
    // upper-cased text.
    template <typename Lookup>
    Value Find(std::string_view word, Lookup lookup) {
        if (word.empty() || word.size() > MaxWord) return lookup(word);
        char upper[MaxWord];
        std::uint32_t hash = static_cast<std::uint32_t>(word.size());
        for (std::size_t k = 0; k < word.size(); ++k) {
            upper[k] = UpperAsciiChar(word[k]);
            hash = hash * 31 + static_cast<unsigned char>(upper[k]);
        }
        Entry& entry = entries_[hash % Entries];
        if (entry.Length == word.size() && std::memcmp(entry.Text, upper, word.size()) == 0)
            return entry.Result;
        entry.Result = lookup(word);
        entry.Length = word.size();
        std::memcpy(entry.Text, upper, word.size());
        return entry.Result;
    }

    void Clear() { entries_ = {}; }

private:
    static constexpr std::size_t MaxWord = 16;
    struct Entry {
        std::size_t Length = 0;   // 0: empty
        char Text[MaxWord] = {};
        Value Result{};
    };
    std::array<Entry, Entries> entries_{};
};

}  // namespace kv
