// One of the script's four string lists.
#pragma once

#include <cstdint>
#include <string>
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
// compare equal.
class ScriptList {
public:
    explicit ScriptList(bool sorted = false) : sorted_(sorted) {}

    bool Sorted() const { return sorted_; }
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    const std::vector<std::string>& Items() const { return items_; }

    // The item at index; ListError outside 0..Count() - 1.
    const std::string& Item(std::int32_t index) const;
    // Appends, or in a sorted list inserts in order and drops a duplicate.
    void Add(const std::string& text);
    // Inserts before index (Count() appends); refused in a sorted list and
    // outside 0..Count().
    void Insert(std::int32_t index, const std::string& text);
    // Replaces the item at index; refused in a sorted list and outside the items.
    void Put(std::int32_t index, const std::string& text);
    // Deletes the item at index; ListError outside the items.
    void Delete(std::int32_t index);
    void Clear() { items_.clear(); }

private:
    void CheckIndex(std::int32_t index, std::int32_t last) const;
    void CheckUnsorted() const;

    std::vector<std::string> items_;
    bool sorted_;
};

}  // namespace kv
