#include "engine/ScriptLineList.h"

#include <atomic>
#include <limits>

#include "engine/Errors.h"
#include "engine/ScriptText.h"
#include "support/Text.h"

namespace kv {

namespace {

void CheckTextSize(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) throw RangeError("Script too large");
}

}  // namespace

std::uint64_t ScriptLineList::NextGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void ScriptLineList::Replaced() {
    generation_ = NextGeneration();
    labels_.clear();
    indexed_ = false;
    classes_.clear();
}

ScriptLineList& ScriptLineList::operator=(const ScriptLineList& other) {
    if (this == &other) return *this;
    text_ = other.text_;
    spans_ = other.spans_;
    Replaced();
    return *this;
}

ScriptLineList& ScriptLineList::operator=(ScriptLineList&& other) noexcept {
    if (this == &other) return *this;
    text_ = std::move(other.text_);
    spans_ = std::move(other.spans_);
    Replaced();
    return *this;
}

ScriptLineList& ScriptLineList::operator=(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const std::string& line : lines) total += line.size();
    CheckTextSize(total);
    std::string text;
    text.reserve(total);
    std::vector<Span> spans;
    spans.reserve(lines.size());
    for (const std::string& line : lines) {
        spans.push_back({static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(line.size())});
        text += line;
    }
    text_ = std::move(text);
    spans_ = std::move(spans);
    Replaced();
    return *this;
}

ScriptLineList ScriptLineList::FromText(std::string text) {
    CheckTextSize(text.size());
    ScriptLineList list;
    list.spans_.reserve(CountLineBreaks(text) + 1);
    ForEachScriptLine(text, [&](std::size_t begin, std::size_t length) {
        list.spans_.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(length)});
    });
    list.text_ = std::move(text);
    return list;
}

// A label line is ":" in column 1 and at least one more character; longer
// names count by their first MaxLabelLength characters.
void ScriptLineList::BuildLabelIndex() const {
    labels_.clear();
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const std::string_view line = (*this)[i];
        if (line.size() < 2 || line[0] != ':') continue;
        std::string name(line.substr(1, MaxLabelLength));
        UpperAsciiInPlace(name);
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
