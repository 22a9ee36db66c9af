#include "engine/ScriptList.h"

#include <algorithm>
#include <limits>

#include "host/Host.h"

namespace kv {

namespace {
const char* const IndexOutOfBounds = "List index out of bounds";
const char* const SortedRefused = "Operation not allowed on sorted string list";

// A full block splits in two halves of this size.
constexpr std::size_t HalfBlock = 256;

bool Before(Host& host, const std::string& item, const std::string& text) {
    return host.CompareTextIgnoringCase(item, text) < 0;
}
}  // namespace

void ScriptList::CheckIndex(std::int32_t index, std::int32_t last) const {
    if (index < 0 || index > last) throw ListError(IndexOutOfBounds);
}

void ScriptList::CheckUnsorted() const {
    if (sorted_) throw ListError(SortedRefused);
}

std::vector<std::string> ScriptList::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count_));
    for (const auto& block : blocks_) items.insert(items.end(), block.begin(), block.end());
    return items;
}

ScriptList::Place ScriptList::Locate(std::int32_t index) const {
    if (blocks_.empty()) return {0, 0};
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
    const std::size_t block = static_cast<std::size_t>(after - starts_.begin()) - 1;
    return {block, static_cast<std::size_t>(index - starts_[block])};
}

const std::string& ScriptList::Item(std::int32_t index) const {
    CheckIndex(index, Count() - 1);
    const Place place = Locate(index);
    return blocks_[place.Block][place.Offset];
}

void ScriptList::ShiftStarts(std::size_t afterBlock, std::int32_t by) {
    for (std::size_t b = afterBlock + 1; b < starts_.size(); ++b) starts_[b] += by;
}

void ScriptList::InsertAt(Place place, std::string text) {
    if (count_ == std::numeric_limits<std::int32_t>::max()) throw ListError(IndexOutOfBounds);
    if (blocks_.empty()) {
        blocks_.emplace_back();
        starts_.push_back(0);
    }
    std::vector<std::string>& block = blocks_[place.Block];
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(place.Offset), std::move(text));
    ++count_;
    ShiftStarts(place.Block, 1);
    if (block.size() < 2 * HalfBlock) return;
    std::vector<std::string> upper(std::make_move_iterator(block.begin() + HalfBlock),
                                   std::make_move_iterator(block.end()));
    block.resize(HalfBlock);
    const auto next = static_cast<std::ptrdiff_t>(place.Block) + 1;
    starts_.insert(starts_.begin() + next,
                   starts_[place.Block] + static_cast<std::int32_t>(HalfBlock));
    blocks_.insert(blocks_.begin() + next, std::move(upper));
}

void ScriptList::Append(std::string text) {
    const std::size_t last = blocks_.empty() ? 0 : blocks_.size() - 1;
    InsertAt({last, blocks_.empty() ? 0 : blocks_[last].size()}, std::move(text));
}

// The insertion point of the first item not ordered before the text.
ScriptList::Place ScriptList::SortedPlace(const std::string& text, bool& duplicate) const {
    Host& host = TheHost();
    duplicate = false;
    const auto block = std::partition_point(blocks_.begin(), blocks_.end(), [&](const auto& b) {
        return Before(host, b.back(), text);
    });
    if (block == blocks_.end()) return {blocks_.empty() ? 0 : blocks_.size() - 1,
                                        blocks_.empty() ? 0 : blocks_.back().size()};
    const auto item = std::partition_point(block->begin(), block->end(), [&](const auto& i) {
        return Before(host, i, text);
    });
    duplicate = host.CompareTextIgnoringCase(*item, text) == 0;
    return {static_cast<std::size_t>(block - blocks_.begin()),
            static_cast<std::size_t>(item - block->begin())};
}

void ScriptList::Add(const std::string& text) {
    if (!sorted_) {
        Append(text);
        return;
    }
    bool duplicate = false;
    const Place place = SortedPlace(text, duplicate);
    if (!duplicate) InsertAt(place, text);
}

// Into an empty sorted list, sorting once gives what adding one by one does:
// the order, and of items that compare equal the first one.
void ScriptList::AddAll(std::vector<std::string>&& texts) {
    if (sorted_ && count_ == 0) {
        Host& host = TheHost();
        std::stable_sort(texts.begin(), texts.end(),
                         [&](const std::string& a, const std::string& b) { return Before(host, a, b); });
        texts.erase(std::unique(texts.begin(), texts.end(),
                                [&](const std::string& a, const std::string& b) {
                                    return host.CompareTextIgnoringCase(a, b) == 0;
                                }),
                    texts.end());
        for (std::string& text : texts) Append(std::move(text));
        return;
    }
    for (std::string& text : texts) {
        if (sorted_)
            Add(text);
        else
            Append(std::move(text));
    }
}

void ScriptList::Insert(std::int32_t index, const std::string& text) {
    CheckUnsorted();
    CheckIndex(index, Count());
    InsertAt(Locate(index), text);
}

void ScriptList::Put(std::int32_t index, const std::string& text) {
    CheckUnsorted();
    CheckIndex(index, Count() - 1);
    const Place place = Locate(index);
    blocks_[place.Block][place.Offset] = text;
}

void ScriptList::Delete(std::int32_t index) {
    CheckIndex(index, Count() - 1);
    const Place place = Locate(index);
    std::vector<std::string>& block = blocks_[place.Block];
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(place.Offset));
    --count_;
    ShiftStarts(place.Block, -1);
    if (block.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(place.Block));
        starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(place.Block));
    }
}

void ScriptList::Clear() {
    blocks_.clear();
    starts_.clear();
    count_ = 0;
}

}  // namespace kv
