// The help file Kestov.hlp as the viewer and the tests read it: the contents
// tree, the topics with their blocks, and the keyword index. The file is text,
// one record a line (written by tools/helpc.py); inline markup stays in the
// texts and HelpSpans splits it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class HelpBlockKind { Heading2, Heading3, Paragraph, Bullet, Table, Code };

struct HelpBlock {
    HelpBlockKind Kind = HelpBlockKind::Paragraph;
    std::string Text;                             // headings, paragraphs, bullets
    std::vector<std::vector<std::string>> Rows;   // tables: the header row first
    std::vector<std::string> Lines;               // code
    bool Example = false;                         // code that runs as a kvs example
    std::int32_t SourceLine = 0;                  // where the block begins in the help file
};

struct HelpTopic {
    std::string Name;
    std::string Title;
    std::vector<std::string> Keywords;
    std::vector<HelpBlock> Blocks;
};

struct HelpContentsNode {
    std::int32_t Depth = 0;
    std::string Topic;
    std::string Label;
};

struct HelpIndexEntry {
    std::string Keyword;   // as the index shows it
    std::string Topic;
};

struct HelpSpan {
    // A place shows nothing: it marks where its block (or table row) is, for links to it.
    enum class Kind { Text, Code, Bold, Link, Place } SpanKind = Kind::Text;
    std::string Text;
    std::string Target;   // links: the topic, and after "#" a place in it; places: the name
};

// A link's target split into its topic and the place in it (empty for the topic's top).
struct HelpTarget {
    std::string Topic;
    std::string Place;
};
HelpTarget SplitHelpTarget(std::string_view target);

class HelpFile {
public:
    // Reads the file's text; throws KvError naming the line of a record it
    // does not understand.
    static HelpFile Parse(std::string_view text);

    const std::vector<HelpContentsNode>& Contents() const { return contents_; }
    const std::vector<HelpTopic>& Topics() const { return topics_; }
    // Every keyword and every title, sorted without regard to case.
    const std::vector<HelpIndexEntry>& Index() const { return index_; }

    // The topic of that name, compared without regard to case; nullptr when none.
    const HelpTopic* Find(std::string_view name) const;
    // The first index entry at or after the prefix (compared without regard to
    // case): the one the index selects while the prefix is typed.
    std::size_t IndexPosition(std::string_view prefix) const;

private:
    std::vector<HelpContentsNode> contents_;
    std::vector<HelpTopic> topics_;
    std::vector<HelpIndexEntry> index_;
};

// The inline markup of a text: `code`, **bold**, [[topic|text]] (the topic
// may be topic#place) and {#place}.
std::vector<HelpSpan> HelpSpans(std::string_view text);

}  // namespace kv
