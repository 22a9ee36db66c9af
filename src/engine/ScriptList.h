// One of the script's four string lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Errors.h"

namespace kv {

// A refused list operation; it ends the run as an unexpected error.
class ListError : public KvError {
public:
    using KvError::KvError;
};

// An ordered sequence of texts. A sorted list keeps its items in ascending
// order of the host's case-insensitive comparison and holds no two items that
// compare equal. It orders them by the host's sort keys, made once for each
// item as it comes in, which give that comparison's order at a fraction of
// its cost.
//
// The items are kept in blocks of bounded size, so that inserting in the
// middle moves one block's items and reading by position finds its block by
// binary search.
class ScriptList {
public:
    explicit ScriptList(bool sorted = false) : sorted_(sorted) {}

    bool Sorted() const { return sorted_; }
    std::int32_t Count() const { return count_; }
    std::vector<std::string> Items() const;

    // The item at index; ListError outside 0..Count() - 1.
    const std::string& Item(std::int32_t index) const;
    // Appends, or in a sorted list inserts in order and drops a duplicate.
    void Add(const std::string& text);
    // Add for each text in turn.
    void AddAll(std::vector<std::string>&& texts);
    // Inserts before index (Count() appends); refused in a sorted list and
    // outside 0..Count().
    void Insert(std::int32_t index, const std::string& text);
    // Replaces the item at index; refused in a sorted list and outside the items.
    void Put(std::int32_t index, const std::string& text);
    // Deletes the item at index; ListError outside the items.
    void Delete(std::int32_t index);
    void Clear();
    // The first index from `from` on whose item the test accepts, or -1.
    template <typename Test>
    std::int32_t FindFrom(std::int32_t from, Test accepts) const {
        if (from < 0 || from >= count_) return -1;
        const Place start = Locate(from);
        std::int32_t index = from;
        for (std::size_t b = start.Block; b < blocks_.size(); ++b)
            for (std::size_t k = b == start.Block ? start.Offset : 0; k < blocks_[b].size();
                 ++k, ++index)
                if (accepts(std::string_view(blocks_[b][k].Text))) return index;
        return -1;
    }

private:
    // An item, with its sort key in a sorted list.
    struct Entry {
        std::string Text;
        std::string Key;
    };
    struct Place {
        std::size_t Block;
        std::size_t Offset;
    };

    void CheckIndex(std::int32_t index, std::int32_t last) const;
    void CheckUnsorted() const;
    // The block and offset of an index in 0..Count(); Count() is one past the
    // last block's end.
    Place Locate(std::int32_t index) const;
    Entry MakeEntry(std::string text) const;
    Place SortedPlace(const std::string& key, bool& duplicate) const;
    void InsertAt(Place place, Entry entry);
    void Append(Entry entry);
    void RefreshStarts() const;
    void StaleStartsAfter(std::size_t block);

    std::vector<std::vector<Entry>> blocks_;
    // Index of each block's first item, up to freshStarts_; the rest are
    // counted again before the next read by index.
    mutable std::vector<std::int32_t> starts_;
    mutable std::size_t freshStarts_ = 0;
    std::int32_t count_ = 0;
    bool sorted_;
};

}  // namespace kv
