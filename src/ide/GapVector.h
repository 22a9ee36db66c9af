// A sequence with a gap at the last edit: inserting or erasing near the
// previous edit costs the size of the edit, not of the whole sequence.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kv {

// Keeps the values in one vector as two runs with unused slots, the gap, between them. Indices
// below gapStart_ map straight to storage, the others skip gapLength_ slots. Each edit first moves
// the gap to its index; inserting then fills the gap from the front, and erasing widens it over
// the values behind it. Indices and counts are not checked, so callers must keep them within
// Size().
template <typename T>
class GapVector {
public:
    std::size_t Size() const { return data_.size() - gapLength_; }
    T At(std::size_t index) const { return data_[index < gapStart_ ? index : index + gapLength_]; }
    T& operator[](std::size_t index) { return data_[index < gapStart_ ? index : index + gapLength_]; }

    // An index equal to Size() appends. The values must not lie in this vector's own storage,
    // since making the gap moves elements and may reallocate.
    void Insert(std::size_t index, const T* values, std::size_t count) {
        if (count == 0) return;
        MakeGap(index, count);
        std::copy(values, values + count, data_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
        gapStart_ += count;
        gapLength_ -= count;
    }
    // Taking the value by copy keeps its address valid while the storage moves.
    void Insert(std::size_t index, T value) { Insert(index, &value, 1); }

    // Erased values stay in storage as part of the gap until overwritten; none is destroyed here.
    void Erase(std::size_t index, std::size_t count) {
        if (count == 0) return;
        MoveGap(index);
        gapLength_ += count;
    }

    // count values from index, copied out in order.
    void CopyOut(std::size_t index, std::size_t count, T* out) const {
        const std::size_t end = index + count;
        const auto begin = data_.begin();
        // The range may straddle the gap, so the part before it is copied first and index moves on
        // to where the rest begins.
        if (index < gapStart_) {
            const std::size_t before = std::min(end, gapStart_);
            out = std::copy(begin + static_cast<std::ptrdiff_t>(index),
                            begin + static_cast<std::ptrdiff_t>(before), out);
            index = before;
        }
        if (index < end)
            std::copy(begin + static_cast<std::ptrdiff_t>(index + gapLength_),
                      begin + static_cast<std::ptrdiff_t>(end + gapLength_), out);
    }

    void Assign(const T* values, std::size_t count) {
        data_.assign(values, values + count);
        gapStart_ = count;
        gapLength_ = 0;
    }

private:
    void MoveGap(std::size_t index) {
        const auto begin = data_.begin();
        if (index < gapStart_) {
            std::move_backward(begin + static_cast<std::ptrdiff_t>(index),
                               begin + static_cast<std::ptrdiff_t>(gapStart_),
                               begin + static_cast<std::ptrdiff_t>(gapStart_ + gapLength_));
        } else if (index > gapStart_) {
            // With storage a _ _ b c d, moving the gap to 3 shifts b and c down, and the gap then
            // lies before d.
            std::move(begin + static_cast<std::ptrdiff_t>(gapStart_ + gapLength_),
                      begin + static_cast<std::ptrdiff_t>(index + gapLength_),
                      begin + static_cast<std::ptrdiff_t>(gapStart_));
        }
        gapStart_ = index;
    }
    void MakeGap(std::size_t index, std::size_t count) {
        MoveGap(index);
        if (gapLength_ >= count) return;
        // Grow by half the size at least, so that typing stays amortised O(1).
        const std::size_t grow = std::max(count - gapLength_, data_.size() / 2 + 16);
        // Counted before the resize, because it depends on the old storage size.
        const std::size_t after = data_.size() - gapStart_ - gapLength_;
        data_.resize(data_.size() + grow);
        const auto begin = data_.begin();
        const auto oldAfter = begin + static_cast<std::ptrdiff_t>(gapStart_ + gapLength_);
        // The tail may overlap its new place, so it is moved from the back; the added slots then
        // join the gap.
        std::move_backward(oldAfter, oldAfter + static_cast<std::ptrdiff_t>(after), data_.end());
        gapLength_ += grow;
    }

    std::vector<T> data_;
    std::size_t gapStart_ = 0;
    std::size_t gapLength_ = 0;
};

}  // namespace kv
