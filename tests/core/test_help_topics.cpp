#include <gtest/gtest.h>

#include <string>

#include "ide/HelpTopics.h"
#include "language/HelpWords.h"

namespace kv {
namespace {

struct TopicCase {
    std::string line;
    std::int32_t cursorCol;
    std::string topic;
};
void PrintTo(const TopicCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.line) << " at column " << c.cursorCol;
}

class CursorHelpTopicTest : public ::testing::TestWithParam<TopicCase> {};

TEST_P(CursorHelpTopicTest, NamesTheWordAtTheCaret) {
    const TopicCase& c = GetParam();
    EXPECT_EQ(CursorHelpTopic(c.line, c.cursorCol), c.topic) << c.line << " @" << c.cursorCol;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorHelpTopicTest,
    ::testing::Values(TopicCase{"INFO Hello", 2, "key_INFO"}, TopicCase{"INFO Hello", 0, "key_INFO"},
                      TopicCase{"INFO Hello", 4, "key_INFO"}, TopicCase{"INFO Hello", 7, "key_Hello"},
                      // A caret just after the blank still names the word before it.
                      TopicCase{"INFO Hello", 5, "key_INFO"},
                      TopicCase{"INFO Hello", 10, "key_Hello"},
                      TopicCase{"%A = @LEN(%B)", 7, "fn_LEN"},
                      TopicCase{"@LEN(%A)", 2, "fn_LEN"}, TopicCase{"@LEN(%A)", 4, "fn_LEN"},
                      TopicCase{"IF @NOT(@OK()) THEN", 10, "fn_OK"},
                      TopicCase{"IF @NOT(@OK()) THEN", 9, "fn_NOT"},
                      TopicCase{"", 0, "key_"}, TopicCase{"WAIT", 99, "key_WAIT"}));

// Fifteen characters are the most that is taken; a sixteenth makes the key empty instead of
// cutting it.
TEST(HelpSearchKeyTest, TakesShortSelectionsOnly) {
    EXPECT_EQ(HelpSearchKey(""), "");
    EXPECT_EQ(HelpSearchKey("W"), "W");
    EXPECT_EQ(HelpSearchKey("123456789012345"), "123456789012345");
    EXPECT_EQ(HelpSearchKey("1234567890123456"), "");
}

TEST(KeywordTopicTest, FindsTheKeywordAsTheEngineDoes) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"key_INF", "key_INFO"}, {"key_info", "key_INFO"}, {"key_RUNH", "key_RUNH"},
        {"fn_le", "fn_LEN"}, {"fn_NULL", "fn_NULL"}, {"fn_WINE", "fn_WINEXISTS"},
        // Fragments first found inside another keyword, and words of no table.
        {"key_NFO", std::nullopt}, {"key_Hello", std::nullopt}, {"key_", std::nullopt},
        {"fn_", std::nullopt}, {"cmdref", std::nullopt}};
    for (const auto& [topic, expected] : cases) EXPECT_EQ(KeywordTopic(topic), expected) << topic;
    EXPECT_EQ(TopicWord("key_Hello"), "Hello");
    EXPECT_EQ(TopicWord("fn_le"), "le");
}

}  // namespace
}  // namespace kv
