// The editor's text: bytes in a gap buffer and the index of its line starts,
// so that an edit costs its own size (plus a search in the index), however
// long the text. Lines are separated by CR LF; a lone CR or LF is a
// character of its line, as in the system's edit control.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ide/GapVector.h"

namespace kv {

class TextBuffer {
public:
    TextBuffer();

    std::size_t Length() const { return text_.Size(); }
    char At(std::size_t offset) const { return text_.At(offset); }
    std::string Range(std::size_t start, std::size_t length) const;
    // The same bytes written to out, with no string between; how many they are.
    std::size_t CopyRange(std::size_t start, std::size_t length, char* out) const;
    std::string Text() const { return Range(0, Length()); }
    void SetText(std::string_view text);
    // Replaces length bytes at start (both clipped to the text) by text.
    void Replace(std::size_t start, std::size_t length, std::string_view text);

    std::int32_t LineCount() const { return static_cast<std::int32_t>(starts_.Size()); }
    // The line that holds offset; an offset past the end is on the last line.
    std::int32_t LineOfOffset(std::size_t offset) const;
    // Offset of the line's first byte; the text's length past the last line.
    std::size_t LineStart(std::int32_t line) const;
    // Without its line break; 0 for a line outside the text.
    std::size_t LineLength(std::int32_t line) const;
    std::string Line(std::int32_t line) const { return Range(LineStart(line), LineLength(line)); }
    // The longest line's length so far: edits only ever raise it, SetText measures afresh.
    std::size_t LongestLine() const { return longest_; }

private:
    std::size_t StartAt(std::size_t index) const {
        const std::size_t stored = starts_.At(index);
        return index >= step_ ? stored + static_cast<std::size_t>(delta_) : stored;
    }
    // Adds delta to every start from index on, applied lazily.
    void ShiftStarts(std::size_t index, std::ptrdiff_t delta);
    void MoveStep(std::size_t index);
    void IndexBreaks(std::size_t from, std::size_t to);
    void NoteLength(std::int32_t line);

    GapVector<char> text_;
    // starts_[0] is 0; the starts from step_ on are stored delta_ short,
    // so that edits at one place do not rewrite every later start.
    GapVector<std::size_t> starts_;
    std::size_t step_ = 1;
    std::ptrdiff_t delta_ = 0;
    std::size_t longest_ = 0;
};

}  // namespace kv
