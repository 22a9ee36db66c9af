/*
 * Keeps a bounded list of edits for undo, newest at the back. Record either extends the newest
 * step or adds one, and bytes_ follows the amount of text held so that the oldest steps can be
 * dropped. lastKind_ decides whether joining is allowed.
 */
#include "ide/TextHistory.h"

#include <utility>

namespace kv {

namespace {
// Beyond this the oldest steps go: a long session of big Replace Alls must not
// hold every text it ever had.
constexpr std::size_t MaxBytes = 64u << 20;
}

void TextHistory::Record(std::size_t start, std::string removed, std::string inserted, Kind kind) {
    bytes_ += removed.size() + inserted.size();
    if (kind != Kind::Other && kind == lastKind_ && !steps_.empty()) {
        HistoryStep& last = steps_.back();
        if (kind == Kind::Typing && removed.empty() && start == last.Start + last.Inserted.size()) {
            last.Inserted += inserted;
            return;
        }
        if (kind == Kind::Deleting && inserted.empty() && last.Inserted.empty()) {
            if (start == last.Start) {   // Delete
                last.Removed += removed;
                return;
            }
            // A Backspace at 9 after a step at 10 puts its byte in front, which keeps Removed in
            // text order.
            if (start + removed.size() == last.Start) {   // Backspace
                last.Removed.insert(0, removed);
                last.Start = start;
                return;
            }
        }
    }
    lastKind_ = kind;
    steps_.push_back({start, std::move(removed), std::move(inserted)});
    // The newest step stays even if it alone exceeds the limit.
    while (bytes_ > MaxBytes && steps_.size() > 1) {
        bytes_ -= steps_.front().Removed.size() + steps_.front().Inserted.size();
        steps_.pop_front();
    }
}

HistoryStep TextHistory::TakeLast() {
    // Needs a step to take, so CanUndo must hold first.
    HistoryStep step = std::move(steps_.back());
    steps_.pop_back();
    bytes_ -= step.Removed.size() + step.Inserted.size();
    // Stops a later edit from joining the older step now at the back.
    lastKind_ = Kind::Other;
    return step;
}

void TextHistory::Clear() {
    steps_.clear();
    bytes_ = 0;
    lastKind_ = Kind::Other;
}

}  // namespace kv
