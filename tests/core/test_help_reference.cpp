// The reference as it ships: the compiled help file's links, its error
// messages and its examples, which run through the engine on the fake host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "MarkdownFences.h"
#include "dialogs/DialogEvents.h"
#include "dialogs/DialogWindow.h"
#include "engine/Errors.h"
#include "engine/RunOutcome.h"
#include "ide/HelpFile.h"
#include "ide/HelpTopics.h"
#include "support/Text.h"

namespace kv {
namespace {

std::string FileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const HelpFile& Reference() {
    static const HelpFile file = HelpFile::Parse(FileText(KV_HELP_FILE));
    return file;
}

// Every inline text of a topic: headings, paragraphs, bullets and cells.
std::vector<std::string> InlineTexts(const HelpTopic& topic) {
    std::vector<std::string> texts;
    for (const HelpBlock& block : topic.Blocks) {
        if (block.Kind == HelpBlockKind::Code) continue;
        if (block.Kind != HelpBlockKind::Table) texts.push_back(block.Text);
        for (const auto& row : block.Rows) texts.insert(texts.end(), row.begin(), row.end());
    }
    return texts;
}

// Whether a text of the topic marks the place {#place}.
bool MarksPlace(const HelpTopic& topic, std::string_view place) {
    for (const std::string& text : InlineTexts(topic))
        for (const HelpSpan& span : HelpSpans(text))
            if (span.SpanKind == HelpSpan::Kind::Place && span.Target == place) return true;
    return false;
}

// The text a cell shows, without its places.
std::string Shown(const std::string& cell) {
    std::string shown;
    for (const HelpSpan& span : HelpSpans(cell)) shown += span.Text;
    return shown;
}

TEST(HelpReferenceTest, EveryLinkAndContentsEntryNamesATopic) {
    for (const HelpContentsNode& node : Reference().Contents())
        EXPECT_NE(Reference().Find(node.Topic), nullptr) << node.Label;
    for (const HelpTopic& topic : Reference().Topics())
        for (const std::string& text : InlineTexts(topic))
            for (const HelpSpan& span : HelpSpans(text))
                if (span.SpanKind == HelpSpan::Kind::Link) {
                    const HelpTarget target = SplitHelpTarget(span.Target);
                    const HelpTopic* linked = Reference().Find(target.Topic);
                    ASSERT_NE(linked, nullptr) << topic.Name << " links " << span.Target;
                    if (!target.Place.empty()) {
                        EXPECT_TRUE(MarksPlace(*linked, target.Place))
                            << topic.Name << " links " << span.Target;
                    }
                }
}

TEST(HelpReferenceTest, TheEnvironmentsTopicsExist) {
    for (std::string_view name : {CommandReferenceTopic, FunctionReferenceTopic, ErrorMessagesTopic,
                                  std::string_view("makeexe"), std::string_view("how_to_use_help"),
                                  std::string_view("contents")})
        EXPECT_NE(Reference().Find(name), nullptr) << name;
}

TEST(HelpReferenceTest, ErrorMessagesGivesEveryCodeWithItsMessage) {
    const HelpTopic* topic = Reference().Find(ErrorMessagesTopic);
    ASSERT_NE(topic, nullptr);
    std::map<std::string, std::string> messages;   // code -> message cell
    for (const HelpBlock& block : topic->Blocks)
        for (const auto& row : block.Rows)
            if (row.size() >= 2) messages[Shown(row[0])] = row[1];
    for (std::int32_t code = FirstErrorCode; code <= LastErrorCode; ++code) {
        const std::string& message = ErrorMessage(code);
        if (message.empty()) continue;
        ASSERT_TRUE(messages.count(std::to_string(code))) << "no row for code " << code;
        EXPECT_EQ(messages[std::to_string(code)], message) << "code " << code;
    }
}

// The error dialog's Help leads to the entry of its code, for every code.
TEST(HelpReferenceTest, EveryErrorCodeHasItsEntryInErrorMessages) {
    for (std::int32_t code = FirstErrorCode; code <= LastErrorCode; ++code) {
        const HelpTarget target = SplitHelpTarget(ErrorHelpTopic(code));
        const HelpTopic* topic = Reference().Find(target.Topic);
        ASSERT_NE(topic, nullptr) << code;
        EXPECT_TRUE(MarksPlace(*topic, target.Place)) << "code " << code << ": " << target.Place;
    }
}

// "REM expect code C line L" on an example's first line; otherwise it ends cleanly.
struct Expected {
    std::int32_t Code = 0;
    std::int32_t Line = 0;
};

Expected ExpectationOf(const std::vector<std::string>& lines) {
    Expected expected;
    if (!lines.empty())
        std::sscanf(lines.front().c_str(), "REM expect code %d line %d", &expected.Code,
                    &expected.Line);
    return expected;
}

// Notepad, whose window an example drives: once started, its window is there.
void OpenNotepadWhenStarted(FakeHost& host) {
    if (!host.windows.empty()) return;
    for (const FakeHost::Started& started : host.started)
        if (EqualsIgnoringAsciiCase(started.Request.File, "notepad"))
            host.windows.push_back({"Untitled - Notepad", "Notepad", {0, 0, 400, 300}});
}

// The person at the screen that examples with a dialog wait for: a second
// after the dialog shows, or after its last event was read, Enter presses
// the default button; the next time, the window's close button is clicked.
class PersonAtTheScreen {
public:
    explicit PersonAtTheScreen(FakeHost& host) : host_(host), since_(host.tick) {}

