#include <gtest/gtest.h>

#include <string>

#include "engine/Errors.h"
#include "ide/HelpFile.h"

namespace kv {
namespace {

// Two topics in the compiler's records, with one block of each kind.
const char* const SmallHelpFile =
    "KVHLP 1\r\n"
    "NODE 0\tbeta\tFirst folder\r\n"
    "NODE 1\talpha\tAlpha page\r\n"
    "TOPIC beta\r\nTITLE Beta\r\nKEY zebra\r\nKEY apple; pie\r\n"
    "H2 Syntax\r\nP See [[alpha|the first]] or `code` and **bold**.\r\n"
    "LI one item\r\nTH a\tb\r\nTR 1\t2\r\nTR 3\t4\r\n"
    "CODE kvs\r\nL INFO x\r\nL \r\nEND\r\nCODE text\r\nL shown\r\nEND\r\n"
    "TOPIC alpha\r\nTITLE Alpha\r\nKEY Apple\r\nKEY ALPHA\r\nKEY apple\r\nP plain\r\n";

TEST(HelpFileTest, ReadsTheContentsTopicsAndBlocks) {
    const HelpFile file = HelpFile::Parse(SmallHelpFile);
    ASSERT_EQ(file.Contents().size(), 2u);
    EXPECT_EQ(file.Contents()[1].Depth, 1);
    EXPECT_EQ(file.Contents()[1].Topic, "alpha");
    EXPECT_EQ(file.Contents()[1].Label, "Alpha page");

    const HelpTopic* beta = file.Find("BETA");
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(beta->Title, "Beta");
    ASSERT_EQ(beta->Blocks.size(), 6u);
    EXPECT_EQ(beta->Blocks[0].Kind, HelpBlockKind::Heading2);
    EXPECT_EQ(beta->Blocks[2].Kind, HelpBlockKind::Bullet);
    const HelpBlock& table = beta->Blocks[3];
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(table.Rows[2], (std::vector<std::string>{"3", "4"}));
    EXPECT_TRUE(beta->Blocks[4].Example);
    EXPECT_EQ(beta->Blocks[4].Lines, (std::vector<std::string>{"INFO x", ""}));
    EXPECT_FALSE(beta->Blocks[5].Example);
    EXPECT_EQ(file.Find("gamma"), nullptr);
}

TEST(HelpFileTest, TheIndexHoldsTitlesAndKeywordsSortedWithoutCase) {
    const HelpFile file = HelpFile::Parse(SmallHelpFile);
    std::vector<std::string> shown;
    for (const HelpIndexEntry& entry : file.Index()) shown.push_back(entry.Keyword + ">" + entry.Topic);
    EXPECT_EQ(shown, (std::vector<std::string>{"Alpha>alpha", "Apple>alpha", "apple; pie>beta",
                                               "Beta>beta", "zebra>beta"}));
    // The entry a typed prefix selects: the first at or after it.
    EXPECT_EQ(file.IndexPosition("ap"), 1u);
    EXPECT_EQ(file.IndexPosition("APPLE;"), 2u);
    EXPECT_EQ(file.IndexPosition("b"), 3u);
    EXPECT_EQ(file.IndexPosition(""), 0u);
    EXPECT_EQ(file.IndexPosition("zz"), 5u);
}

TEST(HelpFileTest, RefusesWhatItDoesNotKnowWithTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    for (const Case& c : {Case{"not a help file", "Not a help file"},
                          Case{"KVHLP 1\nP before a topic", "line 2"},
                          Case{"KVHLP 1\nTOPIC a\nTABLE x", "line 3: unknown record"},
                          Case{"KVHLP 1\nTOPIC a\nTR 1\t2", "line 3: table row"},
                          Case{"KVHLP 1\nTOPIC a\nCODE kvs\nL x", "not closed"}}) {
        try {
            HelpFile::Parse(c.text);
            ADD_FAILURE() << c.text;
        } catch (const KvError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(HelpSpansTest, SplitsCodeBoldAndLinks) {
    const auto spans = HelpSpans("a `b*` **c** [[key_D|dee]] [[e]] 5 * 3 [x");
    using K = HelpSpan::Kind;
    ASSERT_EQ(spans.size(), 9u);
    EXPECT_EQ(spans[1].SpanKind, K::Code);
    EXPECT_EQ(spans[1].Text, "b*");
    EXPECT_EQ(spans[3].SpanKind, K::Bold);
    EXPECT_EQ(spans[5].SpanKind, K::Link);
    EXPECT_EQ(spans[5].Text, "dee");
    EXPECT_EQ(spans[5].Target, "key_D");
    EXPECT_EQ(spans[6].Text, " ");
    EXPECT_EQ(spans[6].SpanKind, K::Text);
    EXPECT_EQ(spans[7].Text, "e");
    EXPECT_EQ(spans[7].Target, "e");
    // Marks that open nothing stay text.
    EXPECT_EQ(spans[8].SpanKind, K::Text);
    EXPECT_EQ(spans[8].Text, " 5 * 3 [x");
}

TEST(HelpSpansTest, APlaceShowsNothingAndALinkMayLeadToOne) {
    const auto spans = HelpSpans("{#error_12}12 see [[Error_Messages#error_3|three]] {x} {#open");
    using K = HelpSpan::Kind;
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].SpanKind, K::Place);
    EXPECT_EQ(spans[0].Text, "");
    EXPECT_EQ(spans[0].Target, "error_12");
    EXPECT_EQ(spans[1].Text, "12 see ");
    EXPECT_EQ(spans[2].Target, "Error_Messages#error_3");
    EXPECT_EQ(spans[3].SpanKind, K::Text);
    EXPECT_EQ(spans[3].Text, " {x} {#open");
    struct Case {
        const char* Target;
        const char* Topic;
        const char* Place;
    } cases[] = {{"Error_Messages#error_3", "Error_Messages", "error_3"},
                 {"key_INFO", "key_INFO", ""},
                 {"key_INFO#", "key_INFO", ""}};
    for (const Case& c : cases) {
        const HelpTarget target = SplitHelpTarget(c.Target);
        EXPECT_EQ(target.Topic, c.Topic) << c.Target;
        EXPECT_EQ(target.Place, c.Place) << c.Target;
    }
}

}  // namespace
}  // namespace kv
