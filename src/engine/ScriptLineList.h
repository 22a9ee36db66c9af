// The running script's lines, with an index of its labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

// Longest label name a jump can find: a label line's characters 2 to 128.
constexpr std::size_t MaxLabelLength = 127;

// The lines are read-only once set; replacing them is the only change, and it
// drops the label index, which the next search builds again from the lines.
// They are held as one text with the place of each line in it, so that a
// script read from a file keeps its bytes as they came, without a string for
// each line; up to 4 GiB of text.
class ScriptLineList {
public:
    ScriptLineList() = default;
    ScriptLineList(const std::vector<std::string>& lines) { *this = lines; }
    ScriptLineList(const ScriptLineList& other) : text_(other.text_), spans_(other.spans_) {}
    ScriptLineList(ScriptLineList&& other) noexcept
        : text_(std::move(other.text_)), spans_(std::move(other.spans_)) {}
    ScriptLineList& operator=(const ScriptLineList& other);
    ScriptLineList& operator=(ScriptLineList&& other) noexcept;
    // Each string is one line, whatever it holds.
    ScriptLineList& operator=(const std::vector<std::string>& lines);

    // A script's text, split at CR, LF or CR LF (a final line break adds no
    // empty line), as SplitScriptLines splits it.
    static ScriptLineList FromText(std::string text);

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::string_view operator[](std::size_t index) const {
        const Span span = spans_[index];
        return std::string_view(text_.data() + span.Begin, span.Length);
    }
    // Tells the lines as they stand from every earlier and later content of
    // any list: a new number at each construction and replacement, never 0.
    std::uint64_t Generation() const { return generation_; }

    // The first line, from the top, whose ":name" matches the upper-cased
    // label (a to z compared regardless of case); -1 when none does.
    std::int32_t FindLabel(const std::string& upperLabel) const;

    // What classify (a function of a line's text alone, 0 to 254) gives for
    // the line at index, worked out once for the lines as they stand.
    template <typename Classify>
    std::uint8_t Classified(std::size_t index, Classify classify) const {
        if (classes_.size() != spans_.size()) classes_.assign(spans_.size(), Unclassified);
        std::uint8_t& known = classes_[index];
        if (known == Unclassified) known = classify((*this)[index]);
        return known;
    }

private:
    static constexpr std::uint8_t Unclassified = 255;
    struct Span {
        std::uint32_t Begin;
        std::uint32_t Length;
    };

    static std::uint64_t NextGeneration();
    // The text and spans have changed: what was worked out from them is gone.
    void Replaced();
    void BuildLabelIndex() const;

    std::string text_;
    std::vector<Span> spans_;
    std::uint64_t generation_ = NextGeneration();
    mutable std::unordered_map<std::string, std::int32_t> labels_;
    mutable bool indexed_ = false;
    mutable std::vector<std::uint8_t> classes_;
};

}  // namespace kv
