#include "ide/HelpFile.h"

#include <algorithm>

#include "engine/Errors.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace kv {

namespace {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// a < b without regard to the case of a to z.
bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(UpperAsciiChar(x)) <
               static_cast<unsigned char>(UpperAsciiChar(y));
    });
}

}  // namespace

HelpFile HelpFile::Parse(std::string_view text) {
    HelpFile file;
    std::int32_t number = 0;
    std::size_t start = 0;
    // Lines with their numbers, for the messages.
    struct Line {
        std::int32_t Number;
        std::string_view Text;
    };
    std::vector<Line> lines;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({++number, line});
        start = end + 1;
    }
    if (lines.empty() || lines.front().Text != "KVHLP 1")
        throw KvError("Not a help file of this version");

    bool inCode = false;
    bool inTable = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i].Text;
        const std::size_t blank = line.find(' ');
        const std::string_view tag = line.substr(0, blank);
        const std::string_view value =
            blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        auto fail = [&](const std::string& why) -> void {
            throw KvError("Help file line " + std::to_string(lines[i].Number) + ": " + why);
        };
        auto current = [&]() -> HelpTopic& {
            if (file.topics_.empty()) fail("record before the first topic");
            return file.topics_.back();
        };
        auto add = [&](HelpBlockKind kind, std::string blockText) {
            HelpBlock block;
            block.Kind = kind;
            block.Text = std::move(blockText);
            block.SourceLine = lines[i].Number;
            current().Blocks.push_back(std::move(block));
        };
        if (inCode) {
            if (tag == "L") current().Blocks.back().Lines.emplace_back(value);
            else if (tag == "END") inCode = false;
            else fail("code block not closed");
            continue;
        }
        const bool row = tag == "TR";
        if (!row) inTable = false;
        if (tag == "NODE") {
            const std::vector<std::string> fields = SplitAt(value, '\t');
            if (fields.size() != 3 || fields[0].empty()) fail("contents entry of the wrong form");
            file.contents_.push_back({static_cast<std::int32_t>(
                                          std::clamp(TextToNumber(fields[0]), 0, 16)),
                                      fields[1], fields[2]});
        } else if (tag == "TOPIC") {
            file.topics_.push_back(HelpTopic{std::string(value), std::string(value), {}, {}});
        } else if (tag == "TITLE") {
            current().Title = std::string(value);
        } else if (tag == "KEY") {
            current().Keywords.emplace_back(value);
        } else if (tag == "H2") {
            add(HelpBlockKind::Heading2, std::string(value));
        } else if (tag == "H3") {
            add(HelpBlockKind::Heading3, std::string(value));
        } else if (tag == "P") {
            add(HelpBlockKind::Paragraph, std::string(value));
        } else if (tag == "LI") {
            add(HelpBlockKind::Bullet, std::string(value));
        } else if (tag == "TH") {
            add(HelpBlockKind::Table, {});
            current().Blocks.back().Rows.push_back(SplitAt(value, '\t'));
            inTable = true;
        } else if (row) {
            if (!inTable) fail("table row without its header");
            current().Blocks.back().Rows.push_back(SplitAt(value, '\t'));
        } else if (tag == "CODE") {
            add(HelpBlockKind::Code, {});
            current().Blocks.back().Example = value == "kvs";
            inCode = true;
        } else {
            fail("unknown record \"" + std::string(tag) + "\"");
        }
    }
    if (inCode) throw KvError("Help file: code block not closed at its end");

    // The title and the keywords of each topic, each once without regard to case.
    for (const HelpTopic& t : file.topics_) {
        const std::size_t first = file.index_.size();
        file.index_.push_back({t.Title, t.Name});
        for (const std::string& keyword : t.Keywords) {
            const bool listed = std::any_of(file.index_.begin() + static_cast<std::ptrdiff_t>(first),
                                            file.index_.end(), [&](const HelpIndexEntry& entry) {
                                                return EqualsIgnoringAsciiCase(entry.Keyword, keyword);
                                            });
            if (!listed) file.index_.push_back({keyword, t.Name});
        }
    }
    std::stable_sort(file.index_.begin(), file.index_.end(),
                     [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
                         return LessIgnoringCase(a.Keyword, b.Keyword);
                     });
    return file;
}

const HelpTopic* HelpFile::Find(std::string_view name) const {
    for (const HelpTopic& topic : topics_)
        if (EqualsIgnoringAsciiCase(topic.Name, name)) return &topic;
    return nullptr;
}

std::size_t HelpFile::IndexPosition(std::string_view prefix) const {
    const auto at = std::lower_bound(index_.begin(), index_.end(), prefix,
                                     [](const HelpIndexEntry& entry, std::string_view key) {
                                         return LessIgnoringCase(entry.Keyword, key);
                                     });
    return static_cast<std::size_t>(at - index_.begin());
}

HelpTarget SplitHelpTarget(std::string_view target) {
    const std::size_t mark = target.find('#');
    if (mark == std::string_view::npos) return {std::string(target), {}};
    return {std::string(target.substr(0, mark)), std::string(target.substr(mark + 1))};
}

std::vector<HelpSpan> HelpSpans(std::string_view text) {
    std::vector<HelpSpan> spans;
    auto plain = [&](std::string_view part) {
        if (part.empty()) return;
        if (!spans.empty() && spans.back().SpanKind == HelpSpan::Kind::Text)
            spans.back().Text += part;
        else
            spans.push_back({HelpSpan::Kind::Text, std::string(part), {}});
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t mark = text.find_first_of("`*[{", at);
        if (mark == std::string_view::npos) break;
        plain(text.substr(at, mark - at));
        const std::string_view rest = text.substr(mark);
        std::size_t close = std::string_view::npos;
        if (rest[0] == '`' && (close = rest.find('`', 1)) != std::string_view::npos) {
            spans.push_back({HelpSpan::Kind::Code, std::string(rest.substr(1, close - 1)), {}});
            at = mark + close + 1;
        } else if (rest.starts_with("**") && (close = rest.find("**", 2)) != std::string_view::npos) {
            spans.push_back({HelpSpan::Kind::Bold, std::string(rest.substr(2, close - 2)), {}});
            at = mark + close + 2;
        } else if (rest.starts_with("[[") && (close = rest.find("]]", 2)) != std::string_view::npos) {
            const std::string_view link = rest.substr(2, close - 2);
            const std::size_t bar = link.find('|');
            const std::string_view target = link.substr(0, bar);
            const std::string_view label = bar == std::string_view::npos ? target : link.substr(bar + 1);
            spans.push_back({HelpSpan::Kind::Link, std::string(label), std::string(target)});
            at = mark + close + 2;
        } else if (rest.starts_with("{#") && (close = rest.find('}', 2)) != std::string_view::npos) {
            spans.push_back({HelpSpan::Kind::Place, {}, std::string(rest.substr(2, close - 2))});
            at = mark + close + 1;
        } else {
            plain(rest.substr(0, 1));
            at = mark + 1;
        }
    }
    plain(text.substr(std::min(at, text.size())));
    return spans;
}

}  // namespace kv
