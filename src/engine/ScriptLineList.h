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
class ScriptLineList {
public:
    ScriptLineList() = default;
    ScriptLineList(const ScriptLineList& other) : lines_(other.lines_) {}
    ScriptLineList(ScriptLineList&& other) noexcept : lines_(std::move(other.lines_)) {}
    ScriptLineList& operator=(const ScriptLineList& other) { return *this = other.lines_; }
    ScriptLineList& operator=(ScriptLineList&& other) noexcept;
    ScriptLineList& operator=(const std::vector<std::string>& lines);
    ScriptLineList& operator=(std::vector<std::string>&& lines) noexcept;

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t index) const { return lines_[index]; }
    std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return lines_.end(); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // The first line, from the top, whose ":name" matches the upper-cased
    // label (a to z compared regardless of case); -1 when none does.
    std::int32_t FindLabel(const std::string& upperLabel) const;

    // What classify (a function of a line's text alone, 0 to 254) gives for
    // the line at index, worked out once for the lines as they stand.
    template <typename Classify>
    std::uint8_t Classified(std::size_t index, Classify classify) const {
        if (classes_.size() != lines_.size()) classes_.assign(lines_.size(), Unclassified);
        std::uint8_t& known = classes_[index];
        if (known == Unclassified) known = classify(lines_[index]);
        return known;
    }

private:
    static constexpr std::uint8_t Unclassified = 255;

    void BuildLabelIndex() const;

    std::vector<std::string> lines_;
    mutable std::unordered_map<std::string, std::int32_t> labels_;
    mutable bool indexed_ = false;
    mutable std::vector<std::uint8_t> classes_;
};

}  // namespace kv
