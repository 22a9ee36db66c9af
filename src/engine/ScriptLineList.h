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

private:
    void BuildLabelIndex() const;

    std::vector<std::string> lines_;
    mutable std::unordered_map<std::string, std::int32_t> labels_;
    mutable bool indexed_ = false;
};

}  // namespace kv
