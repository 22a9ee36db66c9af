#include "ide/TextHistory.h"

#include <utility>

namespace kv {

namespace {
// Beyond this the oldest steps go: a long session of big Replace Alls must not
// hold every text it ever had.
constexpr std::size_t MaxBytes = 64u << 20;

std::size_t SizeOf(const HistoryStep& step) { return step.Removed.size() + step.Inserted.size(); }
}  // namespace

TextHistory::TextHistory(Clock clock) : clock_(std::move(clock)) {}

void TextHistory::Record(std::size_t start, std::string removed, std::string inserted, Kind kind,
                         std::size_t anchorBefore, std::size_t caretBefore) {
    const std::chrono::steady_clock::time_point now = clock_();
    const bool paused = now - lastEdit_ >= StepPause;
    lastEdit_ = now;
    while (steps_.size() > done_) {
        bytes_ -= SizeOf(steps_.back());
        steps_.pop_back();
    }
    if (savedAt_ && *savedAt_ > done_) savedAt_.reset();   // the saved text was undone and is gone
    bytes_ += removed.size() + inserted.size();
    if (kind != Kind::Other && kind == lastKind_ && !paused && !steps_.empty()) {
        HistoryStep& last = steps_.back();
        if (kind == Kind::Typing && removed.empty() && !inserted.starts_with("\r\n") &&
            start == last.Start + last.Inserted.size()) {
            last.Inserted += inserted;
            return;
        }
        if (kind == Kind::Deleting && inserted.empty() && last.Inserted.empty()) {
            if (start == last.Start) {   // Delete
                last.Removed += removed;
                return;
            }
            if (start + removed.size() == last.Start) {   // Backspace
                last.Removed.insert(0, removed);
                last.Start = start;
                return;
            }
        }
    }
    lastKind_ = kind;
    steps_.push_back({start, std::move(removed), std::move(inserted), anchorBefore, caretBefore});
    ++done_;
    while (bytes_ > MaxBytes && steps_.size() > 1) {
        bytes_ -= SizeOf(steps_.front());
        steps_.pop_front();
        --done_;
        if (savedAt_) savedAt_ = *savedAt_ > 0 ? std::optional(*savedAt_ - 1) : std::nullopt;
    }
}

const HistoryStep& TextHistory::Undo() {
    lastKind_ = Kind::Other;
    return steps_[--done_];
}

const HistoryStep& TextHistory::Redo() {
    lastKind_ = Kind::Other;
    return steps_[done_++];
}

void TextHistory::Clear() {
    steps_.clear();
    done_ = 0;
    savedAt_.reset();
    bytes_ = 0;
    lastKind_ = Kind::Other;
}

void TextHistory::MarkSaved() {
    savedAt_ = done_;
    // Typing on must not join the saved step: undoing it would pass the saved text by.
    Seal();
}

}  // namespace kv
