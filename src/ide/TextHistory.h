// The editor's undo and redo: every edit as the bytes it removed and inserted
// at one offset. Typing runs and runs of Backspace or Delete at one place make
// one step, as a person expects Undo to take back what was typed in one go,
// not a letter: a line at most, since Enter starts a new step, and so does a
// pause of a second.
// The history also knows the step at which the text was last saved, so that
// undoing or redoing back to it makes the text unmodified again.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace kv {

struct HistoryStep {
    std::size_t Start = 0;
    std::string Removed;
    std::string Inserted;
    // The selection before the step (anchor and caret): its undo brings it back.
    std::size_t AnchorBefore = 0;
    std::size_t CaretBefore = 0;
};

class TextHistory {
public:
    enum class Kind { Other, Typing, Deleting };
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // A pause this long between two keys starts a new step.
    static constexpr std::chrono::milliseconds StepPause{1000};

    // The clock tells the pauses between keys.
    explicit TextHistory(Clock clock = std::chrono::steady_clock::now);

    // An edit just made, with the selection as it was before it; a typing or
    // deleting one joins the step before it when it continues that step at
    // the same place without a pause, unless it types a line break. The
    // steps undone before it can no longer be redone.
    void Record(std::size_t start, std::string removed, std::string inserted, Kind kind,
                std::size_t anchorBefore = 0, std::size_t caretBefore = 0);
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to reverse, which becomes the next to redo; valid until the
    // next Record or Clear.
    const HistoryStep& Undo();
    // The step to make again.
    const HistoryStep& Redo();
    void Clear();
    // The next edit starts a step of its own (the caret moved, say).
    void Seal() { lastKind_ = Kind::Other; }

    // The text as it stands now is the saved one.
    void MarkSaved();
    // True when undo and redo have brought the text back to the saved one.
    bool AtSavedPoint() const { return savedAt_ == done_; }

private:
    std::deque<HistoryStep> steps_;
    // Steps [0, done_) are in the text; the rest were undone.
    std::size_t done_ = 0;
    // The number of steps in the text when it was saved; nothing when no
    // undo or redo can bring that text back.
    std::optional<std::size_t> savedAt_;
    std::size_t bytes_ = 0;
    Kind lastKind_ = Kind::Other;
    Clock clock_;
    std::chrono::steady_clock::time_point lastEdit_{};
};

}  // namespace kv
