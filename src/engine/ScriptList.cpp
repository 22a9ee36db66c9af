#include "engine/ScriptList.h"

#include <algorithm>

#include "host/Host.h"

namespace kv {

namespace {
const char* const IndexOutOfBounds = "List index out of bounds";
const char* const SortedRefused = "Operation not allowed on sorted string list";
}  // namespace

void ScriptList::CheckIndex(std::int32_t index, std::int32_t last) const {
    if (index < 0 || index > last) throw ListError(IndexOutOfBounds);
}

void ScriptList::CheckUnsorted() const {
    if (sorted_) throw ListError(SortedRefused);
}

const std::string& ScriptList::Item(std::int32_t index) const {
    CheckIndex(index, Count() - 1);
    return items_[static_cast<std::size_t>(index)];
}

void ScriptList::Add(const std::string& text) {
    if (!sorted_) {
        items_.push_back(text);
        return;
    }
    Host& host = TheHost();
    auto place = std::lower_bound(items_.begin(), items_.end(), text,
                                  [&](const std::string& item, const std::string& value) {
                                      return host.CompareTextIgnoringCase(item, value) < 0;
                                  });
    if (place != items_.end() && host.CompareTextIgnoringCase(*place, text) == 0) return;
    items_.insert(place, text);
}

void ScriptList::Insert(std::int32_t index, const std::string& text) {
    CheckUnsorted();
    CheckIndex(index, Count());
    items_.insert(items_.begin() + index, text);
}

void ScriptList::Put(std::int32_t index, const std::string& text) {
    CheckUnsorted();
    CheckIndex(index, Count() - 1);
    items_[static_cast<std::size_t>(index)] = text;
}

void ScriptList::Delete(std::int32_t index) {
    CheckIndex(index, Count() - 1);
    items_.erase(items_.begin() + index);
}

}  // namespace kv
