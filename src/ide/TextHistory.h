// The editor's undo: every edit as the bytes it removed and inserted at one
// offset. Typing runs and runs of Backspace or Delete at one place make one
// step, as a person expects Undo to take back a word typed, not a letter.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace kv {

struct HistoryStep {
    std::size_t Start = 0;
    std::string Removed;
    std::string Inserted;
};

class TextHistory {
public:
    enum class Kind { Other, Typing, Deleting };

    // An edit just made; a typing or deleting one joins the step before it
    // when it continues that step at the same place.
    void Record(std::size_t start, std::string removed, std::string inserted, Kind kind);
    bool CanUndo() const { return !steps_.empty(); }
    // The last step, taken off the history; the caller reverses it.
    HistoryStep TakeLast();
    void Clear();
    // The next edit starts a step of its own (the caret moved, say).
    void Seal() { lastKind_ = Kind::Other; }

private:
    std::deque<HistoryStep> steps_;
    std::size_t bytes_ = 0;
    Kind lastKind_ = Kind::Other;
};

}  // namespace kv