    void Look() {
        if (!Dialog().DialogShowing || !Engine().EventText.empty()) {
            since_ = host_.tick;
            return;
        }
        if (host_.tick - since_ < 1000) return;
        since_ = host_.tick;
        if (pressedEnter_) {
            DialogCloseRequested();
            return;
        }
        pressedEnter_ = true;
        for (const auto& [position, control] : host_.dialogView.controls)
            if (control.Request.DefaultButton) ButtonClickEvent(position);
    }

private:
    FakeHost& host_;
    std::uint32_t since_;
    bool pressedEnter_ = false;
};

// A run of its own: a fresh engine on a fresh fake host, whose current
// folder exists, with a text file in it, and is the one the environment
// variables TEMP and APPDATA name, so that examples can write files.
RunOutcome RunExample(const std::vector<std::string>& lines, FakeHost& host) {
    host.directories = {"C:\\WORK"};
    host.AddFile("C:\\WORK\\readme.txt", "A text file for the examples' folder loops.\r\n");
    host.environment = {{"TEMP", "C:\\WORK"}, {"APPDATA", "C:\\WORK"}};
    PersonAtTheScreen person(host);
    host.onPump = [&] {
        OpenNotepadWhenStarted(host);
        person.Look();
    };
    SetHost(host);
    InstallLanguage();
    Dialog() = DialogState{};
    Engine() = EngineState{};
    return PrepareAndRunGuarded(lines, "");
}

RunOutcome RunExample(const std::vector<std::string>& lines) {
    FakeHost host;
    return RunExample(lines, host);
}

void ExpectEndAsStated(const std::vector<std::string>& lines, const std::string& where) {
    const Expected expected = ExpectationOf(lines);
    const RunOutcome outcome = RunExample(lines);
    EXPECT_EQ(outcome.Code, expected.Code) << where << ": " << outcome.Message;
    if (expected.Code != 0) {
        EXPECT_EQ(outcome.Line, expected.Line) << where;
    }
}

TEST(HelpExampleTest, EveryExampleEndsAsItsTopicSays) {
    bool any = false;
    for (const HelpTopic& topic : Reference().Topics()) {
        for (const HelpBlock& block : topic.Blocks) {
            if (!block.Example) continue;
            any = true;
            ExpectEndAsStated(block.Lines, topic.Name + ", example at help file line " +
                                               std::to_string(block.SourceLine));
        }
    }
    EXPECT_TRUE(any) << "the reference has no examples to run";
}

TEST(HelpExampleTest, EveryExampleOfTheReadmeEndsAsItSays) {
    const std::vector<test::MarkdownScript> scripts = test::KvsFences(FileText(KV_README_FILE));
    ASSERT_FALSE(scripts.empty()) << "the README has no kvs fences";
    for (const test::MarkdownScript& script : scripts)
        ExpectEndAsStated(script.Lines, "README.md line " + std::to_string(script.FenceLine));
}

// The first script a newcomer types, in the README and in Getting started,
// shows the box it promises.
TEST(HelpExampleTest, TheFirstScriptSaysHelloWorld) {
    const std::vector<test::MarkdownScript> readme = test::KvsFences(FileText(KV_README_FILE));
    ASSERT_FALSE(readme.empty());
    const HelpTopic* start = Reference().Find("getting_started");
    ASSERT_NE(start, nullptr);
    const auto example = std::find_if(start->Blocks.begin(), start->Blocks.end(),
                                      [](const HelpBlock& block) { return block.Example; });
    ASSERT_NE(example, start->Blocks.end());
    for (const auto& [where, lines] : {std::pair{"README.md", readme.front().Lines},
                                       std::pair{"getting_started", example->Lines}}) {
        FakeHost host;
        EXPECT_EQ(RunExample(lines, host).Code, 0) << where;
        ASSERT_EQ(host.boxes.size(), 1u) << where;
        EXPECT_EQ(host.boxes[0].Text, "Hello, world!") << where;
    }
}

}  // namespace
}  // namespace kv
