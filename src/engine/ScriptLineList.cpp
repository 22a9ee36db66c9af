/*
 * Replaces the script's lines and finds labels in them. Assignments end in the vector move, which
 * drops what was derived from the old lines; FindLabel rebuilds the index when it is next needed.
 */
#include "engine/ScriptLineList.h"

#include "support/Text.h"

namespace kv {

ScriptLineList& ScriptLineList::operator=(ScriptLineList&& other) noexcept {
    return *this = std::move(other.lines_);
}

ScriptLineList& ScriptLineList::operator=(const std::vector<std::string>& lines) {
    // Copying first keeps the old lines if the copy fails, and makes assigning the list to itself
    // harmless.
    std::vector<std::string> copy = lines;
    return *this = std::move(copy);
}

ScriptLineList& ScriptLineList::operator=(std::vector<std::string>&& lines) noexcept {
    lines_ = std::move(lines);
    labels_.clear();
    indexed_ = false;
    // Classified compares only sizes, so a new script with equally many lines would otherwise get
    // the old classes.
    classes_.clear();
    return *this;
}

// A label line is ":" in column 1 and at least one more character; longer
// names count by their first MaxLabelLength characters.
void ScriptLineList::BuildLabelIndex() const {
    labels_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        if (line.size() < 2 || line[0] != ':') continue;
        std::string name = line.substr(1, MaxLabelLength);
        UpperAsciiInPlace(name);
        // Keeps the first entry, so the topmost of several equal labels wins.
        labels_.try_emplace(std::move(name), static_cast<std::int32_t>(i));
    }
    indexed_ = true;
}

std::int32_t ScriptLineList::FindLabel(const std::string& upperLabel) const {
    if (upperLabel.empty() || upperLabel.size() > MaxLabelLength) return -1;
    if (!indexed_) BuildLabelIndex();
    const auto found = labels_.find(upperLabel);
    return found == labels_.end() ? -1 : found->second;
}

}  // namespace kv
