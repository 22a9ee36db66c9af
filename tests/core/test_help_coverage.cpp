// The reference's source names a topic for every command word, every
// @function and every sub-command of the engine's own keyword tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "automation/WindowCommand.h"
#include "dialogs/DialogWords.h"
#include "engine/EngineWords.h"
#include "functions/FunctionWords.h"
#include "hostcmds/HostCommandWords.h"
#include "language/CommandWords.h"
#include "support/Text.h"

namespace kv {
namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = UpperAsciiChar(c);
    return upper;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Topic name -> its index keywords (upper-cased), read from the @topic and
// @keywords lines of every source file under docs/help.
using TopicIndex = std::map<std::string, std::set<std::string>>;

const TopicIndex& Topics() {
    static const TopicIndex topics = [] {
        TopicIndex index;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(KV_HELP_SOURCE_DIR)) {
            if (entry.path().extension() != ".khs") continue;
            std::ifstream in(entry.path());
            std::string line, topic;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.starts_with("@topic ")) {
                    topic = Trimmed(line.substr(7));
                    index[topic];
                } else if (line.starts_with("@keywords ") && !topic.empty()) {
                    std::string rest = line.substr(10);
                    for (std::size_t at = 0; at != std::string::npos;) {
                        const std::size_t semicolon = rest.find(';', at);
                        index[topic].insert(Upper(Trimmed(rest.substr(at, semicolon - at))));
                        at = semicolon == std::string::npos ? semicolon : semicolon + 1;
                    }
                }
            }
        }
        return index;
    }();
    return topics;
}

template <typename Table, typename Visit>
void ForEachKeyword(const Table& table, Visit visit) {
    using Id = typename Table::KeywordId;
    for (std::size_t i = 0; i < Table::Size(); ++i) visit(table.Keyword(static_cast<Id>(i)));
}

template <typename Table>
void ExpectTopics(const char* prefix, const Table& table) {
    ForEachKeyword(table, [&](std::string_view word) {
        EXPECT_TRUE(Topics().contains(prefix + std::string(word))) << prefix << word;
    });
}

// The sub-commands are sections of their command's topic, each found in the
// index as "COMMAND SUB".
template <typename Table>
void ExpectSubCommands(std::string_view command, const Table& table) {
    const auto topic = Topics().find("key_" + std::string(command));
    ASSERT_NE(topic, Topics().end()) << command;
    ForEachKeyword(table, [&](std::string_view word) {
        const std::string keyword = std::string(command) + " " + std::string(word);
        EXPECT_TRUE(topic->second.contains(keyword)) << "key_" << command << " lacks " << keyword;
    });
}

TEST(HelpCoverageTest, EveryCommandWordHasATopic) {
    ExpectTopics("key_", CommandWords::BelowD);
    ExpectTopics("key_", CommandWords::DToE);
    ExpectTopics("key_", CommandWords::FToM);
    ExpectTopics("key_", CommandWords::NToR);
    ExpectTopics("key_", CommandWords::AboveR);
}

TEST(HelpCoverageTest, EveryFunctionHasATopic) {
    ExpectTopics("fn_", FunctionWords::UpToC);
    ExpectTopics("fn_", FunctionWords::D);
    ExpectTopics("fn_", FunctionWords::EToG);
    ExpectTopics("fn_", FunctionWords::HToM);
    ExpectTopics("fn_", FunctionWords::NToO);
    ExpectTopics("fn_", FunctionWords::PToR);
    ExpectTopics("fn_", FunctionWords::SToT);
    ExpectTopics("fn_", FunctionWords::FromU);
}

TEST(HelpCoverageTest, EverySubCommandIsInItsCommandsIndex) {
    ExpectSubCommands("DIALOG", DialogWords::SubCommands);
    ExpectSubCommands("LIST", FunctionWords::List);
    ExpectSubCommands("WINDOW", WindowSubCommands);
    ExpectSubCommands("OPTION", EngineWords::Option);
    ExpectSubCommands("EXITWIN", EngineWords::ExitWin);
    ExpectSubCommands("FILE", HostCommandWords::File);
    ExpectSubCommands("DIRECTORY", HostCommandWords::Directory);
    ExpectSubCommands("INIFILE", HostCommandWords::IniFile);
    ExpectSubCommands("REGISTRY", HostCommandWords::Registry);
    ExpectSubCommands("CLIPBOARD", HostCommandWords::Clipboard);
    ExpectSubCommands("DDE", HostCommandWords::Dde);
}

}  // namespace
}  // namespace kv
