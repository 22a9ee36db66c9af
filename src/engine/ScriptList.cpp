#include "engine/ScriptList.h"

#include <algorithm>
#include <limits>

#include "host/Host.h"

namespace kv {

namespace {
const char* const IndexOutOfBounds = "List index out of bounds";
const char* const SortedRefused = "Operation not allowed on sorted string list";

// A full block splits in two halves of this size: small enough that an insert
// moves few items, large enough that the blocks stay few to search.
constexpr std::size_t HalfBlock = 32;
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
    for (const auto& block : blocks_)
        for (const Entry& entry : block) items.push_back(entry.Text);
    return items;
}

// Inserts and deletes leave the starts after their block stale; they are
// counted again only when an index is read, so adding to a sorted list costs no
// pass over the blocks.
void ScriptList::RefreshStarts() const {
    for (std::size_t b = freshStarts_; b < blocks_.size(); ++b)
        starts_[b] = b == 0 ? 0 : starts_[b - 1] + static_cast<std::int32_t>(blocks_[b - 1].size());
    freshStarts_ = blocks_.size();
}

void ScriptList::StaleStartsAfter(std::size_t block) {
    freshStarts_ = std::min(freshStarts_, block + 1);
}

ScriptList::Place ScriptList::Locate(std::int32_t index) const {
    if (blocks_.empty()) return {0, 0};
    RefreshStarts();
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
    const std::size_t block = static_cast<std::size_t>(after - starts_.begin()) - 1;
    return {block, static_cast<std::size_t>(index - starts_[block])};
}

const std::string& ScriptList::Item(std::int32_t index) const {
    CheckIndex(index, Count() - 1);
    const Place place = Locate(index);
    return blocks_[place.Block][place.Offset].Text;
}

ScriptList::Entry ScriptList::MakeEntry(std::string text) const {
    std::string key = sorted_ ? TheHost().SortKeyIgnoringCase(text) : std::string();
    return {std::move(text), std::move(key)};
}

void ScriptList::InsertAt(Place place, Entry entry) {
    if (count_ == std::numeric_limits<std::int32_t>::max()) throw ListError(IndexOutOfBounds);
    if (blocks_.empty()) {
        blocks_.emplace_back();
        starts_.push_back(0);
    }
    std::vector<Entry>& block = blocks_[place.Block];
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(place.Offset), std::move(entry));
    ++count_;
    StaleStartsAfter(place.Block);
    if (block.size() < 2 * HalfBlock) return;
    std::vector<Entry> upper(std::make_move_iterator(block.begin() + HalfBlock),
                                   std::make_move_iterator(block.end()));
    block.resize(HalfBlock);
    const auto next = static_cast<std::ptrdiff_t>(place.Block) + 1;
    starts_.insert(starts_.begin() + next, 0);
    blocks_.insert(blocks_.begin() + next, std::move(upper));
}

void ScriptList::Append(Entry entry) {
    const std::size_t last = blocks_.empty() ? 0 : blocks_.size() - 1;
    InsertAt({last, blocks_.empty() ? 0 : blocks_[last].size()}, std::move(entry));
}

// The insertion point of the first item whose key is not before this one. The
// keys are distinct, so an equal one can only be there: a comparison that
// finds it ends the search.
ScriptList::Place ScriptList::SortedPlace(const std::string& key, bool& duplicate) const {
    duplicate = false;
    // The first block whose last item is not before the text.
    std::size_t low = 0;
    std::size_t high = blocks_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = blocks_[middle].back().Key.compare(key);
        if (order == 0) {
            duplicate = true;
            return {middle, blocks_[middle].size() - 1};
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == blocks_.size())
        return {blocks_.empty() ? 0 : blocks_.size() - 1, blocks_.empty() ? 0 : blocks_.back().size()};
    // Its last item is after the text already.
    const std::vector<Entry>& block = blocks_[low];
    std::size_t first = 0;
    std::size_t last = block.size() - 1;
    while (first < last) {
        const std::size_t middle = first + (last - first) / 2;
        const int order = block[middle].Key.compare(key);
        if (order == 0) {
            duplicate = true;
            return {low, middle};
        }
        if (order < 0)
            first = middle + 1;
        else
            last = middle;
    }
    return {low, first};
}

void ScriptList::Add(const std::string& text) {
    Entry entry = MakeEntry(text);
    if (!sorted_) {
        Append(std::move(entry));
        return;
    }
    bool duplicate = false;
    const Place place = SortedPlace(entry.Key, duplicate);
    if (!duplicate) InsertAt(place, std::move(entry));
}

// Into an empty sorted list, sorting once gives what adding one by one does:
// the order, and of items that compare equal the first one.
void ScriptList::AddAll(std::vector<std::string>&& texts) {
    if (sorted_ && count_ == 0) {
        std::vector<Entry> entries;
        entries.reserve(texts.size());
        for (std::string& text : texts) entries.push_back(MakeEntry(std::move(text)));
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
        for (Entry& entry : entries)
            if (count_ == 0 || entry.Key != blocks_.back().back().Key) Append(std::move(entry));
        return;
    }
    for (std::string& text : texts) {
        if (sorted_)
            Add(text);
        else
            Append(MakeEntry(std::move(text)));
    }
}

void ScriptList::Insert(std::int32_t index, const std::string& text) {
    CheckUnsorted();
    CheckIndex(index, Count());
    InsertAt(Locate(index), MakeEntry(text));
}

void ScriptList::Put(std::int32_t index, const std::string& text) {
    CheckUnsorted();
    CheckIndex(index, Count() - 1);
    const Place place = Locate(index);
    blocks_[place.Block][place.Offset].Text = text;
}

void ScriptList::Delete(std::int32_t index) {
    CheckIndex(index, Count() - 1);
    const Place place = Locate(index);
    std::vector<Entry>& block = blocks_[place.Block];
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(place.Offset));
    --count_;
    StaleStartsAfter(place.Block);
    if (block.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(place.Block));
        starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(place.Block));
        freshStarts_ = std::min(freshStarts_, place.Block);
    }
}

void ScriptList::Clear() {
    blocks_.clear();
    starts_.clear();
    freshStarts_ = 0;
    count_ = 0;
}

}  // namespace kv
