/*
 * Edits a text and its line-start index together, so that offsets and line numbers convert without
 * a scan of the text. Replace drops the starts an edit could have broken, changes the bytes,
 * shifts the later starts and searches only the edited stretch for new breaks. The shift is lazy:
 * step_ splits the index into exact starts below it and starts still short by delta_ from it on,
 * and StartAt hides the difference.
 */
#include "ide/TextBuffer.h"

#include <algorithm>
#include <vector>

namespace kv {

// An empty text still has one line, and the search in LineOfOffset relies on this first start of
// 0.
TextBuffer::TextBuffer() { starts_.Insert(0, std::size_t{0}); }

std::string TextBuffer::Range(std::size_t start, std::size_t length) const {
    // start is clipped first, or Length() - start could wrap round.
    start = std::min(start, Length());
    std::string out(std::min(length, Length() - start), '\0');
    CopyRange(start, length, out.data());
    return out;
}

std::size_t TextBuffer::CopyRange(std::size_t start, std::size_t length, char* out) const {
    start = std::min(start, Length());
    length = std::min(length, Length() - start);
    text_.CopyOut(start, length, out);
    return length;
}

void TextBuffer::SetText(std::string_view text) {
    text_.Assign(text.data(), text.size());
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') starts.push_back(i + 2);
    starts_.Assign(starts.data(), starts.size());
    step_ = starts.size();
    delta_ = 0;
    longest_ = 0;
    for (std::int32_t line = 0; line < LineCount(); ++line) NoteLength(line);
}

void TextBuffer::MoveStep(std::size_t index) {
    // Without a pending delta every stored start is exact.
    if (delta_ == 0) {
        step_ = index;
        return;
    }
    // Moving up makes the passed starts exact; moving down takes delta_ out again, since StartAt
    // will add it. With delta_ at 5, a start of 15 is stored as 10 from the step on.
    for (; step_ < index; ++step_) starts_[step_] += static_cast<std::size_t>(delta_);
    for (; step_ > index; --step_) starts_[step_ - 1] -= static_cast<std::size_t>(delta_);
}

void TextBuffer::ShiftStarts(std::size_t index, std::ptrdiff_t delta) {
    MoveStep(index);
    delta_ += delta;
}

void TextBuffer::Replace(std::size_t start, std::size_t length, std::string_view text) {
    start = std::min(start, Length());
    length = std::min(length, Length() - start);
    // A line start s has its break at s-2 and s-1: the edit touches the
    // starts in [start+1, start+length+1], which are found again afterwards.
    const std::size_t first = static_cast<std::size_t>(LineOfOffset(start)) + 1;
    std::size_t last = first;
    while (last < starts_.Size() && StartAt(last) <= start + length + 1) ++last;
    // With the step at first, the erased entries all lie on its far side and step_ stays right.
    MoveStep(first);
    starts_.Erase(first, last - first);
    text_.Erase(start, length);
    text_.Insert(start, text.data(), text.size());
    ShiftStarts(first, static_cast<std::ptrdiff_t>(text.size()) - static_cast<std::ptrdiff_t>(length));
    // Begins one byte early because a CR before the edit may now meet an LF, brought there by the
    // insertion or the deletion.
    IndexBreaks(start == 0 ? 0 : start - 1, start + text.size());
    NoteLength(LineOfOffset(start));
    NoteLength(LineOfOffset(start + text.size()));
}

// Adds the starts of the CR LF pairs whose CR is in [from, to); the index
// holds no start between them.
void TextBuffer::IndexBreaks(std::size_t from, std::size_t to) {
    std::vector<std::size_t> found;
    for (std::size_t i = from; i < to && i + 1 < Length(); ++i)
        if (text_.At(i) == '\r' && text_.At(i + 1) == '\n') found.push_back(i + 2);
    if (found.empty()) return;
    const std::size_t index = static_cast<std::size_t>(LineOfOffset(found.front())) + 1;
    // Inserted just below the step, they are stored exact.
    MoveStep(index);
    starts_.Insert(index, found.data(), found.size());
    // Without this, StartAt would add delta_ to starts that are already right.
    step_ += found.size();
    // Covers the line that was split and each line begun by a found break.
    for (std::size_t i = 0; i <= found.size(); ++i)
        NoteLength(static_cast<std::int32_t>(index + i) - 1);
}

void TextBuffer::NoteLength(std::int32_t line) {
    longest_ = std::max(longest_, LineLength(line));
}

std::int32_t TextBuffer::LineOfOffset(std::size_t offset) const {
    // The last start at or before offset.
    std::size_t low = 0, high = starts_.Size();
    // low's start is at or before offset, and high's, if there is one, is after it. Starts 0, 4, 9
    // and offset 5 end with low at 1.
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (StartAt(middle) <= offset)
            low = middle;
        else
            high = middle;
    }
    return static_cast<std::int32_t>(low);
}

std::size_t TextBuffer::LineStart(std::int32_t line) const {
    if (line < 0) return 0;
    if (line >= LineCount()) return Length();
    return StartAt(static_cast<std::size_t>(line));
}

std::size_t TextBuffer::LineLength(std::int32_t line) const {
    if (line < 0 || line >= LineCount()) return 0;
    const std::size_t start = StartAt(static_cast<std::size_t>(line));
    if (line + 1 == LineCount()) return Length() - start;
    return StartAt(static_cast<std::size_t>(line) + 1) - 2 - start;
}

}  // namespace kv
